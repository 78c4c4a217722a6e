// Small integer helpers the number and calendar rules share: division rounding towards minus
// infinity, leading zeros and bit length, and the powers of five that fit in 32 bits.
#pragma once

#include <stdint.h>

// Division and remainder rounding towards minus infinity, for counts before 1970 and negative
// exponents.
inline int64_t FloorDivide(int64_t number, int64_t divisor) {
    int64_t quotient = number / divisor;
    return (number % divisor < 0) ? quotient - 1 : quotient;
}

inline int64_t FloorModulo(int64_t number, int64_t divisor) {
    int64_t remainder = number % divisor;
    return remainder < 0 ? remainder + divisor : remainder;
}

// Zero bits above the highest set bit: 64 for zero.
inline int LeadingZeros(uint64_t number) {
#if defined(__GNUC__)
    if (number != 0) {
        return __builtin_clzll(number);
    }
#endif
    int count = 0;
    for (uint64_t bit = (uint64_t)1 << 63; bit != 0 && (number & bit) == 0; bit >>= 1) {
        ++count;
    }
    return count;
}

// Bits up to and including the highest set bit: 0 for zero.
inline int BitLength(uint64_t number) {
    return 64 - LeadingZeros(number);
}

// 5^0 to 5^13, the largest power of five in 32 bits.
enum { kLargestSmallPowerOfFive = 13 };
extern const uint32_t kSmallPowersOfFive[kLargestSmallPowerOfFive + 1];
