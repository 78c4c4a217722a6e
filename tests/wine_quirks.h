// Where the Windows test build runs under Wine: the ways Wine's file-time conversions are known
// to differ from Windows', so that a test can leave exactly those inputs out.
#pragma once

#include "core/calendar.h"
#include "core/file_time.h"

#if defined(_WIN32)
#include <windows.h>

inline bool RunningUnderWine() {
    HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}
#endif

// Wine's SystemTimeToFileTime accepts 29 February of every year and years after 30827.
inline bool IsWineSystemTimeQuirk(const CivilTime &t) {
    bool leapDayOfCommonYear = t.wMonth == 2 && t.wDay == 29 && !IsLeapYear(t.wYear);
    return leapDayOfCommonYear || t.wYear > 30827;
}
