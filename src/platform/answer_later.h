#pragma once

#include "engine/core/delegate.h"

namespace Platform {

/// How a stand-in answers: on the main thread, never before the next frame, and only while the answer's owner lives.
/// `seconds` are real seconds. Safe on any thread.
void AnswerLater(Engine::Callback<> answer, float seconds = 0);

}  // namespace Platform
