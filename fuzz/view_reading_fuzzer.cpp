// Fuzz target: the reading of every view of the view table. The first byte chooses the view and
// the byte order, the rest up to the first zero byte is the text. Checks that a reading sets no
// byte outside the view's, that a plain view's text holds nothing to escape and its length is
// the one FormatView gives, and for converter-cli's further views that whatever a text reads as,
// the text shown for it reads back to the same bytes (ascii: each printable byte), entirely and
// within the view's range; a text that reads entirely within the range shows a text.
#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include "core/byte_sequence_views.h"
#include "core/view_table.h"
#include "fuzz/fuzz_check.h"

namespace {

enum { kTextCapacity = 512 };

int BytesOf(const ViewSpec *view, const RawValue *value) {
    if (strcmp(view->key, "uleb128") == 0 || strcmp(view->key, "sleb128") == 0) {
        return Leb128Length(value);
    }
    return view->width;
}

void CheckAscii(const ViewSpec *view, const RawValue *value, ByteOrder order) {
    char shown[kViewTextCapacity];
    FormatView(view, value, order, shown);
    FUZZ_CHECK(strlen(shown) == 8, "ascii shows '%s'", shown);
    ViewReading again = ReadView(view, shown, order);
    for (int i = 0; i < 8; ++i) {
        unsigned char byte = value->bytes[i];
        bool printable = byte >= 0x20 && byte <= 0x7E;
        FUZZ_CHECK(shown[i] == (printable ? (char)byte : '.'), "byte %d shows '%c'", i, shown[i]);
        FUZZ_CHECK(!printable || again.value.bytes[i] == byte, "byte %d reads back as %02X", i,
                   again.value.bytes[i]);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size == 0) {
        return 0;
    }
    const ViewSpec *view = &kViewTable[(data[0] >> 1) % kViewCount];
    ByteOrder order = (data[0] & 1) ? kBigEndian : kLittleEndian;
    char text[kTextCapacity];
    size_t length = 0;
    for (size_t i = 1; i < size && data[i] != 0 && length + 1 < sizeof(text); ++i) {
        text[length++] = (char)data[i];
    }
    text[length] = '\0';

    ViewReading reading = ReadView(view, text, order);
    for (int i = view->width; i < 8; ++i) {
        FUZZ_CHECK(reading.value.bytes[i] == 0, "%s set byte %d", view->key, i);
    }
    char shown[kViewTextCapacity];
    size_t shownLength = FormatView(view, &reading.value, order, shown);
    FUZZ_CHECK(shownLength == strlen(shown), "%s: length %zu for '%s'", view->key, shownLength,
               shown);
    for (size_t i = 0; view->plainText && i < shownLength; ++i) {
        FUZZ_CHECK(IsPlainViewText(shown[i]), "%s shows '%s', which is not plain", view->key,
                   shown);
    }
    if (view->group != kExtraViews) {
        return 0; // the window's texts do not read back to the bytes (six digits of a double)
    }
    if (strcmp(view->key, "ascii") == 0) {
        CheckAscii(view, &reading.value, order);
        return 0;
    }
    FUZZ_CHECK(memchr(shown, '\0', sizeof(shown)) != nullptr, "text not terminated");
    if (reading.entire && reading.fits) {
        FUZZ_CHECK(shown[0] != '\0', "%s: '%s' reads within the range but shows nothing", view->key,
                   text);
    }
    if (shown[0] == '\0') {
        return 0;
    }
    ViewReading again = ReadView(view, shown, order);
    FUZZ_CHECK(again.entire && again.fits, "%s: '%s' shows '%s', which reads back %s", view->key,
               text, shown, again.entire ? "out of range" : "in part");
    int bytes = BytesOf(view, &reading.value);
    FUZZ_CHECK(memcmp(again.value.bytes, reading.value.bytes, (size_t)bytes) == 0,
               "%s: '%s' shows '%s', which reads back to other bytes", view->key, text, shown);
    return 0;
}
