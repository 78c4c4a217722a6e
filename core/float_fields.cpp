// The float and double fields: the scanner and the reading for parsing, the exact texts for
// display, over the raw value's bytes in the views' byte order.
#include "core/float_fields.h"

#include "core/float_read.h"
#include "core/float_scan.h"
#include "core/float_text.h"

RawValue ParseFloat(const char *text) {
    FloatScan scan = ScanFloatText(text);
    return ViewValue(ReadBinary32(&scan), 4);
}

RawValue ParseDouble(const char *text) {
    FloatScan scan = ScanFloatText(text);
    return ViewValue(ReadBinary64(&scan), 8);
}

bool FloatReadsEntirely(const char *text) {
    FloatScan scan = ScanFloatText(text);
    return scan.kind != kFloatTextNone && *scan.end == '\0';
}

void FormatFloat(const RawValue *value, char *text, size_t capacity) {
    FormatBinary32Fixed((uint32_t)LoadView(value, 4), text, capacity);
}

void FormatDouble(const RawValue *value, char *text, size_t capacity) {
    FormatBinary64Exponent(LoadView(value, 8), text, capacity);
}
