// Texts of integers made by the core itself: decimal digits with a sign and leading zeros, and
// two hexadecimal digits per byte, exactly as printf's "%u", "%d", "%llu", "%lld", "%02d",
// "%04d" and "%02X" print them in the "C" locale.
#pragma once

#include <stddef.h>
#include <stdint.h>

// The most characters PutDecimal writes: a minus sign and twenty digits.
enum { kMaxDecimalDigits = 20, kDecimalTextMax = kMaxDecimalDigits + 1 };

// Writes "-" when 'negative', then the digits of 'magnitude' with leading zeros up to
// 'minDigits' digits (at most kMaxDecimalDigits), and returns the count; no terminator.
size_t PutDecimal(uint64_t magnitude, bool negative, int minDigits, char *out);

// Exactly 'count' digits of 'magnitude', which is below 10^count: leading zeros where it has
// fewer. No sign and no terminator.
void PutFixedDigits(uint64_t magnitude, int count, char *out);

// "%d" and "%lld": the magnitude of the most negative number is computed without overflow.
inline size_t PutSignedDecimal(int64_t number, char *out) {
    bool negative = number < 0;
    uint64_t magnitude = negative ? 0u - (uint64_t)number : (uint64_t)number;
    return PutDecimal(magnitude, negative, 1, out);
}

// "00" to "99", each number's two digits.
extern const char kDigitPairs[201];

// "%02u" of a number below 100: its two digits.
inline void PutTwoDigits(unsigned number, char *out) {
    out[0] = kDigitPairs[2 * number];
    out[1] = kDigitPairs[2 * number + 1];
}

// "0123456789ABCDEF", the digits of "%X".
extern const char kUpperHexDigits[17];

// "%02X": two upper-case hexadecimal digits of one byte.
inline void PutHexByte(unsigned char byte, char *out) {
    out[0] = kUpperHexDigits[byte >> 4];
    out[1] = kUpperHexDigits[byte & 0xFu];
}
