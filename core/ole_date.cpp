// OLE automation dates. The whole part counts days from 1899-12-30 (negative before it) and the
// fraction's absolute value is the time of day, so -1.25 is 1899-12-29 06:00 and -0.25 the same
// moment as 0.25, 1899-12-30 06:00; dates run from 0100-01-01 to 9999-12-31.
//
// The text shows the seconds with the fewest decimals (none to fourteen) that read back to the same
// double, so every date that the view reads shows again as a text that reads to its bytes. A value
// that needs more decimals than that (only values within a few seconds of 1899-12-30 00:00 can),
// and a value outside the dates, show the empty text.
#include "core/ole_date.h"

#include <string.h>

#include "core/bounded_format.h"
#include "core/calendar.h"
#include "core/date_time_text.h"
#include "core/exact_binary.h"
#include "core/integer_math.h"
#include "core/integer_text.h"

static const int64_t kDaysFrom1970ToOleEpoch = -25569; // 1899-12-30
static const int64_t kFirstDay = -657434;              // 0100-01-01
static const int64_t kLastDay = 2958465;               // 9999-12-31
enum { kOleFractionDigits = 14 };                      // 86400 × 10^14 still fits in 63 bits

static uint64_t PowerOfTen(int exponent) {
    uint64_t power = 1;
    for (int i = 0; i < exponent; ++i) {
        power *= 10;
    }
    return power;
}

// The double of day 'day' (from 1899-12-30) at 'second' / 10^digits seconds into it:
// day + fraction from that day on, day - fraction before it, exactly rounded.
static uint64_t OleBits(int64_t day, uint64_t second, int digits) {
    uint64_t wholeDays = (uint64_t)(day < 0 ? -day : day);
    uint64_t unit = PowerOfTen(digits);
    // (wholeDays × 86400 × 10^digits + second) / (86400 × 10^digits), where
    // 86400 × 10^digits = 27 × 5^(2 + digits) × 2^(7 + digits); the decimals join digit by digit.
    WideUint numerator;
    WideSet(&numerator, wholeDays * kSecondsPerDay + second / unit);
    uint64_t decimals = second % unit;
    for (uint64_t place = unit / 10; place > 0; place /= 10) {
        WideMultiplySmall(&numerator, 10);
        WideAddSmall(&numerator, (uint32_t)(decimals / place % 10));
    }
    return RoundQuotientToBinary(&kBinary64, day < 0, &numerator, 27, 2 + digits, 7 + digits);
}

void ReadOleDate(const ViewSpec *, const char *text, ViewReading *reading) {
    DateTimeText t;
    bool read = ScanDateTime(text, kOleFractionDigits, false, &t);
    reading->entire = read && *t.end == '\0';
    bool inRange = read && IsValidDateTime(&t) && t.year >= 100;
    uint64_t bits = 0;
    if (inRange) {
        int64_t day = DaysFromCivil(t.year, t.month, t.day) - kDaysFrom1970ToOleEpoch;
        uint64_t second =
            (uint64_t)(t.hour * 3600 + t.minute * 60 + t.second) * PowerOfTen(t.fractionDigits) +
            t.fraction;
        bits = OleBits(day, second, t.fractionDigits);
        // The last moments of 9999-12-31 may round up to 10000-01-01, those of 0100-01-01 to
        // 0099-12-31.
        double days = 0;
        memcpy(&days, &bits, sizeof(days));
        inRange = days < (double)(kLastDay + 1) && days > (double)(kFirstDay - 1);
        bits = inRange ? bits : 0;
    }
    reading->value = ViewValue(bits, 8);
    reading->fits = (!read || inRange) && !t.fractionCut;
}

// The time of day of the fraction fraction / 2^shift, in units of 10^-digits seconds: rounded down,
// and whether rounding up is nearer (halfway: towards an even last digit); 'exact' when nothing
// was dropped.
static uint64_t SecondsOfDay(uint64_t fraction, int shift, int digits, bool *upFirst, bool *exact) {
    WideUint scaled;
    WideSet(&scaled, fraction);
    WideMultiplySmall(&scaled, kSecondsPerDay);
    WideMultiplyPowerOfFive(&scaled, digits);
    int twos = digits - shift; // the 2^digits of 10^digits against the fraction's 2^-shift
    bool below = false;
    bool half = false;
    if (twos >= 0) {
        WideShiftLeft(&scaled, twos);
    } else {
        below = WideShiftRight(&scaled, -twos - 1);
        half = scaled.used > 0 && (scaled.limb[0] & 1u) != 0;
        WideShiftRight(&scaled, 1);
    }
    uint64_t down = 0;
    WideToUint64(&scaled, &down);
    *exact = !below && !half;
    *upFirst = half && (below || (down & 1u) != 0);
    return down;
}

void FormatOleDate(const ViewSpec *, const RawValue *value, char *text, size_t capacity) {
    CopyBounded(text, capacity, "", 0);
    uint64_t bits = LoadView(value, 8);
    bool negative = (bits >> 63) != 0;
    uint64_t field = bits >> 52 & 0x7FF;
    uint64_t mantissa =
        field != 0 ? (bits & 0xFFFFFFFFFFFFFull) | (1ull << 52) : bits & 0xFFFFFFFFFFFFFull;
    int exponent = (field != 0 ? (int)field : 1) - 1075;
    if (field == 0x7FF || exponent > 0) {
        return; // infinities, NaNs and magnitudes of 2^53 and more: far beyond 9999
    }
    int shift = -exponent;
    uint64_t wholeDays = shift >= 64 ? 0 : mantissa >> shift;
    uint64_t fraction = shift >= 64 ? mantissa : mantissa & (((uint64_t)1 << shift) - 1);
    if (wholeDays > (uint64_t)kLastDay + 1) {
        return;
    }
    // A value between -1 and 0 (and -0) is the same moment as its absolute value, which is what the
    // text reads back to.
    uint64_t target = wholeDays == 0 ? bits & ~(1ull << 63) : bits;
    for (int digits = 0; digits <= kOleFractionDigits; ++digits) {
        bool upFirst = false;
        bool exact = false;
        uint64_t down = SecondsOfDay(fraction, shift, digits, &upFirst, &exact);
        uint64_t dayLength = kSecondsPerDay * PowerOfTen(digits);
        for (int attempt = 0; attempt < 2; ++attempt) {
            bool up = (attempt == 0) == upFirst;
            if (up && exact) {
                continue;
            }
            uint64_t second = down + (up ? 1 : 0);
            uint64_t days = wholeDays;
            if (second >= dayLength) {
                second -= dayLength;
                ++days;
            }
            int64_t day = negative && wholeDays != 0 ? -(int64_t)days : (int64_t)days;
            if (day < kFirstDay || day > kLastDay || OleBits(day, second, digits) != target) {
                continue;
            }
            CivilDate date = CivilFromDays(day + kDaysFrom1970ToOleEpoch);
            uint64_t unit = PowerOfTen(digits);
            char out[40];
            PutDateTime(out, &date, (int64_t)(second / unit), ' ');
            size_t length = 19;
            if (digits > 0) {
                out[length++] = '.';
                PutDecimal(second % unit, false, digits, out + length);
                length += (size_t)digits;
            }
            CopyBounded(text, capacity, out, length);
            return;
        }
    }
}
