// The fixed-size unsigned integer: schoolbook operations on 32-bit limbs with 64-bit carries.
#include "core/wide_integer.h"

#include "core/integer_math.h"
#include "core/integer_text.h"

#include <string.h>

// Splits off nine decimal digits per division. 10^9 fits in one limb, and a remainder shifted up
// by 32 bits plus a limb still fits in 64 bits.
static const uint32_t kTenToTheNinth = 1000000000u;

// Restores the rule that limb[used - 1] is nonzero. Zero ends with used 0, which is all WideIsZero
// tests.
static void TrimUnused(WideUint *w) {
    while (w->used > 0 && w->limb[w->used - 1] == 0) {
        --w->used;
    }
}

void WideSet(WideUint *w, uint64_t number) {
    // Also clears overflow and the unused limbs. WideSet(5) leaves used 1, WideSet(0) used 0, and
    // WideSet(2^32) used 2.
    memset(w, 0, sizeof(*w));
    w->limb[0] = (uint32_t)number;
    w->limb[1] = (uint32_t)(number >> 32);
    w->used = 2;
    TrimUnused(w);
}

bool WideIsZero(const WideUint *w) {
    return w->used == 0;
}

bool WideToUint64(const WideUint *w, uint64_t *number) {
    if (w->used > 2) {
        return false;
    }
    *number = ((uint64_t)w->limb[1] << 32) | w->limb[0];
    return true;
}

// Puts a carry out of the top limb into a new limb, or records that there is no room.
static void AppendCarry(WideUint *w, uint32_t carry) {
    if (carry == 0) {
        return;
    }
    if (w->used < kWideLimbs) {
        w->limb[w->used++] = carry;
    } else {
        // With no room the carry is dropped, and only the flag records it.
        w->overflow = true;
    }
}

void WideMultiplySmall(WideUint *w, uint32_t factor) {
    uint64_t carry = 0;
    for (int i = 0; i < w->used; ++i) {
        // (2^32 - 1)^2 + (2^32 - 1) is below 2^64, so the product never wraps and its high half is
        // the next carry.
        uint64_t product = (uint64_t)w->limb[i] * factor + carry;
        w->limb[i] = (uint32_t)product;
        carry = product >> 32;
    }
    AppendCarry(w, (uint32_t)carry);
    // The trim is needed for factor 0, which zeroes every limb.
    TrimUnused(w);
}

void WideAddSmall(WideUint *w, uint32_t addend) {
    uint64_t carry = addend;
    // Stops once the carry is spent. On zero (used 0), the addend becomes limb 0 through
    // AppendCarry.
    for (int i = 0; i < w->used && carry != 0; ++i) {
        uint64_t sum = (uint64_t)w->limb[i] + carry;
        w->limb[i] = (uint32_t)sum;
        carry = sum >> 32;
    }
    AppendCarry(w, (uint32_t)carry);
}

void WideMultiplyPowerOfFive(WideUint *w, int exponent) {
    // Multiplies by the table's largest power once per full step, then once by the leftover power.
    // An exponent of twice kLargestSmallPowerOfFive plus 3 takes two full steps, then 5^3.
    for (; exponent >= kLargestSmallPowerOfFive; exponent -= kLargestSmallPowerOfFive) {
        WideMultiplySmall(w, kSmallPowersOfFive[kLargestSmallPowerOfFive]);
    }
    if (exponent > 0) {
        WideMultiplySmall(w, kSmallPowersOfFive[exponent]);
    }
}

void WideShiftLeft(WideUint *w, int bits) {
    if (bits <= 0 || w->used == 0) {
        return;
    }
    int limbShift = bits / 32;
    int bitShift = bits % 32;
    // One limb beyond the shifted ones takes the bits pushed out of the top; the trim drops it if
    // it stays zero.
    int newUsed = w->used + limbShift + 1;
    if (newUsed > kWideLimbs) {
        w->overflow = true;
        newUsed = kWideLimbs;
    }
    // Going from the top down reads each source limb (index at most i) before anything overwrites
    // it.
    for (int i = newUsed - 1; i >= 0; --i) {
        int source = i - limbShift;
        uint32_t high = (source >= 0 && source < w->used) ? w->limb[source] : 0;
        uint32_t low = (source - 1 >= 0 && source - 1 < w->used) ? w->limb[source - 1] : 0;
        // A zero bit shift is kept apart because shifting a 32-bit value by 32 is undefined.
        w->limb[i] = bitShift == 0 ? high : (high << bitShift) | (low >> (32 - bitShift));
    }
    w->used = newUsed;
    TrimUnused(w);
}

