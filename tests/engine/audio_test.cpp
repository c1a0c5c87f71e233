/*
 * Checks sound decoding, playback position and, through a loopback device, what is actually heard.
 * AudioTest sets no device and reads Time, showing that a source advances without one.
 * AudioOutputTest hands a device to the AudioSystem, runs frames to pass changes on, renders
 * samples and compares their peaks. The expected positions rest on the default clip being three
 * seconds long.
 */
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "support/engine_test.h"

namespace {

constexpr float frame = 1.0f / 60;
constexpr float silence = 1e-3f;

class AudioTest : public EngineTest {
protected:
    Ref<AudioSource> MakeSource(const std::string& clip = "Sounds/water_loop") {
        const Ref<AudioSource> source = SceneObject::Create("Sound")->AddComponent<AudioSource>();
        source->SetClip(Assets().Load<AudioClip>(clip));
        return source;
    }
};

TEST_F(AudioTest, EveryShippedClipDecodesToItsLength) {
    const std::vector<std::string> files = Assets().ListFiles("Sounds");
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        if (!file.ends_with(".ogg")) continue;
        const auto clip = AudioClip::FromFile(Assets().Root() / file);
        // Samples of all channels lie in one run, so the count is divided by channels and then by
        // rate. The cast keeps the division from being cut to whole numbers.
        const float seconds = static_cast<float>(clip->Decode().size()) / clip->Channels() / clip->Frequency();
        EXPECT_FLOAT_EQ(seconds, clip->Length()) << file;
    }
}

TEST_F(AudioTest, AnUnreadableSoundIsAnErrorThatNamesTheFile) {
    const std::string whole = Assets().ReadFile("Sounds/pop.ogg").value();
    EXPECT_EQ(AudioClip::FromBytes(whole, "Any/pop.ogg")->Name(), "pop");

    const auto namesFile = testing::ThrowsMessage<ContentError>(testing::HasSubstr("broken.ogg"));
    // Nothing, plain text, the first 200 bytes and half a file: a sound cut short is an error too.
    for (const std::string& bytes :
         {std::string(), std::string("no sound"), whole.substr(0, 200), whole.substr(0, whole.size() / 2)}) {
        EXPECT_THAT([&] { AudioClip::FromBytes(bytes, "broken.ogg"); }, namesFile);
    }
    EXPECT_THAT([] { AudioClip::FromFile("nowhere/broken.ogg"); }, namesFile);
    // Loading through the assets gives an empty reference for an absent file, where FromFile
    // throws.
    EXPECT_FALSE(Assets().Load<AudioClip>("Sounds/absent"));
}

TEST_F(AudioTest, PositionFollowsUnscaledTimeAndPitchWithNoDevice) {
    const Ref<AudioSource> source = MakeSource();
    Time::SetScale(0);
    source->SetPitch(2);
    source->SetMute(true);
    source->Play();
    RunFor(1);
    // One second at pitch 2 covers two seconds of clip, though the game's time stands still and
    // the source is mute.
    EXPECT_NEAR(source->Time(), 2, 1e-3);

    // 2 plus 0.6 times 2 is 3.2, past the end of the clip, so the source stops and rewinds.
    RunFor(0.6f);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Time(), 0);
}

TEST_F(AudioTest, AClipShorterThanAFrameIsStillSeenPlaying) {
    const Ref<AudioSource> source = MakeSource("Sounds/tick");
    source->Play();
    runtime.RunFrame(Time::maxDelta);
    EXPECT_GT(source->Time(), 0);
    RunFrames();
    EXPECT_EQ(source->Time(), 0);
}

TEST_F(AudioTest, PauseKeepsThePlaceAndALoopWraps) {
    const Ref<AudioSource> source = MakeSource();
    source->SetLoop(true);
    source->Play();
    source->SetTime(2.5f);
    source->Pause();
    RunFor(1);
    EXPECT_EQ(source->Time(), 2.5f);

    source->Unpause();
    RunFor(1);
    // 2.5 + 1 is 3.5, which wraps to 0.5 in the three-second clip.
    EXPECT_NEAR(source->Time(), 0.5f, 1e-3);

    // Play on a playing source starts over, so only one frame has passed.
    source->Play();
    RunFrames();
    EXPECT_NEAR(source->Time(), frame, 1e-5);

    source->GetObject()->SetActive(false);
    source->Unpause();
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
}

/// Listens to what a sound card would be given.
class AudioOutputTest : public AudioTest {
protected:
    struct Peaks {
        float Both() const { return std::max(left, right); }

        float left = 0;
        float right = 0;
    };

