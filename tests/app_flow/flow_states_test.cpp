/*
 * Checks that the cover of a fade still lifts when the state entered beneath it throws while
 * loading. The fade's first callback enters the state, the load fails a frame later, and the
 * second callback has to run all the same.
 */
#include "app/register_types.h"
#include "app_flow/navigation/loading_states.h"
#include "support/engine_test.h"
#include "ui/core/custom_fade.h"

namespace Kestro::Gui {
namespace {

using Modules::UiKit::CustomFade;

/// A state whose scene cannot be made, as when a level's files are missing.
class FailingLoadState : public LoadingSequencerState {
private:
    Task Load(Modules::UiKit::StateTransitionData) override {
        // The wait makes the load fail in a later frame, not during the call that starts it.
        co_await NextFrame();
        throw ContentError("There is no such level");
    }
};

class FlowStatesTest : public EngineTest {
protected:
    FlowStatesTest() { App::RegisterAllTypes(Types()); }
};

TEST_F(FlowStatesTest, AFailedLoadStillLetsTheCoverLift) {
    Instantiate(Assets().LoadTemplate("Templates/System/UiManager"));
    const Ref<CustomFade> fade = CustomFade::Instance();
    ASSERT_TRUE(fade);
    FailingLoadState state;
    bool isLifted = false;
    // Load throws once, so one exception is expected here.
    expectedExceptions = 1;

    fade->FadeInOut(CustomFade::FadeType::DefaultFade, {this, [&state] { state.OnEnter({}); }},
                    {this, [&isLifted] { isLifted = true; }});
    RunFor(4);

    EXPECT_TRUE(isLifted);
}

}  // namespace
}  // namespace Kestro::Gui
