// Shortest digits of binary32 and binary64 numbers from the C++ library's std::to_chars (Ryu in
// GCC's library, exact), and the text of shortest digits in its form. Only converter-cli links
// this file: the window program stays free of the C++ library.
#include "core/shortest_decimal.h"

#include <charconv>
#include <string.h>

#include "core/bounded_format.h"
#include "core/wide_integer.h"

// "d.ddde-XX" as std::to_chars writes it in scientific form: the digits and the exponent.
static void DigitsOfScientific(const char *text, const char *end, ShortestDecimal *shortest) {
    shortest->count = 0;
    const char *p = text;
    for (; p < end && *p != 'e'; ++p) {
        if (*p != '.' && shortest->count < kShortestDigitsCapacity) {
            shortest->digits[shortest->count++] = *p;
        }
    }
    int exponent = 0;
    bool negative = p + 1 < end && p[1] == '-';
    for (p += 2; p < end; ++p) {
        exponent = exponent * 10 + (*p - '0');
    }
    shortest->exponent = (negative ? -exponent : exponent) - (shortest->count - 1);
}

// std::to_chars' shortest digits of a float or a double.
template <typename Number, typename Bits>
static void ShortestOf(Bits bits, ShortestDecimal *shortest) {
    Number number;
    memcpy(&number, &bits, sizeof(number));
    char text[48];
    std::to_chars_result result =
        std::to_chars(text, text + sizeof(text), number, std::chars_format::scientific);
    DigitsOfScientific(text, result.ptr, shortest);
}

void ShortestOfBinary32(uint32_t bits, ShortestDecimal *shortest) {
    ShortestOf<float>(bits & 0x7FFFFFFFu, shortest);
}

void ShortestOfBinary64(uint64_t bits, ShortestDecimal *shortest) {
    ShortestOf<double>(bits & 0x7FFFFFFFFFFFFFFFull, shortest);
}

// Longest text: a sign, "0." and 16 zeros before 17 digits, or 17 digits and 22 zeros.
enum { kScratch = 96 };

static size_t PutScientific(const ShortestDecimal *s, char *out) {
    size_t length = 0;
    out[length++] = s->digits[0];
    if (s->count > 1) {
        out[length++] = '.';
        memcpy(out + length, s->digits + 1, (size_t)s->count - 1);
        length += (size_t)s->count - 1;
    }
    int exponent = s->exponent + s->count - 1;
    out[length++] = 'e';
    out[length++] = exponent < 0 ? '-' : '+';
    int magnitude = exponent < 0 ? -exponent : exponent;
    char reversed[8];
    int digits = 0;
    do {
        reversed[digits++] = (char)('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude > 0);
    if (digits < 2) {
        reversed[digits++] = '0';
    }
    while (digits > 0) {
        out[length++] = reversed[--digits];
    }
    return length;
}

// The plain form, or 0 when it would not fit 'capacity' (it is then far longer than the
// exponent form). An integer (exponent 0 or more) is written with its exact digits.
static size_t PutPlain(const BinaryFormat *format, uint64_t magnitude, const ShortestDecimal *s,
                       char *out, size_t capacity) {
    size_t count = (size_t)s->count;
    if (s->exponent >= 0) {
        if (count + (size_t)s->exponent > capacity) {
            return 0;
        }
        // Digits written as zeros after the shortest ones mean an integer as large as the value's
        // unit in the last place or larger: the value itself is that integer.
        uint64_t fractionMask = ((uint64_t)1 << format->fractionBits) - 1;
        uint64_t field = magnitude >> format->fractionBits;
        uint64_t mantissa = (magnitude & fractionMask) | (field != 0 ? fractionMask + 1 : 0);
        int exponent = (field != 0 ? (int)field : 1) - format->exponentBias - format->fractionBits;
        WideUint integer;
        WideSet(&integer, exponent >= 0 ? mantissa : mantissa >> -exponent);
        WideShiftLeft(&integer, exponent);
        return WideToDecimal(&integer, 1, out, capacity + 1);
    }
    size_t afterPoint = (size_t)-s->exponent;
    if (afterPoint < count) {
        size_t beforePoint = count - afterPoint;
        memcpy(out, s->digits, beforePoint);
        out[beforePoint] = '.';
        memcpy(out + beforePoint + 1, s->digits + beforePoint, afterPoint);
        return count + 1;
    }
    size_t zeros = afterPoint - count;
    if (2 + zeros + count > capacity) {
        return 0;
    }
    out[0] = '0';
    out[1] = '.';
    memset(out + 2, '0', zeros);
    memcpy(out + 2 + zeros, s->digits, count);
    return 2 + zeros + count;
}

size_t PutShortestDecimal(const BinaryFormat *format, uint64_t bits,
                          const ShortestDecimal *shortest, char *text, size_t capacity) {
    char scratch[kScratch];
    size_t length = 0;
    bool negative = (bits >> format->signBit) != 0;
    if (negative) {
        scratch[length++] = '-';
    }
    uint64_t magnitude = bits & (((uint64_t)1 << format->signBit) - 1);
    char scientific[kScratch / 2];
    size_t scientificLength = PutScientific(shortest, scientific);
    size_t plainLength =
        PutPlain(format, magnitude, shortest, scratch + length, sizeof(scratch) - 2 - length);
    if (plainLength == 0 || plainLength > scientificLength) {
        memcpy(scratch + length, scientific, scientificLength);
        plainLength = scientificLength;
    }
    return CopyBounded(text, capacity, scratch, length + plainLength);
}