    void SetUp() override {
        std::unique_ptr<AudioDevice> loopback = AudioDevice::OpenLoopback();
        ASSERT_TRUE(loopback);
        // Ownership goes to the audio system, so this pointer is valid only while the system keeps
        // the device.
        device = loopback.get();
        AudioSystem::Instance().SetDevice(std::move(loopback));
    }

    /// The next tenth of a second, after the moment in which the mixer glides to new settings.
    Peaks Listen() {
        device->Render(AudioDevice::loopbackFrequency / 20);
        const std::vector<float> samples = device->Render(AudioDevice::loopbackFrequency / 10);
        Peaks peaks;
        // Left and right samples alternate, hence the step of two.
        for (std::size_t i = 0; i < samples.size(); i += 2) {
            peaks.left = std::max(peaks.left, std::abs(samples[i]));
            peaks.right = std::max(peaks.right, std::abs(samples[i + 1]));
        }
        return peaks;
    }

    Peaks ListenAfterFrame() {
        RunFrames();
        return Listen();
    }

    Peaks ListenFromStart(const Ref<AudioSource>& source) {
        // Starting over makes each measurement cover the same stretch of the clip, so peaks can be
        // compared as ratios.
        source->Play();
        return ListenAfterFrame();
    }

    AudioDevice* device = nullptr;
};

TEST_F(AudioOutputTest, OnlyAPlayingUnmutedSourceInTheForegroundIsHeard) {
    const Ref<AudioSource> source = MakeSource();
    source->Play();
    source->Pause();
    EXPECT_LT(ListenAfterFrame().Both(), silence);
    source->Unpause();
    EXPECT_GT(ListenAfterFrame().Both(), 0.05f);

    source->SetMute(true);
    EXPECT_LT(ListenAfterFrame().Both(), silence);
    source->SetMute(false);
    EXPECT_GT(ListenAfterFrame().Both(), 0.05f);

    runtime.SetInBackground(true);
    // No frame runs in between: going to the background takes effect without one.
    EXPECT_LT(Listen().Both(), silence);
    runtime.SetInBackground(false);
    EXPECT_GT(Listen().Both(), 0.05f);

    Destroy(source->GetObject());
    EXPECT_LT(ListenAfterFrame().Both(), silence);
}

TEST_F(AudioOutputTest, VolumeGroupDistanceAndPanShapeTheSound) {
    const Ref<AudioSource> source = MakeSource();
    const float full = ListenFromStart(source).Both();

    const auto group = std::make_shared<AudioMixerGroup>();
    group->volume = 0.5f;
    source->SetOutputGroup(group);
    source->SetVolume(0.5f);
    SceneObject::Create("Ear")->AddComponent<AudioListener>();
    source->GetTransform()->SetPosition({0, 0, 2});
    // 0.5 of the group times 0.5 of the source. The blend is still 0, so the distance of 2 has no
    // effect until the next step, where it halves the result.
    EXPECT_NEAR(ListenFromStart(source).Both() / full, 0.25f, 0.01f);

    source->SetSpatialBlend(1);
    EXPECT_NEAR(ListenFromStart(source).Both() / full, 0.125f, 0.01f);

    source->SetStereoPan(1);
    const Peaks panned = ListenFromStart(source);
    EXPECT_GT(panned.right, 3 * panned.left);
}

TEST_F(AudioOutputTest, ASeekIsHeardAndOnlyALoopGoesOnPastTheEnd) {
    const Ref<AudioSource> source = MakeSource();
    for (const bool loop : {false, true}) {
        source->SetLoop(loop);
        ListenFromStart(source);
        // Two frames are about 0.033 seconds, and Listen skips 0.05 before it measures, so only a
        // loop that has wrapped can still sound.
        source->SetTime(source->Clip()->Length() - 2 * frame);
        EXPECT_EQ(ListenAfterFrame().Both() > silence, loop);
    }
}

TEST_F(AudioOutputTest, PriorityDecidesWhoGetsTheLastVoice) {
    // A source with volume 0 still holds a voice, so these take them all. The next one finds none
    // until its priority of 0 outranks them.
    for (int i = 0; i < AudioDevice::maxVoices; ++i) {
        const Ref<AudioSource> quiet = MakeSource();
        quiet->SetVolume(0);
        quiet->Play();
    }
    const Ref<AudioSource> source = MakeSource();
    EXPECT_LT(ListenFromStart(source).Both(), silence);
    source->SetPriority(0);
    EXPECT_GT(ListenAfterFrame().Both(), 0.05f);
}

}  // namespace
