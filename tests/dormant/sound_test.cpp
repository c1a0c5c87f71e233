/*
 * Plays named sound items and watches how the manager picks a variant, takes a sound object from a
 * pool, fades, pauses or limits it, and puts it back. The fixture builds a manager with one
 * category and inactive templates, and AddItem fills that category. The static calls then reach
 * the manager, and results are read from the audio source, the pool's stack and the list of
 * playing objects. Sounds change state as frames pass, so the tests run the engine between steps.
 * The streaming tests add a buffer that loads clips from files, shares them between requests and
 * unloads unused ones when it grows too big.
 */
#include "dormant/pool/pool_manager.h"
#include "dormant/register_types.h"
#include "dormant/sound/sounds_manager.h"
#include "dormant/sound/streaming_audio_buffer.h"
#include "engine/audio/audio_listener.h"
#include "platform/phone.h"
#include "support/engine_test.h"

using namespace Modules::Obsolete::Sound;
using Modules::General::AssetLink;
using Modules::General::Obsolete::ObjectPool;
using Modules::General::Obsolete::PoolManager;

namespace {

class SoundTest : public EngineTest {
protected:
    SoundTest() {
        // Comes first, before any component of the module is added.
        Modules::Arbel::RegisterDormantTypes(Types());
        Platform::Phone::Get().SetDebugBuild(true);  // For the module's log lines.
        SceneObject::Create("Listener")->AddComponent<AudioListener>();
        manager = SceneObject::Create("Sounds")->AddComponent<SoundsManager>();
        manager->SimpleSoundTemplate = Template<SingleSoundObject>("SimpleSound");
        manager->StreamingSoundTemplate = Template<StreamingSoundObject>("StreamingSound");
        category = std::make_shared<SoundsCategory>();
        category->Name = "Sfx";
        // The manager shares this category object, so items that AddItem puts in later are found
        // without telling the manager.
        manager->AudioCategories.push_back(category);
        RunFrames(1);  // Starts the manager's clock.
    }

    template <class T>
    Ref<SceneObject> Template(const std::string& name) {
        const Ref<SceneObject> object = SceneObject::Create(name);
        object->SetActive(false);  // A template is no sound of its own.
        object->AddComponent<T>();
        return object;
    }

    // The minimum time is zero so that a test may play an item twice in one frame. Each variant
    // has its own link, such as "Assets/Sounds/tap0.ogg" for the first of "tap", but all share the
    // same short clip.
    std::shared_ptr<SoundItem> AddItem(const std::string& name, int variants = 1) {
        auto item = std::make_shared<SoundItem>();
        item->Name = name;
        item->MinTimeBetweenPlays = 0;
        for (int i = 0; i < variants; ++i) {
            auto subItem = std::make_shared<SoundSubItem>();
            subItem->clip = Assets().Load<AudioClip>("Sounds/tick");
            subItem->clipref = AssetLink("Assets/Sounds/" + name + std::to_string(i) + ".ogg");
            item->subItems.push_back(subItem);
        }
        category->AudioItems.push_back(item);
        return item;
    }

    // Pools are found by their template. The stack length counts the objects at rest in the pool,
    // not those in use.
    Ref<ObjectPool> PoolOf(const Ref<SceneObject>& objectTemplate) {
        return PoolManager::Instance()->FindPool(objectTemplate);
    }

