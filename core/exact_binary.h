// Exact rounding into any binary floating-point format with wide integers: decimal numbers for the
// formats that no C library reads (binary16, bfloat16), and quotients such as a time of day in
// days.
#pragma once

#include <stdint.h>

#include "core/binary_rounding.h"
#include "core/float_scan.h"
#include "core/wide_integer.h"

// The bits of the value nearest to numerator × 5^-fives × 2^-twos / divisor, halfway cases to the
// even value; 'fives' and 'twos' may be negative (a product), 'divisor' is at least 1. The
// numerator is used up. Its bits, the divisor's and those of 5^fives must stay well within the
// wide integer: about 900 bits in all.
uint64_t RoundQuotientToBinary(const BinaryFormat *format, bool negative, WideUint *numerator,
                               uint32_t divisor, int32_t fives, int32_t twos);

// IEEE 754 binary16 (half precision) and bfloat16 (binary32's upper half).
extern const BinaryFormat kBinary16;
extern const BinaryFormat kBfloat16;

struct ExactTarget {
    const BinaryFormat *binary;
    int overflowPosition;  // a leading digit at 10^overflowPosition or above: the infinity
    int underflowPosition; // a leading digit at 10^underflowPosition or below: a zero
};

extern const ExactTarget kExactBinary16;
extern const ExactTarget kExactBfloat16;

// A scanned decimal number rounded exactly to the target's format. Meant for formats whose
// halfway points have fewer than kExactDigits significant digits, as those of 16-bit formats do.
enum { kExactDigits = 160 };
uint64_t ReadDecimalExactly(const FloatScan *scan, const ExactTarget *target);
