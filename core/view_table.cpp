// The view table, and the byte order applied around each view's rules.
#include "core/view_table.h"

#include <string.h>

#include "core/byte_sequence_views.h"
#include "core/field_table.h"
#include "core/float_views.h"
#include "core/integer_views.h"
#include "core/ole_date.h"
#include "core/time_views.h"
#include "core/window_views.h"

// Every window field shows digits, signs, points, blanks and letters only; of the further views
// only ascii shows any printable character.
#define WINDOW_FIELD(key, field, width, ordered, range)                                            \
    { key, kWindowViews, field, width, ordered, range, true, ReadWindowField, FormatWindowField }
// A further view has no window field (kNoField), so ViewLabel shows its key; plainText true lets
// tsv and json take its texts as they are.
#define EXTRA_VIEW(key, width, ordered, range, read, format)                                       \
    { key, kExtraViews, kNoField, width, ordered, range, true, read, format }
// The same row with plainText false, for a view whose texts may hold any printable character; of
// the rows below only ascii uses it.
#define EXTRA_VIEW_ANY_TEXT(key, width, ordered, range, read, format)                              \
    { key, kExtraViews, kNoField, width, ordered, range, false, read, format }

// The first kWindowViewCount rows must keep the field table's order, because FormatWindowField
// finds its FieldSpec by a row's index in this table. Inserting a row above them or reordering
// them would format with another field's rule. Rows with ordered false keep their bytes in either
// byte order.
const ViewSpec kViewTable[] = {
    WINDOW_FIELD("uint8", kFieldUint8, 1, false, kRangeUnsigned),
    WINDOW_FIELD("uint16", kFieldUint16, 2, true, kRangeUnsigned),
    WINDOW_FIELD("uint32", kFieldUint32, 4, true, kRangeUnsigned),
    WINDOW_FIELD("uint64", kFieldUint64, 8, true, kRangeUnsigned),
    WINDOW_FIELD("int8", kFieldInt8, 1, false, kRangeSigned),
    WINDOW_FIELD("int16", kFieldInt16, 2, true, kRangeSigned),
    WINDOW_FIELD("int32", kFieldInt32, 4, true, kRangeSigned),
    WINDOW_FIELD("int64", kFieldInt64, 8, true, kRangeSigned),
    WINDOW_FIELD("hex", kFieldHex, 8, false, kRangeAny),
    WINDOW_FIELD("float", kFieldFloat, 4, true, kRangeFinite),
    WINDOW_FIELD("double", kFieldDouble, 8, true, kRangeFinite),
    WINDOW_FIELD("win32_time", kFieldWin32Time, 8, true, kRangeAny),
    WINDOW_FIELD("c_time", kFieldCTime, 4, true, kRangeCTime),
    EXTRA_VIEW("uint24", 3, true, kRangeUnsigned, ReadDecimalView, FormatDecimalView),
    EXTRA_VIEW("int24", 3, true, kRangeSigned, ReadDecimalView, FormatDecimalView),
    EXTRA_VIEW("uint48", 6, true, kRangeUnsigned, ReadDecimalView, FormatDecimalView),
    EXTRA_VIEW("int48", 6, true, kRangeSigned, ReadDecimalView, FormatDecimalView),
    EXTRA_VIEW("uint32_hex", 4, true, kRangeUnsigned, ReadHexView, FormatHexView),
    EXTRA_VIEW("uint64_hex", 8, true, kRangeUnsigned, ReadHexView, FormatHexView),
    EXTRA_VIEW("uint64_bin", 8, true, kRangeUnsigned, ReadBinaryView, FormatBinaryView),
    EXTRA_VIEW("half", 2, true, kRangeFinite, ReadHalf, FormatHalf),
    EXTRA_VIEW("bfloat16", 2, true, kRangeFinite, ReadBfloat16, FormatBfloat16),
    EXTRA_VIEW("float_shortest", 4, true, kRangeFinite, ReadFloatShortest, FormatFloatShortest),
    EXTRA_VIEW("double_shortest", 8, true, kRangeFinite, ReadDoubleShortest, FormatDoubleShortest),
    EXTRA_VIEW("win32_time_iso", 8, true, kRangeAny, ReadWin32TimeIso, FormatWin32TimeIso),
    EXTRA_VIEW("c_time_iso", 4, true, kRangeAny, ReadCTimeIso, FormatCTimeIso),
    EXTRA_VIEW("time64", 8, true, kRangeAny, ReadTime64, FormatTime64),
    EXTRA_VIEW("unix_ms", 8, true, kRangeAny, ReadUnixMs, FormatUnixMs),
    EXTRA_VIEW("dos_datetime", 4, true, kRangeAny, ReadDosDateTime, FormatDosDateTime),
    EXTRA_VIEW("ole_date", 8, true, kRangeAny, ReadOleDate, FormatOleDate),
    EXTRA_VIEW("uleb128", 8, false, kRangeAny, ReadUleb128, FormatUleb128),
    EXTRA_VIEW("sleb128", 8, false, kRangeAny, ReadSleb128, FormatSleb128),
    EXTRA_VIEW_ANY_TEXT("ascii", 8, false, kRangeAny, ReadAscii, FormatAscii),
};

// The count comes from the array itself, so adding a row needs no other change here.
const int kViewCount = (int)(sizeof(kViewTable) / sizeof(kViewTable[0]));

const char *ViewLabel(const ViewSpec *view) {
    const FieldSpec *field = FindField(view->field);
    // When FindField gives null, the row's key serves as its label.
    return field ? field->label : view->key;
}

// Bytes 0 to width - 1 in the other order.
static void ReverseViewBytes(RawValue *value, int width) {
    // Swaps pairs from both ends and stops at width / 2, so each pair swaps once. An odd width
    // leaves the middle byte in place, and bytes from width on are never touched. For example,
    // width 4 turns 01 02 03 04 into 04 03 02 01.
    for (int i = 0; i < width / 2; ++i) {
        unsigned char byte = value->bytes[i];
        value->bytes[i] = value->bytes[width - 1 - i];
        value->bytes[width - 1 - i] = byte;
    }
}

ViewReading ReadView(const ViewSpec *view, const char *text, ByteOrder order) {
    ViewReading reading;
    // Zeroing first keeps every byte the rule does not set at zero, as ViewReading promises.
    memset(&reading, 0, sizeof(reading));
    view->read(view, text, &reading);
    // Reversal comes after the rule because every rule writes least significant byte first.
    if (order == kBigEndian && view->ordered) {
        ReverseViewBytes(&reading.value, view->width);
    }
    return reading;
}

size_t FormatView(const ViewSpec *view, const RawValue *value, ByteOrder order, char *text) {
    // Works on a copy so the caller's value keeps its stored order. Reversing before the rule
    // gives it the least-significant-first bytes it reads.
    RawValue bytes = *value;
    if (order == kBigEndian && view->ordered) {
        ReverseViewBytes(&bytes, view->width);
    }
    // Every rule gets the full kViewTextCapacity. A rule that gives the empty text makes strlen
    // return 0.
    view->format(view, &bytes, text, kViewTextCapacity);
    return strlen(text);
}
