// The window's fields through the view table. The rules are the window's, unchanged; this file
// adds the box's cut and the range checks of strict reading. The integer and float fields scan a
// text once for its value, whether it is read entirely and whether it fits.
#include "core/window_views.h"

#include <string.h>

#include "core/binary_rounding.h"
#include "core/bounded_format.h"
#include "core/calendar.h"
#include "core/decimal_scan.h"
#include "core/field_boxes.h"
#include "core/field_table.h"
#include "core/float_read.h"
#include "core/float_scan.h"
#include "core/float_views.h"
#include "core/integer_fields.h"
#include "core/integer_views.h"
#include "core/read_entirely.h"
#include "core/time_fields.h"
#include "core/time_scan.h"

// The C time rule's moment must be one that the field shows: 1970 to 2106. The rule gives only
// the moment's low 32 bits, so they are unwrapped next to the date and time as written, read as
// UTC, which the local zone moves by a day at most; a date written before 1900 (which the rule
// cannot represent) lies far outside. Only texts with a day, a month and a year are ever read
// entirely, so only those need the check.
static bool CTimeFieldFits(const char *text) {
    uint32_t numbers[kTimeScanNumbers] = {0, 0, 0, 0, 0, 0};
    if (ScanTimeText(text, numbers) < 3) {
        return true;
    }
    int64_t year = (int32_t)numbers[2];
    int64_t month = (int32_t)numbers[1];
    if (month <= 0) {
        // As the rule reads it: month 0 (or a negative month) is December of the year before.
        year -= 1;
        month = 12;
    }
    int64_t months = year * 12 + (month - 1);
    int64_t written = SecondsFromCivil(FloorDivide(months, 12), (int)FloorModulo(months, 12) + 1,
                                       (int32_t)numbers[0], (int32_t)numbers[3],
                                       (int32_t)numbers[4], (int32_t)numbers[5]);
    const int64_t kSlack = 2 * kSecondsPerDay;
    const int64_t kWrap = (int64_t)1 << 32;
    if (written < -kSlack || written > kWrap + kSlack) {
        return false;
    }
    RawValue value = ParseCTime(text);
    int64_t moment = (int64_t)LoadView(&value, 4);
    if (moment - written > kWrap / 2) {
        moment -= kWrap;
    } else if (written - moment > kWrap / 2) {
        moment += kWrap;
    }
    return moment >= 0 && moment < kWrap;
}

// An integer field: one scan gives the field's value (as ParseField gives it), whether the rule
// reads every character, and whether the number fits the field.
static void ReadIntegerField(const ViewSpec *view, const char *read, bool whole,
                             ViewReading *reading) {
    DecimalScan scan = ScanDecimal(read);
    uint64_t bits = view->field == kFieldUint64  ? Uint64FromScan(&scan)
                    : view->field == kFieldInt64 ? Int64FromScan(&scan)
                                                 : Saturated32(&scan);
    reading->value = ViewValue(bits, view->width);
    reading->entire = whole && scan.hasDigits && *scan.end == '\0';
    reading->fits = DecimalFits(&scan, view->width * 8, view->range);
}

// The float and double fields: one scan and one reading. A finite number must not overflow to
// infinity.
static void ReadFloatField(const ViewSpec *view, const char *read, bool whole,
                           ViewReading *reading) {
    FloatScan scan = ScanFloatText(read);
    bool single = view->width == 4;
    uint64_t bits = single ? ReadBinary32(&scan) : ReadBinary64(&scan);
    reading->value = ViewValue(bits, view->width);
    reading->entire = whole && scan.kind != kFloatTextNone && *scan.end == '\0';
    reading->fits = FiniteTextFits(&scan, single ? &kBinary32 : &kBinary64, bits);
}

void ReadWindowField(const ViewSpec *view, const char *text, ViewReading *reading) {
    // A text within the limit is read as it is; a longer one is cut, and never read entirely.
    size_t limit = FieldReadLength(view->field);
    const char *terminator = (const char *)memchr(text, '\0', limit + 1);
    bool whole = terminator != nullptr;
    size_t length = whole ? (size_t)(terminator - text) : limit;
    char cut[kTextBufferSize];
    const char *read = text;
    if (!whole) {
        CopyCut(cut, sizeof(cut), text, length);
        read = cut;
    }
    switch (view->range) {
    case kRangeUnsigned:
    case kRangeSigned:
        ReadIntegerField(view, read, whole, reading);
        return;
    case kRangeFinite:
        ReadFloatField(view, read, whole, reading);
        return;
    case kRangeCTime:
    case kRangeAny:
        break;
    }
    reading->value = ParseField(view->field, read);
    reading->entire = whole && FieldReadsEntirely(view->field, read);
    reading->fits = view->range != kRangeCTime || CTimeFieldFits(read);
}

void FormatWindowField(const ViewSpec *view, const RawValue *value, char *text, size_t capacity) {
    // The row's own capacity: a text too long for the box is the empty text here too. The
    // window's fields are the table's first rows, in the field table's order.
    const FieldSpec *row = &kFieldTable[view - kViewTable];
    row->format(value, text, row->displayCapacity < capacity ? row->displayCapacity : capacity);
}
