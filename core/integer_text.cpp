// One decimal routine for every width and the hexadecimal digits of a byte. The digits come
// least significant first into a small buffer and are then copied in reading order.
#include "core/integer_text.h"

const char kUpperHexDigits[17] = "0123456789ABCDEF";

size_t PutDecimal(uint64_t magnitude, bool negative, int minDigits, char *out) {
    char reversed[kMaxDecimalDigits];
    int count = 0;
    do {
        reversed[count++] = (char)('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    while (count < minDigits && count < kMaxDecimalDigits) {
        reversed[count++] = '0';
    }
    size_t length = 0;
    if (negative) {
        out[length++] = '-';
    }
    while (count > 0) {
        out[length++] = reversed[--count];
    }
    return length;
}
