/*
 * Pins down exact results of the core utilities: ISO date text and spans, log excerpts, event
 * listeners, and the names that macros give to enums and record members. The event tests share a
 * small listener that keeps what it was told, so the number and order of calls can be read back as
 * a list.
 */
#include "support/engine_test.h"

namespace gm {
namespace {

using testing::ElementsAre;

TEST(DateTime, ReadsWhatItWrites) {
    for (const char* text : {"0001-01-01T00:00:00", "2024-02-29T23:59:58.125Z", "9999-12-31T23:59:59.9999999"})
        EXPECT_EQ(DateTime::ParseIso(text).value().ToIsoText(), text);
    // In turn: no text, 29 February in a common year, a date without a time, hour 24, and a stray
    // character after a complete time.
    for (const char* text : {"", "2023-02-29T00:00:00", "2024-01-01", "2024-01-01T24:00:00", "2024-01-01T00:00:00x"})
        EXPECT_EQ(DateTime::ParseIso(text), std::nullopt) << text;

    const DateTime local = DateTime::ParseIso("2024-05-06T07:00:00+02:00").value();
    EXPECT_EQ(local.Kind, DateTimeKind::Local);
    EXPECT_EQ(local.ToUtc().ToIsoText(), "2024-05-06T05:00:00Z");
}

TEST(DateTime, SpansReachBackToYearOneAndTruncateTowardZero) {
    const DateTime epoch = DateTime::FromUnixSeconds(0);
    EXPECT_EQ((epoch - DateTime{}).Days(), 719'162);
    EXPECT_EQ(DateTime{}.AddDays(-1), DateTime{});

    // 26.51 hours are 1 day, 2 hours, 30 minutes and 36 seconds. Each part of the negative span
    // carries the minus sign; the days are not rounded down to -2.
    const TimeSpan ago = epoch - epoch.AddHours(26.51);
    EXPECT_THAT((std::array{ago.Days(), ago.Hours(), ago.Minutes(), ago.Seconds()}), ElementsAre(-1, -2, -30, -36));
}

struct Ear : Object {
    void Hear(int value) { Heard.push_back(value); }
    std::vector<int> Heard;
};

TEST(Strings, AnExcerptForTheLogHoldsOneLineOfPlainCharacters) {
    EXPECT_EQ(LogExcerpt("12 \\ \"ok\""), "12 \\\\ \"ok\"");
    EXPECT_EQ(LogExcerpt("a\r\nb\t\x1b[2J\xff"), "a\\r\\nb\\t\\x1b[2J\\xff");
    // The limit counts only the bytes kept from the text; the note with the full size comes on top
    // of it.
    EXPECT_EQ(LogExcerpt(std::string(100, 'x'), 10), "xxxxxxxxxx... (100 bytes in all)");
    EXPECT_EQ(LogExcerpt(std::string(10, 'x'), 10), "xxxxxxxxxx");
}

TEST(Event, AllowsDuplicatesAndRemovesOneAtATime) {
    Event<int> event;
    Ear ear;
    event.Add(&ear, &Ear::Hear);
    event.Add(&ear, &Ear::Hear);
    event.Fire(1);
    event.Remove(&ear, &Ear::Hear);
    event.Fire(2);
    event.Remove(&ear, &Ear::Hear);
    event.Fire(3);
    EXPECT_THAT(ear.Heard, ElementsAre(1, 1, 2));
}

TEST(Event, CanBeChangedWhileItFiresAndSkipsTheDead) {
    Event<int> event;
    Ear removed, added;
    auto doomed = std::make_unique<Ear>();
    // This listener is called first, so a removal and an owner's death must take effect within the
    // same firing, while a listener added now waits for the next one.
    const ListenerId meddler = event.Add([&](int) {
        event.Remove(&removed, &Ear::Hear);
        event.Add(&added, &Ear::Hear);
        doomed.reset();
    });
    event.Add(&removed, &Ear::Hear);
    event.Add(doomed.get(), [](int) { ADD_FAILURE() << "its owner is gone"; });

    event.Fire(1);
    event.Remove(meddler);
    event.Fire(2);
    EXPECT_THAT(removed.Heard, ElementsAre());
    EXPECT_THAT(added.Heard, ElementsAre(2));
}

struct Vehicle {
    // Values count on from the last one given, so Petrol is 0 and Teeth is 11, and names must be
    // found across the gaps.
    GM_NESTED_ENUM(Fuel, None = -1, Petrol, Rubies = 10, Teeth);
    int Wheels = 4;
    GM_MEMBERS(Wheels);
};

struct Truck : Vehicle {
    float Load = 0;
    Fuel Burns = Fuel::Teeth;
    GM_DERIVED_MEMBERS(Vehicle, Load, Burns);
};

TEST(Record, NamesItsMembersBaseFirst) {
    std::vector<std::string_view> names;
    const Truck truck;
    ForEachMember(truck, [&](std::string_view name, const auto&) { names.push_back(name); });
    EXPECT_THAT(names, ElementsAre("Wheels", "Load", "Burns"));
    EXPECT_EQ(EnumName(truck.Burns), "Teeth");
    EXPECT_EQ(ParseEnum<Vehicle::Fuel>("Petrol"), Vehicle::Fuel::Petrol);
    EXPECT_EQ(ParseEnum<Vehicle::Fuel>("petrol"), std::nullopt);
}

} // namespace
} // namespace gm
