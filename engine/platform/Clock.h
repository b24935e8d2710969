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

    static DateTime FromUnixSeconds(double seconds, DateTimeKind kind = DateTimeKind::Utc);
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              DateTimeKind kind = DateTimeKind::Unspecified);
    double ToUnixSeconds() const { return double(ticks - kUnixEpochTicks) / kTicksPerSecond; }
    double TotalSecondsSince(const DateTime& earlier) const { return double(ticks - earlier.ticks) / kTicksPerSecond; }
    DateTime AddSeconds(double seconds) const { return {ticks + int64_t(seconds * kTicksPerSecond), kind}; }
    // Calendar date parts (year, month 1-12, day 1-31); DayOfYear 1-366; day of week 0 = Sunday.
    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    int DayOfWeek() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    DateTime Date() const { return {ticks - ticks % kTicksPerDay, kind}; }

    // The 64-bit binary form (kind in the top two bits; local times stored as UTC ticks and turned
    // back with the current offset) and back. `utcOffsetSeconds` is the local offset to use.
    int64_t ToBinary(int64_t utcOffsetSeconds) const;
    static DateTime FromBinary(int64_t data, int64_t utcOffsetSeconds);

    // ISO 8601 round-trip text "2026-12-27T11:40:39.0000000Z" (Utc), "+03:00" suffix (Local),
    // none (Unspecified); and back (nullopt for bad text).
    std::string ToRoundTripString(int64_t utcOffsetSeconds) const;
    static std::optional<DateTime> ParseRoundTrip(std::string_view text, int64_t utcOffsetSeconds);

    constexpr bool operator==(const DateTime& o) const { return ticks == o.ticks && kind == o.kind; }
    constexpr auto operator<=>(const DateTime& o) const { return ticks <=> o.ticks; }
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime UtcNow() const = 0;
    // Offset of local time from UTC, in seconds, at the given UTC time.
    virtual int64_t UtcOffsetSeconds() const = 0;
    DateTime Now() const {
        DateTime u = UtcNow();
        return {u.ticks + UtcOffsetSeconds() * DateTime::kTicksPerSecond, DateTimeKind::Local};
    }
};

}  // namespace engine
