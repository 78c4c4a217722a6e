// Escaping for tsv and json.
#include "cli/text_escape.h"

#include "cli/output_buffer.h"

void PutTsvField(const char *text, size_t length) {
    for (size_t i = 0; i < length; ++i) {
        char c = text[i];
        char escaped = c == '\t' ? 't' : c == '\n' ? 'n' : c == '\r' ? 'r' : c == '\\' ? '\\' : 0;
        if (escaped) {
            PutChar('\\');
            PutChar(escaped);
        } else {
            PutChar(c);
        }
    }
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

void PutJsonString(const char *text, size_t length) {
    PutChar('"');
    for (size_t i = 0; i < length; ++i) {
        unsigned char byte = (unsigned char)text[i];
        // Digits, letters and the other plain characters of every view text go straight out.
        if (byte > '"' && byte < 0x7F && byte != '\\') {
            PutChar((char)byte);
            continue;
        }
        char escape[6];
        size_t escapeLength = JsonEscape(byte, escape);
        if (escapeLength) {
            PutBytes(escape, escapeLength);
        } else {
            PutChar((char)byte);
        }
    }
    PutChar('"');
}
