// The text both time fields show: "dd.mm.yyyy hh:mm:ss", as "%02d.%02d.%04d %02d:%02d:%02d"
// prints it, made by the core itself.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "core/time_scan.h"

// The six numbers in the order of the text (day, month, year, hours, minutes, seconds; the
// order in which ScanTimeText reads them), each with at least two digits and the year with at
// least four, into a zero-filled buffer of 'capacity' bytes; the empty text when it needs
// 'capacity' characters or more. Returns the text's length.
size_t FormatTimeText(const uint32_t numbers[kTimeScanNumbers], char *text, size_t capacity);
