// The time views of converter-cli: counts since an epoch as ISO 8601 texts in UTC, and the MS-DOS
// date and time.
#pragma once

#include <stddef.h>

#include "core/view_table.h"

// win32_time_iso: a FILETIME over bytes 0 to 7, "2009-02-13T23:31:30.0000000Z".
void ReadWin32TimeIso(const ViewSpec *view, const char *text, ViewReading *reading);
void FormatWin32TimeIso(const ViewSpec *view, const RawValue *value, char *text, size_t capacity);

// c_time_iso: unsigned 32-bit seconds since 1970 over bytes 0 to 3, "2009-02-13T23:31:30Z".
void ReadCTimeIso(const ViewSpec *view, const char *text, ViewReading *reading);
void FormatCTimeIso(const ViewSpec *view, const RawValue *value, char *text, size_t capacity);

// time64: signed 64-bit seconds since 1970 over bytes 0 to 7.
void ReadTime64(const ViewSpec *view, const char *text, ViewReading *reading);
void FormatTime64(const ViewSpec *view, const RawValue *value, char *text, size_t capacity);

// unix_ms: signed 64-bit milliseconds since 1970 over bytes 0 to 7, "2009-02-13T23:31:30.000Z".
void ReadUnixMs(const ViewSpec *view, const char *text, ViewReading *reading);
void FormatUnixMs(const ViewSpec *view, const RawValue *value, char *text, size_t capacity);

// dos_datetime: the MS-DOS date in bytes 2 to 3 and time in bytes 0 to 1 (one 32-bit number, the
// date its high word), "2009-02-13 23:31:30", no zone.
void ReadDosDateTime(const ViewSpec *view, const char *text, ViewReading *reading);
void FormatDosDateTime(const ViewSpec *view, const RawValue *value, char *text, size_t capacity);
