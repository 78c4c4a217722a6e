// The display rules of the integer, HEX and time fields against the texts the C library's
// printing makes of the same views: every 8- and 16-bit pattern and large random samples of all
// eight bytes, through the field table as the refresh cycle calls them.
#include <gtest/gtest.h>

#include <stdint.h>
#include <string.h>
#include <time.h>

#include <random>
#include <string>

#include "core/field_table.h"
#include "core/file_time.h"
#include "tests/library_print.h"

namespace {

const long kRandomValues = 200000;

// The one place these tests decide how a view reads its bytes: least significant byte first,
// as the window reads every view.
uint64_t ViewNumber(const RawValue &value, int width) {
    uint64_t number = 0;
    for (int i = width - 1; i >= 0; --i) {
        number = (number << 8) | value.bytes[i];
    }
    return number;
}

// The C library's broken-down UTC time of a C time value (at most 2106, within every library's
// gmtime), printed as the C time field's "%d.%m.%Y %H:%M:%S".
std::string PrintedCTime(uint32_t seconds) {
    time_t moment = (time_t)seconds;
    struct tm utc;
    memset(&utc, 0, sizeof(utc));
#if defined(_WIN32)
    if (gmtime_s(&utc, &moment) != 0) {
        return "(gmtime failed)";
    }
#else
    if (!gmtime_r(&moment, &utc)) {
        return "(gmtime failed)";
    }
#endif
    return LibraryPrinted("%02d.%02d.%04d %02d:%02d:%02d", utc.tm_mday, utc.tm_mon + 1,
                          utc.tm_year + 1900, utc.tm_hour, utc.tm_min, utc.tm_sec);
}

// The text each field showed when its rule printed with the C library.
std::string PrintedText(FieldId field, const RawValue &value) {
    const unsigned char *b = value.bytes;
    switch (field) {
    case kFieldUint8:
        return LibraryPrinted("%u", (unsigned)ViewNumber(value, 1));
    case kFieldUint16:
        return LibraryPrinted("%u", (unsigned)ViewNumber(value, 2));
    case kFieldUint32:
        return LibraryPrinted("%u", (unsigned)ViewNumber(value, 4));
    case kFieldUint64:
        return LibraryPrinted("%llu", (unsigned long long)ViewNumber(value, 8));
    case kFieldInt8:
        return LibraryPrinted("%d", (int)(int8_t)ViewNumber(value, 1));
    case kFieldInt16:
        return LibraryPrinted("%d", (int)(int16_t)ViewNumber(value, 2));
    case kFieldInt32:
        return LibraryPrinted("%d", (int)(int32_t)ViewNumber(value, 4));
    case kFieldInt64:
        return LibraryPrinted("%lld", (long long)(int64_t)ViewNumber(value, 8));
    case kFieldHex:
        return LibraryPrinted("%02X%02X%02X%02X%02X%02X%02X%02X", b[0], b[1], b[2], b[3], b[4],
                              b[5], b[6], b[7]);
    case kFieldWin32Time: {
        CivilTime t;
        memset(&t, 0, sizeof(t));
        CivilFromFileTime(ViewNumber(value, 8), &t);
        return LibraryPrinted("%02d.%02d.%04d %02d:%02d:%02d", (int)t.wDay, (int)t.wMonth,
                              (int)t.wYear, (int)t.wHour, (int)t.wMinute, (int)t.wSecond);
    }
    case kFieldCTime:
        return PrintedCTime((uint32_t)ViewNumber(value, 4));
    default:
        return "(no printed text for this field)";
    }
}

const FieldId kPrintedFields[] = {kFieldUint8, kFieldUint16,    kFieldUint32, kFieldUint64,
                                  kFieldInt8,  kFieldInt16,     kFieldInt32,  kFieldInt64,
                                  kFieldHex,   kFieldWin32Time, kFieldCTime};
const long kPrintedFieldCount = sizeof(kPrintedFields) / sizeof(kPrintedFields[0]);

// Every printed field's text for 'value', through the field table.
void CompareFields(const RawValue &value, SweepLog *log) {
    for (FieldId field : kPrintedFields) {
        const FieldSpec *row = FindField(field);
        char text[kMaxDisplayCapacity];
        FormatField(row, &value, text);
        log->Compare(text, PrintedText(field, value), [&] {
            std::string bytes;
            for (unsigned char b : value.bytes) {
                bytes += LibraryPrinted(" %02X", b);
            }
            return std::string(row->label) + " of bytes" + bytes;
        });
    }
}

RawValue RandomValue(std::mt19937_64 *random) {
    uint64_t bits = (*random)() >> ((*random)() % 64);
    RawValue value;
    for (unsigned char &b : value.bytes) {
        b = (unsigned char)bits;
        bits >>= 8;
    }
    return value;
}

// Bytes 0 and 1 take every pattern, so the 8- and 16-bit views see every value; the other
// bytes are random, so the wider views see their share.
TEST(DisplayText, EverySixteenBitPatternAsPrinted) {
    std::mt19937_64 random(16);
    SweepLog log;
    for (uint32_t n = 0; n <= 0xFFFF; ++n) {
        RawValue value = RandomValue(&random);
        value.bytes[0] = (unsigned char)n;
        value.bytes[1] = (unsigned char)(n >> 8);
        CompareFields(value, &log);
    }
    EXPECT_EQ(log.mismatches, 0) << log.firstMismatches;
    EXPECT_EQ(log.compared, 65536 * kPrintedFieldCount);
}

// All eight bytes random, each value's bits shifted so that every length of number occurs, and
// both signs of every signed view.
TEST(DisplayText, RandomValuesAsPrinted) {
    std::mt19937_64 random(64);
    SweepLog log;
    long negativeInt64 = 0;
    for (long i = 0; i < kRandomValues; ++i) {
        RawValue value = RandomValue(&random);
        if (i % 2 == 1) {
            for (unsigned char &b : value.bytes) {
                b = (unsigned char)~b;
            }
        }
        negativeInt64 += (value.bytes[7] & 0x80) != 0;
        CompareFields(value, &log);
    }
    EXPECT_EQ(log.mismatches, 0) << log.firstMismatches;
    EXPECT_EQ(log.compared, kRandomValues * kPrintedFieldCount);
    EXPECT_GT(negativeInt64, kRandomValues / 4);
}

// Bounded without cutting: with a capacity one short of its text and terminator, every rule
// gives the empty text in a zero-filled buffer and writes nothing past the capacity.
TEST(DisplayText, ACapacityTooSmallGivesTheEmptyText) {
    const RawValue longest[] = {
        {{0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80}},
        {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}},
    };
    for (const RawValue &value : longest) {
        for (FieldId field : kPrintedFields) {
            const FieldSpec *row = FindField(field);
            std::string full = PrintedText(field, value);
            for (size_t capacity : {full.size() + 1, full.size()}) {
                char text[kMaxDisplayCapacity + 4];
                memset(text, 'x', sizeof(text));
                row->format(&value, text, capacity);
                std::string expected = capacity > full.size() ? full : "";
                EXPECT_EQ(std::string(text, strnlen(text, capacity)), expected)
                    << row->label << ", capacity " << capacity;
                for (size_t i = expected.size(); i < capacity; ++i) {
                    EXPECT_EQ(text[i], '\0') << row->label << ", byte " << i;
                }
                for (size_t i = capacity; i < sizeof(text); ++i) {
                    EXPECT_EQ(text[i], 'x') << row->label << " wrote past its capacity at " << i;
                }
            }
        }
    }
}

} // namespace
