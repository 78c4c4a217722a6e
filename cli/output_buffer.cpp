// The output buffer: one write per 64 KiB, no allocation per value.
#include "cli/output_buffer.h"

#include <errno.h>
#include <stdio.h>
#include <string.h>

OutputBuffer g_output;

bool FlushOutput() {
    // Emptied before the failure check, so a failed stream still frees the buffer: PutBytes and
    // PutChar flush only when it is full, and would otherwise write past it or loop forever.
    size_t used = g_output.used;
    g_output.used = 0;
    if (g_output.failed) {
        return false;
    }
    // Cleared so that a failure for which the C library sets no errno leaves error at 0.
    errno = 0;
    bool written = fwrite(g_output.bytes, 1, used, stdout) == used;
    if (!written || fflush(stdout) != 0 || ferror(stdout)) {
        g_output.failed = true;
        g_output.error = errno;
    }
    return !g_output.failed;
}

void PutBytes(const char *bytes, size_t count) {
    // The usual case is that the bytes fit at once. Otherwise the loop fills and flushes: used
    // 65530 and count 10 copy 6 bytes, flush, then copy 4.
    if (count <= kOutputBufferSize - g_output.used) {
        memcpy(g_output.bytes + g_output.used, bytes, count);
        g_output.used += count;
        return;
    }
    while (count > 0) {
        if (g_output.used == kOutputBufferSize) {
            FlushOutput();
        }
        size_t room = kOutputBufferSize - g_output.used;
        size_t part = count < room ? count : room;
        memcpy(g_output.bytes + g_output.used, bytes, part);
        g_output.used += part;
        bytes += part;
        count -= part;
    }
}
