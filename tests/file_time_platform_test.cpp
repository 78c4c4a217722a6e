// Windows builds only: the platform's FileTimeToSystemTime and SystemTimeToFileTime agree with
// the core's own conversions on a large sample of values, the limits and invalid members included.
#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>
#include <string>

#include "core/file_time.h"
#include "tests/file_time_support.h"
#include "tests/wine_quirks.h"

namespace {

// A 64-bit linear congruential generator: each Next multiplies and adds with wrap-around modulo
// 2^64, so a fixed seed replays the same sequence on every run.
struct Generator {
    uint64_t state;
    uint64_t Next() {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return state;
    }
};

// Prints the members as year-month-day (day of week) hour:minute:second.millisecond for failure
// messages.
std::string Describe(const CivilTime &st) {
    char text[80];
    snprintf(text, sizeof(text), "%u-%u-%u (%u) %u:%u:%u.%u", st.wYear, st.wMonth, st.wDay,
             st.wDayOfWeek, st.wHour, st.wMinute, st.wSecond, st.wMilliseconds);
    return text;
}

// Both outputs are pre-filled with 0xA5 bytes, so members a converter leaves unwritten, even on
// failure, must also match. The whole-struct memcmp relies on both types having the same layout.
void ExpectSameSystemTime(uint64_t count) {
    FILETIME ft = FileTimeOf(count);
    SYSTEMTIME platform;
    CivilTime core;
    memset(&platform, 0xA5, sizeof(platform));
    memset(&core, 0xA5, sizeof(core));
    bool platformConverted = FileTimeToSystemTime(&ft, &platform) != FALSE;
    bool coreConverted = CivilFromFileTime(count, &core);
    ASSERT_EQ(platformConverted, coreConverted) << count;
    static_assert(sizeof(platform) == sizeof(core), "the same members in the same order");
    ASSERT_EQ(memcmp(&platform, &core, sizeof(core)), 0)
        << count << ": platform " << Describe(CivilTimeOf(platform)) << ", core " << Describe(core);
}

void ExpectSameFileTime(const CivilTime &t) {
    // Times where Wine is known to differ from Windows are skipped rather than compared.
    if (RunningUnderWine() && IsWineSystemTimeQuirk(t)) {
        return;
    }
    // Both outputs start from this same count, so a failed conversion that writes nothing still
    // compares equal. The check after it runs whether or not conversion succeeded.
    const uint64_t untouched = 0x0123456789ABCDEFull;
    SYSTEMTIME st = SystemTimeOf(t);
    FILETIME platform = FileTimeOf(untouched);
    uint64_t core = untouched;
    bool platformConverted = SystemTimeToFileTime(&st, &platform) != FALSE;
    bool coreConverted = FileTimeFromCivil(&t, &core);
    ASSERT_EQ(platformConverted, coreConverted) << Describe(t);
    ASSERT_EQ(CountOf(platform), core) << Describe(t);
}

TEST(PlatformFileTime, FileTimeToSystemTimeAgreesWithTheCore) {
    // 100-nanosecond ticks per day: 86400 s × 10^7 = 864000000000.
    const uint64_t kTicksPerDay = 864000000000ull;
    const uint64_t kLimit = 1ull << 63;
    const uint64_t limits[] = {
        0,          1,      9999,       10000, kTicksPerDay - 1,      kTicksPerDay,
        kLimit - 1, kLimit, kLimit + 1, ~0ull, 116444736000000000ull, 9223149887999990000ull};
    for (uint64_t count : limits) {
        ExpectSameSystemTime(count);
    }
    Generator random = {0x0DDB1A5E5BAD5EEDull};
    for (int i = 0; i < 300000; ++i) {
        uint64_t bits = random.Next();
        // Every magnitude, both sides of 2^63, and counts near the day boundaries.
        uint64_t count = bits >> (i % 24);
        // Every fifth count snaps to a day edge. For example, 2.5 days of ticks becomes 2 ×
        // kTicksPerDay when i % 3 == 0, and 3 × kTicksPerDay − 1 otherwise.
        if (i % 5 == 0) {
            count = (count / kTicksPerDay) * kTicksPerDay + (i % 3 == 0 ? 0 : kTicksPerDay - 1);
        }
        ExpectSameSystemTime(count);
    }
}

TEST(PlatformFileTime, SystemTimeToFileTimeAgreesWithTheCore) {
    const unsigned years[] = {0,    1600, 1601, 1602,  1900,  2000,
                              2023, 2024, 2100, 30827, 30828, 65535};
    for (unsigned year : years) {
        // Months 0..13 and days 0..32 include one value past each end of the valid range.
        for (unsigned month = 0; month <= 13; ++month) {
            for (unsigned day = 0; day <= 32; ++day) {
                ExpectSameFileTime(CivilTimeOf(year, month, day, 0, 0, 0, 0, 0));
                ExpectSameFileTime(CivilTimeOf(year, month, day, 23, 59, 59, 999, 6));
            }
        }
    }
    // Hour, minute, second and millisecond, each set one past its range in turn, then all set to
    // 65535.
    const unsigned badTimes[][4] = {
        {24, 0, 0, 0}, {0, 60, 0, 0}, {0, 0, 60, 0}, {0, 0, 0, 1000}, {65535, 65535, 65535, 65535}};
    for (const unsigned *t : badTimes) {
        ExpectSameFileTime(CivilTimeOf(2024, 6, 15, t[0], t[1], t[2], t[3], 0));
    }
    Generator random = {0x5EED0F5EED0F5EEDull};
    for (int i = 0; i < 300000; ++i) {
        uint64_t a = random.Next();
        uint64_t b = random.Next();
        // Mostly members near their ranges, sometimes anything at all.
        bool wild = i % 8 == 0;
        CivilTime st =
            CivilTimeOf(wild ? (unsigned)(a & 0xFFFF) : 1595 + (unsigned)((a >> 16) % 29240),
                        wild ? (unsigned)((a >> 16) & 0xFFFF) : (unsigned)((a >> 32) % 14),
                        wild ? (unsigned)((a >> 32) & 0xFFFF) : (unsigned)((a >> 40) % 33),
                        (unsigned)(b % 25), (unsigned)((b >> 8) % 61), (unsigned)((b >> 16) % 61),
                        (unsigned)((b >> 24) % 1001), (unsigned)((b >> 40) & 0xFFFF));
        ExpectSameFileTime(st);
    }
}

} // namespace
