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

// Texts are looked at eight bytes at a time before they are escaped: most need nothing. In a
// word, a byte below n shows as the borrow of subtracting n from it, which the byte's own high bit
// does not mask; a byte equal to c is a zero byte of the word XOR c. Either test is exact for
// whether any byte of the word qualifies.
static const uint64_t kOnes = 0x0101010101010101ull;
static const uint64_t kHighBits = 0x8080808080808080ull;

static uint64_t BytesBelow(uint64_t word, unsigned n) {
    return (word - kOnes * n) & ~word & kHighBits;
}

static uint64_t BytesEqual(uint64_t word, unsigned char c) {
    return BytesBelow(word ^ (kOnes * c), 1);
}

static uint64_t WordAt(const char *text) {
    uint64_t word;
    memcpy(&word, text, sizeof(word));
    return word;
}

// True when a byte of the text may need a tsv escape: one below 0x0E (the tab, line feed and
// carriage return among them) or a backslash.
static bool MayNeedTsvEscape(const char *text, size_t length) {
    size_t i = 0;
    for (; i + 8 <= length; i += 8) {
        uint64_t word = WordAt(text + i);
        if ((BytesBelow(word, 0x0E) | BytesEqual(word, '\\')) != 0) {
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

// True when a byte of the text may need a json escape: a control character, 0x7F and above, the
// quote or the backslash.
static bool MayNeedJsonEscape(const char *text, size_t length) {
    size_t i = 0;
    for (; i + 8 <= length; i += 8) {
        uint64_t word = WordAt(text + i);
        uint64_t found = BytesBelow(word, 0x20) | (word & kHighBits) | BytesEqual(word, 0x7F) |
                         BytesEqual(word, '"') | BytesEqual(word, '\\');
        if (found != 0) {
            return true;
        }
    }
    for (; i < length; ++i) {
        unsigned char byte = (unsigned char)text[i];
        if (byte < 0x20 || byte >= 0x7F || byte == '"' || byte == '\\') {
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
    if (!MayNeedJsonEscape(text, length)) {
        PutBytes(text, length);
        return;
    }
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
