/*
 * Checks the text and map helpers of the analytics code: rich text tags, the time format, the walk
 * down nested maps and their printed form.
 */
#include "analytics/utilities/extensions_base.h"
#include "analytics/utilities/json_helper.h"
#include "support/engine_test.h"

namespace Ombrik {
namespace {

class BaseUtilitiesTest : public EngineTest {};

TEST_F(BaseUtilitiesTest, RichTextWrapsColourThenSizeThenEachStyleOutwards) {
    struct Case {
        std::string format;
        std::string wrapped;
    };
    // Styles wrap in the order listed, so "b,i" puts i outermost. Keys match in either case, and
    // an unknown key changes nothing.
    const Case cases[] = {
        {"color:red;style:b,i", "<i><b><color=red>go</color></b></i>"},
        {"Size:40;COLOR:blue", "<size=40><color=blue>go</color></size>"},
        {"weight:bold", "go"},
    };
    for (const Case& test : cases)
        EXPECT_EQ(ExtensionsBase::FormatString("go", test.format), test.wrapped) << test.format;
    EXPECT_EQ(ExtensionsBase::GetTimeString(DateTime(2026, 3, 10, 9, 5, 7)), "09:05:07");
}

TEST_F(BaseUtilitiesTest, AWalkDownNestedMapsStopsWhereAKeyIsMissing) {
    const BoxedMap inner{{"c", 1}};
    const BoxedMap outer{{"a", inner}};
    // "a" is found and "b" is not, so the walk returns the inner map.
    const BoxedMap* reached = JsonHelper::GetByKeys(outer, {"a", "b"});
    ASSERT_TRUE(reached);
    EXPECT_TRUE(reached->Find("c"));
    EXPECT_TRUE(WasLogged("Key not found: 'a -> b -> '"));
    EXPECT_EQ(JsonHelper::GetString({{"a", inner}, {"n", nullptr}}), "a: c: 1; ; n: NULL; ");
}

}  // namespace
}  // namespace Ombrik
