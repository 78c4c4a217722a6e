// One decimal routine for every width and the hexadecimal digits of a byte. The digits are made
// least significant first, from the end of a small buffer backwards, and then copied at once.
#include "core/integer_text.h"

#include <string.h>

const char kUpperHexDigits[17] = "0123456789ABCDEF";

size_t PutDecimal(uint64_t magnitude, bool negative, int minDigits, char *out) {
    char digits[kMaxDecimalDigits];
    char *const end = digits + kMaxDecimalDigits;
    char *first = end;
    do {
        *--first = (char)('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    while (end - first < minDigits && first > digits) {
        *--first = '0';
    }
    size_t length = 0;
    if (negative) {
        out[length++] = '-';
    }
    size_t count = (size_t)(end - first);
    memcpy(out + length, first, count);
    return length + count;
}
