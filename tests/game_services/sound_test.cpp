/*
 * Drives a sound manager built from inline JSON, and a music manager on top of the sounds service,
 * through the engine's simulated frames. The fixture's callbacks push a name into one shared list
 * when a sound ends, so the tests can check which sound ended and in what order. Ends are
 * delivered by a running frame, not by the call that causes them, so each check of that list comes
 * after RunFrames. Mutes, blocks and pauses are followed through the handles that Play returns.
 */
#include "app/register_types.h"
#include "framework/services.h"
#include "framework/services/statistics_manager.h"
#include "game_services/services_hub.h"
#include "game_services/sound/music_manager.h"
#include "game_services/sound/sound_manager.h"
#include "support/engine_test.h"

namespace Kestro::Services {
namespace {

using General::IStatisticsManager;

/// "loop" and "music" loop for ever; "beep" has no clip. With `silence`, missing sounds are tolerated.
std::string Manager(bool silence) {
    // Doubled braces are the formatter's escape for one literal brace. The single `{}` takes
    // `silence`, which is printed as true or false and so is valid JSON.
    return fmt::format(R"({{"SoundManager": {{"audioSourceWrapperTemplate": "@Templates/System/Sound",
        "silenceNoSoundExceptions": {}, "soundConfigs": {{
            "loop": {{"clip": "Sounds/water_loop", "loop": true}}, "beep": {{}},
            "music": {{"clip": "Sounds/music_lobby", "loop": true, "soundType": "Music"}}}}}}}})",
                       silence);
}

class SoundTest : public EngineTest {
protected:
    SoundTest() {
        App::RegisterAllTypes(Types());
        General::Services::CreateService<IStatisticsManager, General::StatisticsManager>().AsSingleton();
    }

    Ref<SoundManager> Make(bool silence = false) { return Spawn(Manager(silence))->GetComponent<SoundManager>(); }

    /// Plays `key`, and notes its end in `ended` under `name`.
    SoundHandle Play(const Ref<SoundManager>& manager, const std::string& key, const std::string& name) {
        // The callback is paired with the fixture as its owner and copies `name`, because it runs
        // in a later frame, when the caller's string may be gone.
        return manager->Play(key, {this, [this, name](const SoundHandle&) { ended.push_back(name); }});
    }

    std::vector<std::string> ended;
};

TEST_F(SoundTest, TheMostRecentSoundMakesRoomForANewOneAtTheNextFrame) {
    const Ref<SoundManager> manager = Make();
    std::vector<SoundHandle> sounds;
    // Eleven loops are started, numbered 0 to 10. Number 10 finds ten already playing, so the
    // newest of those, number 9, gives way while the oldest, number 0, plays on.
    for (int i = 0; i < 11; ++i) sounds.push_back(Play(manager, "loop", std::to_string(i)));
    EXPECT_TRUE(ended.empty()) << "stopping waits for the next frame";
    RunFrames();
    EXPECT_EQ(ended, std::vector<std::string>{"9"});
    EXPECT_TRUE(sounds[10]);
    EXPECT_TRUE(sounds[0]);

    // A key's own limit stops the key's most recent sound; a second stop of one sound ends it once.
    manager->AddSound("loop", std::shared_ptr<AudioClip>(), false, 2);
    ended.clear();
    manager->StopAll();
    RunFrames();
    // Drops the ends that StopAll caused, so that the list holds just the three plays below. With
    // a limit of 2, the third play finds "first" and "second" and stops "second".
    ended.clear();
    const SoundHandle first = Play(manager, "loop", "first");
    Play(manager, "loop", "second");
    Play(manager, "loop", "third");
    RunFrames();
    EXPECT_EQ(ended, std::vector<std::string>{"second"});
    EXPECT_TRUE(manager->Stop(first));
    // The sound is still there until the next frame, so a second Stop also returns true, yet its
    // end is reported once. After that frame Stop returns false.
    EXPECT_TRUE(manager->Stop(first));
    RunFrames();
    EXPECT_EQ(ended, (std::vector<std::string>{"second", "first"}));
    EXPECT_FALSE(manager->Stop(first));
}

TEST_F(SoundTest, ASoundWithNoClipToComeEndsAndGivesBackItsPlace) {
    const Ref<SoundManager> tolerant = Make(true);
    EXPECT_FALSE(tolerant->Play("unknown"));
    // A known key without a clip still yields a valid handle and ends in the next frame, whereas
    // an unknown key yields an empty handle at once.
    EXPECT_TRUE(Play(tolerant, "beep", "beep"));
    RunFrames();
    EXPECT_EQ(ended, std::vector<std::string>{"beep"});

    const Ref<SoundManager> strict = Make(false);
    EXPECT_THROW(strict->Play("unknown"), KeyNotFoundError);
    EXPECT_THROW(strict->Play("beep"), NullReferenceError);
}

TEST_F(SoundTest, SwitchesAndBlocksMuteWhatTheyGovernUntilEveryReasonIsGone) {
    const Ref<SoundManager> manager = Make();
    const SoundHandle effect = manager->Play("loop");
    const SoundHandle music = manager->Play("music");

    manager->SetIsSoundEnabled(false);
    EXPECT_TRUE(effect->IsMuted());
    EXPECT_FALSE(music->IsMuted());
    manager->SetIsSoundEnabled(true);

    manager->SetBlocked(true, "ad");
    // A sound started during a block is muted from its start, not just those that were already
    // playing.
    const SoundHandle during = manager->Play("loop");
    EXPECT_TRUE(during->IsMuted());
    // `effect` now has two reasons to be muted, "ad" and "settings". Lifting the first must leave
    // the second in force.
    manager->Mute(effect, "settings");
    manager->SetBlocked(false, "ad");
    EXPECT_FALSE(during->IsMuted());
    EXPECT_FALSE(music->IsMuted());
    EXPECT_TRUE(effect->IsMuted()) << "still muted for its other reason";

    manager->Pause(music, "a");
    manager->Pause(music, "b");
    manager->Unpause(music, "a");
    EXPECT_FALSE(music->Source()->IsPlaying());
    manager->Unpause(music, "b");
    EXPECT_TRUE(music->Source()->IsPlaying());
}

TEST_F(SoundTest, TheMusicFollowsTheScreenAndComesBackAsThePlayerLeftIt) {
    const Ref<SoundManager> manager = Instantiate(Assets().LoadTemplate<SoundManager>("Templates/System/SoundManager"));
    MusicManager music(ServicesHub::Instance()->Sounds());
    EXPECT_FALSE(music.CurrentState());
    // Asking for None before any music has been chosen leaves the state empty. After a real state,
    // None is recorded as a state of its own.
    music.SetMusic(MusicState::None);
    EXPECT_FALSE(music.CurrentState());

    music.SetMusic(MusicState::Lobby);
    EXPECT_EQ(music.CurrentState(), MusicState::Lobby);
    music.SetMusic(MusicState::InGame);
    music.SetMusic(MusicState::None);
    EXPECT_EQ(music.CurrentState(), MusicState::None);

    const Ref<ISoundsService> sounds = ServicesHub::Instance()->Sounds();
    for (const bool stored : {true, false}) {
        // The stored preference decides what unpausing restores: with false stored, UnpauseMusic
        // must not turn the music on.
        General::Services::StatisticsManager()->SetIsMusicEnabled(stored);
        sounds->PauseMusic();
        EXPECT_FALSE(manager->IsMusicEnabled());
        sounds->UnpauseMusic();
        EXPECT_EQ(manager->IsMusicEnabled(), stored) << stored;
    }
}

}  // namespace
}  // namespace Kestro::Services
