// Texts into fixed buffers: formatted printing and copies that never cut (a text that does not
// fit gives the empty text), and the copy that cuts, for boxes that hold what fits.
#pragma once

#include <stddef.h>
#include <string.h>

#if defined(__GNUC__)
#define CONVERTER_PRINTF(fmt, args) __attribute__((format(printf, fmt, args)))
#else
#define CONVERTER_PRINTF(fmt, args)
#endif

// Zero-fills 'buffer' (capacity bytes, terminator included), prints into it and returns the
// text's length; returns 0 with an empty buffer when the text needs capacity bytes or more.
size_t FormatBounded(char *buffer, size_t capacity, const char *format, ...) CONVERTER_PRINTF(3, 4);

// Zero-fills 'buffer' (capacity bytes, terminator included) and copies the 'length' characters
// of 'text' into it if they fit with the terminator; returns the length copied, 'length' or 0.
inline size_t CopyBounded(char *buffer, size_t capacity, const char *text, size_t length) {
    if (capacity == 0) {
        return 0;
    }
    memset(buffer, 0, capacity);
    if (length >= capacity) {
        return 0;
    }
    memcpy(buffer, text, length);
    return length;
}

// Copies the first 'length' characters of 'text', cut to capacity - 1, and a terminator into
// 'buffer'; returns the length copied. Nothing for a capacity of 0.
inline size_t CopyCut(char *buffer, size_t capacity, const char *text, size_t length) {
    if (capacity == 0) {
        return 0;
    }
    if (length > capacity - 1) {
        length = capacity - 1;
    }
    if (length > 0) {
        memcpy(buffer, text, length);
    }
    buffer[length] = '\0';
    return length;
}
