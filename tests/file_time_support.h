// Test helpers for file times: a date and time of day from its members; in the Windows build
// also the platform's FILETIME and SYSTEMTIME records from and to the core's.
#pragma once

#include <stdint.h>

#include "core/file_time.h"

inline CivilTime CivilTimeOf(unsigned year, unsigned month, unsigned day, unsigned hour,
                             unsigned minute, unsigned second, unsigned ms, unsigned weekday = 0) {
    CivilTime t;
    t.wYear = (uint16_t)year;
    t.wMonth = (uint16_t)month;
    t.wDayOfWeek = (uint16_t)weekday;
    t.wDay = (uint16_t)day;
    t.wHour = (uint16_t)hour;
    t.wMinute = (uint16_t)minute;
    t.wSecond = (uint16_t)second;
    t.wMilliseconds = (uint16_t)ms;
    return t;
}

#if defined(_WIN32)
#include <windows.h>

inline FILETIME FileTimeOf(uint64_t count) {
    FILETIME ft;
    ft.dwLowDateTime = (DWORD)count;
    ft.dwHighDateTime = (DWORD)(count >> 32);
    return ft;
}

inline uint64_t CountOf(const FILETIME &ft) {
    return ((uint64_t)ft.dwHighDateTime << 32) | ft.dwLowDateTime;
}

inline SYSTEMTIME SystemTimeOf(const CivilTime &t) {
    SYSTEMTIME st = {t.wYear, t.wMonth,  t.wDayOfWeek, t.wDay,
                     t.wHour, t.wMinute, t.wSecond,    t.wMilliseconds};
    return st;
}

inline CivilTime CivilTimeOf(const SYSTEMTIME &st) {
    return CivilTimeOf(st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute, st.wSecond,
                       st.wMilliseconds, st.wDayOfWeek);
}

// The platform's conversions in the core's form, for tables that hold both.
inline bool PlatformCivilFromFileTime(uint64_t count, CivilTime *time) {
    FILETIME ft = FileTimeOf(count);
    SYSTEMTIME st = SystemTimeOf(*time);
    if (!FileTimeToSystemTime(&ft, &st)) {
        return false;
    }
    *time = CivilTimeOf(st);
    return true;
}

inline bool PlatformFileTimeFromCivil(const CivilTime *time, uint64_t *count) {
    SYSTEMTIME st = SystemTimeOf(*time);
    FILETIME ft = FileTimeOf(*count);
    if (!SystemTimeToFileTime(&st, &ft)) {
        return false;
    }
    *count = CountOf(ft);
    return true;
}
#endif
