/*
 * Covers the preference store from typed access down to the file, together with the hashes and the
 * device id that build on it. The restart test writes with one Runtime and reads with a second, so
 * only the file links the two halves. The other tests stay within one runtime and look at
 * fallbacks, at when the store is saved, at writes from two threads and at where the device id
 * comes from.
 */
#include <fstream>

#include "framework/device/device_info.h"
#include "framework/device/hash_utilities.h"
#include "framework/persistence/custom_player_prefs.h"
#include "framework/persistence/storage_utility.h"
#include "platform/phone.h"
#include "platform/preference_store.h"
#include "platform/temporary_folder.h"
#include "support/engine_test.h"

using namespace Modules::General;
using Platform::PreferenceStore;
using Prefs = CustomPlayerPrefs;

namespace {

struct Score {
    int points = 0;
    std::string name;

    AUTHORED_RECORD(Score, points, name);
};

}  // namespace

class PreferencesTest : public EngineTest {};

// A plain TEST, because EngineTest brings a runtime of its own and this test needs two, one after
// the other.
TEST(PreferencesRestartTest, EveryKindSurvivesInItsEncoding) {
    const Platform::TemporaryFolder folder;
    const DateTime local(2026, 3, 10, 12, 0, 0, DateTimeKind::Local);
    // Has to run after each Runtime is made, to give it the same clock and the same file.
    const auto launch = [&] {
        Slot<WallClock>().Set(local, TimeSpan::FromHours(2));
        PreferenceStore::Get().Open(folder.Path() / "prefs.json");
    };
    {
        Runtime first;
        launch();
        Prefs::SetInt("int", -3);
        Prefs::SetFloat("float", 2);
        Prefs::SetBool("bool", true);
        Prefs::SetDouble("double", 0.1);
        Prefs::SetDateTime("local", local);
        Prefs::SetDateTime("utc", DateTime(5, DateTimeKind::Utc));
        Prefs::SetObjectValue("object", Score{7, "Ann"}, true);
    }
    std::ostringstream file;
    file << std::ifstream(folder.Path() / "prefs.json").rdbuf();
    // A double is kept as text with 17 digits so that it reads back exactly. The UTC date is its
    // tick count with the kind in the top bits: 2^62 + 5 = 4611686018427387909.
    for (const char* entry : {R"("int": -3)", R"("float": 2.0)", R"("bool": 1)", R"("double": "0.10000000000000001")",
                              R"("utc": "4611686018427387909")", R"("object": "{\"points\":7,\"name\":\"Ann\"}")"}) {
        EXPECT_THAT(file.str(), testing::HasSubstr(entry));
    }

    Runtime second;
    launch();
    EXPECT_EQ(Prefs::GetInt("int"), -3);
    EXPECT_EQ(Prefs::GetFloat("float"), 2);
    EXPECT_EQ(Prefs::GetInt("bool"), 1);
    EXPECT_EQ(Prefs::GetString("double"), "0.10000000000000001");
    EXPECT_EQ(Prefs::GetDouble("double"), 0.1);
    // A local date is stored as universal ticks with the highest bit set, which adding INT64_MIN
    // does in signed arithmetic.
    EXPECT_EQ(Prefs::GetString("local"), std::to_string(local.ToUniversalTime().Ticks() + INT64_MIN));
    EXPECT_EQ(Prefs::GetDateTime("local"), local);
    EXPECT_EQ(Prefs::GetString("utc"), "4611686018427387909");
    EXPECT_EQ(Prefs::GetDateTime("utc").Kind(), DateTimeKind::Utc);
    EXPECT_EQ(Prefs::GetString("object"), R"({"points":7,"name":"Ann"})");
    EXPECT_EQ(Prefs::GetObjectValue<std::shared_ptr<Score>>("object")->name, "Ann");
}

TEST_F(PreferencesTest, UnreadableValuesGiveTheDefault) {
    const DateTime fallback(2020, 1, 1);
    // The last text is 2^62 - 1: it parses as a number, but as a tick count it is too large for a
    // date.
    for (const char* text : {"", "soon", "4611686018427387903"}) {
        Prefs::SetString("key", text);
        EXPECT_EQ(Prefs::GetDateTime("key", fallback), fallback) << text;
    }
    // The comma is not taken as a decimal sign, whatever the locale.
    Prefs::SetString("key", "1,5");
    EXPECT_EQ(Prefs::GetDouble("key", 4), 4);
    Prefs::SetInt("key", 2);
    // A stored 2 is readable but not true, so the default does not apply.
    EXPECT_FALSE(Prefs::GetBool("key", true));
    EXPECT_TRUE(Prefs::GetBool("absent", true));
}

TEST_F(PreferencesTest, ObjectsFallBackToTheForgivingReader) {
    Prefs::SetObjectValue("key", std::optional<Score>());
    EXPECT_EQ(Prefs::GetObjectValue("key", Score{3}).points, 3);
    // The wrong type of name and the trailing comma defeat the strict reader, yet points can still
    // be recovered.
    Prefs::SetString("key", R"({"points":8,"name":5,})");
    EXPECT_EQ(Prefs::GetObjectValue("key", Score{3}).points, 8);
    Prefs::SetString("key", R"({"points":8)");
    // Text cut short defeats both readers, and the result is null, not the default that was
    // passed.
    EXPECT_EQ(Prefs::GetObjectValue("key", std::make_shared<Score>()), nullptr);
}

TEST_F(PreferencesTest, OnlyRemovingSavesUnasked) {
    StorageUtility::Instance().Save("key", "value");
    // Saving a value changes only memory; the caller has to ask for the file to be written.
    EXPECT_EQ(PreferenceStore::Get().SaveCount(), 0);
    StorageUtility::Instance().Remove("key");
    EXPECT_EQ(PreferenceStore::Get().SaveCount(), 1);
    EXPECT_FALSE(Prefs::HasKey("key"));
}

TEST_F(PreferencesTest, ThreadsMayWriteSideBySide) {
    const auto write = [](const char* prefix) {
        for (int i = 0; i < 500; ++i) Prefs::SetInt(prefix + std::to_string(i), i);
    };
    std::thread other(write, "a");
    write("b");
    other.join();
    // The prefixes keep the 500 keys of each thread apart, so a lost write would show as a count
    // below 1000.
    EXPECT_EQ(PreferenceStore::Get().Keys().size(), 1000u);
}

TEST_F(PreferencesTest, HashesMatchTheKnownDigests) {
    EXPECT_EQ(HashUtilities::Md5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // The parts are hashed as one joined text, which gives the digest of abc.
    EXPECT_EQ(HashUtilities::Sha1Hash("a", "bc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    // The message comes first and the key second, and the result is Base64, not hex.
    EXPECT_EQ(HashUtilities::SHA256HMAC("what do ya want for nothing?", "Jefe"),
              "W9zBRr9gdU5qBCQmCJV1x1oAPwidJzmDnexYuWTsOEM=");
}

TEST_F(PreferencesTest, DeviceIdIsMadeOnceAndKept) {
    std::string id;
    DeviceInfo::RequestDeviceId({this, [&](const std::string& answer) { id = answer; }});
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{40}"));
    EXPECT_NE(id, HashUtilities::Sha1Hash(DeviceInfo::UUID()));
    EXPECT_EQ(Prefs::GetString("deviceIdKey"), id);
    Prefs::DeleteAll();
    Platform::Phone::Get().SetDeviceId("another");
    // Both the preference and the platform's id are gone or changed by now, so the id must also be
    // kept somewhere else.
    EXPECT_EQ(DeviceInfo::RequestDeviceIdAsync().Result(), id);
}

TEST_F(PreferencesTest, StoredDeviceIdWinsOverThePlatforms) {
    Prefs::SetString("deviceIdKey", "earlier");
    // A stored id is returned as it is, even in a form that would not be generated.
    EXPECT_EQ(DeviceInfo::RequestDeviceIdAsync().Result(), "earlier");
}
