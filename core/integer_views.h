// The integer views of converter-cli: uint24, int24, uint48 and int48 in decimal, uint32_hex and
// uint64_hex as "0x" and fixed-width hexadecimal, uint64_bin as 64 binary digits.
#pragma once

#include <stddef.h>

#include "core/decimal_scan.h"
#include "core/view_table.h"

// Decimal, over the view's width; signed views by kRangeSigned. A text reads as the window's
// integer fields read theirs: the number's low bits, after saturating above 2^64 - 1.
void ReadDecimalView(const ViewSpec *view, const char *text, ViewReading *reading);
void FormatDecimalView(const ViewSpec *view, const RawValue *value, char *text, size_t capacity);

// White space, an optional "0x" (or "0b"), then digits; the number's low bits.
void ReadHexView(const ViewSpec *view, const char *text, ViewReading *reading);
void FormatHexView(const ViewSpec *view, const RawValue *value, char *text, size_t capacity);
void ReadBinaryView(const ViewSpec *view, const char *text, ViewReading *reading);
void FormatBinaryView(const ViewSpec *view, const RawValue *value, char *text, size_t capacity);

// True when the scanned decimal number lies within the range of a 'bits'-bit integer: unsigned
// from 0 ("-0" too), signed from -2^(bits - 1). Nothing read fits (it reads as zero).
bool DecimalFits(const DecimalScan *scan, int bits, ViewRange range);
