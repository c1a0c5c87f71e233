/*
 * Checks how locale names are parsed, which addresses reach the browser, and when a delayed answer
 * comes. A callback takes the browser's place, and frames of a fixed length drive the delays, so
 * nothing here waits on a real clock.
 */
#include "platform/phone.h"

#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "platform/answer_later.h"
#include "platform/journal.h"

namespace Platform {
namespace {

TEST(Phone, ReadsPosixLocales) {
    // What follows a dot or an @ is cut off, and a bare language leaves the country empty. C and
    // POSIX name no language and fall back to en/US.
    const std::pair<const char*, const char*> cases[] = {
        {"pt_BR.UTF-8", "pt/BR"}, {"de_DE@euro", "de/DE"}, {"he", "he/"},
        {"C.UTF-8", "en/US"},     {"POSIX", "en/US"},      {"", "en/US"}};
    for (const auto& [name, expected] : cases) {
        const Locale locale = Locale::Parse(name);
        EXPECT_EQ(locale.language + "/" + locale.country, expected) << name;
    }
}

TEST(Phone, OpensOnlyWebAddresses) {
    Engine::Runtime runtime;
    std::vector<std::string> opened;
    Phone::Get().SetBrowser([&](const std::string& url) { opened.push_back(url); });

    for (const char* url : {"file:///etc/passwd", "--help", "", "https://a\nb"})
        EXPECT_FALSE(Phone::Get().OpenUrl(url));
    EXPECT_TRUE(Phone::Get().OpenUrl("https://example.com/a?b=c"));

    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/a?b=c"});
    // A refused address leaves no journal entry either.
    ASSERT_EQ(Journal::Get().Entries("browser").size(), 1u);
    EXPECT_EQ(Journal::Get().Entries("browser")[0].Detail("url").AsText(), opened[0]);
}

TEST(AnswerLater, ComesOnALaterFrameWhileItsOwnerLives) {
    Engine::Runtime runtime;
    auto owner = std::make_shared<Engine::Object>();
    std::string heard;
    AnswerLater({owner, [&] { heard += "next "; }});
    AnswerLater({owner, [&] { heard += "slow "; }}, 0.25f);
    AnswerLater({owner, [&] { heard += "orphan "; }}, 1);
    EXPECT_EQ(heard, "");

    runtime.RunFrame(0.1f);
    EXPECT_EQ(heard, "next ");
    // These frames bring the time to 0.5 s: past the 0.25 s of "slow", short of the 1 s of
    // "orphan", whose owner then goes.
    for (int frame = 0; frame < 4; ++frame) runtime.RunFrame(0.1f);
    owner.reset();
    for (int frame = 0; frame < 20; ++frame) runtime.RunFrame(0.1f);
    EXPECT_EQ(heard, "next slow ");
}

}  // namespace
}  // namespace Platform
