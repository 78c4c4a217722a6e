// The integer views beyond the window's: decimal of 24 and 48 bits, hexadecimal and binary numbers.
#include "core/integer_views.h"

#include "core/bounded_format.h"
#include "core/integer_text.h"
#include "core/scan_chars.h"

// Fit is judged on the scanned magnitude and sign, not on the bits kept. Text with no digits
// counts as fitting, and anything beyond 64 bits never fits.
bool DecimalFits(const DecimalScan *scan, int bits, ViewRange range) {
    if (!scan->hasDigits) {
        return true;
    }
    if (scan->beyond64Bits) {
        return false;
    }
    uint64_t magnitude = scan->magnitude;
    if (range == kRangeSigned) {
        // For 24 bits the limit is 8388608, so -8388608 fits and 8388608 does not.
        uint64_t limit = (uint64_t)1 << (bits - 1);
        return scan->negative ? magnitude <= limit : magnitude < limit;
    }
    // With 64 bits, the shift by 64 would be undefined, so the largest value is set directly. An
    // unsigned view accepts a minus sign only on a zero magnitude.
    uint64_t largest = bits == 64 ? UINT64_MAX : ((uint64_t)1 << bits) - 1;
    return scan->negative ? magnitude == 0 : magnitude <= largest;
}

void ReadDecimalView(const ViewSpec *view, const char *text, ViewReading *reading) {
    DecimalScan scan = ScanDecimal(text);
    uint64_t number = 0;
    if (scan.hasDigits) {
        // The 64-bit number is the one the "%llu" rule gives: it saturates past 64 bits and
        // negates modulo 2^64. ViewValue then gets that number whatever the view's width.
        number = scan.beyond64Bits ? UINT64_MAX
                 : scan.negative   ? 0u - scan.magnitude
                                   : scan.magnitude;
    }
    reading->value = ViewValue(number, view->width);
    reading->entire = scan.hasDigits && *scan.end == '\0';
    reading->fits = DecimalFits(&scan, view->width * 8, view->range);
}

void FormatDecimalView(const ViewSpec *view, const RawValue *value, char *text, size_t capacity) {
    int bits = view->width * 8;
    uint64_t number = LoadView(value, view->width);
    uint64_t signBit = (uint64_t)1 << (bits - 1);
    // Sign-extended: the magnitude of a negative number is 2^bits minus the number.
    bool negative = view->range == kRangeSigned && (number & signBit) != 0;
    char digits[kDecimalTextMax];
    CopyBounded(text, capacity, digits,
                PutDecimal(negative ? (signBit << 1) - number : number, negative, 1, digits));
}

// Digits of base 2^digitBits after white space and an optional "0" and 'prefix' in either case:
// the low 64 bits of the number, and whether it needs more than 'width' bytes.
static void ReadDigits(const ViewSpec *view, const char *text, char prefix, int digitBits,
                       ViewReading *reading) {
    const char *p = SkipScanSpace(text);
    // The prefix is skipped only as a pair. Text that is just "0x" then has no digits after it, so
    // it reads as zero and is not entire.
    if (p[0] == '0' && LowerAscii(p[1]) == prefix) {
        p += 2;
    }
    int base = 1 << digitBits;
    uint64_t number = 0;
    int significantBits = 0;
    const char *first = p;
    // Reading stops at the first character that is no digit of this base, such as '2' in binary or
    // 'G' in hexadecimal. Shifts past 64 bits keep only the low 64.
    for (int digit = HexDigitValue(*p); digit >= 0 && digit < base; digit = HexDigitValue(*++p)) {
        number = (number << digitBits) | (uint64_t)digit;
        // Bits are counted in whole digits from the first nonzero digit, so leading zeros never
        // make a value too wide. For example, "0x00FF" counts 8 bits.
        if (significantBits > 0 || digit != 0) {
            significantBits += digitBits;
        }
    }
    reading->value = ViewValue(number, view->width);
    reading->entire = p > first && *p == '\0';
    reading->fits = significantBits <= view->width * 8;
}

void ReadHexView(const ViewSpec *view, const char *text, ViewReading *reading) {
    ReadDigits(view, text, 'x', 4, reading);
}

void ReadBinaryView(const ViewSpec *view, const char *text, ViewReading *reading) {
    ReadDigits(view, text, 'b', 1, reading);
}

void FormatHexView(const ViewSpec *view, const RawValue *value, char *text, size_t capacity) {
    char digits[2 + 16];
    int count = view->width * 2;
    uint64_t number = LoadView(value, view->width);
    digits[0] = '0';
    digits[1] = 'x';
    // Digits are written from the last one backwards for exactly width * 2 places, so leading
    // zeros are kept. A 4-byte view of 0xAB shows "0x000000AB".
    for (int i = count - 1; i >= 0; --i, number >>= 4) {
        digits[2 + i] = kUpperHexDigits[number & 15];
    }
    CopyBounded(text, capacity, digits, (size_t)count + 2);
}

void FormatBinaryView(const ViewSpec *view, const RawValue *value, char *text, size_t capacity) {
    char digits[64];
    int count = view->width * 8;
    uint64_t number = LoadView(value, view->width);
    // There is one character per bit, most significant first, so a view always shows width * 8
    // digits.
    for (int i = count - 1; i >= 0; --i, number >>= 1) {
        digits[i] = (char)('0' + (number & 1));
    }
    CopyBounded(text, capacity, digits, (size_t)count);
}
