// The valid dates and times of day of the file-time conversions.
#include "core/file_time.h"

#include "core/calendar.h"

static const int64_t kFirstYear = 1601;
static const int64_t kLastYear = 30827;

bool IsValidCivilTime(const CivilTime *t) {
    return t->wYear >= kFirstYear && t->wYear <= kLastYear && t->wMonth >= 1 && t->wMonth <= 12 &&
           t->wDay >= 1 && t->wDay <= DaysInMonth(t->wYear, t->wMonth) && t->wHour <= 23 &&
           t->wMinute <= 59 && t->wSecond <= 59 && t->wMilliseconds <= 999;
}
