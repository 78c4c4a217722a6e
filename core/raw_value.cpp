// The views' byte order and the loads and stores that follow it.
#include "core/raw_value.h"

#include <string.h>

ViewByteOrder g_viewByteOrder;

// Views are 1, 2, 4 or 8 bytes wide, so byte i of the little-endian order is byte i ^ (width - 1)
// of the big-endian one.
static int ByteIndexFlip(int width) {
    return -(int)g_viewByteOrder.order & (width - 1);
}

RawValue ViewValue(uint64_t number, int width) {
    // Zeroed in place: a copy of ZeroRawValue() would cost the window program a constant.
    RawValue value;
    memset(&value, 0, sizeof(value));
    int flip = ByteIndexFlip(width);
    for (int i = 0; i < width; ++i) {
        value.bytes[i ^ flip] = (unsigned char)number;
        number >>= 8;
    }
    return value;
}

uint64_t LoadView(const RawValue *value, int width) {
    int flip = ByteIndexFlip(width);
    uint64_t number = 0;
    for (int i = width - 1; i >= 0; --i) {
        number = (number << 8) | value->bytes[i ^ flip];
    }
    return number;
}
