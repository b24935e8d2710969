/*
 * Checks a date and time value that counts 100 ns ticks from 0001-01-01, through its calendar
 * parts, its 64-bit binary form and its round-trip text, and then the fixed and system clocks that
 * produce it. Both stored forms take a UTC offset in seconds from the caller, so a local time
 * written under one offset can be read under another. Most cases therefore pass offsets
 * explicitly, and the process's time zone is changed in the system clock test alone.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "engine/platform/Clock.h"
#include "engine/platform/FixedClock.h"
#include "engine/platform/SystemClock.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;

// In seconds, the unit of UTC offsets; it has to be multiplied by kTicksPerSecond before it is
// added to ticks.
constexpr int64_t kHour = 3600;

// One instant in several notations that must agree. dayOfWeek counts from Sunday as 0 and
// dayOfYear from 1, so 2024-02-29 has 4 for Thursday and 31 + 29 = 60.
struct KnownDate {
    int year, month, day, hour, minute, second;
    int64_t ticks;
    int64_t unixSeconds;
    int dayOfWeek;
    int dayOfYear;
};

// Tick counts worked out from 0001-01-01 on the proleptic Gregorian calendar.
constexpr KnownDate kKnownDates[] = {
    {2026, 12, 27, 11, 40, 39, 639339684390000000, 1798371639, 0, 361},
    {2024, 2, 29, 23, 59, 59, 638448479990000000, 1709251199, 4, 60},
    {1970, 1, 1, 0, 0, 0, 621355968000000000, 0, 4, 1},
    {1, 1, 1, 0, 0, 0, 0, -62135596800, 1, 1},
    {9999, 12, 31, 23, 59, 59, 3155378975990000000, 253402300799, 5, 365},
};

TEST(DateTimeTest, KnownDatesHaveTheirTicksAndCalendarParts) {
    for (const KnownDate& k : kKnownDates) {
        SCOPED_TRACE(k.ticks);
        DateTime t = DateTime::FromParts(k.year, k.month, k.day, k.hour, k.minute, k.second, DateTimeKind::Utc);
        EXPECT_EQ(t.ticks, k.ticks);
        // Ties the two columns together without going through the calendar: for 0001-01-01,
        // 621355968000000000 - 62135596800 * 10000000 = 0.
        EXPECT_EQ(t.ticks, DateTime::kUnixEpochTicks + k.unixSeconds * DateTime::kTicksPerSecond);
        EXPECT_EQ(DateTime::FromUnixSeconds(double(k.unixSeconds)), t);
        // Exact comparison works because whole seconds of this size fit a double without rounding.
        EXPECT_EQ(t.ToUnixSeconds(), double(k.unixSeconds));
        EXPECT_EQ(t.Year(), k.year);
        EXPECT_EQ(t.Month(), k.month);
        EXPECT_EQ(t.Day(), k.day);
        EXPECT_EQ(t.Hour(), k.hour);
        EXPECT_EQ(t.Minute(), k.minute);
        EXPECT_EQ(t.Second(), k.second);
        EXPECT_EQ(t.DayOfWeek(), k.dayOfWeek);
        EXPECT_EQ(t.DayOfYear(), k.dayOfYear);
        EXPECT_EQ(t.Date(), DateTime::FromParts(k.year, k.month, k.day, 0, 0, 0, DateTimeKind::Utc));
    }
    EXPECT_EQ(DateTime::FromParts(9999, 12, 31).ticks + DateTime::kTicksPerDay - 1, DateTime::kMaxTicks);
}

// Month 0 is December of the year before, so month -11 lies eleven months earlier, in January
// 2025. 2100 is no leap year but 2000 is, by the 100 and 400 year rules. The text parser, by
// contrast, rejects parts out of range.
TEST(DateTimeTest, PartsPastTheirRangeCarryOver) {
    EXPECT_EQ(DateTime::FromParts(2025, 13, 1), DateTime::FromParts(2026, 1, 1));
    EXPECT_EQ(DateTime::FromParts(2026, 0, 1), DateTime::FromParts(2025, 12, 1));
    EXPECT_EQ(DateTime::FromParts(2026, -11, 1), DateTime::FromParts(2025, 1, 1));
    EXPECT_EQ(DateTime::FromParts(2023, 2, 29), DateTime::FromParts(2023, 3, 1));
    EXPECT_EQ(DateTime::FromParts(2026, 12, 31, 23, 59, 60), DateTime::FromParts(2027, 1, 1));
    EXPECT_EQ(DateTime::FromParts(2100, 2, 29), DateTime::FromParts(2100, 3, 1));
    EXPECT_EQ(DateTime::FromParts(2000, 2, 29).Month(), 2);
}

TEST(DateTimeTest, BinaryFormHasTheKindFlags) {
    const DateTime utc = DateTime::FromParts(2026, 12, 27, 11, 40, 39, DateTimeKind::Utc);
    // The top two bits hold the kind and the lower 62 the ticks: here 0x4000000000000000 for UTC
    // is combined with 0x08df640e3ae05580. An unspecified time has neither flag and ignores the
    // offset, as the next check shows.
    EXPECT_EQ(utc.ToBinary(0), int64_t(0x48df640e3ae05580));
    EXPECT_EQ((DateTime{utc.ticks, DateTimeKind::Unspecified}.ToBinary(3 * kHour)), utc.ticks);
    // The same instant as a local time at +03:00 is stored as its UTC ticks.
    const DateTime local{utc.ticks + 3 * kHour * DateTime::kTicksPerSecond, DateTimeKind::Local};
    EXPECT_EQ(local.ToBinary(3 * kHour), int64_t(0x88df640e3ae05580ull));
    // A local time before 0001-01-01 UTC wraps below the 0x4000000000000000-tick ceiling.
    const DateTime early{1 * kHour * DateTime::kTicksPerSecond, DateTimeKind::Local};
    // 01:00 at +03:00 lies two hours before tick 0, at -72000000000, so the ceiling minus that
    // amount is stored with the local flag.
    EXPECT_EQ(early.ToBinary(3 * kHour), int64_t(0x8000000000000000ull | (0x4000000000000000ull - 72000000000ull)));
}

TEST(DateTimeTest, BinaryFormRoundTripsEveryKindAndOffset) {
    const DateTime times[] = {
        DateTime::FromParts(2026, 12, 27, 11, 40, 39),
        DateTime{DateTime::FromParts(2024, 2, 29, 23, 59, 59).ticks + 1234567},
        DateTime::FromParts(2028, 2, 29),
        DateTime{0},
        DateTime::FromParts(1, 1, 1, 5, 0, 0),
        DateTime{DateTime::kMaxTicks},
        DateTime::FromParts(9999, 12, 31, 20, 0, 0),
    };
    // Covers both signs and an offset that is not a whole hour. Combined with the times near 0 and
    // kMaxTicks, some local values have UTC ticks outside the calendar, and they still have to
    // come back unchanged.
    const int64_t offsets[] = {0, 3 * kHour, -5 * kHour, 5 * kHour + 45 * 60, 14 * kHour, -12 * kHour};
    for (DateTime t : times) {
        for (DateTimeKind kind : {DateTimeKind::Unspecified, DateTimeKind::Utc, DateTimeKind::Local}) {
            for (int64_t offset : offsets) {
                // t is a copy, so setting its kind leaves the table as it was.
                t.kind = kind;
                SCOPED_TRACE(t.ToRoundTripString(offset));
                EXPECT_EQ(DateTime::FromBinary(t.ToBinary(offset), offset), t);
            }
        }
    }
}

TEST(DateTimeTest, LocalBinaryReadsBackInTheReadersOffset) {
    const DateTime written{DateTime::FromParts(2026, 6, 1, 15, 0, 0).ticks, DateTimeKind::Local};
    // 15:00 at +03:00 is 12:00 UTC, which a reader at +01:00 sees as 13:00.
    EXPECT_EQ(DateTime::FromBinary(written.ToBinary(3 * kHour), 1 * kHour),
              (DateTime{DateTime::FromParts(2026, 6, 1, 13, 0, 0).ticks, DateTimeKind::Local}));
    // Read back before 0001-01-01, a local time moves a day on.
    const DateTime early{DateTime::FromParts(1, 1, 1, 1, 0, 0).ticks, DateTimeKind::Local};
    // The stored time is two hours before the start of the calendar and one hour before it at
    // +01:00; adding a day gives 23:00.
    EXPECT_EQ(DateTime::FromBinary(early.ToBinary(3 * kHour), 1 * kHour),
              (DateTime{DateTime::FromParts(1, 1, 1, 23, 0, 0).ticks, DateTimeKind::Local}));
}

TEST(DateTimeTest, BadBinaryDataIsRejected) {
    const int64_t utcFlag = int64_t(0x4000000000000000);
    const int64_t localFlag = int64_t(0x8000000000000000ull);
    // The first three have ticks above kMaxTicks. The third lies just under the ceiling but has no
    // local flag, so it is not taken for a wrapped negative time.
    const int64_t rejected[] = {
        DateTime::kMaxTicks + 1,
        utcFlag | (DateTime::kMaxTicks + 1),
        int64_t(0x3FFFFFFFFFFFFFFF),
        // Local ticks past 9999 once the reader's +01:00 is added.
        localFlag | (DateTime::kMaxTicks - 1000),
    };
    for (int64_t data : rejected) {
        SCOPED_TRACE(data);
        EXPECT_FALSE(DateTime::TryFromBinary(data, 1 * kHour).has_value());
        // FromBinary returns a plain value and falls back to the default one; TryFromBinary is the
        // call that lets a caller tell bad data from tick 0.
        EXPECT_EQ(DateTime::FromBinary(data, 1 * kHour), DateTime{});
    }
}

TEST(DateTimeTest, RoundTripTextMatchesTheStandardForm) {
    const int64_t base = DateTime::FromParts(2026, 12, 27, 11, 40, 39).ticks;
    struct Row {
        DateTime time;
        int64_t offset;
        const char* text;
    };
    // The suffix carries the kind: Z for UTC, an offset for local even when it is zero, and
    // nothing for unspecified, whose row passes +03:00 to show that it is ignored. The fraction
    // has seven digits, one tick being the last digit, so 1234567 extra ticks print as .1234567.
    const Row rows[] = {
        {{base, DateTimeKind::Utc}, 0, "2026-12-27T11:40:39.0000000Z"},
        {{base, DateTimeKind::Local}, 3 * kHour, "2026-12-27T11:40:39.0000000+03:00"},
        {{base, DateTimeKind::Local}, -(5 * kHour + 30 * 60), "2026-12-27T11:40:39.0000000-05:30"},
        {{base, DateTimeKind::Local}, 0, "2026-12-27T11:40:39.0000000+00:00"},
        {{base + 1234567, DateTimeKind::Unspecified}, 3 * kHour, "2026-12-27T11:40:39.1234567"},
        {{DateTime::FromParts(2024, 2, 29).ticks, DateTimeKind::Utc}, 0, "2024-02-29T00:00:00.0000000Z"},
        {{0, DateTimeKind::Unspecified}, 0, "0001-01-01T00:00:00.0000000"},
        {{DateTime::kMaxTicks, DateTimeKind::Utc}, 0, "9999-12-31T23:59:59.9999999Z"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(row.time.ToRoundTripString(row.offset), row.text);
        EXPECT_EQ(DateTime::ParseRoundTrip(row.text, row.offset), row.time);
    }
}

TEST(DateTimeTest, ParsedOffsetsBecomeLocalTimesOfTheReader) {
    // 11:40:39+03:00 and 03:40:39-05:00 are both this instant. The reader's offset is then added,
    // giving 09:40:39 at +01:00, while text ending in Z stays UTC. The fraction may be short or
    // absent: .5 is half a second of ticks.
    const int64_t utcTicks = DateTime::FromParts(2026, 12, 27, 8, 40, 39).ticks;
    const auto at = [](int64_t ticks) { return DateTime{ticks, DateTimeKind::Local}; };
    EXPECT_EQ(DateTime::ParseRoundTrip("2026-12-27T11:40:39.0000000+03:00", 0), at(utcTicks));
    EXPECT_EQ(DateTime::ParseRoundTrip("2026-12-27T11:40:39.0000000+03:00", 1 * kHour),
              at(utcTicks + kHour * DateTime::kTicksPerSecond));
    EXPECT_EQ(DateTime::ParseRoundTrip("2026-12-27T03:40:39-05:00", 0), at(utcTicks));
    EXPECT_EQ(DateTime::ParseRoundTrip("2026-12-27T08:40:39.5Z", 0),
              (DateTime{utcTicks + DateTime::kTicksPerSecond / 2, DateTimeKind::Utc}));
    EXPECT_EQ(DateTime::ParseRoundTrip("2026-12-27T08:40:39Z", 0), (DateTime{utcTicks, DateTimeKind::Utc}));
}

TEST(DateTimeTest, BadTextIsRejected) {
    // Parsing is strict about digit counts, separators and trailing characters. An eighth fraction
    // digit would be finer than a tick, and +15:00 is beyond the accepted offsets. The last row
    // falls before tick 0, which text rejects although the binary form wraps such a time.
    const char* rejected[] = {
        "",
        "2026-12-27",
        "2026-12-27T11:40",
        "2026-12-27 11:40:39Z",
        "2026-13-01T00:00:00Z",
        "2026-00-10T00:00:00Z",
        "2023-02-29T00:00:00Z",
        "2026-04-31T00:00:00Z",
        "2026-12-27T24:00:00Z",
        "2026-12-27T11:60:00Z",
        "2026-12-27T11:40:60Z",
        "0000-01-01T00:00:00Z",
        "2026-12-27T11:40:39.Z",
        "2026-12-27T11:40:39.00000001Z",
        "2026-12-27T11:40:39ZZ",
        "2026-12-27T11:40:39Z ",
        "2026-12-27T11:40:39+3:00",
        "2026-12-27T11:40:39+0300",
        "2026-12-27T11:40:39+15:00",
        "2026-12-27T11:40:39+03:60",
        "+026-12-27T11:40:39Z",
        "2026-1a-27T11:40:39Z",
        // Past 9999-12-31 once turned to the reader's local time.
        "9999-12-31T23:59:59.9999999-01:00",
        "0001-01-01T00:00:00.0000000+01:00",
    };
    for (const char* text : rejected) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(DateTime::ParseRoundTrip(text, 0).has_value());
    }
}

TEST(ClockTest, FixedClockStandsStillUntilMoved) {
    // The start is taken as UTC despite its Local kind, so Now is 23:00 plus 3 h, 02:00 in the new
    // year.
    engine::FixedClock clock(DateTime::FromParts(2026, 12, 31, 23, 0, 0, DateTimeKind::Local), 3 * kHour);
    EXPECT_EQ(clock.UtcNow(), DateTime::FromParts(2026, 12, 31, 23, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(clock.Now(), DateTime::FromParts(2027, 1, 1, 2, 0, 0, DateTimeKind::Local));
    // Moves 23:00:00 to 23:01:30.5. The -0.5 below takes the half second off again, and the -02:00
    // offset then makes the local time 21:01:30.
    clock.Advance(90.5);
    EXPECT_EQ(clock.UtcNow().ticks, DateTime::FromParts(2026, 12, 31, 23, 1, 30).ticks + DateTime::kTicksPerSecond / 2);
    clock.Advance(-0.5);
    clock.SetUtcOffsetSeconds(-2 * kHour);
    EXPECT_EQ(clock.Now(), DateTime::FromParts(2026, 12, 31, 21, 1, 30, DateTimeKind::Local));
    clock.SetUtcNow(DateTime::FromParts(2030, 1, 1));
    EXPECT_EQ(clock.UtcNow(), DateTime::FromParts(2030, 1, 1, 0, 0, 0, DateTimeKind::Utc));
}

// Sets TZ for one scope and restores it.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) {
        // Copies the text before setenv runs, as that may invalidate the pointer from getenv. The
        // flag is separate because an empty TZ is not the same as an unset one.
        if (const char* old = std::getenv("TZ")) saved_ = old, hadValue_ = true;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    // Removes TZ if it was not set before, and calls tzset so that the C library drops the
    // temporary zone. The environment is shared by the whole process, so no other thread should
    // use the time zone during the scope.
    ~ScopedTimeZone() {
        if (hadValue_)
            ::setenv("TZ", saved_.c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

private:
    std::string saved_;
    bool hadValue_ = false;
};

TEST(ClockTest, SystemClockReadsTheUnixTimeAndTheZoneOffset) {
    engine::SystemClock clock;
    // std::time may read the kernel's coarse clock, which lags the precise one by up to a tick:
    // bracket the reading with the precise clock instead.
    const auto unixSecondsNow = [] {
        timespec ts{};
        ::clock_gettime(CLOCK_REALTIME, &ts);
        return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
    };
    const double before = unixSecondsNow();
    const DateTime now = clock.UtcNow();
    const double after = unixSecondsNow();
    EXPECT_EQ(now.kind, DateTimeKind::Utc);
    // A tick of the record is 100 ns: allow one either side for the rounding.
    EXPECT_GE(now.ToUnixSeconds(), before - 1e-6);
    // A double holds present Unix times in steps of about 0.24 microseconds, which the 1e-6 margin
    // covers too.
    EXPECT_LE(now.ToUnixSeconds(), after + 1e-6);

    {
        ScopedTimeZone zone("XST-3");  // three hours east of UTC, no daylight saving
        EXPECT_EQ(clock.UtcOffsetSeconds(), 3 * kHour);
    }
    {
        // POSIX zone strings count west as positive, so this one means an offset of -19800 s.
        ScopedTimeZone zone("XST+5:30");
        EXPECT_EQ(clock.UtcOffsetSeconds(), -(5 * kHour + 30 * 60));
    }
}

}  // namespace
