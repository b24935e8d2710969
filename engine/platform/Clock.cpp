// Calendar arithmetic, the 64-bit binary form and the round-trip text of DateTime.
#include "engine/platform/Clock.h"

#include <cmath>
#include <cstdio>

namespace engine {

namespace {

// The top two bits of the binary form hold the kind and the lower 62 the ticks; with both flags
// clear the kind is Unspecified.
constexpr uint64_t kUtcFlag = 0x4000'0000'0000'0000ull;
constexpr uint64_t kLocalFlag = 0x8000'0000'0000'0000ull;
constexpr uint64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFFull;
// One more than the largest value the mask can hold. Adding it wraps negative ticks into the 62
// bits.
constexpr int64_t kTicksCeiling = 0x4000'0000'0000'0000ll;
// Days from 0001-01-01 to 1970-01-01.
constexpr int64_t kUnixEpochDays = DateTime::kUnixEpochTicks / DateTime::kTicksPerDay;

struct CivilDate {
    int64_t year;
    int month;
    int day;
};

// Days since 1970-01-01 of a proleptic Gregorian date (eras of 400 years, March-based years).
constexpr int64_t DaysFromCivil(int64_t y, int m, int d) {
    // January and February count as the end of the year before, which puts the leap day last in
    // its year.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Day of the year counted from 1 March as 0; the formula yields the uneven month lengths
    // without a table. For 1 January the month index is 10, and (153 * 10 + 2) / 5 gives 306.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era of 400 years has 146097 days. For 1970-01-01 the era is 4 and doe is 135080, so
    // 584388 + 135080 - 719468 gives 0.
    return era * 146097 + doe - 719468;
}

// The inverse of DaysFromCivil: it peels off the era, the year, the month and then the day.
constexpr CivilDate CivilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes the leap days out before dividing by 365. On the era's last day, 146096, this is
    // 146096 - 100 + 4 - 1 = 145999, which gives year 399 and not 400.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int day = int(doy - (153 * mp + 2) / 5 + 1);
    // Index 0 is March, so 10 and 11 are January and February, which belong to the next calendar
    // year.
    const int month = int(mp < 10 ? mp + 3 : mp - 9);
    return {yoe + era * 400 + (month <= 2), month, day};
}

static_assert(DaysFromCivil(1, 1, 1) == -kUnixEpochDays, "the tick epoch is 0001-01-01");

bool IsLeapYear(int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// The month must be 1 to 12, as it indexes the table.
int DaysInMonth(int64_t y, int m) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeapYear(y) ? 29 : kDays[m - 1];
}

// Expects ticks of zero or more, because the division rounds toward zero and not down.
CivilDate DateOf(int64_t ticks) { return CivilFromDays(ticks / DateTime::kTicksPerDay - kUnixEpochDays); }

// Reads exactly `count` decimal digits at `pos`, advancing it.
bool ReadDigits(std::string_view text, size_t& pos, int count, int& out) {
    if (pos + size_t(count) > text.size()) return false;
    int value = 0;
    for (int i = 0; i < count; ++i) {
        char c = text[pos + size_t(i)];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    pos += size_t(count);
    out = value;
    return true;
}

// Seconds as ticks, exact for whole seconds however far from zero (a double holds 15-16 digits,
// ticks need 19).
int64_t SecondsToTicks(double seconds) {
    // Rounding down keeps the remainder from 0 up to 1 for negative values too: -1.25 becomes -2
    // and 0.75, together -12,500,000 ticks.
    const double whole = std::floor(seconds);
    return int64_t(whole) * DateTime::kTicksPerSecond + std::llround((seconds - whole) * double(DateTime::kTicksPerSecond));
}

bool Expect(std::string_view text, size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

}  // namespace

DateTime DateTime::FromUnixSeconds(double seconds, DateTimeKind kind) {
    return {kUnixEpochTicks + SecondsToTicks(seconds), kind};
}

// Parts may lie outside their usual ranges and carry over: month 14 of 2023 is February 2024, and
// day 0 is the last day of the month before.
DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) {
    // Carry the month into the year so DaysFromCivil sees 1-12.
    int64_t y = int64_t(year) + (month - 1 >= 0 ? (month - 1) / 12 : (month - 12) / 12);
    // Adding 12 keeps the remainder from being negative: month 0 gives 12 and month 13 gives 1.
    int m = ((month - 1) % 12 + 12) % 12 + 1;
    int64_t days = DaysFromCivil(y, m, 1) + kUnixEpochDays + (int64_t(day) - 1);
    int64_t t = days * kTicksPerDay + int64_t(hour) * kTicksPerHour + int64_t(minute) * kTicksPerMinute +
                int64_t(second) * kTicksPerSecond;
    return {t, kind};
}

DateTime DateTime::AddSeconds(double seconds) const {
    return {ticks + SecondsToTicks(seconds), kind};
}

int DateTime::Year() const { return int(DateOf(ticks).year); }
int DateTime::Month() const { return DateOf(ticks).month; }
int DateTime::Day() const { return DateOf(ticks).day; }

int DateTime::DayOfYear() const {
    CivilDate d = DateOf(ticks);
    return int(DaysFromCivil(d.year, d.month, d.day) - DaysFromCivil(d.year, 1, 1)) + 1;
}

// 0001-01-01 was a Monday.
int DateTime::DayOfWeek() const { return int((ticks / kTicksPerDay + 1) % 7); }
int DateTime::Hour() const { return int(ticks / kTicksPerHour % 24); }
int DateTime::Minute() const { return int(ticks / kTicksPerMinute % 60); }
int DateTime::Second() const { return int(ticks / kTicksPerSecond % 60); }
int DateTime::Millisecond() const { return int(ticks / kTicksPerMillisecond % 1000); }

int64_t DateTime::ToBinary(int64_t utcOffsetSeconds) const {
    switch (kind) {
    case DateTimeKind::Utc: return int64_t(uint64_t(ticks) | kUtcFlag);
    case DateTimeKind::Unspecified: return ticks;
    case DateTimeKind::Local: break;
    }
    // Local time is stored as UTC, so a reader with another offset still gets the same instant.
    int64_t stored = ticks - utcOffsetSeconds * kTicksPerSecond;
    // Near the first day, a zone ahead of UTC goes below zero: 01:00 with an offset of 7200
    // seconds is minus one hour, stored as the ceiling less one hour.
    if (stored < 0) stored += kTicksCeiling;
    return int64_t(uint64_t(stored) | kLocalFlag);
}

std::optional<DateTime> DateTime::TryFromBinary(int64_t data, int64_t utcOffsetSeconds) {
    const uint64_t bits = uint64_t(data);
    int64_t t = int64_t(bits & kTicksMask);
    // Tested first, so a value with both flag bits set is read as Local.
    if (bits & kLocalFlag) {
        // Ticks just under the ceiling are a UTC time before 0001-01-01.
        if (t > kTicksCeiling - kTicksPerDay) t -= kTicksCeiling;
        // Uses the reader's offset: 12:00 written at +2 hours and read at +1 hour becomes 11:00.
        t += utcOffsetSeconds * kTicksPerSecond;
        if (t < 0) t += kTicksPerDay;
        DateTime local{t, DateTimeKind::Local};
        if (!local.IsValid()) return std::nullopt;
        return local;
    }
    DateTime plain{t, (bits & kUtcFlag) ? DateTimeKind::Utc : DateTimeKind::Unspecified};
    if (!plain.IsValid()) return std::nullopt;
    return plain;
}

DateTime DateTime::FromBinary(int64_t data, int64_t utcOffsetSeconds) {
    // Unreadable data becomes a default DateTime; TryFromBinary lets the caller tell the two
    // apart.
    return TryFromBinary(data, utcOffsetSeconds).value_or(DateTime{});
}

std::string DateTime::ToRoundTripString(int64_t utcOffsetSeconds) const {
    CivilDate d = DateOf(ticks);
    char buf[48];
    int n = std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%07d", int(d.year), d.month, d.day, Hour(),
                          Minute(), Second(), int(ticks % kTicksPerSecond));
    std::string out(buf, size_t(n));
    if (kind == DateTimeKind::Utc) {
        out += 'Z';
    } else if (kind == DateTimeKind::Local) {
        int64_t minutes = utcOffsetSeconds / 60;
        char sign = minutes < 0 ? '-' : '+';
        // The sign is already kept apart, so -5400 seconds are split as 90 minutes and print as
        // "-01:30". Seconds short of a whole minute are dropped.
        if (minutes < 0) minutes = -minutes;
        n = std::snprintf(buf, sizeof buf, "%c%02d:%02d", sign, int(minutes / 60), int(minutes % 60));
        out.append(buf, size_t(n));
    }
    return out;
}

