// The shortest digits of a binary16 or bfloat16 number, found with exact arithmetic: the value's
// whole decimal expansion, then for each count of digits the two candidates around it (cut off,
// and one unit more), the nearer first, until one reads back to the same bits. Whenever some
// decimal of that many digits reads back, one of the two does, as the values that read back form
// an interval around the value.
#include "core/shortest_decimal.h"

#include <string.h>

#include "core/exact_binary.h"
#include "core/wide_integer.h"

// A bfloat16 subnormal has 96 significant digits at most, a binary16 number 22.
enum { kExpansionCapacity = 128 };

// True when digits × 10^exponent, with the sign of 'bits', rounds to 'bits' in 'format'.
static bool ReadsBack(const BinaryFormat *format, uint64_t bits, const char *digits, int count,
                      int exponent) {
    WideUint number;
    WideSet(&number, 0);
    for (int i = 0; i < count; ++i) {
        WideMultiplySmall(&number, 10);
        WideAddSmall(&number, (uint32_t)(digits[i] - '0'));
    }
    bool negative = (bits >> format->signBit) != 0;
    return RoundQuotientToBinary(format, negative, &number, 1, -exponent, -exponent) == bits;
}

// Adds one unit in the last place of digits[0..count); true when a carry makes it one digit longer
// ("99" becomes "100", written as "10" with the caller's exponent one higher).
static bool Increment(char *digits, int count) {
    for (int i = count - 1; i >= 0; --i) {
        if (digits[i] != '9') {
            ++digits[i];
            return false;
        }
        digits[i] = '0';
    }
    digits[0] = '1'; // all were nines: 1 followed by zeros, one digit more
    return true;
}

static void Keep(const char *digits, int count, int exponent, ShortestDecimal *shortest) {
    while (count > 1 && digits[count - 1] == '0') {
        --count;
        ++exponent;
    }
    if (count > kShortestDigitsCapacity) {
        count = kShortestDigitsCapacity; // never: five digits tell every 16-bit value apart
    }
    memcpy(shortest->digits, digits, (size_t)count);
    shortest->count = count;
    shortest->exponent = exponent;
}

void ShortestOfSmallFloat(const BinaryFormat *format, uint64_t bits, ShortestDecimal *shortest) {
    uint64_t fractionMask = ((uint64_t)1 << format->fractionBits) - 1;
    uint64_t field = (bits >> format->fractionBits) & format->infiniteField;
    uint64_t mantissa =
        field != 0 ? (bits & fractionMask) | (fractionMask + 1) : bits & fractionMask;
    int binaryExponent =
        (field != 0 ? (int)field : 1) - format->exponentBias - format->fractionBits;
    // The value is mantissa × 2^binaryExponent: an integer, or mantissa × 5^-e × 10^e.
    WideUint exact;
    WideSet(&exact, mantissa);
    int lastExponent = 0;
    if (binaryExponent >= 0) {
        WideShiftLeft(&exact, binaryExponent);
    } else {
        WideMultiplyPowerOfFive(&exact, -binaryExponent);
        lastExponent = binaryExponent;
    }
    char expansion[kExpansionCapacity];
    int length = (int)WideToDecimal(&exact, 1, expansion, sizeof(expansion));
    for (int count = 1; count < length; ++count) {
        int exponent = lastExponent + (length - count);
        // Compare the cut-off rest with a half unit: '5' followed by zeros.
        int above = expansion[count] - '5';
        for (int i = count + 1; above == 0 && i < length; ++i) {
            above = expansion[i] != '0';
        }
        bool restIsZero = true;
        for (int i = count; i < length; ++i) {
            restIsZero = restIsZero && expansion[i] == '0';
        }
        char down[kExpansionCapacity];
        char up[kExpansionCapacity];
        memcpy(down, expansion, (size_t)count);
        memcpy(up, expansion, (size_t)count);
        int upExponent = exponent + (Increment(up, count) ? 1 : 0);
        bool downEven = (down[count - 1] - '0') % 2 == 0;
        bool upFirst = !restIsZero && (above > 0 || (above == 0 && !downEven));
        for (int attempt = 0; attempt < 2; ++attempt) {
            bool tryUp = (attempt == 0) == upFirst;
            if (tryUp && restIsZero) {
                continue;
            }
            const char *digits = tryUp ? up : down;
            int digitsExponent = tryUp ? upExponent : exponent;
            if (ReadsBack(format, bits, digits, count, digitsExponent)) {
                Keep(digits, count, digitsExponent, shortest);
                return;
            }
        }
    }
    Keep(expansion, length, lastExponent, shortest);
}
