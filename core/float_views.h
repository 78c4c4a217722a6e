// The floating-point views of converter-cli: half (binary16) and bfloat16 over bytes 0 to 1,
// float_shortest over bytes 0 to 3 and double_shortest over bytes 0 to 7, each as the shortest
// decimal that reads back to the same bits.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "core/binary_rounding.h"
#include "core/float_scan.h"
#include "core/view_table.h"

void ReadHalf(const ViewSpec *view, const char *text, ViewReading *reading);
void ReadBfloat16(const ViewSpec *view, const char *text, ViewReading *reading);
void ReadFloatShortest(const ViewSpec *view, const char *text, ViewReading *reading);
void ReadDoubleShortest(const ViewSpec *view, const char *text, ViewReading *reading);

void FormatHalf(const ViewSpec *view, const RawValue *value, char *text, size_t capacity);
void FormatBfloat16(const ViewSpec *view, const RawValue *value, char *text, size_t capacity);
void FormatFloatShortest(const ViewSpec *view, const RawValue *value, char *text, size_t capacity);
void FormatDoubleShortest(const ViewSpec *view, const RawValue *value, char *text, size_t capacity);

// False when a scanned finite number (decimal or hexadecimal) overflowed to infinity in 'bits'.
bool FiniteTextFits(const FloatScan *scan, const BinaryFormat *format, uint64_t bits);
