// Parse and display rules of the eight integer fields.
#pragma once

#include <stddef.h>

#include "core/decimal_scan.h"
#include "core/raw_value.h"

RawValue ParseUint8(const char *text);
RawValue ParseUint16(const char *text);
RawValue ParseUint32(const char *text);
RawValue ParseUint64(const char *text);
RawValue ParseInt64(const char *text);

// The bits that ParseUint64 ("%llu") and ParseInt64 ("%lld") give for a scanned text.
uint64_t Uint64FromScan(const DecimalScan *scan);
uint64_t Int64FromScan(const DecimalScan *scan);

void FormatUint8(const RawValue *value, char *text, size_t capacity);
void FormatUint16(const RawValue *value, char *text, size_t capacity);
void FormatUint32(const RawValue *value, char *text, size_t capacity);
void FormatUint64(const RawValue *value, char *text, size_t capacity);
void FormatInt8(const RawValue *value, char *text, size_t capacity);
void FormatInt16(const RawValue *value, char *text, size_t capacity);
void FormatInt32(const RawValue *value, char *text, size_t capacity);
void FormatInt64(const RawValue *value, char *text, size_t capacity);

// True when an integer rule reads every character of 'text': white space, one optional sign and
// at least one decimal digit, and nothing after the digits.
bool IntegerReadsEntirely(const char *text);
