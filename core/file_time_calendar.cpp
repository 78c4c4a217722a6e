// The file-time conversions over the core's day numbers, for the programs without Windows'.
#include "core/file_time.h"

#include "core/calendar.h"

static const uint64_t kTicksPerMillisecond = 10000;
static const uint64_t kTicksPerSecond = 10000000;
static const uint64_t kFirstUnconvertibleCount = (uint64_t)1 << 63;

// -DaysFromCivil(1601, 1, 1): 369 years with 89 leap days.
static const int64_t kDaysFrom1601To1970 = 134774;

bool CivilFromFileTime(uint64_t count, CivilTime *time) {
    if (count >= kFirstUnconvertibleCount) {
        return false;
    }
    uint64_t seconds = count / kTicksPerSecond;
    // Whole seconds since 1601 become a day number of DaysFromCivil: count 0 gives day -134774,
    // the number the constant's comment gives to 1601-01-01, at second 0 of that day.
    int64_t days = (int64_t)(seconds / kSecondsPerDay) - kDaysFrom1601To1970;
    uint64_t secondOfDay = seconds % kSecondsPerDay;
    CivilDate date = CivilFromDays(days);
    time->wYear = (uint16_t)date.year;
    time->wMonth = (uint16_t)date.month;
    time->wDayOfWeek = (uint16_t)WeekdayFromDays(days);
    time->wDay = (uint16_t)date.day;
    time->wHour = (uint16_t)(secondOfDay / 3600);
    time->wMinute = (uint16_t)(secondOfDay / 60 % 60);
    time->wSecond = (uint16_t)(secondOfDay % 60);
    // Milliseconds come straight from the ticks, truncated: count 12345678 is 1234 ms, so wSecond
    // is 1, wMilliseconds is 234, and the last 5678 ticks are dropped.
    time->wMilliseconds = (uint16_t)(count / kTicksPerMillisecond % 1000);
    return true;
}

bool FileTimeFromCivil(const CivilTime *time, uint64_t *count) {
    if (!IsValidCivilTime(time)) {
        return false;
    }
    const CivilTime *t = time;
    // IsValidCivilTime has already limited the date to 1601 and later, so the days since 1601 are
    // never negative and the unsigned cast keeps their value.
    uint64_t days = (uint64_t)(DaysFromCivil(t->wYear, t->wMonth, t->wDay) + kDaysFrom1601To1970);
    uint64_t seconds = days * kSecondsPerDay + t->wHour * 3600u + t->wMinute * 60u + t->wSecond;
    *count = seconds * kTicksPerSecond + t->wMilliseconds * kTicksPerMillisecond;
    return true;
}
