/*
 * Tests the Base64 streams and the callback wrappers that carry native and Java calls back into
 * the engine. Two helpers turn whole strings into Base64 and back through in-memory streams, so
 * most of the Base64 tests are plain pairs of input and text. The wrapper tests call through the
 * raw callback and its handle, as foreign code would, and collect what arrives in a list.
 */
#include "dormant/interop/java_callbacks.h"
#include "dormant/interop/native_callbacks.h"
#include "dormant/io/base64.h"
#include "support/engine_test.h"

using namespace Modules::Arbel;
using namespace Modules::Arbel::Io;
using namespace Modules::Arbel::Io::Base64;

namespace {

std::string Encode(const std::vector<std::string>& writes) {
    MemoryStream output;
    Base64Writer writer(output);
    for (const std::string& bytes : writes) {
        for (const char byte : bytes) writer.Write(static_cast<std::uint8_t>(byte));
        // Flushing after each part forces out an incomplete group with padding, which the next
        // part must then overwrite.
        writer.Flush();
    }
    writer.Dispose();
    return output.Bytes();
}

std::string Decode(const std::string& text) {
    MemoryStream input(text);
    Base64Reader reader(input);
    std::string bytes;
    // A negative value marks the end, so the byte is kept as an int until that has been checked.
    for (int byte = reader.ReadByte(); byte >= 0; byte = reader.ReadByte()) bytes += static_cast<char>(byte);
    return bytes;
}

TEST(Base64Test, EncodesAndDecodesWithPaddingAndRewritesAProvisionalGroup) {
    EXPECT_EQ(Encode({"abc"}), "YWJj");
    EXPECT_EQ(Encode({"ab"}), "YWI=");
    EXPECT_EQ(Encode({"a"}), "YQ==");
    // After "a" the output is "YQ=="; the next two bytes complete the group, which is rewritten as
    // "YWJj" and not appended.
    EXPECT_EQ(Encode({"a", "bc"}), "YWJj");
    EXPECT_EQ(Encode({"hose", "work"}), "aG9zZXdvcms=");
    EXPECT_EQ(Decode("YWJj"), "abc");
    EXPECT_EQ(Decode("YWI="), "ab");
    EXPECT_EQ(Decode("aG9zZXdvcms="), "hosework");
}

TEST(Base64Test, RejectsCutAndForeignText) {
    // Three characters are not a full group of four, which counts as a cut stream. A line break
    // counts as a foreign character and is not skipped.
    EXPECT_THROW(Decode("YWJ"), EndOfStreamError);
    EXPECT_THROW(Decode("YWJj\nYWJj"), FormatError);
    MemoryStream input("YWJj");
    Base64Reader reader(input);
    std::array<std::uint8_t, 4> target{};
    EXPECT_EQ(reader.Read(target, 0, 0), 0);
    // A read of zero bytes must not take anything from the input.
    EXPECT_EQ(input.Position(), 0);

    MemoryStream output;
    Base64Stream encoder(output, Base64StreamMode::Encode);
    EXPECT_FALSE(encoder.CanRead() || encoder.CanSeek());
    EXPECT_THROW(encoder.Position(), NotSupportedError);
}

class InteropTest : public EngineTest {};

TEST_F(InteropTest, ATransientWrapperAnswersOnceAndAKeptOneUntilItIsDisposed) {
    using namespace InteropServices::PInvoke;
    std::vector<bool> answers;
    const Callback<bool> note{this, [&answers](bool value) { answers.push_back(value); }};

    const BooleanCallback once = std::make_shared<BooleanCallbackWrapper>(note);
    once.callback(once.ptr, true);
    // The first call used up the wrapper, so the second one, on the same handle, is ignored.
    once.callback(once.ptr, false);
    EXPECT_EQ(answers, std::vector{true});

    const auto kept = std::make_shared<BooleanCallbackWrapper>(note, CallbackWrapperOptions::None);
    const BooleanCallback record = kept;
    record.callback(record.ptr, false);
    record.callback(record.ptr, true);
    kept->Dispose();
    // The handle is still in the callback, but disposal has ended its effect.
    record.callback(record.ptr, false);
    EXPECT_EQ(answers, (std::vector{true, false, true}));

    const BooleanCallback fixed = BooleanCallback::ForStaticMethod(&BooleanCallbackWrapperBase::Invoke);
    EXPECT_EQ(fixed.ptr, 0);
    // Handle 0 belongs to no wrapper, so the call passes without an answer and the count stays at
    // 3.
    fixed.callback(fixed.ptr, true);
    EXPECT_EQ(answers.size(), 3u);
    EXPECT_THROW(BooleanCallback(std::shared_ptr<BooleanCallbackWrapper>()), ArgumentNullError);
}

TEST_F(InteropTest, JavaAndJsonWrappersHandTheirArgumentOn) {
    std::vector<std::string> texts;
    InteropServices::AndroidJni::StringCallbackWrapper java(
        Callback<const std::string&>{this, [&texts](const std::string& text) { texts.push_back(text); }});
    EXPECT_EQ(java.InterfaceName(), "org.arbel.foundation.callbacks.EngineStringCallback");
    java.Invoke("onComplete", {std::string("signed in")});
    EXPECT_EQ(texts, std::vector<std::string>{"signed in"});
    // The method name must match exactly; one extra letter is enough for an error.
    EXPECT_THROW(java.Invoke("onCompleted", {std::string("x")}), ArgumentError);

    std::vector<int> levels;
    using Levels = std::vector<int>;
    const InteropServices::PInvoke::StringCallback json =
        std::make_shared<InteropServices::PInvoke::JsonCallbackWrapper<Levels>>(
            Callback<const Levels&>{this, [&levels](const Levels& read) { levels = read; }});
    // The text is parsed into the wrapper's type before the callback sees it.
    json.callback(json.ptr, "[3,5,8]");
    EXPECT_EQ(levels, (Levels{3, 5, 8}));
}

}  // namespace
