// The views' loads and stores over the raw value's bytes.
#include "core/raw_value.h"

#include <string.h>

RawValue ViewValue(uint64_t number, int width) {
    // Zeroed in place: a copy of ZeroRawValue() would cost the window program a constant.
    RawValue value;
    memset(&value, 0, sizeof(value));
    for (int i = 0; i < width; ++i) {
        value.bytes[i] = (unsigned char)number;
        number >>= 8;
    }
    return value;
}

uint64_t LoadView(const RawValue *value, int width) {
    // All eight bytes at once (compilers make this one load), then the view's bytes masked:
    // no loop that depends on the width.
    const unsigned char *b = value->bytes;
    uint64_t number = (uint64_t)b[0] | (uint64_t)b[1] << 8 | (uint64_t)b[2] << 16 |
                      (uint64_t)b[3] << 24 | (uint64_t)b[4] << 32 | (uint64_t)b[5] << 40 |
                      (uint64_t)b[6] << 48 | (uint64_t)b[7] << 56;
    return number & (UINT64_MAX >> (64 - 8 * width));
}
