// Parse and display rules of the Win32 time and C time fields.
#pragma once

#include <stddef.h>

#include "core/raw_value.h"

RawValue ParseWin32Time(const char *text);
void FormatWin32Time(const RawValue *value, char *text, size_t capacity);

RawValue ParseCTime(const char *text);
void FormatCTime(const RawValue *value, char *text, size_t capacity);

// Strict readings beside the parse rules. Win32 time: the text gives a valid date and time (missing
// hours, minutes and seconds count as 0) and nothing follows it. C time: at least day, month and
// year are read and nothing follows them.
bool Win32TimeReadsEntirely(const char *text);
bool CTimeReadsEntirely(const char *text);
