// Standard output through one fixed buffer, with every write's result checked.
#pragma once

#include <stddef.h>
#include <string.h>

enum { kOutputBufferSize = 1 << 16 };

struct OutputBuffer {
    char bytes[kOutputBufferSize];
    size_t used;
    bool failed; // a write failed: everything after it is dropped
    int error;   // errno of the failed write, 0 if the C library gave none
};

extern OutputBuffer g_output;

// Hands the buffered bytes to stdout and flushes it. False once any write has failed; then
// g_output.error tells why. msvcrt's fflush can succeed while the stream's error flag is set,
// so the flag is checked as well.
bool FlushOutput();

void PutBytes(const char *bytes, size_t count);

// Inline, so that the length of a literal text is known when the program is built.
inline void PutText(const char *text) {
    PutBytes(text, strlen(text));
}

// Room for 'count' bytes (at most kOutputBufferSize) at the end of the buffer, flushed first if
// there is less: a text made in place there is taken with TakeOutput.
inline char *OutputRoom(size_t count) {
    if (count > kOutputBufferSize - g_output.used) {
        FlushOutput();
    }
    return g_output.bytes + g_output.used;
}

// Takes the first 'count' bytes written into OutputRoom's room as output.
inline void TakeOutput(size_t count) {
    g_output.used += count;
}

inline void PutChar(char c) {
    if (g_output.used == kOutputBufferSize) {
        FlushOutput();
    }
    g_output.bytes[g_output.used++] = c;
}
