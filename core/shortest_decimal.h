// The shortest decimal text that reads back to the same bits, for binary16, bfloat16, binary32 and
// binary64 numbers: the fewest significant digits, and of those the nearest to the value.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "core/binary_rounding.h"

// binary64 needs 17 significant digits at most.
enum { kShortestDigitsCapacity = 24 };

// The decimal digits × 10^exponent, without leading or trailing zeros.
struct ShortestDecimal {
    char digits[kShortestDigitsCapacity]; // '1' to '9' first; not zero-terminated
    int count;
    int exponent; // of the last digit
};

// A finite nonzero value's shortest digits (bits as stored, sign ignored).
void ShortestOfBinary32(uint32_t bits, ShortestDecimal *shortest);
void ShortestOfBinary64(uint64_t bits, ShortestDecimal *shortest);
// binary16 and bfloat16, searched with exact arithmetic (core/small_float_shortest.cpp).
void ShortestOfSmallFloat(const BinaryFormat *format, uint64_t bits, ShortestDecimal *shortest);

// The text of a finite nonzero value (bits as stored, sign included) with its shortest digits, as
// C++'s std::to_chars writes a value without a given precision: of the plain form ("1.5", "100",
// "0.001") and the exponent form ("1e+16", "1.5e-05"), the one with fewer characters, the plain
// one on a tie; a plain integer is written with all its exact digits, which are as many and
// nearer ("65504", not "65500"). Returns the length written into 'text' and terminates it; 0
// with an empty text when it needs 'capacity' bytes or more.
size_t PutShortestDecimal(const BinaryFormat *format, uint64_t bits,
                          const ShortestDecimal *shortest, char *text, size_t capacity);
