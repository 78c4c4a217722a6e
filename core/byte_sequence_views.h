// The views of converter-cli that read bytes one by one from byte 0, in no byte order: LEB128
// numbers (uleb128, sleb128) and the bytes as ASCII characters (ascii).
#pragma once

#include <stddef.h>

#include "core/view_table.h"

// LEB128 as DWARF defines it: seven bits per byte, least significant group first, the high bit
// set on every byte but the last. A number is written in the fewest bytes; it reads from byte 0
// and shows the empty text when bytes 0 to 7 hold no last byte.
void ReadUleb128(const ViewSpec *view, const char *text, ViewReading *reading);
void ReadSleb128(const ViewSpec *view, const char *text, ViewReading *reading);
void FormatUleb128(const ViewSpec *view, const RawValue *value, char *text, size_t capacity);
void FormatSleb128(const ViewSpec *view, const RawValue *value, char *text, size_t capacity);

// How many bytes the LEB128 number at byte 0 takes: 1 to 8, or 0 without a last byte.
int Leb128Length(const RawValue *value);

// Bytes 0 to 7 as characters: printable ASCII (0x20 to 0x7E) as itself, any other byte as ".",
// as hexdump -C shows them. A text of up to eight characters sets bytes 0 onward.
void ReadAscii(const ViewSpec *view, const char *text, ViewReading *reading);
void FormatAscii(const ViewSpec *view, const RawValue *value, char *text, size_t capacity);
