// The texts of tsv fields and json strings, escaped into the output buffer.
#pragma once

#include <stddef.h>

// A tsv field: a tab, line feed or carriage return becomes \t, \n or \r, a backslash \\; every
// other byte stays as it is.
void PutTsvField(const char *text, size_t length);

// The json escape of one byte into 'escape': its length (2 or 6), or 0 for a byte that stands
// for itself. The texts are single-byte: a byte of 0x80 or above is the character of the same
// number (\u00XX), and every control character (below 0x20, and 0x7F) is escaped, so a json
// string made of these is valid UTF-8.
size_t JsonEscape(unsigned char byte, char escape[6]);

// The escaped characters of a json string, and the string with its quotes.
void PutJsonEscaped(const char *text, size_t length);
void PutJsonString(const char *text, size_t length);
