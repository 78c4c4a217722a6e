// The digits of a scanned floating-point number: its mantissa's significant digits and its
// exponent, read the same way by every reader of such numbers.
#pragma once

#include <stdint.h>

#include "core/float_scan.h"

// A halfway point between two neighbouring doubles has at most 769 significant digits. A longer
// digit string is cut to kKeptDigits and, when a nonzero digit was cut, a "1" is appended: that
// lies strictly between the same two halfway points as the whole string, so it rounds alike.
enum { kKeptDigits = 800 };

// Counters and exponents stop here, far beyond every format, so no sum of them overflows.
enum { kExponentSaturation = 100000000 };

// The exponent's value from its optional sign and digits, saturated; 0 for a null exponent.
int32_t ReadExponentDigits(const char *exponent);

// The significant digits of a scanned mantissa, leading zeros gone, in its own base.
struct MantissaDigits {
    unsigned char value[kKeptDigits]; // the first 'count' digits; value[0] is not zero
    int count;
    bool cutNonzero; // a nonzero digit stood beyond the first 'limit'
    int32_t scale;   // the number is the kept digits as one integer times base^scale
};

// Keeps at most 'limit' (up to kKeptDigits) digits of the scanned mantissa.
void CollectMantissaDigits(const FloatScan *scan, int limit, MantissaDigits *digits);

// What a scanned decimal number's size makes of it in a format whose values lie below
// 10^overflowPosition and round to zero below 10^(underflowPosition + 1).
enum DecimalSize { kDecimalZero, kDecimalFinite, kDecimalInfinite };

// Keeps at most 'limit' digits of a scanned decimal number, gives the power of ten of the last
// kept one in 'scale' (the exponent included), and its size: zero without a nonzero digit or with
// the leading digit at 10^underflowPosition or below, infinite with it at 10^overflowPosition or
// above. Inline: the window's float reading keeps its size.
inline DecimalSize CollectDecimal(const FloatScan *scan, int limit, int overflowPosition,
                                  int underflowPosition, MantissaDigits *digits, int32_t *scale) {
    CollectMantissaDigits(scan, limit, digits);
    *scale = digits->scale + ReadExponentDigits(scan->exponent);
    if (digits->count == 0) {
        return kDecimalZero;
    }
    int32_t leadingPosition = *scale + (digits->count - 1);
    if (leadingPosition >= overflowPosition) {
        return kDecimalInfinite;
    }
    return leadingPosition <= underflowPosition ? kDecimalZero : kDecimalFinite;
}
