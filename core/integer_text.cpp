// One decimal routine for every width and the hexadecimal digits of a byte. The digits are
// counted first, then made least significant first, two at a time, in place from the end.
#include "core/integer_text.h"

#include "core/integer_math.h"

const char kUpperHexDigits[17] = "0123456789ABCDEF";

const char kDigitPairs[201] = "0001020304050607080910111213141516171819"
                              "2021222324252627282930313233343536373839"
                              "4041424344454647484950515253545556575859"
                              "6061626364656667686970717273747576777879"
                              "8081828384858687888990919293949596979899";

// Written backwards from the end two at a time; once the rest fits in 32 bits, with 32-bit
// divisions. The count, not the number, ends the loop, so leading zeros cost nothing more.
void PutFixedDigits(uint64_t magnitude, int count, char *out) {
    char *end = out + count;
    while (magnitude > UINT32_MAX) {
        const char *pair = kDigitPairs + 2 * (magnitude % 100);
        magnitude /= 100;
        end -= 2;
        end[0] = pair[0];
        end[1] = pair[1];
        count -= 2;
    }
    uint32_t rest = (uint32_t)magnitude;
    for (; count >= 2; count -= 2) {
        const char *pair = kDigitPairs + 2 * (rest % 100);
        rest /= 100;
        end -= 2;
        end[0] = pair[0];
        end[1] = pair[1];
    }
    if (count > 0) {
        end[-1] = (char)('0' + rest);
    }
}

// 10^0 to 10^19.
static const uint64_t kPowersOfTen[kMaxDecimalDigits] = {
    1u,
    10u,
    100u,
    1000u,
    10000u,
    100000u,
    1000000u,
    10000000u,
    100000000u,
    1000000000u,
    10000000000u,
    100000000000u,
    1000000000000u,
    10000000000000u,
    100000000000000u,
    1000000000000000u,
    10000000000000000u,
    100000000000000000u,
    1000000000000000000u,
    10000000000000000000u,
};

// A number of b bits has floor(b * log10(2)) decimal digits or one more, and (b * 1233) >> 12 is
// that floor for every b up to 64: one comparison tells which, without a loop. An even number
// is counted as the odd one after it, which has as many digits (no power of ten above 1 is odd),
// so zero counts as one.
static int DecimalDigitCount(uint64_t magnitude) {
    uint64_t counted = magnitude | 1;
    int below = (BitLength(counted) * 1233) >> 12;
    return below + (counted >= kPowersOfTen[below] ? 1 : 0);
}

size_t PutDecimal(uint64_t magnitude, bool negative, int minDigits, char *out) {
    int count = DecimalDigitCount(magnitude);
    if (count < minDigits) {
        count = minDigits < kMaxDecimalDigits ? minDigits : kMaxDecimalDigits;
    }
    size_t length = 0;
    if (negative) {
        out[length++] = '-';
    }
    PutFixedDigits(magnitude, count, out + length);
    return length + (size_t)count;
}
