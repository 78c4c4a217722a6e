// The file-time conversions, computed with the core's own calendar on every platform: a count of
// 100-nanosecond intervals since 1601-01-01 00:00:00 UTC to a date and time of day, and back.
// They give what Windows' FileTimeToSystemTime and SystemTimeToFileTime give; the Windows test
// build checks that against the platform's own.
#pragma once

#include <stdint.h>

// A date and time of day; the members and their order are those of Windows' SYSTEMTIME.
struct CivilTime {
    uint16_t wYear;
    uint16_t wMonth;
    uint16_t wDayOfWeek; // 0 Sunday to 6 Saturday
    uint16_t wDay;
    uint16_t wHour;
    uint16_t wMinute;
    uint16_t wSecond;
    uint16_t wMilliseconds;
};

// Counts below 2^63 give the UTC date and time of day (wDayOfWeek included) and true; larger
// counts give false and leave 'time' untouched.
bool CivilFromFileTime(uint64_t count, CivilTime *time);

// True for a date from 1601 to 30827 that exists and a time of day from 00:00:00.000 to
// 23:59:59.999; wDayOfWeek is ignored.
bool IsValidCivilTime(const CivilTime *time);

// A valid date from 1601 to 30827 and time of day gives its count and true; anything else gives
// false and leaves 'count' untouched. wDayOfWeek is ignored.
bool FileTimeFromCivil(const CivilTime *time, uint64_t *count);
