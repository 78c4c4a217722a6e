// The file-time conversions of the window program: the platform's own FileTimeToSystemTime and
// SystemTimeToFileTime, which the core's CivilTime mirrors member for member.
#include "core/file_time.h"

#include <string.h>

#include "app/windows_api.h"

static_assert(sizeof(CivilTime) == sizeof(SYSTEMTIME), "the same members in the same order");

bool CivilFromFileTime(uint64_t count, CivilTime *time) {
    FILETIME fileTime = {(DWORD)count, (DWORD)(count >> 32)};
    SYSTEMTIME st;
    if (!FileTimeToSystemTime(&fileTime, &st)) {
        return false;
    }
    memcpy(time, &st, sizeof(*time));
    return true;
}

bool FileTimeFromCivil(const CivilTime *time, uint64_t *count) {
    if (!IsValidCivilTime(time)) {
        return false;
    }
    SYSTEMTIME st;
    memcpy(&st, time, sizeof(st));
    FILETIME fileTime;
    if (!SystemTimeToFileTime(&st, &fileTime)) {
        return false;
    }
    *count = ((uint64_t)fileTime.dwHighDateTime << 32) | fileTime.dwLowDateTime;
    return true;
}
