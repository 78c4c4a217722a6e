// Counts of seconds, milliseconds or 100-nanosecond ticks since an epoch as ISO 8601 UTC texts,
// and the MS-DOS date and time. Every text uses four-digit years, so each count view has a range:
// a count outside it shows the empty text, and a text outside it reads as zero bytes.
#include "core/time_views.h"

#include "core/bounded_format.h"
#include "core/date_time_text.h"
#include "core/integer_text.h"

// One count view: 'unitsPerSecond' units since 'epochSeconds' (seconds from 1970), shown with
// 'fractionDigits' digits, readable from 'first' to 'last' (in units).
struct CountTime {
    int64_t unitsPerSecond;
    int fractionDigits;
    int64_t epochSeconds;
    int64_t first;
    int64_t last;
    bool isSigned; // the count is signed (otherwise unsigned, below 2^63)
};

static const int64_t kSeconds0001 = -62135596800;         // 0001-01-01T00:00:00Z
static const int64_t kSeconds10000 = 253402300800;        // 10000-01-01T00:00:00Z
static const int64_t kSeconds1601 = -11644473600;         // 1601-01-01T00:00:00Z
static const int64_t kTicksTo10000 = 2650467744000000000; // 1601 to 10000 in 100 ns ticks

static const CountTime kWin32Ticks = {10000000, 7, kSeconds1601, 0, kTicksTo10000 - 1, false};
static const CountTime kCTimeSeconds = {1, 0, 0, 0, 4294967295, false};
static const CountTime kTime64Seconds = {1, 0, 0, kSeconds0001, kSeconds10000 - 1, true};
static const CountTime kUnixMilliseconds = {
    1000, 3, 0, kSeconds0001 * 1000, kSeconds10000 * 1000 - 1, true};

static void FormatCount(const CountTime *kind, uint64_t bits, char *text, size_t capacity) {
    int64_t count = (int64_t)bits;
    if ((!kind->isSigned && bits > (uint64_t)INT64_MAX) || count < kind->first ||
        count > kind->last) {
        CopyBounded(text, capacity, "", 0); // outside the four-digit years
        return;
    }
    int64_t seconds = FloorDivide(count, kind->unitsPerSecond) + kind->epochSeconds;
    int64_t units = count - FloorDivide(count, kind->unitsPerSecond) * kind->unitsPerSecond;
    int64_t days = FloorDivide(seconds, kSecondsPerDay);
    CivilDate date = CivilFromDays(days);
    char out[40];
    PutDateTime(out, &date, seconds - days * kSecondsPerDay, 'T');
    size_t length = 19;
    if (kind->fractionDigits > 0) {
        out[length++] = '.';
        PutDecimal((uint64_t)units, false, kind->fractionDigits, out + length);
        length += (size_t)kind->fractionDigits;
    }
    out[length++] = 'Z';
    CopyBounded(text, capacity, out, length);
}

// The text's moment as a count: zero bytes for a text that gives no valid date within the range.
static void ReadCount(const CountTime *kind, int width, const char *text, ViewReading *reading) {
    DateTimeText t;
    bool read = ScanDateTime(text, kind->fractionDigits, true, &t);
    reading->entire = read && *t.end == '\0';
    bool valid = read && IsValidDateTime(&t);
    // Whole seconds from the epoch and the units within the second; the fraction is dropped past
    // the view's digits. Four-digit years and a day's offset keep every sum far from overflow.
    int64_t seconds = valid ? DateTimeSeconds(&t) - kind->epochSeconds : 0;
    int64_t count = seconds * kind->unitsPerSecond + (int64_t)FractionIn(&t, kind->fractionDigits);
    bool inRange = valid && count >= kind->first && count <= kind->last;
    reading->value = ViewValue(inRange ? (uint64_t)count : 0, width);
    reading->fits = (!read || inRange) && !t.fractionCut;
}

void ReadWin32TimeIso(const ViewSpec *, const char *text, ViewReading *reading) {
    ReadCount(&kWin32Ticks, 8, text, reading);
}

void FormatWin32TimeIso(const ViewSpec *, const RawValue *value, char *text, size_t capacity) {
    FormatCount(&kWin32Ticks, LoadView(value, 8), text, capacity);
}

void ReadCTimeIso(const ViewSpec *, const char *text, ViewReading *reading) {
    ReadCount(&kCTimeSeconds, 4, text, reading);
}

void FormatCTimeIso(const ViewSpec *, const RawValue *value, char *text, size_t capacity) {
    FormatCount(&kCTimeSeconds, LoadView(value, 4), text, capacity);
}

void ReadTime64(const ViewSpec *, const char *text, ViewReading *reading) {
    ReadCount(&kTime64Seconds, 8, text, reading);
}

void FormatTime64(const ViewSpec *, const RawValue *value, char *text, size_t capacity) {
    FormatCount(&kTime64Seconds, LoadView(value, 8), text, capacity);
}

void ReadUnixMs(const ViewSpec *, const char *text, ViewReading *reading) {
    ReadCount(&kUnixMilliseconds, 8, text, reading);
}

void FormatUnixMs(const ViewSpec *, const RawValue *value, char *text, size_t capacity) {
    FormatCount(&kUnixMilliseconds, LoadView(value, 8), text, capacity);
}

// MS-DOS dates count years from 1980 in seven bits; times count seconds in two-second steps.
static const int kDosFirstYear = 1980;
static const int kDosLastYear = 1980 + 127;

void FormatDosDateTime(const ViewSpec *, const RawValue *value, char *text, size_t capacity) {
    uint32_t number = (uint32_t)LoadView(value, 4);
    uint32_t date = number >> 16;
    uint32_t time = number & 0xFFFFu;
    DateTimeText t;
    t.year = kDosFirstYear + (int)(date >> 9);
    t.month = (int)(date >> 5 & 15);
    t.day = (int)(date & 31);
    t.hour = (int)(time >> 11);
    t.minute = (int)(time >> 5 & 63);
    t.second = (int)(time & 31) * 2;
    if (!IsValidDateTime(&t)) {
        CopyBounded(text, capacity, "", 0);
        return;
    }
    CivilDate civil = {t.year, t.month, t.day};
    char out[20];
    PutDateTime(out, &civil, t.hour * 3600 + t.minute * 60 + t.second, ' ');
    CopyBounded(text, capacity, out, 19);
}

void ReadDosDateTime(const ViewSpec *, const char *text, ViewReading *reading) {
    DateTimeText t;
    bool read = ScanDateTime(text, 0, false, &t);
    reading->entire = read && *t.end == '\0';
    bool inRange = read && IsValidDateTime(&t) && t.year >= kDosFirstYear && t.year <= kDosLastYear;
    uint32_t number = 0;
    if (inRange) {
        uint32_t date =
            (uint32_t)(t.year - kDosFirstYear) << 9 | (uint32_t)t.month << 5 | (uint32_t)t.day;
        uint32_t time = (uint32_t)t.hour << 11 | (uint32_t)t.minute << 5 | (uint32_t)t.second / 2;
        number = date << 16 | time;
    }
    reading->value = ViewValue(number, 4);
    // An odd second falls between two steps: it reads as the one before.
    reading->fits = (!read || inRange) && !t.fractionCut && t.second % 2 == 0;
}
