// The time fields: the Win32 time field reads all eight bytes as a FILETIME, the C time field
// bytes 0 to 3 as seconds since 1970; both show the moment in UTC as "dd.mm.yyyy hh:mm:ss".
#include "core/time_fields.h"

#include <string.h>
#include <time.h>

#include "core/calendar.h"
#include "core/current_local_time.h"
#include "core/file_time.h"
#include "core/make_utc_time.h"
#include "core/time_scan.h"
#include "core/time_text.h"

void FormatWin32Time(const RawValue *value, char *text, size_t capacity) {
    CivilTime t;
    memset(&t, 0, sizeof(t));
    // A count of 2^63 or more leaves the record all zeros: '00.00.0000 00:00:00'.
    CivilFromFileTime(LoadView(value, 8), &t);
    const uint32_t numbers[kTimeScanNumbers] = {t.wDay,  t.wMonth,  t.wYear,
                                                t.wHour, t.wMinute, t.wSecond};
    FormatTimeText(numbers, text, capacity);
}

// The record that a Win32 time text gives: each number read goes to its member (its low 16
// bits), every other member stays 0. Returns one past the last character read.
static const char *ReadCivilTime(const char *text, CivilTime *t) {
    memset(t, 0, sizeof(*t));
    uint32_t numbers[kTimeScanNumbers];
    const char *end = text;
    int count = ScanTimeText(text, numbers, &end);
    uint16_t *members[kTimeScanNumbers] = {&t->wDay,  &t->wMonth,  &t->wYear,
                                           &t->wHour, &t->wMinute, &t->wSecond};
    for (int i = 0; i < count; ++i) {
        *members[i] = (uint16_t)numbers[i];
    }
    return end;
}

RawValue ParseWin32Time(const char *text) {
    CivilTime t;
    ReadCivilTime(text, &t);
    // An invalid or missing member leaves the count at zero; the conversion checks the record.
    uint64_t fileTime = 0;
    FileTimeFromCivil(&t, &fileTime);
    return ViewValue(fileTime, 8);
}

bool Win32TimeReadsEntirely(const char *text) {
    CivilTime t;
    const char *end = ReadCivilTime(text, &t);
    return *end == '\0' && IsValidCivilTime(&t);
}

bool CTimeReadsEntirely(const char *text) {
    static const int kDayMonthYear = 3;
    uint32_t numbers[kTimeScanNumbers];
    const char *end = text;
    int count = ScanTimeText(text, numbers, &end);
    return count >= kDayMonthYear && *end == '\0';
}

// strftime("%d.%m.%Y %T") of gmtime, with the core's calendar: the C libraries differ in %T and
// in the range of gmtime.
void FormatCTime(const RawValue *value, char *text, size_t capacity) {
    uint32_t seconds = (uint32_t)LoadView(value, 4);
    CivilDate date = CivilFromDays(seconds / kSecondsPerDay);
    uint32_t secondOfDay = seconds % kSecondsPerDay;
    const uint32_t numbers[kTimeScanNumbers] = {(uint32_t)date.day,    (uint32_t)date.month,
                                                (uint32_t)date.year,   secondOfDay / 3600,
                                                secondOfDay / 60 % 60, secondOfDay % 60};
    FormatTimeText(numbers, text, capacity);
}

// Members not in the text keep the current local time's values; the year and month corrections
// apply whether or not they were read, so a text without a year lies before 1900.
RawValue ParseCTime(const char *text) {
    struct tm fields = *CurrentLocalTime();
    uint32_t numbers[kTimeScanNumbers];
    int count = ScanTimeText(text, numbers);
    int *members[kTimeScanNumbers] = {&fields.tm_mday, &fields.tm_mon, &fields.tm_year,
                                      &fields.tm_hour, &fields.tm_min, &fields.tm_sec};
    for (int i = 0; i < count; ++i) {
        *members[i] = (int32_t)numbers[i];
    }
    // A scanned number has at most four characters and the current year is small: no overflow.
    fields.tm_year -= 1900;
    if (fields.tm_mon > 0) {
        fields.tm_mon -= 1;
    } else {
        // Month 0 (or a negative month) is December of the year before.
        fields.tm_year -= 1;
        fields.tm_mon = 11;
    }
    return ViewValue((uint32_t)MakeUtcTime(&fields), 4);
}
