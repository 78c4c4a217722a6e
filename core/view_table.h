// The view table: every view of the 8-byte value by its key, the window's thirteen fields and the
// further views that converter-cli shows, one row each with its bytes, reading, text and range.
#pragma once

#include <stddef.h>

#include "core/field_id.h"
#include "core/raw_value.h"

// The order in which a view's number lies in its bytes. The rules themselves read and write least
// significant byte first; a view read most significant byte first is the same rule applied to its
// bytes reversed (reverse, then format; read, then reverse).
enum ByteOrder { kLittleEndian, kBigEndian };

// What reading a text into a view gives.
struct ViewReading {
    RawValue value; // eight zero bytes but for those the view sets, least significant first
    bool entire;    // the view's rule read every character of the text
    bool fits;      // the view holds what the text says: nothing wrapped, saturated or overflowed
                    // to infinity, and a date lies within the view's range
};

// How --strict holds a view to its range, besides what each further view's reading decides.
enum ViewRange {
    kRangeAny,      // every text that is read entirely fits
    kRangeUnsigned, // a decimal integer from 0 to 2^bits - 1
    kRangeSigned,   // a decimal integer from -2^(bits - 1) to 2^(bits - 1) - 1
    kRangeFinite,   // a finite number that does not overflow to infinity
    kRangeCTime,    // a moment from 1970-01-01 00:00:00 to 2106-02-07 06:28:15 UTC
};

enum ViewGroup { kWindowViews, kExtraViews };

struct ViewSpec;

// Reads 'text' into a fresh value, least significant byte first.
typedef void (*ViewReadRule)(const ViewSpec *view, const char *text, ViewReading *reading);

// The view's text of 'value' (least significant byte first) and its terminator into 'text'
// ('capacity' bytes); the empty text for a value outside the view's range.
typedef void (*ViewFormatRule)(const ViewSpec *view, const RawValue *value, char *text,
                               size_t capacity);

struct ViewSpec {
    const char *key;   // the name in --only, FIELD, the tsv header and the json keys
    ViewGroup group;   // the window's thirteen fields, or the further views
    FieldId field;     // the window's field of the row; kNoField for a further view
    int width;         // the bytes from byte 0 that the view reads (at most, for LEB128)
    bool ordered;      // a number over its bytes, which the byte order applies to
    ViewRange range;   // the range --strict holds a window field or an integer view to
    bool plainText;    // every text it shows is printable ASCII without a backslash or a quote,
                       // so tsv and json take it as it is (IsPlainViewText)
    ViewReadRule read; // text to bytes
    ViewFormatRule format;
};

// Every view text fits in this many bytes, terminator included: 64 binary digits are the longest.
enum { kViewTextCapacity = 72 };

extern const ViewSpec kViewTable[];
extern const int kViewCount;

// The window's fields first, in the window's order (kViewTable[i].field is kFieldTable[i].id),
// then the further views.
enum { kWindowViewCount = 13 };

// The characters of a plain view's texts: printable ASCII but the backslash and the quote.
inline bool IsPlainViewText(char c) {
    return c >= ' ' && c <= '~' && c != '\\' && c != '"';
}

// The key of a further view, the label of a window field ("Win32 time").
const char *ViewLabel(const ViewSpec *view);

// The view's reading of 'text' in 'order'.
ViewReading ReadView(const ViewSpec *view, const char *text, ByteOrder order);

// The view's text of 'value' (bytes as stored) in 'order', into 'text' (kViewTextCapacity bytes).
// Returns the text's length.
size_t FormatView(const ViewSpec *view, const RawValue *value, ByteOrder order, char *text);
