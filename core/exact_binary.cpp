// Exact rounding through wide integers: scale the number up by a power of two until its quotient
// keeps more bits than any format, divide, and let the rounding see what the division dropped.
#include "core/exact_binary.h"

#include "core/float_digits.h"
#include "core/integer_math.h"

// binary16: 65504 is the largest value and half the smallest subnormal (2^-25) about 3.0e-8.
// bfloat16: about 3.4e38 and half of 2^-133, about 4.6e-41.
const BinaryFormat kBinary16 = {10, 15, 0x1Fu, 15};
const BinaryFormat kBfloat16 = {7, 127, 0xFFu, 15};
const ExactTarget kExactBinary16 = {&kBinary16, 5, -9};
const ExactTarget kExactBfloat16 = {&kBfloat16, 39, -42};

// The quotient keeps 66 bits or more, so the rounding sees the highest bit it drops.
static const int kQuotientBits = 66;

static int WideBitLength(const WideUint *w) {
    return w->used == 0 ? 0 : (w->used - 1) * 32 + BitLength(w->limb[w->used - 1]);
}

uint64_t RoundQuotientToBinary(const BinaryFormat *format, bool negative, WideUint *numerator,
                               uint32_t divisor, int32_t fives, int32_t twos) {
    if (WideIsZero(numerator)) {
        return BinarySignBit(format, negative);
    }
    int32_t exponent = -twos;
    if (fives < 0) {
        WideMultiplyPowerOfFive(numerator, -fives);
        fives = 0;
    }
    // 5^fives has fewer than 7/3 × fives bits, the divisor at most 32.
    int32_t wanted = kQuotientBits + 32 + (fives * 7 + 2) / 3;
    int32_t shift = wanted - WideBitLength(numerator);
    if (shift > 0) {
        WideShiftLeft(numerator, shift);
        exponent -= shift;
    }
    bool dropped = false;
    if (divisor > 1) {
        dropped |= WideDivideSmall(numerator, divisor);
    }
    dropped |= WideDividePowerOfFive(numerator, fives);
    int bits = WideBitLength(numerator);
    if (bits > 64) {
        dropped |= WideShiftRight(numerator, bits - 64);
        exponent += bits - 64;
    }
    uint64_t mantissa = 0;
    WideToUint64(numerator, &mantissa);
    return RoundToBinary(format, negative, mantissa, dropped, exponent);
}

uint64_t ReadDecimalExactly(const FloatScan *scan, const ExactTarget *target) {
    MantissaDigits digits;
    int32_t scale = 0;
    DecimalSize size = CollectDecimal(scan, kExactDigits, target->overflowPosition,
                                      target->underflowPosition, &digits, &scale);
    if (size != kDecimalFinite) {
        return size == kDecimalZero ? BinarySignBit(target->binary, scan->negative)
                                    : BinaryInfinity(target->binary, scan->negative);
    }
    WideUint number;
    WideSet(&number, 0);
    for (int i = 0; i < digits.count; ++i) {
        WideMultiplySmall(&number, 10);
        WideAddSmall(&number, digits.value[i]);
    }
    // A "1" after the kept digits stands for the cut ones: it lies strictly between the same two
    // halfway points.
    if (digits.cutNonzero) {
        WideMultiplySmall(&number, 10);
        WideAddSmall(&number, 1);
        --scale;
    }
    // number × 10^scale = number × 5^scale × 2^scale.
    return RoundQuotientToBinary(target->binary, scan->negative, &number, 1, -scale, -scale);
}
