// The window's fields through the view table. The rules are the window's, unchanged; this file
// adds the box's cut and the range checks of strict reading.
#include "core/window_views.h"

#include <string.h>

#include "core/binary_rounding.h"
#include "core/bounded_format.h"
#include "core/calendar.h"
#include "core/decimal_scan.h"
#include "core/field_boxes.h"
#include "core/field_table.h"
#include "core/float_read.h"
#include "core/float_views.h"
#include "core/integer_views.h"
#include "core/read_entirely.h"
#include "core/time_fields.h"
#include "core/time_scan.h"

// A float or double text that is a finite number must not overflow to infinity.
static bool FloatFieldFits(const char *text, int width) {
    FloatScan scan = ScanFloatText(text);
    if (width == 4) {
        return FiniteTextFits(&scan, &kBinary32, ReadBinary32(&scan));
    }
    return FiniteTextFits(&scan, &kBinary64, ReadBinary64(&scan));
}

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

static bool FieldFits(const ViewSpec *view, const char *text) {
    switch (view->range) {
    case kRangeUnsigned:
    case kRangeSigned: {
        DecimalScan scan = ScanDecimal(text);
        return DecimalFits(&scan, view->width * 8, view->range);
    }
    case kRangeFinite:
        return FloatFieldFits(text, view->width);
    case kRangeCTime:
        return CTimeFieldFits(text);
    case kRangeAny:
        break;
    }
    return true;
}

void ReadWindowField(const ViewSpec *view, const char *text, ViewReading *reading) {
    char read[kTextBufferSize];
    size_t limit = FieldReadLength(view->field);
    size_t length = 0;
    while (length < limit && text[length] != '\0') {
        ++length;
    }
    CopyCut(read, sizeof(read), text, length);
    reading->value = ParseField(view->field, read);
    reading->entire = FieldReadsEntirely(view->field, text);
    reading->fits = FieldFits(view, read);
}

void FormatWindowField(const ViewSpec *view, const RawValue *value, char *text, size_t capacity) {
    char shown[kMaxDisplayCapacity];
    FormatField(FindField(view->field), value, shown);
    CopyBounded(text, capacity, shown, strlen(shown));
}
