// The ISO 8601 reader and writer of the time views: fixed-width fields, no locale, no zone of the
// machine.
#include "core/date_time_text.h"

#include <string.h>

#include "core/integer_text.h"
#include "core/scan_chars.h"

// Exactly 'count' decimal digits at *p: their number, and *p moved past them; -1 otherwise.
static int ReadFixed(const char **p, int count) {
    int number = 0;
    // A non-digit, the terminator included, fails before *p moves, so the caller still stands
    // where it began.
    for (int i = 0; i < count; ++i) {
        if (!IsDecimalDigit((*p)[i])) {
            return -1;
        }
        number = number * 10 + ((*p)[i] - '0');
    }
    *p += count;
    return number;
}

// "HH:MM", ":SS" and a fraction at p; the end of what was read (p itself for nothing).
static const char *ReadTime(const char *p, int fractionLimit, DateTimeText *out) {
    // q reads ahead while p moves only past complete parts: "12:3" reads nothing and returns p,
    // and "12:34:5" keeps hour and minute but returns just after "34" with the seconds left 0.
    const char *q = p;
    int hour = ReadFixed(&q, 2);
    if (hour < 0 || *q != ':') {
        return p;
    }
    ++q;
    int minute = ReadFixed(&q, 2);
    if (minute < 0) {
        return p;
    }
    out->hour = hour;
    out->minute = minute;
    p = q;
    if (*q != ':') {
        return p;
    }
    ++q;
    int second = ReadFixed(&q, 2);
    if (second < 0) {
        return p;
    }
    out->second = second;
    p = q;
    // A point counts only with a digit after it, so "23:31:30." ends before the point.
    if ((*q != '.' && *q != ',') || !IsDecimalDigit(q[1])) {
        return p;
    }
    for (++q; IsDecimalDigit(*q); ++q) {
        // Digits past the limit are read through but not kept; only a nonzero one marks the cut.
        // With limit 3, ".12340" keeps 123 in three digits and sets fractionCut for the 4.
        if (out->fractionDigits < fractionLimit && out->fractionDigits < kMaxFractionDigits) {
            out->fraction = out->fraction * 10 + (uint64_t)(*q - '0');
            ++out->fractionDigits;
        } else if (*q != '0') {
            out->fractionCut = true;
        }
    }
    return q;
}

// "Z", or "+HH:MM", "+HHMM", "+HH" and the same with "-"; the end of what was read.
static const char *ReadZone(const char *p, DateTimeText *out) {
    if (*p == 'Z' || *p == 'z') {
        out->hasZone = true;
        return p + 1;
    }
    if (*p != '+' && *p != '-') {
        return p;
    }
    int sign = *p == '-' ? -1 : 1;
    const char *q = p + 1;
    int hours = ReadFixed(&q, 2);
    if (hours < 0) {
        return p;
    }
    int minutes = 0;
    // The minutes are optional: for "+05:" or "+05" q goes back to just after the hours, leaving
    // any colon unread; "+0530" gives 330 minutes.
    const char *afterHours = q;
    if (*q == ':') {
        ++q;
    }
    minutes = ReadFixed(&q, 2);
    if (minutes < 0) {
        minutes = 0;
        q = afterHours;
    }
    // An out-of-range offset rejects the whole zone: p is returned and hasZone stays false.
    if (hours > 23 || minutes > 59) {
        return p;
    }
    out->hasZone = true;
    out->zoneMinutes = sign * (hours * 60 + minutes);
    return q;
}

bool ScanDateTime(const char *text, int fractionLimit, bool zones, DateTimeText *out) {
    // Zeroing makes absent hours, minutes, seconds, fraction and zone 0, and end stays at the text
    // on a false return.
    memset(out, 0, sizeof(*out));
    out->end = text;
    const char *p = SkipScanSpace(text);
    int year = ReadFixed(&p, 4);
    if (year < 0 || *p != '-') {
        return false;
    }
    ++p;
    int month = ReadFixed(&p, 2);
    if (month < 0 || *p != '-') {
        return false;
    }
    ++p;
    int day = ReadFixed(&p, 2);
    if (day < 0) {
        return false;
    }
    out->year = year;
    out->month = month;
    out->day = day;
    if (*p == 'T' || *p == 't' || *p == ' ') {
        // A separator with no time after it is left unread: end equals p + 1 and p stays on it.
        const char *end = ReadTime(p + 1, fractionLimit, out);
        if (end != p + 1) {
            p = end;
        }
    }
    if (zones) {
        p = ReadZone(p, out);
    }
    out->end = p;
    return true;
}

bool IsValidDateTime(const DateTimeText *t) {
    return t->month >= 1 && t->month <= 12 && t->day >= 1 &&
           t->day <= DaysInMonth(t->year, t->month) && t->hour <= 23 && t->minute <= 59 &&
           t->second <= 59;
}

int64_t DateTimeSeconds(const DateTimeText *t) {
    // The offset is east of UTC, so it is taken away: 23:31:30+01:00 is 3600 seconds earlier than
    // 23:31:30Z.
    return SecondsFromCivil(t->year, t->month, t->day, t->hour, t->minute, t->second) -
           (int64_t)t->zoneMinutes * 60;
}

uint64_t FractionIn(const DateTimeText *t, int digits) {
    uint64_t fraction = t->fraction;
    // Only missing digits are added: 25 read as two digits gives 250 for three; asking for fewer
    // digits than were read returns the number unchanged.
    for (int i = t->fractionDigits; i < digits; ++i) {
        fraction *= 10;
    }
    return fraction;
}

void PutDateTime(char *out, const CivilDate *date, int64_t secondOfDay, char separator) {
    // Fixed positions for a 19-character result; for second of the day 84690 the parts are 84690 /
    // 3600 = 23, 1411 % 60 = 31 and 84690 % 60 = 30.
    PutDecimal((uint64_t)date->year, false, 4, out);
    out[4] = '-';
    PutDecimal((uint64_t)date->month, false, 2, out + 5);
    out[7] = '-';
    PutDecimal((uint64_t)date->day, false, 2, out + 8);
    out[10] = separator;
    PutDecimal((uint64_t)(secondOfDay / 3600), false, 2, out + 11);
    out[13] = ':';
    PutDecimal((uint64_t)(secondOfDay / 60 % 60), false, 2, out + 14);
    out[16] = ':';
    PutDecimal((uint64_t)(secondOfDay % 60), false, 2, out + 17);
}
