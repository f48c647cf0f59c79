/*
 * Reads JSON text into two small records and checks both what arrives and what is refused. The
 * records name their members through GM_MEMBERS, and ReadJsonText fills them by those names or
 * throws a StartupError that tells where the mistake is. ParseJson, tried last, serves text from
 * outside: it throws nothing for bad input but returns either a value or a reason.
 */
#include "support/engine_test.h"

#include "engine/storage/json_record.h"

namespace gm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Prop {
    GM_NESTED_ENUM(Size, Small, Huge = 7);

    Size Scale = Size::Small;
    Vec3 At;
    Color Paint;

    GM_MEMBERS(Scale, At, Paint);
};

struct Yard {
    int Gates = 2;
    float Width = 1;
    std::optional<Vec2> Pond;
    // Three elements by default, so that a list read from text shows whether it replaces them or
    // is added to them: [1] must leave one element, not four.
    std::vector<int> Heights{9, 9, 9};
    std::vector<Prop> Props;
    std::map<std::string, bool> Lamps;

    GM_MEMBERS(Gates, Width, Pond, Heights, Props, Lamps);
};

TEST(JsonRecords, WhatIsWrittenReplacesTheDefaultsAndTheRestStays) {
    const Yard yard = ReadJsonText<Yard>(R"(// a comment
        {"Width": 2.5, "Pond": [3, 4], "Heights": [1], "Lamps": {"north": true},
         "Props": [{}, {"Scale": "Huge", "At": [1, -2, 3], "Paint": "#FF000000"}, {"Paint": "#19c060"}]})",
                                         "yard.json");

    EXPECT_EQ(yard.Gates, 2);
    EXPECT_EQ(yard.Width, 2.5f);
    EXPECT_EQ(yard.Pond, (Vec2{3, 4}));
    EXPECT_THAT(yard.Heights, ElementsAre(1));
    EXPECT_TRUE(yard.Lamps.at("north"));
    ASSERT_EQ(yard.Props.size(), 3u);
    EXPECT_EQ(yard.Props[1].Scale, Prop::Size::Huge);
    EXPECT_TRUE(IsNear(yard.Props[1].At, {1, -2, 3}));
    // The last two of eight digits are the alpha: #FF000000 is red with an alpha of 0, not an
    // opaque black. Six digits, in either case, are a colour as well.
    EXPECT_EQ(yard.Props[1].Paint, (Color{1, 0, 0, 0}));
    EXPECT_EQ(yard.Props[2].Paint, Color::Hex(0x19C060));
}

TEST(JsonRecords, AMistakeIsReportedWithItsFileLinePathAndReason) {
    // Each text holds one mistake, and its message need only contain the given part. Line breaks
    // inside a text are there to prove the line number. 3000000000 is whole but beyond an int's
    // 2147483647, and 1e39 is beyond the largest float, about 3.4e38.
    const std::pair<const char*, const char*> mistakes[] = {
        {"", "yard.json:1: syntax error"},
        {"{\n\"Gates\": 1,\n}", "yard.json:3: syntax error"},
        {"{} {}", "yard.json:1: syntax error"},
        {"[]", "yard.json:1: expected an object, found a list"},
        {"{\n\"gates\": 1\n}", "yard.json:2: gates: unknown member; choose from Gates, Width,"},
        {"{\"Gates\": 1,\n\"Gates\": 2}", "yard.json:2: Gates: already given in line 1"},
        {R"({"Gates": 1.5})", "Gates: expected a whole number"},
        {R"({"Gates": 3000000000})", "Gates: expected a whole number"},
        {R"({"Width": 1e39})", "Width: the number is too large"},
        {R"({"Width": "2"})", "Width: expected a number, found a text"},
        {R"({"Lamps": {"north": null}})", "Lamps.north: expected true or false, found null"},
        {R"({"Props": [{}, {"Scale": "huge"}]})", "Props[1].Scale: \"huge\" is no Size; choose from Small, Huge"},
        {R"({"Props": [{"At": [1, 2]}]})", "Props[0].At: expected 3 numbers, found 2"},
        {R"({"Props": [{"Paint": "#12345G"}]})", "Props[0].Paint: expected a colour"},
    };
    for (const auto& [text, message] : mistakes)
        EXPECT_THAT([&] { ReadJsonText<Yard>(text, "yard.json"); }, ThrowsMessage<StartupError>(HasSubstr(message)));
}

// Each member was once checked against all before it: this many took minutes.
TEST(JsonRecords, AnObjectOfManyMembersReadsInOnePass) {
    constexpr int kMembers = 200'000;
    // The braces stay open so that the same text can be ended in two ways: properly, or with a
    // repeat of lamp7 as its very last member, which must still be noticed.
    std::string text = "{\"Lamps\": {";
    for (int i = 0; i < kMembers; ++i)
        text += fmt::format("{}\"lamp{}\": true", i ? ", " : "", i);
    EXPECT_EQ(ReadJsonText<Yard>(text + "}}", "yard.json").Lamps.size(), size_t{kMembers});
    EXPECT_THAT([&] { ReadJsonText<Yard>(text + ", \"lamp7\": false}}", "yard.json"); },
                ThrowsMessage<StartupError>(HasSubstr("lamp7: already given")));
}

TEST(JsonValues, TextFromOutsideGivesAValueOrAReason) {
    const ParsedJson parsed = ParseJson(R"({"offers": [{"hours": 12, "name": "a\u00f1o"}]})");
    const Json& offer = parsed.Value.value().Find("offers")->Items.at(0);
    EXPECT_EQ(offer.Find("hours")->Number, 12);
    EXPECT_EQ(offer.Find("name")->Text, "año");
    EXPECT_EQ(offer.Find("price"), nullptr);

    // No JSON at all, a byte that is never valid in UTF-8, and lists nested so deep that a parser
    // calling itself for each level without a limit could exhaust the stack.
    for (const std::string& bad : {std::string("<html>"), std::string("\"\xff\""), std::string(100'000, '[')}) {
        EXPECT_FALSE(ParseJson(bad).Value);
        EXPECT_NE(ParseJson(bad).Error, "");
    }
}

} // namespace
} // namespace gm
