// Escaping for tsv and json.
#include "cli/text_escape.h"

#include <stdint.h>
#include <string.h>

#include "cli/output_buffer.h"

// The letter of a byte's tsv escape, or 0. Every printable byte lies above '\r', so most bytes
// take two comparisons.
static char TsvEscapeOf(unsigned char byte) {
    if (byte > '\r') {
        return byte == '\\' ? '\\' : 0;
    }
    return byte == '\t' ? 't' : byte == '\n' ? 'n' : byte == '\r' ? 'r' : 0;
}

// True when a byte of the text may need a tsv escape: one below 0x0E (the tab, line feed and
// carriage return among them) or a backslash. Eight bytes at a time: a byte below n or equal to
// zero is found in a word by the borrow of a subtraction, which the word's own high bits mask.
static bool MayNeedTsvEscape(const char *text, size_t length) {
    const uint64_t kOnes = 0x0101010101010101ull;
    const uint64_t kHighBits = 0x8080808080808080ull;
    size_t i = 0;
    for (; i + 8 <= length; i += 8) {
        uint64_t word;
        memcpy(&word, text + i, sizeof(word));
        uint64_t backslashes = word ^ (kOnes * '\\');
        uint64_t found = ((word - kOnes * 0x0E) & ~word) | ((backslashes - kOnes) & ~backslashes);
        if ((found & kHighBits) != 0) {
            return true;
        }
    }
    for (; i < length; ++i) {
        if ((unsigned char)text[i] < 0x0E || text[i] == '\\') {
            return true;
        }
    }
    return false;
}

void PutTsvField(const char *text, size_t length) {
    if (!MayNeedTsvEscape(text, length)) {
        PutBytes(text, length);
        return;
    }
    size_t done = 0;
    for (size_t i = 0; i < length; ++i) {
        char escaped = TsvEscapeOf((unsigned char)text[i]);
        if (escaped == 0) {
            continue;
        }
        PutBytes(text + done, i - done);
        PutChar('\\');
        PutChar(escaped);
        done = i + 1;
    }
    PutBytes(text + done, length - done);
}

size_t JsonEscape(unsigned char byte, char escape[6]) {
    static const char kHexDigits[] = "0123456789abcdef";
    char shortForm = byte == '"'    ? '"'
                     : byte == '\\' ? '\\'
                     : byte == '\b' ? 'b'
                     : byte == '\f' ? 'f'
                     : byte == '\n' ? 'n'
                     : byte == '\r' ? 'r'
                     : byte == '\t' ? 't'
                                    : 0;
    escape[0] = '\\';
    if (shortForm) {
        escape[1] = shortForm;
        return 2;
    }
    if (byte >= 0x20 && byte < 0x7F) {
        return 0;
    }
    escape[1] = 'u';
    escape[2] = '0';
    escape[3] = '0';
    escape[4] = kHexDigits[byte >> 4];
    escape[5] = kHexDigits[byte & 15];
    return 6;
}

void PutJsonEscaped(const char *text, size_t length) {
    size_t done = 0;
    for (size_t i = 0; i < length; ++i) {
        char escape[6];
        size_t escapeLength = JsonEscape((unsigned char)text[i], escape);
        if (escapeLength == 0) {
            continue;
        }
        PutBytes(text + done, i - done);
        PutBytes(escape, escapeLength);
        done = i + 1;
    }
    PutBytes(text + done, length - done);
}

void PutJsonString(const char *text, size_t length) {
    PutChar('"');
    PutJsonEscaped(text, length);
    PutChar('"');
}
