// Wall clocks (UTC and local now) behind one interface, so tests inject fixed or stepped times.
// Times are DateTime values in 100 ns ticks since 0001-01-01, as the saved records store them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class DateTimeKind : uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

struct DateTime {
    int64_t ticks = 0;  // 100 ns since 0001-01-01T00:00:00
    DateTimeKind kind = DateTimeKind::Unspecified;

    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerDay = 864'000'000'000;
    static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01
    static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;      // 9999-12-31T23:59:59.9999999

    static constexpr int64_t kTicksPerMillisecond = 10'000;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;

    // Seconds since 1970-01-01T00:00:00, rounded to the nearest tick.
    static DateTime FromUnixSeconds(double seconds, DateTimeKind kind = DateTimeKind::Utc);
    // Proleptic Gregorian calendar. Parts past their range carry over (month 13 is January of the
    // next year, second 60 the next minute); the caller keeps the result within IsValid().
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              DateTimeKind kind = DateTimeKind::Unspecified);
    // Ticks within 0001-01-01 .. 9999-12-31T23:59:59.9999999.
    constexpr bool IsValid() const { return ticks >= 0 && ticks <= kMaxTicks; }
    double ToUnixSeconds() const { return double(ticks - kUnixEpochTicks) / kTicksPerSecond; }
    double TotalSecondsSince(const DateTime& earlier) const { return double(ticks - earlier.ticks) / kTicksPerSecond; }
    DateTime AddSeconds(double seconds) const;
    // Calendar date parts (year, month 1-12, day 1-31); DayOfYear 1-366; day of week 0 = Sunday.
    // Valid for IsValid() times.
    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    int DayOfWeek() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    DateTime Date() const { return {ticks - ticks % kTicksPerDay, kind}; }

    // The 64-bit binary form and back. Utc: the ticks with 0x4000000000000000; Unspecified: the
    // plain ticks; Local: the ticks turned to UTC by `utcOffsetSeconds` (the local offset), with
    // 0x8000000000000000, read back by adding the reader's offset. A time before 0001-01-01 UTC
    // is wrapped below the 0x4000000000000000-tick ceiling; one that reads back before 0001-01-01
    // moves a day on.
    int64_t ToBinary(int64_t utcOffsetSeconds) const;
    // nullopt for data whose ticks (after the local offset) fall outside IsValid().
    static std::optional<DateTime> TryFromBinary(int64_t data, int64_t utcOffsetSeconds);
    // TryFromBinary, or 0001-01-01 (Unspecified) for bad data.
    static DateTime FromBinary(int64_t data, int64_t utcOffsetSeconds);

    // ISO 8601 round-trip text "2026-12-27T11:40:39.0000000Z" (Utc), "+03:00" suffix (Local, the
    // given offset in whole minutes), none (Unspecified). Needs IsValid().
    std::string ToRoundTripString(int64_t utcOffsetSeconds) const;
    // Reads that text back: "Z" gives Utc, no suffix Unspecified, an offset suffix the same instant
    // as a Local time at `utcOffsetSeconds`. The fraction may have 1 to 7 digits or be left out.
    // nullopt for any other text or an out-of-range date or time.
    static std::optional<DateTime> ParseRoundTrip(std::string_view text, int64_t utcOffsetSeconds);

    constexpr bool operator==(const DateTime& o) const { return ticks == o.ticks && kind == o.kind; }
    constexpr auto operator<=>(const DateTime& o) const { return ticks <=> o.ticks; }
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime UtcNow() const = 0;
    // Offset of local time from UTC now, in seconds (east positive: +3 h is 10800).
    virtual int64_t UtcOffsetSeconds() const = 0;
    // Local time now (kind Local).
    DateTime Now() const {
        DateTime u = UtcNow();
        return {u.ticks + UtcOffsetSeconds() * DateTime::kTicksPerSecond, DateTimeKind::Local};
    }
};

}  // namespace engine