    Ref<SoundsManager> manager;
    std::shared_ptr<SoundsCategory> category;
};

TEST_F(SoundTest, AnItemPlaysFadesInFullyAndGoesBackToItsPool) {
    const std::shared_ptr<SoundItem> item = AddItem("tap");
    // The clip is far shorter than the fade of one second, so without a loop the sound would end
    // before the fade did.
    item->Loop = SoundLoopMode::LoopSubitem;
    item->subItems[0]->FadeIn = 1;

    const Ref<SoundObject> sound = SoundsManager::Play("tap");
    ASSERT_TRUE(sound);
    const Ref<AudioSource> source = sound->GetComponent<AudioSource>();
    EXPECT_FALSE(source->IsPlaying());  // It starts on the next frame.
    RunFrames(1);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_TRUE(source->Loop());
    // One frame into a fade of one second the volume has barely left zero.
    EXPECT_LT(source->Volume(), 0.05f);
    RunFor(0.5f);
    EXPECT_NEAR(source->Volume(), 0.5f, 0.05f);
    // Brings the run to 1.1 s, past the end of the fade, so the volume must be exactly 1 and not
    // merely close.
    RunFor(0.6f);
    EXPECT_EQ(source->Volume(), 1);
    EXPECT_TRUE(SoundsManager::IsPlaying("tap"));

    EXPECT_TRUE(SoundsManager::Stop("tap", 0.5f));
    // Half of the fade-out has passed. The object must stay active until the fade ends, or the
    // sound would be cut off.
    RunFor(0.25f);
    EXPECT_NEAR(source->Volume(), 0.5f, 0.05f);
    EXPECT_TRUE(sound->GetObject()->ActiveInHierarchy());
    RunFor(0.35f);
    EXPECT_FALSE(SoundsManager::IsPlaying("tap"));
    EXPECT_FALSE(sound->GetObject()->ActiveInHierarchy());
    EXPECT_EQ(PoolOf(manager->SimpleSoundTemplate)->GetStackLength(), 1);

    const Ref<SoundObject> again = SoundsManager::Play("tap");
    // The only object in the pool is used again. Its stopped state and faded volume belong to its
    // last use and must be cleared, which the checks below confirm.
    EXPECT_EQ(again, sound);
    EXPECT_EQ(PoolOf(manager->SimpleSoundTemplate)->GetStackLength(), 0);
    RunFrames(2);
    EXPECT_TRUE(again->IsPlaying());
    EXPECT_FALSE(again->IsStopped());
}

TEST_F(SoundTest, AClipThatEndsReturnsItsObjectToThePool) {
    AddItem("tick");
    const Ref<SoundObject> sound = SoundsManager::Play("tick");
    // 50 ms is still inside the clip, and the 100 ms added next take the total well past its end.
    RunFor(0.05f);
    EXPECT_TRUE(sound->GetObject()->ActiveInHierarchy());
    RunFor(0.1f);  // The clip lasts 65 ms.
    EXPECT_FALSE(sound->GetObject()->ActiveInHierarchy());
    EXPECT_EQ(PoolOf(manager->SimpleSoundTemplate)->GetStackLength(), 1);
}

TEST_F(SoundTest, AnObjectStaysPausedWhileAnySourceAsksAndFadesInBeforeItResumes) {
    AddItem("loop")->Loop = SoundLoopMode::LoopSubitem;
    const Ref<SoundObject> sound = SoundsManager::Play("loop");
    RunFrames(2);
    // Each pause is kept under the name of its source. Releasing "menu" leaves "ad" in force, so
    // the object stays paused until both are gone.
    sound->Pause(true, "menu");
    sound->Pause(true, "ad");
    RunFrames(3);
    EXPECT_TRUE(sound->IsPaused());
    sound->Pause(false, "menu");
    RunFrames(3);
    EXPECT_TRUE(sound->IsPaused());

    // The object counts as paused until the fade of 0.5 s is over: still paused at 0.4 s, resumed
    // by 0.6 s.
    sound->Pause(false, "ad", 0.5f);
    RunFor(0.4f);
    EXPECT_TRUE(sound->IsPaused());
    RunFor(0.2f);
    EXPECT_FALSE(sound->IsPaused());
    EXPECT_EQ(sound->TotalVolume(), 1);
    EXPECT_TRUE(sound->GetComponent<AudioSource>()->IsPlaying());

    sound->Stop();
    sound->Pause(true, "menu");  // A stopped object ignores it.
    EXPECT_TRUE(sound->Fader().Fade() == 0 && !sound->IsPaused());
}

TEST_F(SoundTest, ASoundPausedBeforeItStartsGoesBackToItsPoolInsteadOfLingering) {
    // The delay keeps the sound from starting before the pause arrives.
    AddItem("late")->Delay = 0.5f;
    const Ref<SoundObject> sound = SoundsManager::Play("late");
    manager->PauseAllSounds(true, SoundsManager::ApplicationPauseSource);
    RunFrames(3);
    // The release must name the same source as the pause.
    manager->PauseAllSounds(false, SoundsManager::ApplicationPauseSource);
    // Runs past the delay of 0.5 s, so a start that was merely put off would have happened by now.
    RunFor(1);
    EXPECT_FALSE(SoundsManager::IsPlaying("late"));
    EXPECT_FALSE(sound->GetObject()->ActiveInHierarchy());
    EXPECT_EQ(PoolOf(manager->SimpleSoundTemplate)->GetStackLength(), 1);
}

TEST_F(SoundTest, VariantsAreChosenByTheItemsMode) {
    struct Case {
        SoundPickSubItemMode mode;
        int variants;
        std::vector<int> picks;  ///< -1: nothing.
    };
    const std::vector<Case> cases{
        {SoundPickSubItemMode::Disabled, 1, {0, 0}},
        {SoundPickSubItemMode::Disabled, 2, {-1, -1}},
        {SoundPickSubItemMode::Sequence, 3, {0, 1, 2, 0}},
        {SoundPickSubItemMode::RandomNotSameTwice, 2, {-2, -3, -2, -3}},  // Alternates, from either end.
    };
    for (const Case& test : cases) {
        const std::shared_ptr<SoundItem> item = AddItem("pick", test.variants);
        // The item is used directly here and not through Play, so it is tied to its category by
        // hand.
        item->Initialize(category);
        std::vector<int> picks;
        for (size_t i = 0; i < test.picks.size(); ++i) {
            const auto chosen = item->ChooseSubItems(test.mode);
            // The last choice is read only when something was chosen, so a leftover index cannot
            // pass for a pick.
            picks.push_back(chosen ? item->lastChosen : -1);
        }
        // Values below -1 are not indexes but mark a random case. Only their number counts, four
        // draws here, and each draw must differ from the one before.
        if (test.picks[0] < -1) {
            for (size_t i = 1; i < picks.size(); ++i) EXPECT_NE(picks[i], picks[i - 1]) << EnumName(test.mode);
        } else {
            EXPECT_EQ(picks, test.picks) << EnumName(test.mode) << " of " << test.variants;
        }
        // Each case adds an item of the same name, and of two equal names the manager keeps the
        // first, so the category is emptied between cases.
        category->AudioItems.clear();
    }
}

TEST_F(SoundTest, AllVariantsOfASimultaneousItemStartInOneCall) {
    AddItem("chord", 3)->SubItemPickMode = SoundPickSubItemMode::Simultaneously;
    const Ref<SoundObject> first = SoundsManager::Play("chord");
    // Play can return only one object, and it is the one for the first variant. The other two are
    // found through the list of playing objects.
    EXPECT_EQ(first->SubItem(), manager->GetAudioItem("chord")->subItems[0]);
    EXPECT_EQ(SoundsManager::GetPlayingAudioObjects("chord").size(), 3u);
}

TEST_F(SoundTest, PlaysAreLimitedInRateAndInNumber) {
    const std::shared_ptr<SoundItem> item = AddItem("step");
    item->Loop = SoundLoopMode::LoopSubitem;
    item->MinTimeBetweenPlays = 0.05f;
    RunFrames(1);
    EXPECT_TRUE(SoundsManager::Play("step"));
    RunFrames(2);  // 0.033 s
    // A refused play must not restart the interval. The next try comes 0.067 s after the first
    // play but only 0.033 s after this refusal, and it has to succeed.
    EXPECT_FALSE(SoundsManager::Play("step"));
    RunFrames(2);  // 0.067 s
    const Ref<SoundObject> second = SoundsManager::Play("step");
    EXPECT_TRUE(second);

    item->MinTimeBetweenPlays = 0;
    // Two looping sounds are already playing, so the limit is reached and the next play must make
    // room by stopping the oldest.
    item->MaxInstanceCount = 2;
    const Ref<SoundObject> oldest = SoundsManager::GetPlayingAudioObjects("step").front();
    EXPECT_TRUE(SoundsManager::Play("step"));
    EXPECT_TRUE(oldest->IsStopped());
    EXPECT_EQ(SoundsManager::GetPlayingAudioObjects("step").size(), 2u);
    // With this flag the new play is refused instead, and the sounds already playing are left
    // alone.
    item->SkipWhenExeeded = true;
    EXPECT_FALSE(SoundsManager::Play("step"));

    manager->SetVolume(0);
    item->MaxInstanceCount = 0;
    EXPECT_FALSE(SoundsManager::Play("step"));
}

TEST_F(SoundTest, AnItemWithOverlapPlaysAgainWhileTheOldObjectFadesOut) {
    const std::shared_ptr<SoundItem> item = AddItem("rain");
    item->Loop = SoundLoopMode::LoopSubitem;
    item->OverlapTime = 0.5f;
    item->subItems[0]->FadeOut = 0.2f;
    const Ref<SoundObject> first = SoundsManager::Play("rain");
    // Shortly after the overlap time a second object has started. The first is already stopped but
    // still fading, and it stays in the list until its fade ends.
    RunFor(0.55f);
    const std::vector<Ref<SoundObject>> both = SoundsManager::GetPlayingAudioObjects("rain");
    ASSERT_EQ(both.size(), 2u);
    EXPECT_TRUE(first->IsStopped());
    // At 0.85 s the fade-out of 0.2 s is over, so only the newer object is left.
    RunFor(0.3f);
    const std::vector<Ref<SoundObject>> after = SoundsManager::GetPlayingAudioObjects("rain");
    ASSERT_EQ(after.size(), 1u);
    EXPECT_NE(after[0], first);
}

TEST_F(SoundTest, MusicPausesAndResumesAfterItsFade) {
    AddItem("theme")->Loop = SoundLoopMode::LoopSubitem;
    const Ref<SoundObject> music = SoundsManager::PlayMusic("theme");
    ASSERT_TRUE(music);
    EXPECT_TRUE(music->IsMusic());
    RunFrames(2);
    // Music that is not paused cannot be resumed, and the call says so by returning false.
    EXPECT_FALSE(SoundsManager::UnpauseMusic(0.5f));
    EXPECT_TRUE(SoundsManager::PauseMusic());
    RunFrames(3);
    EXPECT_TRUE(SoundsManager::IsMusicPaused());
    EXPECT_FALSE(SoundsManager::IsPlaying("theme"));  // Paused is not playing.
    // The extra argument includes paused objects, which the plain query leaves out.
    EXPECT_EQ(SoundsManager::GetPlayingAudioObjects("theme", true).size(), 1u);
    EXPECT_TRUE(SoundsManager::UnpauseMusic(0.5f));
    // Covers the fade of 0.5 s, because the music counts as paused until it ends.
    RunFor(0.6f);
    EXPECT_FALSE(SoundsManager::IsMusicPaused());
    EXPECT_TRUE(SoundsManager::StopMusic());
    EXPECT_FALSE(SoundsManager::GetCurrentMusic());
}

TEST_F(SoundTest, AnUnknownItemOrCategoryIsReportedAndARepeatedNameKeepsTheFirst) {
    // An unknown name gives an empty reference, false or zero, not an exception.
    EXPECT_FALSE(SoundsManager::Play("nothing"));
    EXPECT_FALSE(SoundsManager::Stop("nothing"));
    EXPECT_EQ(SoundsManager::GetCategoryVolume("Music"), 0);

    const std::shared_ptr<SoundItem> first = AddItem("beep");
    auto other = std::make_shared<SoundsCategory>();
    other->Name = "Ui";
    manager->AudioCategories.push_back(other);
    // AddItem writes to the category member, so the swap sends the second "beep" to "Ui". The
    // category added first must still win the lookup.
    std::swap(category, other);
    AddItem("beep");
    EXPECT_EQ(manager->GetAudioItem("beep"), first);
}

/// Streaming clips come from files of the content's streaming assets.
class StreamingBufferTest : public SoundTest {
protected:
    StreamingBufferTest() {
        // All four streaming files are copies of one clip and therefore equal in size, which lets
        // the tests count the buffer in clips.
        const std::string bytes = *Assets().ReadFile("Sounds/tick.ogg");
        clipMegabytes = static_cast<float>(bytes.size()) * StreamingAudioBuffer::MB_MULTIPLIER;
        for (const char* name : {"a", "b", "c", "d"})
            Assets().AddText(fmt::format("StreamingAssets/{}.ogg", name), bytes);
        buffer = manager->StreamingAudioBuffer();
    }

