// LEB128 numbers and ASCII characters over the bytes from byte 0.
#include "core/byte_sequence_views.h"

#include "core/bounded_format.h"
#include "core/decimal_scan.h"
#include "core/integer_text.h"

// Eight bytes of seven bits: 56 bits of number.
static const int kLeb128Bits = 56;

int Leb128Length(const RawValue *value) {
    for (int i = 0; i < 8; ++i) {
        if ((value->bytes[i] & 0x80u) == 0) {
            return i + 1;
        }
    }
    return 0;
}

// The groups of seven bits, least significant first: the number without its sign.
static uint64_t Leb128Groups(const RawValue *value, int length) {
    uint64_t number = 0;
    for (int i = length - 1; i >= 0; --i) {
        number = number << 7 | (value->bytes[i] & 0x7Fu);
    }
    return number;
}

// The number in decimal, two's complement over its groups' bits when 'isSigned'; the empty text
// without a last byte.
static void FormatLeb128(const RawValue *value, bool isSigned, char *text, size_t capacity) {
    int length = Leb128Length(value);
    char digits[kDecimalTextMax];
    size_t count = 0;
    if (length > 0) {
        uint64_t number = Leb128Groups(value, length);
        uint64_t signBit = (uint64_t)1 << (7 * length - 1);
        bool negative = isSigned && (number & signBit) != 0;
        count = PutDecimal(negative ? (signBit << 1) - number : number, negative, 1, digits);
    }
    CopyBounded(text, capacity, digits, count);
}

void FormatUleb128(const ViewSpec *, const RawValue *value, char *text, size_t capacity) {
    FormatLeb128(value, false, text, capacity);
}

void FormatSleb128(const ViewSpec *, const RawValue *value, char *text, size_t capacity) {
    FormatLeb128(value, true, text, capacity);
}

// The fewest bytes for 'number' (two's complement when 'isSigned'): a group per byte until the
// rest is all zeros (or all ones for a negative number) and the group's top bit agrees.
static RawValue EncodeLeb128(uint64_t number, bool isSigned) {
    RawValue value = ZeroRawValue();
    bool negative = isSigned && (number >> 63) != 0;
    for (int i = 0; i < 8; ++i) {
        unsigned group = (unsigned)(number & 0x7Fu);
        number = negative ? ~(~number >> 7) : number >> 7;
        bool done = isSigned ? (number == 0 && (group & 0x40u) == 0) ||
                                   (number == UINT64_MAX && (group & 0x40u) != 0)
                             : number == 0;
        value.bytes[i] = (unsigned char)(done ? group : group | 0x80u);
        if (done) {
            break;
        }
    }
    return value;
}

// A decimal number; zero bytes for one that eight bytes cannot hold.
static void ReadLeb128(const char *text, bool isSigned, ViewReading *reading) {
    DecimalScan scan = ScanDecimal(text);
    reading->entire = scan.hasDigits && *scan.end == '\0';
    const uint64_t limit = isSigned ? (uint64_t)1 << (kLeb128Bits - 1) : (uint64_t)1 << kLeb128Bits;
    bool inRange = !scan.beyond64Bits &&
                   (scan.negative ? (isSigned ? scan.magnitude <= limit : scan.magnitude == 0)
                                  : scan.magnitude < limit);
    reading->fits = !scan.hasDigits || inRange;
    uint64_t number = 0;
    if (scan.hasDigits && inRange) {
        number = scan.negative ? 0u - scan.magnitude : scan.magnitude;
    }
    reading->value = EncodeLeb128(number, isSigned);
}

void ReadUleb128(const ViewSpec *, const char *text, ViewReading *reading) {
    ReadLeb128(text, false, reading);
}

void ReadSleb128(const ViewSpec *, const char *text, ViewReading *reading) {
    ReadLeb128(text, true, reading);
}

static bool IsPrintableAscii(unsigned char byte) {
    return byte >= 0x20 && byte <= 0x7E;
}

void FormatAscii(const ViewSpec *, const RawValue *value, char *text, size_t capacity) {
    char characters[8];
    for (int i = 0; i < 8; ++i) {
        characters[i] = IsPrintableAscii(value->bytes[i]) ? (char)value->bytes[i] : '.';
    }
    CopyBounded(text, capacity, characters, sizeof(characters));
}

void ReadAscii(const ViewSpec *, const char *text, ViewReading *reading) {
    RawValue value = ZeroRawValue();
    int count = 0;
    for (; count < 8 && text[count] != '\0'; ++count) {
        value.bytes[count] = (unsigned char)text[count];
    }
    reading->value = value;
    reading->entire = text[count] == '\0';
    reading->fits = true;
}
