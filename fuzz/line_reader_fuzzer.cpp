// Fuzz target: converter-cli's line reader over standard input that arrives in pieces. The first
// five bytes choose the sizes of the reads and whether the input ends in a read error; the rest
// is the input. Checks every line against the input split at line feeds: a CR before the LF
// dropped, a final line without a line end counted, nothing after a last line end, each line's
// text cut to 4096 characters with its whole length and number kept, and no line after an error
// (nor the unended line it cuts).
#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include "cli/line_reader.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_standard_streams.h"

namespace {

LineReader g_reader;

// The expected next line of input[start..size): its length without the line end, where the line
// after it starts, and whether a line end ends it. False when no line starts at 'start'.
bool ExpectedLine(const char *input, size_t size, size_t start, size_t *length, size_t *next,
                  bool *ended) {
    if (start >= size) {
        return false;
    }
    const char *newline = (const char *)memchr(input + start, '\n', size - start);
    *ended = newline != nullptr;
    size_t end = newline ? (size_t)(newline - input) : size;
    *length = end - start;
    if (newline && *length > 0 && input[end - 1] == '\r') {
        --*length;
    }
    *next = newline ? end + 1 : size;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size < 5) {
        return 0;
    }
    FuzzInput *in = &g_fuzzInput;
    memset(in, 0, sizeof(*in));
    for (int i = 0; i < kFuzzPieceSizes; ++i) {
        in->pieces[i] = data[i] % 8 == 0 ? 0 : (size_t)(data[i] % 8) * (data[i] / 8 + 1);
    }
    in->failAtEnd = (data[4] & 1) != 0;
    in->bytes = (const char *)data + 5;
    in->size = size - 5;

    StartLineReader(&g_reader, nullptr);
    size_t start = 0;
    uint64_t number = 0;
    for (;;) {
        size_t length = 0;
        size_t next = 0;
        bool ended = false;
        bool expected = ExpectedLine(in->bytes, in->size, start, &length, &next, &ended);
        bool read = ReadNextLine(&g_reader);
        // A read error before a last line's end loses that line.
        if (expected && !ended && in->failAtEnd) {
            FUZZ_CHECK(!read && g_reader.failed, "a line cut by a read error");
            break;
        }
        if (!expected) {
            FUZZ_CHECK(!read, "a line after the end of the input");
            FUZZ_CHECK(g_reader.failed == in->failAtEnd, "failed %d", (int)g_reader.failed);
            break;
        }
        FUZZ_CHECK(read, "line %llu missing", (unsigned long long)(number + 1));
        ++number;
        size_t kept = length < kLineCapacity ? length : kLineCapacity;
        FUZZ_CHECK(g_reader.lineNumber == number, "line number %llu, want %llu",
                   (unsigned long long)g_reader.lineNumber, (unsigned long long)number);
        FUZZ_CHECK(g_reader.fullLength == length, "line %llu: length %llu, want %zu",
                   (unsigned long long)number, (unsigned long long)g_reader.fullLength, length);
        FUZZ_CHECK(g_reader.lineLength == kept, "line %llu keeps %zu, want %zu",
                   (unsigned long long)number, g_reader.lineLength, kept);
        FUZZ_CHECK(memcmp(g_reader.line, in->bytes + start, kept) == 0 && g_reader.line[kept] == 0,
                   "line %llu's text", (unsigned long long)number);
        start = next;
    }
    return 0;
}
