// The eight bytes that every view reads, and the order in which a view reads and writes them.
#pragma once

#include <stdint.h>

struct RawValue {
    unsigned char bytes[8];
};

// A fresh value for one change: eight zero bytes.
inline RawValue ZeroRawValue() {
    RawValue value = {{0, 0, 0, 0, 0, 0, 0, 0}};
    return value;
}

// Little-endian stores and loads over the first 'width' bytes.
inline void StoreLittleEndian(RawValue *value, uint64_t number, int width) {
    for (int i = 0; i < width; ++i) {
        value->bytes[i] = (unsigned char)(number >> (8 * i));
    }
}

inline uint64_t LoadLittleEndian(const RawValue *value, int width) {
    uint64_t number = 0;
    for (int i = width - 1; i >= 0; --i) {
        number = (number << 8) | value->bytes[i];
    }
    return number;
}

// The byte order of every multi-byte view. Zero at start, so the window always reads its views
// least significant byte first; converter-cli may switch all views to big-endian at once.
enum ByteOrder { kLittleEndian = 0, kBigEndian = 1 };

struct ViewByteOrder {
    ByteOrder order;
};

extern ViewByteOrder g_viewByteOrder;

// A view's number over bytes 0 to width - 1 (width 1, 2, 4 or 8), in the views' byte order. Every
// rule makes its value and reads its bytes through these two, so the order is decided here alone.
// ViewValue: a fresh value, zero but for the view's bytes.
RawValue ViewValue(uint64_t number, int width);
uint64_t LoadView(const RawValue *value, int width);
