// The shortest floating-point views. They read the texts the window's float field reads, exactly,
// and write the fewest digits that read back to the same bits. Every NaN keeps its bits: "nan" is
// the default quiet NaN, any other NaN shows its fraction field, "nan(0x1)", and a minus sign for
// its sign bit, and reads back from that text.
#include "core/float_views.h"

#include <string.h>

#include "core/bounded_format.h"
#include "core/exact_binary.h"
#include "core/float_read.h"
#include "core/integer_text.h"
#include "core/scan_chars.h"
#include "core/shortest_decimal.h"

// The low fractionBits bits of a value.
static uint64_t FractionMask(const BinaryFormat *format) {
    return ((uint64_t)1 << format->fractionBits) - 1;
}

// The top fraction bit, used alone as the fraction of the default NaN.
static uint64_t QuietBit(const BinaryFormat *format) {
    return (uint64_t)1 << (format->fractionBits - 1);
}

// Every bit below the sign bit, so masking with it gives the magnitude.
static uint64_t AllButSign(const BinaryFormat *format) {
    return ((uint64_t)1 << format->signBit) - 1;
}

// A decimal or hexadecimal text fits unless it rounded to an infinity of either sign; infinity and
// NaN texts, and no number at all, pass.
bool FiniteTextFits(const FloatScan *scan, const BinaryFormat *format, uint64_t bits) {
    bool finiteText = scan->kind == kFloatTextDecimal || scan->kind == kFloatTextHex;
    return !finiteText || (bits & AllButSign(format)) != BinaryInfinity(format, false);
}

// The fraction field that "nan(...)" asks for: 0 for "nan" and "nan()" (the default), the number
// of "nan(0x...)" when it is a NaN's fraction; false for anything else in the parentheses.
static bool NanFraction(const FloatScan *scan, const BinaryFormat *format, uint64_t *fraction) {
    *fraction = 0;
    // For a NaN scan, end lies just past "nan" or past its closing ")"; without the parenthesis
    // the text asks for the default.
    const char *close = scan->end - 1;
    if (*close != ')') {
        return true;
    }
    const char *p = close;
    // Walks back to just after the "("; the scanner allows no "(" inside the sequence, so the
    // first one found is the opening one, and p == close means "nan()".
    while (*(p - 1) != '(') {
        --p;
    }
    if (p == close) {
        return true;
    }
    // Needs "0x" and at least one digit.
    if (close - p < 3 || p[0] != '0' || LowerAscii(p[1]) != 'x') {
        return false;
    }
    uint64_t number = 0;
    for (p += 2; p < close; ++p) {
        int digit = HexDigitValue(*p);
        // A number above FractionMask >> 4 would pass the mask after one more digit, so it is
        // refused before it can grow, which also keeps the sum inside 64 bits; a non-hexadecimal
        // letter or "_" fails too.
        if (digit < 0 || number > (FractionMask(format) >> 4)) {
            return false;
        }
        number = number * 16 + (uint64_t)digit;
    }
    *fraction = number;
    // Zero is refused, since a zero fraction under the all-ones exponent is an infinity; leading
    // zeros, as in "nan(0x0001)", still give 1.
    return number != 0 && number <= FractionMask(format);
}

// One floating-point view's reading: 'readFinite' rounds a scanned number exactly.
static void ReadFloatView(const BinaryFormat *format, int width, const char *text,
                          uint64_t (*readFinite)(const FloatScan *scan), ViewReading *reading) {
    FloatScan scan = ScanFloatText(text);
    uint64_t sign = BinarySignBit(format, scan.negative);
    uint64_t bits = 0;
    reading->fits = true;
    switch (scan.kind) {
    // No number leaves bits 0 and fits true; entire then reports false.
    case kFloatTextNone:
        break;
    case kFloatTextInfinity:
        bits = BinaryInfinity(format, scan.negative);
        break;
    case kFloatTextNan: {
        uint64_t fraction = 0;
        reading->fits = NanFraction(&scan, format, &fraction);
        // A refused or default sequence falls back to the quiet bit alone, so the bits stay a NaN
        // even when fits is false; the sign of "-nan" is kept.
        if (!reading->fits || fraction == 0) {
            fraction = QuietBit(format);
        }
        bits = sign | BinaryInfinity(format, false) | fraction;
        break;
    }
    case kFloatTextDecimal:
    case kFloatTextHex:
        bits = readFinite(&scan);
        reading->fits = FiniteTextFits(&scan, format, bits);
        break;
    }
    reading->value = ViewValue(bits, width);
    reading->entire = scan.kind != kFloatTextNone && *scan.end == '\0';
}

static uint64_t ReadHalfNumber(const FloatScan *scan) {
    return scan->kind == kFloatTextHex ? ReadHexNumber(scan, &kBinary16)
                                       : ReadDecimalExactly(scan, &kExactBinary16);
}

