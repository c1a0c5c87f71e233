/*
 * Checks how the social provider gathers ad revenue in a buffer file and reports it as one
 * purchase. A test writes the file as an earlier run would have left it, starts the provider,
 * sends impressions, then reads the journal and the file.
 */
#include "analytics/hub/facebook_api.h"

#include <fstream>

#include "app/register_types.h"
#include "platform/journal.h"
#include "platform/phone.h"
#include "support/engine_test.h"

namespace Modules::Analytics {
namespace {

/// The social provider over a buffer file left by an earlier run.
class FacebookApiTest : public EngineTest {
protected:
    FacebookApiTest() { App::RegisterAllTypes(Types()); }

    static std::filesystem::path BufferFile() { return Platform::Phone::Get().DataFolder() / "fb.data"; }

    static void WriteBuffer(const std::string& text) {
        std::filesystem::create_directories(BufferFile().parent_path());
        std::ofstream(BufferFile()) << text << '\n';
    }

    static std::string ReadBuffer() {
        std::ifstream file(BufferFile());
        std::string line;
        std::getline(file, line);
        return line;
    }

    // Write the buffer before calling this, so that the provider finds it when it comes up.
    void Start() {
        facebook = SceneObject::Create("Facebook")->AddComponent<Ombrik::FacebookAPI>();
        RunFrames(2);
    }

    void Impression(double revenue, const std::string& format = "REWARDED") {
        facebook->SendADS("ad_revenue_max", {{"value", revenue}, {"adFormat", format}, {"networkName", "net"}});
    }

    static std::vector<Platform::JournalEntry> Purchases() {
        return Platform::Journal::Get().Entries("social", "purchase");
    }

    Ref<Ombrik::FacebookAPI> facebook;
};

TEST_F(FacebookApiTest, ABufferLongerThanTenIsReportedAtTheNextImpression) {
    std::string buffer = "[";
    // The comma is left out before the first entry, which keeps the text a valid JSON list.
    for (int entry = 0; entry < 12; ++entry) buffer += std::string(entry ? "," : "") + R"({"revenue":0.5})";
    WriteBuffer(buffer + "]");
    Start();

    Impression(0.001);
    ASSERT_EQ(Purchases().size(), 1u);
    // Twelve entries of 0.5 and the new 0.001 add up to 6.001. The sum goes out once, and the file
    // is left as an empty list.
    EXPECT_NEAR(Purchases()[0].Detail("amount").AsDouble(), 6.001, 1e-4);
    EXPECT_EQ(ReadBuffer(), "[]");
}

TEST_F(FacebookApiTest, AnUnreadableBufferCountsAsEmptyAndBannersAreNotBuffered) {
    WriteBuffer("not a list");
    Start();
    // Had the banner been buffered, the file would hold two entries of 0.25 instead of one.
    Impression(0.25, "BANNER");
    Impression(0.25, "INTER");
    EXPECT_TRUE(Purchases().empty());
    EXPECT_EQ(ReadBuffer(), R"([{"revenue":0.25}])");
}

}  // namespace
}  // namespace Modules::Analytics