std::optional<DateTime> DateTime::ParseRoundTrip(std::string_view text, int64_t utcOffsetSeconds) {
    size_t pos = 0;
    int year, month, day, hour, minute, second;
    if (!ReadDigits(text, pos, 4, year) || !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, month) ||
        !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, day) || !Expect(text, pos, 'T') ||
        !ReadDigits(text, pos, 2, hour) || !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, minute) ||
        !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, second))
        return std::nullopt;
    // The month is tested before DaysInMonth uses it.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 ||
        minute > 59 || second > 59)
        return std::nullopt;

    int64_t fraction = 0;
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        int digits = 0;
        // Stops after seven digits, the resolution of a tick. An eighth is left unread and then
        // refused, being neither 'Z' nor a sign.
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && digits < 7) {
            fraction = fraction * 10 + (text[pos] - '0');
            ++pos;
            ++digits;
        }
        if (digits == 0) return std::nullopt;
        // Scales a short fraction to ticks: ".5" becomes 5,000,000.
        for (; digits < 7; ++digits) fraction *= 10;
    }

    DateTime result = FromParts(year, month, day, hour, minute, second, DateTimeKind::Unspecified);
    result.ticks += fraction;
    // Text without a zone ends here and stays Unspecified.
    if (pos == text.size()) return result;

    if (text[pos] == 'Z') {
        if (pos + 1 != text.size()) return std::nullopt;
        result.kind = DateTimeKind::Utc;
        return result;
    }
    const char sign = text[pos];
    if (sign != '+' && sign != '-') return std::nullopt;
    ++pos;
    int offsetHours, offsetMinutes;
    if (!ReadDigits(text, pos, 2, offsetHours) || !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, offsetMinutes) ||
        pos != text.size() || offsetHours > 14 || offsetMinutes > 59)
        return std::nullopt;
    int64_t offsetTicks = (int64_t(offsetHours) * kTicksPerHour + int64_t(offsetMinutes) * kTicksPerMinute) *
                          (sign == '-' ? -1 : 1);
    // Subtracting the text's offset gives UTC, and adding the caller's gives local time:
    // "12:00:00+02:00" read with 3600 seconds becomes 11:00. This can cross the first or last
    // valid day, hence the check after it.
    DateTime local{result.ticks - offsetTicks + utcOffsetSeconds * kTicksPerSecond, DateTimeKind::Local};
    if (!local.IsValid()) return std::nullopt;
    return local;
}

}  // namespace engine
