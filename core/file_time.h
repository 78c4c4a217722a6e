// The file-time conversions: a count of 100-nanosecond intervals since 1601-01-01 00:00:00 UTC
// to a date and time of day, and back, as Windows' FileTimeToSystemTime and SystemTimeToFileTime
// give them.
//
// The conversions are a platform difference, declared here once and defined once by each
// program, at link time like the box operations (core/field_boxes.h): the window program with
// the platform's own functions (app/file_time_platform.cpp), converter-cli, the tests and the
// benchmarks with the core's calendar (core/file_time_calendar.cpp). The Windows test build
// checks that the two agree.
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

// True for a date from 1601 to 30827 that exists and a time of day from 00:00:00.000 to
// 23:59:59.999; wDayOfWeek is ignored. The core's own rule, on every platform.
bool IsValidCivilTime(const CivilTime *time);

// Counts below 2^63 give the UTC date and time of day (wDayOfWeek included) and true; larger
// counts give false and leave 'time' untouched.
bool CivilFromFileTime(uint64_t count, CivilTime *time);

// A valid date and time of day (IsValidCivilTime) gives its count and true; anything else gives
// false and leaves 'count' untouched. Every definition checks with IsValidCivilTime first: Wine's
// SystemTimeToFileTime accepts 29 February of every year and years after 30827.
bool FileTimeFromCivil(const CivilTime *time, uint64_t *count);
