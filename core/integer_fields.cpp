// The integer fields. A signed field reads its text exactly as the unsigned field of the same
// width does, so int8, int16 and int32 share the uint8, uint16 and uint32 parse rules.
#include "core/integer_fields.h"

#include "core/bounded_format.h"
#include "core/decimal_scan.h"
#include "core/integer_text.h"

static RawValue ParseLowBits(const char *text, int width) {
    return ViewValue(Parse32(text), width);
}

RawValue ParseUint8(const char *text) {
    return ParseLowBits(text, 1);
}
RawValue ParseUint16(const char *text) {
    return ParseLowBits(text, 2);
}
RawValue ParseUint32(const char *text) {
    return ParseLowBits(text, 4);
}

// "%llu": saturates above 2^64 - 1 whatever the sign, otherwise negates modulo 2^64.
uint64_t Uint64FromScan(const DecimalScan *scan) {
    if (!scan->hasDigits) {
        return 0;
    }
    if (scan->beyond64Bits) {
        return UINT64_MAX;
    }
    return scan->negative ? 0u - scan->magnitude : scan->magnitude;
}

RawValue ParseUint64(const char *text) {
    DecimalScan scan = ScanDecimal(text);
    return ViewValue(Uint64FromScan(&scan), 8);
}

// "%lld": saturates at both ends of the signed 64-bit range.
uint64_t Int64FromScan(const DecimalScan *scan) {
    if (!scan->hasDigits) {
        return 0;
    }
    const uint64_t largestNegativeMagnitude = (uint64_t)1 << 63;
    if (scan->negative) {
        bool saturates = scan->beyond64Bits || scan->magnitude > largestNegativeMagnitude;
        return saturates ? largestNegativeMagnitude : 0u - scan->magnitude;
    }
    bool saturates = scan->beyond64Bits || scan->magnitude > largestNegativeMagnitude - 1;
    return saturates ? largestNegativeMagnitude - 1 : scan->magnitude;
}

RawValue ParseInt64(const char *text) {
    DecimalScan scan = ScanDecimal(text);
    return ViewValue(Int64FromScan(&scan), 8);
}

bool IntegerReadsEntirely(const char *text) {
    DecimalScan scan = ScanDecimal(text);
    return scan.hasDigits && *scan.end == '\0';
}

// The decimal text of the view over bytes 0 to |signedWidth| - 1, read as two's complement
// when 'signedWidth' is negative; the empty text when it does not fit the capacity. One body with
// four arguments for all eight fields keeps the window program small.
static void FormatIntegerView(const RawValue *value, char *text, size_t capacity, int signedWidth) {
    bool isSigned = signedWidth < 0;
    int width = isSigned ? -signedWidth : signedWidth;
    uint64_t number = LoadView(value, width);
    if (isSigned) {
        uint64_t signBit = (uint64_t)1 << (8 * width - 1);
        number = (number ^ signBit) - signBit; // sign-extended to 64 bits
    }
    bool negative = isSigned && (number >> 63) != 0;
    char digits[kDecimalTextMax];
    CopyBounded(text, capacity, digits,
                PutDecimal(negative ? 0u - number : number, negative, 1, digits));
}

void FormatUint8(const RawValue *value, char *text, size_t capacity) {
    FormatIntegerView(value, text, capacity, 1);
}

void FormatUint16(const RawValue *value, char *text, size_t capacity) {
    FormatIntegerView(value, text, capacity, 2);
}

void FormatUint32(const RawValue *value, char *text, size_t capacity) {
    FormatIntegerView(value, text, capacity, 4);
}

void FormatUint64(const RawValue *value, char *text, size_t capacity) {
    FormatIntegerView(value, text, capacity, 8);
}

void FormatInt8(const RawValue *value, char *text, size_t capacity) {
    FormatIntegerView(value, text, capacity, -1);
}

void FormatInt16(const RawValue *value, char *text, size_t capacity) {
    FormatIntegerView(value, text, capacity, -2);
}

void FormatInt32(const RawValue *value, char *text, size_t capacity) {
    FormatIntegerView(value, text, capacity, -4);
}

void FormatInt64(const RawValue *value, char *text, size_t capacity) {
    FormatIntegerView(value, text, capacity, -8);
}
