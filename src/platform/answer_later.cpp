/*
 * Posts the answer to the runtime; a delayed one is posted as a step that starts a task, which
 * waits in real time and then answers.
 */
#include "platform/answer_later.h"

#include "engine/core/task.h"

namespace Platform {
namespace {

Engine::Task AnswerAfter(Engine::Callback<> answer, float seconds) {
    co_await Engine::RealSeconds(seconds);
    answer();
}

}  // namespace

void AnswerLater(Engine::Callback<> answer, float seconds) {
    Engine::Runtime& runtime = Engine::Runtime::Current();
    if (seconds <= 0) return runtime.Post(std::move(answer));
    runtime.Post({&runtime, [answer, seconds] {
                      // Checked before its owner is used to run the task.
                      if (answer) Engine::RunTask(answer.GetOwner(), AnswerAfter(answer, seconds));
                  }});
}

}  // namespace Platform
