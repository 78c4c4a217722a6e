// Dates and times written as ISO 8601 does: "2009-02-13T23:31:30.25Z", read and written for the
// time views of converter-cli.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "core/calendar.h"

struct DateTimeText {
    int year; // four digits: 0 to 9999
    int month;
    int day;
    int hour;
    int minute;
    int second;
    uint64_t fraction;  // the first 'fractionDigits' digits after the point, as one number
    int fractionDigits; // at most the reader's limit
    bool fractionCut;   // a nonzero digit stood after them
    int zoneMinutes;    // the offset the text names, east of UTC (0 for "Z" or none)
    bool hasZone;       // "Z" or an offset was read
    const char *end;    // one past the last character read
};

enum { kMaxFractionDigits = 18 };

// Reads white space, then "YYYY-MM-DD", then optionally "T" (or "t" or one blank), "HH:MM", ":SS"
// and a fraction ("." or "," and digits, of which the first 'fractionLimit' are kept), then, with
// 'zones', "Z" or an offset "+HH:MM", "+HHMM" or "+HH" (or "-"). Ranges are not checked. False
// when no date is read. Missing hours, minutes and seconds are 0.
bool ScanDateTime(const char *text, int fractionLimit, bool zones, DateTimeText *out);

// True when the month, day, hours, minutes and seconds exist (no leap second, no 24:00).
bool IsValidDateTime(const DateTimeText *t);

// Seconds from 1970-01-01 00:00:00 UTC to the date and time, the offset taken away.
int64_t DateTimeSeconds(const DateTimeText *t);

// The fraction scaled to 'digits' digits (at least the digits read).
uint64_t FractionIn(const DateTimeText *t, int digits);

// "YYYY-MM-DD" + separator + "HH:MM:SS" for a year from 0 to 9999 and a second of the day from 0
// to 86399: 19 characters into 'out' (no terminator). The year is written as is.
void PutDateTime(char *out, const CivilDate *date, int64_t secondOfDay, char separator);
