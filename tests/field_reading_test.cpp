// The window fields' reading through the view table, which scans an integer or float text once
// for its value, whether it is read entirely and whether it fits, against the window's own parse
// rule, its strict-reading check and the C library's range, over many texts of every kind.
#include <gtest/gtest.h>

#include <errno.h>
#include <math.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <random>
#include <string>

#include "core/current_local_time.h"
#include "core/field_table.h"
#include "core/read_entirely.h"
#include "core/view_table.h"
#include "tests/test_support.h"

namespace {

const int kTextsPerField = 20000;

// Random texts that the scanners take in part or whole: numbers near every range's ends, floats
// that overflow, dates, and characters from the number alphabets in any order and length (beyond
// each box's limit and the 98 characters a handling reads).
std::string RandomText(std::mt19937_64 &random) {
    static const char *const kPieces[] = {"0", "1",  "9",  "5",  "-",   "+",   " ",  "\t", ".",
                                          "e", "E",  "x",  "p",  "inf", "nan", "a",  "F",  "(",
                                          ")", "e+", "e-", "0x", "\n",  "z",   "00", "7",  "3"};
    char number[64];
    switch (random() % 7) {
    case 0: // an integer of any width, either sign, maybe just past the end of its range
        snprintf(number, sizeof(number), "%s%llu", random() % 2 ? "-" : "",
                 (unsigned long long)((random() >> (random() % 64)) + random() % 3));
        return number;
    case 1: { // a double or float value's text, near or beyond the largest finite value
        static const char *const kScales[] = {"e38", "e39", "e308", "e309", "e-46", "e-330", ""};
        snprintf(number, sizeof(number), "%s%.*f%s", random() % 2 ? "-" : "", (int)(random() % 18),
                 1 + (double)(random() % 1000) / 100,
                 kScales[random() % (sizeof(kScales) / sizeof(kScales[0]))]);
        return number;
    }
    case 2:
        return std::string(random() % 120, (char)('0' + random() % 10));
    case 3: // a date and time as the time fields show them, in part or whole
        snprintf(number, sizeof(number), "%02d.%02d.%04d %02d:%02d:%02d", (int)(random() % 33),
                 (int)(random() % 14), (int)(1600 + random() % 600), (int)(random() % 25),
                 (int)(random() % 61), (int)(random() % 61));
        return std::string(number, random() % 2 ? strlen(number) : random() % strlen(number));
    default: {
        std::string text;
        size_t pieces = random() % 40;
        for (size_t i = 0; i < pieces; ++i) {
            text += kPieces[random() % (sizeof(kPieces) / sizeof(kPieces[0]))];
        }
        return text;
    }
    }
}

// The first 'limit' characters: what a handling reads of a paste into the box.
std::string Cut(const std::string &text, FieldId field) {
    return text.substr(0, FieldReadLength(field));
}

// The range of an integer field as the C library sees the number: white space, a sign, digits.
bool IntegerFits(const std::string &read, int bits, bool isSigned) {
    const char *p = read.c_str();
    while (*p == ' ' || (*p >= '\t' && *p <= '\r')) {
        ++p;
    }
    bool negative = *p == '-';
    if (*p == '-' || *p == '+') {
        ++p;
    }
    if (*p < '0' || *p > '9') {
        return true; // no number: nothing to hold
    }
    unsigned __int128 magnitude = 0;
    const unsigned __int128 kFar = (unsigned __int128)1 << 100;
    for (; *p >= '0' && *p <= '9'; ++p) {
        magnitude = magnitude * 10 + (unsigned)(*p - '0');
        if (magnitude > kFar) {
            magnitude = kFar;
        }
    }
    unsigned __int128 top = (unsigned __int128)1 << (isSigned ? bits - 1 : bits);
    if (negative) {
        return isSigned ? magnitude <= top : magnitude == 0;
    }
    return magnitude < top;
}

// A finite number that the C library rounds to infinity does not fit.
bool FloatFits(const std::string &read, int width) {
    errno = 0;
    double number =
        width == 4 ? (double)strtof(read.c_str(), nullptr) : strtod(read.c_str(), nullptr);
    return !(errno == ERANGE && isinf(number));
}

struct Seen {
    long compared = 0;
    long entire = 0;
    long notFitting = 0;
};

TEST(FieldReading, OneScanGivesTheFieldRulesValueEntiretyAndRange) {
    HoldCurrentMoment(); // the C time rule fills in the current date: the same for both readings
    std::mt19937_64 random(20);
    for (int i = 0; i < kWindowViewCount; ++i) {
        const ViewSpec *view = &kViewTable[i];
        Seen seen;
        for (int n = 0; n < kTextsPerField; ++n) {
            std::string text = RandomText(random);
            std::string read = Cut(text, view->field);
            ViewReading reading = ReadView(view, text.c_str(), kLittleEndian);
            ASSERT_EQ(ByteDump(reading.value), ByteDump(ParseField(view->field, read.c_str())))
                << view->key << " '" << text << "'";
            ASSERT_EQ(reading.entire, FieldReadsEntirely(view->field, text.c_str()))
                << view->key << " '" << text << "'";
            bool fits = reading.fits;
            switch (view->range) {
            case kRangeUnsigned:
            case kRangeSigned:
                ASSERT_EQ(fits, IntegerFits(read, view->width * 8, view->range == kRangeSigned))
                    << view->key << " '" << text << "'";
                break;
            case kRangeFinite:
                ASSERT_EQ(fits, FloatFits(read, view->width)) << view->key << " '" << text << "'";
                break;
            case kRangeAny:
                ASSERT_TRUE(fits) << view->key << " '" << text << "'";
                break;
            case kRangeCTime:
                break; // its own table (view_table_test.cpp)
            }
            ++seen.compared;
            seen.entire += reading.entire ? 1 : 0;
            seen.notFitting += fits ? 0 : 1;
        }
        EXPECT_EQ(seen.compared, kTextsPerField) << view->key;
        EXPECT_GT(seen.entire, 0) << view->key << ": no text was read entirely";
        if (view->range == kRangeUnsigned || view->range == kRangeSigned ||
            view->range == kRangeFinite) {
            EXPECT_GT(seen.notFitting, 0) << view->key << ": every text fitted";
        }
    }
    ReleaseCurrentMoment();
}

} // namespace
