// The mantissa's digits and the exponent of a scanned number, saturated far beyond every format.
#include "core/float_digits.h"

#include "core/scan_chars.h"

static int32_t Saturate(int32_t value) {
    if (value > kExponentSaturation) {
        return kExponentSaturation;
    }
    return value < -kExponentSaturation ? -kExponentSaturation : value;
}

int32_t ReadExponentDigits(const char *p) {
    if (!p) {
        return 0;
    }
    bool negative = (*p == '-');
    if (*p == '+' || *p == '-') {
        ++p;
    }
    int32_t magnitude = 0;
    for (; IsDecimalDigit(*p); ++p) {
        // Growth stops once the magnitude passes kExponentSaturation, so at most 100000000 * 10 +
        // 9 is ever held, well inside int32; later digits are still skipped and Saturate clamps
        // the result, so "1000000000" gives 100000000.
        if (magnitude <= kExponentSaturation) {
            magnitude = magnitude * 10 + (*p - '0');
        }
    }
    magnitude = Saturate(magnitude);
    return negative ? -magnitude : magnitude;
}

void CollectMantissaDigits(const FloatScan *scan, int limit, MantissaDigits *digits) {
    digits->count = 0;
    digits->cutNonzero = false;
    digits->scale = 0;
    if (limit > kKeptDigits) {
        limit = kKeptDigits;
    }
    bool afterPoint = false;
    // With limit 2, "1234.5" keeps 1 and 2 at scale 0, the cut 3 and 4 raise scale to 2, and the
    // cut 5 after the point leaves it there: 12 * 10^2 with cutNonzero set. "0.0120" lowers scale
    // for the leading zero after the point and for each kept digit: 120 * 10^-4.
    for (const char *p = scan->mantissa; p < scan->mantissaEnd; ++p) {
        if (*p == '.') {
            afterPoint = true;
            continue;
        }
        int digit = HexDigitValue(*p); // decimal digits have the same values
        if (digits->count == 0 && digit == 0) {
            digits->scale = Saturate(digits->scale - (afterPoint ? 1 : 0));
        } else if (digits->count < limit) {
            digits->value[digits->count++] = (unsigned char)digit;
            digits->scale = Saturate(digits->scale - (afterPoint ? 1 : 0));
        } else {
            digits->cutNonzero |= (digit != 0);
            digits->scale = Saturate(digits->scale + (afterPoint ? 0 : 1));
        }
    }
}
