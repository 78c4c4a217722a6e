// The core's calendar and its file-time conversions: day numbers against a day-by-day walk,
// the limits of both conversions, and a round trip over a sample of counts.
#include <gtest/gtest.h>

#include <string.h>

#include "core/calendar.h"
#include "core/file_time.h"
#include "tests/file_time_support.h"
#include "tests/wine_quirks.h"

namespace {

// File-time counts are in 100-nanosecond ticks, so a day is 86400 seconds times 10,000,000 ticks.
const uint64_t kTicksPerDay = 864000000000ull;
const uint64_t kTicksPerMillisecond = 10000;
// The first count that neither conversion accepts; every count from here up to ~0 fails in the
// rows below.
const uint64_t kFirstUnconvertible = 1ull << 63;

// Walks 1601-01-01 up to the end of 2499 one day at a time, checking both directions of the
// day-number conversion and the weekday against a counter kept by hand.
TEST(Calendar, DayNumbersFollowADayByDayWalkFrom1601) {
    int64_t year = 1601;
    int month = 1;
    int day = 1;
    // Weekdays count from Sunday as 0, the same numbering as the wDayOfWeek checks further down.
    int weekday = 1; // Monday
    const int64_t first = DaysFromCivil(1601, 1, 1);
    // Day 0 is 1970-01-01: 369 years of 365 days plus 89 leap days give 134774 days back to 1601.
    ASSERT_EQ(first, -134774);
    for (int64_t days = first; year < 2500; ++days) {
        CivilDate date = CivilFromDays(days);
        ASSERT_TRUE(date.year == year && date.month == month && date.day == day)
            << days << ": " << date.year << "-" << date.month << "-" << date.day;
        ASSERT_EQ(DaysFromCivil(year, month, day), days);
        ASSERT_EQ(WeekdayFromDays(days), weekday) << days;
        // Wraps from 6 back to 0 after each Saturday.
        weekday = (weekday + 1) % 7;
        // The walk leans on DaysInMonth, which the next test checks against known leap years.
        if (++day > DaysInMonth(year, month)) {
            day = 1;
            if (++month > 12) {
                month = 1;
                ++year;
            }
        }
    }
}

// The leap rule is every fourth year, except centuries not divisible by 400, and it runs on before
// year 0 as well: -4 is a leap year.
TEST(Calendar, LeapYearsAndDaysBeyondTheMonth) {
    EXPECT_TRUE(IsLeapYear(2024));
    EXPECT_FALSE(IsLeapYear(2023));
    EXPECT_FALSE(IsLeapYear(1900));
    EXPECT_FALSE(IsLeapYear(2100));
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_TRUE(IsLeapYear(1600));
    EXPECT_TRUE(IsLeapYear(-4));
    EXPECT_EQ(DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DaysInMonth(2100, 2), 28);
    EXPECT_EQ(DaysInMonth(2024, 4), 30);
    // Day 0 is the last day of the month before; days count on past the month's end.
    EXPECT_EQ(DaysFromCivil(2024, 3, 0), DaysFromCivil(2024, 2, 29));
    EXPECT_EQ(DaysFromCivil(2023, 12, 32), DaysFromCivil(2024, 1, 1));
    // 10957 days from 1970 to 2000, plus 31 for January and 29 for February.
    EXPECT_EQ(DaysFromCivil(2000, 3, 1), 11017);
    EXPECT_EQ(SecondsFromCivil(1900, 1, 1, 0, 0, 0), -2208988800);
    // 2^32 - 1 seconds, the last moment an unsigned 32-bit C time can hold.
    EXPECT_EQ(SecondsFromCivil(2106, 2, 7, 6, 28, 15), 4294967295);
}

// One pair of conversions under test; isPlatform marks the pair whose rows may be skipped under
// Wine.
struct Conversions {
    const char *name;
    bool (*toCivil)(uint64_t, CivilTime *);
    bool (*toFileTime)(const CivilTime *, uint64_t *);
    bool isPlatform;
};

// The core's own conversions and, in the Windows build, the platform's, which they stand for.
const Conversions kConversions[] = {
    {"core calendar", CivilFromFileTime, FileTimeFromCivil, false},
#if defined(_WIN32)
    {"platform", PlatformCivilFromFileTime, PlatformFileTimeFromCivil, true},
#endif
};

// Each row keeps its own __LINE__, so a failure message names the row that failed.
struct ToSystemTimeRow {
    int line;
    uint64_t count;
    bool converts;
    unsigned year, month, weekday, day, hour, minute, second, ms;
};

// Counts below one millisecond (9999) truncate to ms 0, and 10000 gives ms 1; 2^63 - 1 is the last
// count that converts.
const ToSystemTimeRow kToSystemTimeRows[] = {
    {__LINE__, 0, true, 1601, 1, 1, 1, 0, 0, 0, 0},
    {__LINE__, 9999, true, 1601, 1, 1, 1, 0, 0, 0, 0},
    {__LINE__, 10000, true, 1601, 1, 1, 1, 0, 0, 0, 1},
    {__LINE__, kTicksPerDay - 1, true, 1601, 1, 1, 1, 23, 59, 59, 999},
    {__LINE__, kTicksPerDay, true, 1601, 1, 2, 2, 0, 0, 0, 0},
    {__LINE__, 116444736000000000ull, true, 1970, 1, 4, 1, 0, 0, 0, 0},
    {__LINE__, 132223104000000000ull, true, 2020, 1, 3, 1, 0, 0, 0, 0},
    {__LINE__, 133536836967890000ull, true, 2024, 2, 4, 29, 12, 34, 56, 789},
    {__LINE__, 9223149887999990000ull, true, 30827, 12, 5, 31, 23, 59, 59, 999},
    {__LINE__, kFirstUnconvertible - 1, true, 30828, 9, 4, 14, 2, 48, 5, 477},
    {__LINE__, kFirstUnconvertible, false, 0, 0, 0, 0, 0, 0, 0, 0},
    {__LINE__, kFirstUnconvertible + 1, false, 0, 0, 0, 0, 0, 0, 0, 0},
    {__LINE__, ~0ull, false, 0, 0, 0, 0, 0, 0, 0, 0},
};

TEST(FileTimeConversion, FileTimeToSystemTimeLimits) {
    for (const Conversions &use : kConversions) {
        for (const ToSystemTimeRow &row : kToSystemTimeRows) {
            CivilTime st;
            // Fills the output with a known pattern, so a refused count can be checked to have
            // written nothing.
            memset(&st, 0xA5, sizeof(st));
            bool converted = use.toCivil(row.count, &st);
            const char *where = use.name;
            ASSERT_EQ(converted, row.converts) << where << " line " << row.line;
            if (!row.converts) {
                CivilTime untouched;
                memset(&untouched, 0xA5, sizeof(untouched));
                // A refused count must leave every byte of the output as it was filled.
                EXPECT_EQ(memcmp(&st, &untouched, sizeof(st)), 0) << where << " line " << row.line;
                continue;
            }
            EXPECT_TRUE(st.wYear == row.year && st.wMonth == row.month && st.wDay == row.day &&
                        st.wDayOfWeek == row.weekday && st.wHour == row.hour &&
                        st.wMinute == row.minute && st.wSecond == row.second &&
                        st.wMilliseconds == row.ms)
                << where << " line " << row.line << ": " << st.wYear << "-" << st.wMonth << "-"
                << st.wDay << " (" << st.wDayOfWeek << ") " << st.wHour << ":" << st.wMinute << ":"
                << st.wSecond << "." << st.wMilliseconds;
        }
    }
}

struct ToFileTimeRow {
    int line;
    CivilTime st;
    bool converts;
    uint64_t count;
};

// All of year 30828 is refused here, although counts up to 2^63 - 1 convert into it; out-of-range
// members, February 29 in a common year and any wDayOfWeek value are also covered.
const ToFileTimeRow kToFileTimeRows[] = {
    {__LINE__, CivilTimeOf(1601, 1, 1, 0, 0, 0, 0), true, 0},
    {__LINE__, CivilTimeOf(1600, 12, 31, 23, 59, 59, 999), false, 0},
    {__LINE__, CivilTimeOf(0, 1, 1, 0, 0, 0, 0), false, 0},
    {__LINE__, CivilTimeOf(2020, 1, 1, 0, 0, 0, 0), true, 132223104000000000ull},
    {__LINE__, CivilTimeOf(2024, 2, 29, 12, 34, 56, 789), true, 133536836967890000ull},
    // The day of the week is ignored, whatever it holds.
    {__LINE__, CivilTimeOf(2020, 1, 1, 0, 0, 0, 0, 0xFFFF), true, 132223104000000000ull},
    {__LINE__, CivilTimeOf(30827, 12, 31, 23, 59, 59, 999), true, 9223149887999990000ull},
    {__LINE__, CivilTimeOf(30828, 1, 1, 0, 0, 0, 0), false, 0},
    {__LINE__, CivilTimeOf(30828, 9, 14, 2, 48, 5, 477), false, 0},
    {__LINE__, CivilTimeOf(0xFFFF, 1, 1, 0, 0, 0, 0), false, 0},
    {__LINE__, CivilTimeOf(2024, 0, 1, 0, 0, 0, 0), false, 0},
    {__LINE__, CivilTimeOf(2024, 13, 1, 0, 0, 0, 0), false, 0},
    {__LINE__, CivilTimeOf(2024, 1, 0, 0, 0, 0, 0), false, 0},
    {__LINE__, CivilTimeOf(2024, 1, 32, 0, 0, 0, 0), false, 0},
    {__LINE__, CivilTimeOf(2024, 4, 31, 0, 0, 0, 0), false, 0},
    {__LINE__, CivilTimeOf(2023, 2, 29, 0, 0, 0, 0), false, 0},
    {__LINE__, CivilTimeOf(1900, 2, 29, 0, 0, 0, 0), false, 0},
    {__LINE__, CivilTimeOf(2000, 2, 29, 0, 0, 0, 0), true, 125962560000000000ull},
    {__LINE__, CivilTimeOf(2024, 12, 24, 24, 0, 0, 0), false, 0},
    {__LINE__, CivilTimeOf(2024, 12, 24, 0, 60, 0, 0), false, 0},
    {__LINE__, CivilTimeOf(2024, 12, 24, 0, 0, 60, 0), false, 0},
    {__LINE__, CivilTimeOf(2024, 12, 24, 0, 0, 0, 1000), false, 0},
    {__LINE__, CivilTimeOf(2024, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF), false, 0},
};

// A refused time must leave the output count at the sentinel, and an accepted one must write
// exactly the row's count.
TEST(FileTimeConversion, SystemTimeToFileTimeAcceptsOnlyValidMembers) {
    const uint64_t untouched = 0x0123456789ABCDEFull;
    for (const Conversions &use : kConversions) {
        for (const ToFileTimeRow &row : kToFileTimeRows) {
            // On the platform pair, rows matching IsWineSystemTimeQuirk are skipped; the core pair
            // still checks them.
            if (use.isPlatform && IsWineSystemTimeQuirk(row.st)) {
                continue; // under Wine; the core refuses these itself
            }
            uint64_t count = untouched;
            bool converted = use.toFileTime(&row.st, &count);
            ASSERT_EQ(converted, row.converts) << use.name << " line " << row.line;
            EXPECT_EQ(count, row.converts ? row.count : untouched)
                << use.name << " line " << row.line;
        }
    }
}

// A count's date and time of day convert back to the same count, cut to milliseconds.
TEST(FileTimeConversion, RoundTripOverASampleOfCounts) {
    // A fixed seed and a 64-bit linear congruential step make the sample the same on every run.
    uint64_t state = 0x9E3779B97F4A7C15ull;
    for (int i = 0; i < 200000; ++i) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        // Shifting by one keeps counts below 2^63, and the further shift of 0 to 15 bits makes
        // short counts common too.
        uint64_t count = (state >> 1) >> (i % 16); // below 2^63, small counts too
        CivilTime st;
        ASSERT_TRUE(CivilFromFileTime(count, &st)) << count;
        // Day 0 of the file-time calendar, 1601-01-01, has weekday 1, so each count's weekday is
        // its day number plus 1, mod 7.
        ASSERT_EQ(st.wDayOfWeek, (count / kTicksPerDay + 1) % 7) << count;
        uint64_t back = 0;
        bool converted = FileTimeFromCivil(&st, &back);
        // Any count that lands in year 30828 converts to a date, but that date is refused on the
        // way back.
        if (st.wYear == 30828) {
            ASSERT_FALSE(converted) << count; // the last year that converts one way only
            continue;
        }
        ASSERT_TRUE(converted) << count;
        // Sub-millisecond ticks are lost on the way through, so count 123456789 comes back as
        // 123450000.
        ASSERT_EQ(back, count - count % kTicksPerMillisecond) << count;
    }
}

} // namespace