    // A delivered clip adds 1 and a null one adds 100, so one total tells both outcomes: 2 is two
    // clips, 100 a single failure. The counter is held by reference and must outlive the request.
    std::function<void(const std::shared_ptr<AudioClip>&)> Count(int& answers) {
        return [&answers](const std::shared_ptr<AudioClip>& clip) { answers += clip ? 1 : 100; };
    }

    // The name given here is also the key under which the clip is cached.
    void Load(const std::string& name, int& answers) {
        buffer->LoadClip(name, "Assets/StreamingAssets/" + name + ".ogg", false, {this, Count(answers)});
    }

    Ref<StreamingAudioBuffer> buffer;
    float clipMegabytes = 0;
};

TEST_F(StreamingBufferTest, EveryRequestForAClipIsAnsweredAndACachedOneAtOnce) {
    int answers = 0;
    Load("a", answers);
    // Arrives while the first request is still loading. Both are answered by one load, so the
    // buffer grows by one clip, not two.
    Load("a", answers);
    EXPECT_TRUE(buffer->IsLoading("a"));
    RunFrames(2);
    EXPECT_EQ(answers, 2);
    EXPECT_NEAR(buffer->CurrentBufferSize(), clipMegabytes, 1e-6f);

    // Lets time pass so that the load time checked below can only come from the next request.
    RunFrames(10);
    Load("a", answers);
    // No frame has run since the request, so the answer came within the call.
    EXPECT_EQ(answers, 3);
    EXPECT_NEAR(buffer->CachedClip("a")->LastLoadTime, Time::RealNow(), 1e-3);

    int missing = 0;
    buffer->LoadClip("none", "/none.ogg", false, {this, Count(missing)});
    RunFrames(2);
    // A file that is not there is still answered, once and with null, and leaves no entry in the
    // cache.
    EXPECT_EQ(missing, 100);
    EXPECT_FALSE(buffer->CachedClip("none"));
}

TEST_F(StreamingBufferTest, APassUnloadsTheOldestUnusedClipsUntilEnoughIsFreed) {
    const std::shared_ptr<ZoSoundsSettings> settings = ZoSoundsSettings::Instance();
    // Three clips fit and the fourth goes over 3.5. The pass must then free at least 2.5 clips:
    // two are too few, so three go and only "d" stays.
    settings->maxBufferSize = 3.5f * clipMegabytes;
    settings->clipsSizeToUnload = 2.5f * clipMegabytes;
    int answers = 0;
    // Weak references, so that watching the clips does not keep them alive.
    std::vector<std::weak_ptr<AudioClip>> clips;
    for (const char* name : {"a", "b", "c"}) {
        Load(name, answers);
        RunFrames(2);
        clips.push_back(buffer->CachedClip(name)->Clip);
    }
    Load("a", answers);  // Asked for again, so it goes before those loaded once.
    Load("d", answers);
    RunFrames(2);
    EXPECT_EQ(answers, 5);
    EXPECT_TRUE(buffer->CachedClip("d"));
    EXPECT_FALSE(buffer->CachedClip("a") || buffer->CachedClip("b") || buffer->CachedClip("c"));
    // The size drops at once, though the clips themselves are released later.
    EXPECT_NEAR(buffer->CurrentBufferSize(), clipMegabytes, 1e-6f);

    // The release is spread over time: after a quarter of a second only "a" is gone, and the other
    // two follow within the next second.
    RunFor(0.25f);
    EXPECT_TRUE(clips[0].expired());
    EXPECT_FALSE(clips[1].expired() || clips[2].expired());
    RunFor(1);
    EXPECT_TRUE(clips[1].expired() && clips[2].expired());
}

TEST_F(StreamingBufferTest, AStreamingSoundWaitsPausedForItsClipAndIsNeverUnloadedWhileItPlays) {
    const std::shared_ptr<SoundItem> item = AddItem("stream");
    item->Loop = SoundLoopMode::LoopSubitem;
    // Without a clip of its own the item has only its link, so the manager uses the streaming
    // template.
    item->subItems[0]->clip = nullptr;
    item->subItems[0]->clipref = AssetLink("Assets/StreamingAssets/b.ogg");
    // With no room at all every loaded clip is over the limit, so only being in use can keep this
    // one.
    ZoSoundsSettings::Instance()->maxBufferSize = 0;

    const Ref<SoundObject> sound = SoundsManager::Play("stream");
    ASSERT_TRUE(sound.As<StreamingSoundObject>());
    EXPECT_TRUE(sound->IsPaused());
    // A sound that still waits for its clip already counts as its user, which protects the clip
    // from the moment it arrives.
    EXPECT_EQ(SoundsManager::GetUsedClipNames(), std::vector<std::string>{"b"});
    RunFrames(4);
    EXPECT_TRUE(buffer->CachedClip("b"));  // The pass that its load started passed it over.
    EXPECT_FALSE(sound->IsPaused());
    EXPECT_TRUE(sound->GetComponent<AudioSource>()->IsPlaying());
}

// Not based on SoundTest, whose constructor would already have made a manager.
class AuthoredSoundTest : public EngineTest {};

TEST_F(AuthoredSoundTest, AManagerIsAuthoredAsATemplate) {
    Modules::Arbel::RegisterDormantTypes(Types());
    SceneObject::Create("Listener")->AddComponent<AudioListener>();
    // The template is named by text and matches the inactive child below, so it needs no code to
    // connect them.
    const Ref<SceneObject> root = Spawn(R"({
        "SoundsManager": {
            "SimpleSoundTemplate": "Simple",
            "AudioCategories": [{"Name": "Ui", "volume": 0.5, "AudioItems": [
                {"Name": "click", "MinTimeBetweenPlays": 0, "subItems": [{"clip": "Sounds/tick", "Volume": 0.8}]}]}]
        },
        "children": {"Simple": {"active": false, "SingleSoundObject": {}}}
    })");
    const Ref<SoundObject> sound = SoundsManager::Play("click");
    ASSERT_TRUE(sound);
    // The category's 0.5 times the variant's 0.8 gives 0.4.
    EXPECT_FLOAT_EQ(sound->TotalVolume(), 0.4f);
    EXPECT_EQ(SoundsManager::GetCategoryVolume("Ui"), 0.5f);
}

TEST_F(SoundTest, NativeSoundsAreNumberedInTheOrderTheyStart) {
    std::vector<Ref<NativeSoundObject>> sounds;
    for (int i = 0; i < 2; ++i) {
        const Ref<NativeSoundObject> sound = SceneObject::Create("Native")->AddComponent<NativeSoundObject>();
        auto subItem = std::make_shared<SoundSubItem>();
        subItem->clipref = AssetLink("Assets/StreamingAssets/a.ogg");
        sound->SetSubItem(subItem);
        sound->Play(0);
        sounds.push_back(sound);
    }
    RunFrames(1);
    // The number at the end of the id follows the order of the Play calls, starting at 1.
    EXPECT_TRUE(sounds[0]->UniqueID().ends_with("__1"));
    EXPECT_TRUE(sounds[1]->UniqueID().ends_with("__2"));
    // The callback is given only the id, so it has to find the right object by it and end that
    // sound.
    NativeSoundObject::ZoCallback(sounds[0]->UniqueID());
    EXPECT_FALSE(sounds[0]->IsPlaying());
}

}  // namespace