// Divides in place and returns the remainder.
static uint32_t DivideWithRemainder(WideUint *w, uint32_t divisor) {
    uint64_t remainder = 0;
    for (int i = w->used - 1; i >= 0; --i) {
        // The remainder is below the divisor, so part / divisor always fits in 32 bits.
        uint64_t part = (remainder << 32) | w->limb[i];
        w->limb[i] = (uint32_t)(part / divisor);
        remainder = part % divisor;
    }
    TrimUnused(w);
    return (uint32_t)remainder;
}

bool WideDivideSmall(WideUint *w, uint32_t divisor) {
    return DivideWithRemainder(w, divisor) != 0;
}

bool WideDividePowerOfFive(WideUint *w, int exponent) {
    bool dropped = false;
    for (; exponent >= kLargestSmallPowerOfFive; exponent -= kLargestSmallPowerOfFive) {
        dropped |= WideDivideSmall(w, kSmallPowersOfFive[kLargestSmallPowerOfFive]);
    }
    if (exponent > 0) {
        dropped |= WideDivideSmall(w, kSmallPowersOfFive[exponent]);
    }
    return dropped;
}

bool WideShiftRight(WideUint *w, int bits) {
    if (bits <= 0 || w->used == 0) {
        return false;
    }
    int limbShift = bits / 32;
    int bitShift = bits % 32;
    if (limbShift >= w->used) {
        w->used = 0;
        memset(w->limb, 0, sizeof(w->limb));
        return true; // the number was nonzero
    }
    bool dropped = false;
    // The dropped bits are the whole low limbs plus the low bitShift bits of the next limb. For
    // bits 40, that is limb 0 and the low 8 bits of limb 1.
    for (int i = 0; i < limbShift; ++i) {
        dropped |= w->limb[i] != 0;
    }
    if (bitShift != 0) {
        dropped |= (w->limb[limbShift] & ((1u << bitShift) - 1)) != 0;
    }
    // Going bottom up reads each source (index at least i) before it is overwritten. Sources past
    // used give zero, so the vacated top limbs end at zero.
    for (int i = 0; i < w->used; ++i) {
        int source = i + limbShift;
        uint32_t low = source < w->used ? w->limb[source] : 0;
        uint32_t high = source + 1 < w->used ? w->limb[source + 1] : 0;
        w->limb[i] = bitShift == 0 ? low : (low >> bitShift) | (high << (32 - bitShift));
    }
    TrimUnused(w);
    return dropped;
}

size_t WideToDecimal(const WideUint *w, size_t minDigits, char *text, size_t capacity) {
    // Nine digits per division by 10^9, least significant group first, each group written in
    // place from the end of the buffer backwards.
    char digits[kWideLimbs * 10];
    // Ten characters per limb exceed the 386 digits that 1280 bits can need (43 groups, 387
    // characters).
    char *const end = digits + sizeof(digits);
    char *first = end;
    WideUint rest = *w;
    while (!WideIsZero(&rest) && first - digits >= 9) {
        first -= 9;
        PutFixedDigits(DivideWithRemainder(&rest, kTenToTheNinth), 9, first);
    }
    // The fixed nine-digit groups leave leading zeros, which are removed here. Zero keeps no digit
    // at all, so with minDigits 0 it gives the empty text and count 0.
    while (first < end && *first == '0') {
        ++first;
    }
    while ((size_t)(end - first) < minDigits && first > digits) {
        *--first = '0';
    }
    size_t count = (size_t)(end - first);
    if (capacity == 0) {
        return 0;
    }
    // Clearing the whole capacity first leaves a too-long result empty and terminated, and
    // terminates a fitting one.
    memset(text, 0, capacity);
    // The + 1 is the terminator: with capacity 10, nine digits fit and ten give 0.
    if (count + 1 > capacity) {
        return 0;
    }
    memcpy(text, first, count);
    return count;
}
