/*
 * Pins the results of the stateless extension helpers for text, colours, time spans, numbers and
 * vectors, mostly at edge values where truncation, clamping or a fallback decides the answer. The
 * last test builds a small scene tree and checks the helpers that search or change it, with an
 * inactive branch in the middle because the search helpers differ in how they treat it.
 */
#include "framework/extensions/base_extension.h"
#include "framework/extensions/color_extension.h"
#include "framework/extensions/material_extension.h"
#include "framework/extensions/scene_object_extension.h"
#include "framework/extensions/string_extension.h"
#include "framework/extensions/time_span_extension.h"
#include "framework/extensions/transform_extension.h"
#include "framework/extensions/vector_extension.h"
#include "support/engine_test.h"

using namespace Modules::General;

class ExtensionsTest : public EngineTest {};

TEST_F(ExtensionsTest, ShortensNumbersInPlace) {
    // Digits are cut, not rounded: 1299 gives 1.2k and 100500 gives 100k. M is the largest suffix,
    // so 1234567890 becomes 1234M, and letters around a number stay.
    EXPECT_EQ(StringExtension::GetShortNumberForm("999 1000 1299 10500 100500 1234567 1234567890 x1500y"),
              "999 1k 1.2k 10.5k 100k 1.2M 1234M x1.5ky");
}

TEST_F(ExtensionsTest, EditsAndParsesTexts) {
    using namespace StringExtension;
    EXPECT_EQ(PascalToSnakeCase("HTTPCode"), "h_t_t_p_code");
    EXPECT_EQ(RemoveCharsControl("a\t\r\né"), "a\né");
    EXPECT_EQ(ReplaceLastOccurrence("a.b.c", ".", "--"), "a.b--c");
    EXPECT_EQ(LastIndexOf("aba", [](char c) { return c == 'b'; }), 1);
    EXPECT_EQ(ParseInt(" +12 "), 12);
    // 99999999999 has the right form but exceeds a 32-bit int, so it gives the fallback too.
    for (const char* text : {"", "1.5", "12x", "99999999999"}) EXPECT_EQ(ParseInt(text, -1), -1) << text;
    // A missing part ranks below an explicit zero.
    EXPECT_LT(BaseExtension::ToVersion("1.2"), BaseExtension::ToVersion("1.2.0"));
    for (const char* text : {"1", "1.-2", "1.2.3.4.5"}) EXPECT_THROW(BaseExtension::ToVersion(text), FormatError);
}

TEST_F(ExtensionsTest, ConvertsColours) {
    // Channels are clamped before conversion, and 0.5 * 255 = 127.5 rounds up to 80 hex.
    EXPECT_EQ(ColorExtension::ToHex({1.2f, 0.5f, -0.1f, 1}), "#FF8000FF");
    EXPECT_EQ(Color32Extension::ToUInt({1, 2, 3, 4}), 0x04010203u);
    // The packed order is alpha, red, green, blue, so this is red 250, green 10, blue 0. Adding 10
    // caps red at 255 and leaves alpha at 7.
    EXPECT_EQ(Color32Extension::Shift(Color32Extension::ToColor32(0x07FA0A00), 10), (Color32{255, 20, 10, 7}));
    EXPECT_FLOAT_EQ(ColorExtension::GetHue({1, 0, 1}), 300);
    EXPECT_FLOAT_EQ(ColorExtension::GetHue({0, 1, 0}), 120);
    EXPECT_FLOAT_EQ(ColorExtension::GetSaturation({0.75f, 0.25f, 0.25f}), 0.5f);
}

TEST_F(ExtensionsTest, FormatsSpansAndCutsNumbers) {
    const TimeSpan span = TimeSpan::FromSeconds(26 * 3600 + 3 * 60 + 4);
    EXPECT_EQ(TimeSpanExtension::ToShortTimeString(span), "26:03:04");
    EXPECT_EQ(TimeSpanExtension::ToHHMMSS(span), "02:03:04");
    // The whole day is dropped and hours are folded into minutes: 2 * 60 + 3 = 123.
    EXPECT_EQ(TimeSpanExtension::ToTimerString(span), "123:04");
    EXPECT_EQ(TimeSpanExtension::ToMMSS(TimeSpan::FromSeconds(-5)), "00:00");
    EXPECT_FLOAT_EQ(NumericExtension::Cut(-3.14959f, 2), -3.14f);
    EXPECT_EQ(VectorExtension::Clamp(Vector3(-5, 0.5f, 9), 0, 1), Vector3(0, 0.5f, 1));
}

TEST_F(ExtensionsTest, WalksTheHierarchy) {
    using namespace SceneObjectExtension;
    const auto root = Spawn(R"({"scale": 2, "children": {"Off": {"active": false, "children": {"Leaf": {}}}}})");
    const Ref<Transform> leaf = root->GetTransform()->Find("Off/Leaf");
    EXPECT_EQ(TransformExtension::FullTransformName(leaf), "/Root/Off/Leaf");
    EXPECT_EQ(GetComponentOnlyInParent<Transform>(leaf->GetObject()), root->GetTransform());

    SetLayerRecursively(root, 7);
    EXPECT_EQ(leaf->GetObject()->Layer(), 7);
    EngineClassesExtension::GlobalReset(leaf);
    // A world scale of 1 under a root scaled by 2 needs a local scale of 0.5.
    EXPECT_EQ(leaf->LocalScale(), Vector3(0.5f));

    Ref<Behaviour> added, found;
    GetRequiredComponent(leaf->GetObject(), added);
    EXPECT_EQ(GetRequiredComponent(leaf->GetObject(), found), added);
    EXPECT_EQ(FindComponentInChildren<Behaviour>(root), added);
    // The component sits under the inactive Off, which FindComponentInChildren searches and this
    // call does not.
    EXPECT_FALSE(TryGetComponentInChildren(root, found));
    EXPECT_EQ(EngineClassesExtension::GetRootComponent<Behaviour>(&Slot<Scene>()), added);
    EXPECT_THROW(EngineClassesExtension::Instantiate<SceneObject>("No/Such"), ArgumentError);
}
