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
    return LoadLittleEndian(value, width);
}