static uint64_t ReadBfloat16Number(const FloatScan *scan) {
    return scan->kind == kFloatTextHex ? ReadHexNumber(scan, &kBfloat16)
                                       : ReadDecimalExactly(scan, &kExactBfloat16);
}

// Widens ReadBinary32's result to the uint64_t that readFinite returns; ReadBinary64 already
// matches.
static uint64_t ReadBinary32Number(const FloatScan *scan) {
    return ReadBinary32(scan);
}

void ReadHalf(const ViewSpec *, const char *text, ViewReading *reading) {
    ReadFloatView(&kBinary16, 2, text, ReadHalfNumber, reading);
}

void ReadBfloat16(const ViewSpec *, const char *text, ViewReading *reading) {
    ReadFloatView(&kBfloat16, 2, text, ReadBfloat16Number, reading);
}

void ReadFloatShortest(const ViewSpec *, const char *text, ViewReading *reading) {
    ReadFloatView(&kBinary32, 4, text, ReadBinary32Number, reading);
}

void ReadDoubleShortest(const ViewSpec *, const char *text, ViewReading *reading) {
    ReadFloatView(&kBinary64, 8, text, ReadBinary64, reading);
}

// "inf", "-inf", "nan", "-nan" or "nan(0x7E01)".
static void PutSpecial(const BinaryFormat *format, uint64_t bits, char *text, size_t capacity) {
    bool negative = (bits >> format->signBit) != 0;
    uint64_t fraction = bits & FractionMask(format);
    const char *sign = negative ? "-" : "";
    // Only reached with the all-ones exponent field, so a zero fraction is an infinity and the
    // quiet bit alone is the default NaN.
    if (fraction == 0) {
        FormatBounded(text, capacity, "%sinf", sign);
    } else if (fraction == QuietBit(format)) {
        FormatBounded(text, capacity, "%snan", sign);
    } else {
        char digits[20];
        int count = 0;
        // Hex digits are taken low nibble first and then reversed, upper case without leading
        // zeros: fraction 0x7E01 collects "10E7" and prints "nan(0x7E01)"; sixteen digits at most
        // fit the 20-byte buffers.
        for (uint64_t rest = fraction; rest != 0; rest >>= 4) {
            digits[count++] = kUpperHexDigits[rest & 15];
        }
        char hex[20];
        for (int i = 0; i < count; ++i) {
            hex[i] = digits[count - 1 - i];
        }
        hex[count] = '\0';
        FormatBounded(text, capacity, "%snan(0x%s)", sign, hex);
    }
}

static void FormatFloatView(const BinaryFormat *format, uint64_t bits,
                            void (*shortestOf)(const BinaryFormat *format, uint64_t bits,
                                               ShortestDecimal *shortest),
                            char *text, size_t capacity) {
    bool negative = (bits >> format->signBit) != 0;
    uint64_t magnitude = bits & AllButSign(format);
    if ((magnitude >> format->fractionBits) == format->infiniteField) {
        PutSpecial(format, bits, text, capacity);
        return;
    }
    // Zeros are settled here, so shortestOf only ever sees a nonzero finite magnitude.
    if (magnitude == 0) {
        CopyBounded(text, capacity, negative ? "-0" : "0", negative ? 2 : 1);
        return;
    }
    ShortestDecimal shortest;
    // The digit search gets the magnitude alone; PutShortestDecimal gets the full bits, sign
    // included.
    shortestOf(format, magnitude, &shortest);
    PutShortestDecimal(format, bits, &shortest, text, capacity);
}

// Adapters to the shared signature; the 32- and 64-bit searches ignore the format.
static void ShortestOf32(const BinaryFormat *, uint64_t bits, ShortestDecimal *shortest) {
    ShortestOfBinary32((uint32_t)bits, shortest);
}

static void ShortestOf64(const BinaryFormat *, uint64_t bits, ShortestDecimal *shortest) {
    ShortestOfBinary64(bits, shortest);
}

// Both 16-bit views share ShortestOfSmallFloat, told apart only by the format passed.
void FormatHalf(const ViewSpec *, const RawValue *value, char *text, size_t capacity) {
    FormatFloatView(&kBinary16, LoadView(value, 2), ShortestOfSmallFloat, text, capacity);
}

void FormatBfloat16(const ViewSpec *, const RawValue *value, char *text, size_t capacity) {
    FormatFloatView(&kBfloat16, LoadView(value, 2), ShortestOfSmallFloat, text, capacity);
}

void FormatFloatShortest(const ViewSpec *, const RawValue *value, char *text, size_t capacity) {
    FormatFloatView(&kBinary32, LoadView(value, 4), ShortestOf32, text, capacity);
}

void FormatDoubleShortest(const ViewSpec *, const RawValue *value, char *text, size_t capacity) {
    FormatFloatView(&kBinary64, LoadView(value, 8), ShortestOf64, text, capacity);
}
