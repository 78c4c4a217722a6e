// converter-cli's further views: worked cases both ways and in both byte orders, what --strict
// makes of each text, and texts that read back to the same bytes over random bit patterns.
#include <gtest/gtest.h>

#include <stdint.h>
#include <string.h>
#include <random>
#include <string>

#include "core/byte_sequence_views.h"
#include "core/view_table.h"
#include "tests/test_support.h"
#include "tests/view_lookup.h"

namespace {

std::string TextOf(const ViewSpec *view, const RawValue &value, ByteOrder order) {
    char text[kViewTextCapacity];
    FormatView(view, &value, order, text);
    return text;
}

RawValue FromDump(const char *dump) {
    RawValue value = ZeroRawValue();
    for (int i = 0; i < 8 && dump[0] != '\0'; ++i) {
        value.bytes[i] = (unsigned char)strtoul(dump, nullptr, 16);
        dump += dump[2] == ' ' ? 3 : 2;
    }
    return value;
}

// The bytes of 'value' with the view's bytes in the other order.
RawValue InOtherOrder(const ViewSpec *view, RawValue value) {
    int width = view->ordered ? view->width : 1;
    for (int i = 0; i < width / 2; ++i) {
        unsigned char b = value.bytes[i];
        value.bytes[i] = value.bytes[width - 1 - i];
        value.bytes[width - 1 - i] = b;
    }
    return value;
}

// One worked case: the text read into the view gives 'bytes' (little-endian; the big-endian case
// is the same with the view's bytes reversed), which the view shows as 'shown'.
struct WorkedCase {
    int line;
    const char *key;
    const char *text;
    const char *bytes;
    const char *shown;
};

const WorkedCase kWorkedCases[] = {
    // 24- and 48-bit integers, decimal.
    {__LINE__, "uint24", "16777215", "FF FF FF 00 00 00 00 00", "16777215"},
    {__LINE__, "uint24", "+42", "2A 00 00 00 00 00 00 00", "42"},
    {__LINE__, "int24", "-8388608", "00 00 80 00 00 00 00 00", "-8388608"},
    {__LINE__, "int24", "8388607", "FF FF 7F 00 00 00 00 00", "8388607"},
    {__LINE__, "int24", "-1", "FF FF FF 00 00 00 00 00", "-1"},
    {__LINE__, "uint48", "281474976710655", "FF FF FF FF FF FF 00 00", "281474976710655"},
    {__LINE__, "int48", "-140737488355328", "00 00 00 00 00 80 00 00", "-140737488355328"},
    // Numeric hexadecimal with "0x", fixed width; binary, 64 digits.
    {__LINE__, "uint32_hex", "0xDEADBEEF", "EF BE AD DE 00 00 00 00", "0xDEADBEEF"},
    {__LINE__, "uint32_hex", "ff", "FF 00 00 00 00 00 00 00", "0x000000FF"},
    {__LINE__, "uint64_hex", "0x3FF8000000000000", "00 00 00 00 00 00 F8 3F", "0x3FF8000000000000"},
    {__LINE__, "uint64_hex", "0X00000000000000001", "01 00 00 00 00 00 00 00",
     "0x0000000000000001"},
    {__LINE__, "uint64_bin", "0b101", "05 00 00 00 00 00 00 00",
     "0000000000000000000000000000000000000000000000000000000000000101"},
    {__LINE__, "uint64_bin", "1000000000000000000000000000000000000000000000000000000000000001",
     "01 00 00 00 00 00 00 80", "1000000000000000000000000000000000000000000000000000000000000001"},
    // IEEE 754 half precision: 1, the largest value, the smallest subnormal, 1/3 rounded.
    {__LINE__, "half", "1", "00 3C 00 00 00 00 00 00", "1"},
    {__LINE__, "half", "65504", "FF 7B 00 00 00 00 00 00", "65504"},
    {__LINE__, "half", "5.960464477539063e-8", "01 00 00 00 00 00 00 00", "6e-08"},
    {__LINE__, "half", "0.333251953125", "55 35 00 00 00 00 00 00", "0.3333"},
    {__LINE__, "half", "-2", "00 C0 00 00 00 00 00 00", "-2"},
    {__LINE__, "half", "0x1.8p0", "00 3E 00 00 00 00 00 00", "1.5"},
    {__LINE__, "half", "-0", "00 80 00 00 00 00 00 00", "-0"},
    {__LINE__, "half", "-inf", "00 FC 00 00 00 00 00 00", "-inf"},
    {__LINE__, "half", "nan", "00 7E 00 00 00 00 00 00", "nan"},
    {__LINE__, "half", "-nan", "00 FE 00 00 00 00 00 00", "-nan"},
    {__LINE__, "half", "nan(0x1)", "01 7C 00 00 00 00 00 00", "nan(0x1)"},
    // Halfway between 1 and the next half, 1 + 2^-11, goes to the even 1; a hair above, up.
    {__LINE__, "half", "1.00048828125", "00 3C 00 00 00 00 00 00", "1"},
    {__LINE__, "half", "1.00048828125000000000000001", "01 3C 00 00 00 00 00 00", "1.001"},
    // bfloat16: binary32's upper half.
    {__LINE__, "bfloat16", "1", "80 3F 00 00 00 00 00 00", "1"},
    {__LINE__, "bfloat16", "3.140625", "49 40 00 00 00 00 00 00", "3.14"},
    {__LINE__, "bfloat16", "3.3895313892515355e38", "7F 7F 00 00 00 00 00 00", "3.39e+38"},
    {__LINE__, "bfloat16", "-2", "00 C0 00 00 00 00 00 00", "-2"},
    // Shortest texts of float and double, as std::to_chars and Python's repr give them.
    {__LINE__, "float_shortest", "0.1", "CD CC CC 3D 00 00 00 00", "0.1"},
    {__LINE__, "float_shortest", "16777217", "00 00 80 4B 00 00 00 00", "16777216"},
    {__LINE__, "float_shortest", "1e-45", "01 00 00 00 00 00 00 00", "1e-45"},
    {__LINE__, "float_shortest", "3.4028235e38", "FF FF 7F 7F 00 00 00 00", "3.4028235e+38"},
    {__LINE__, "double_shortest", "3.141592653589793", "18 2D 44 54 FB 21 09 40",
     "3.141592653589793"},
    {__LINE__, "double_shortest", "0.1", "9A 99 99 99 99 99 B9 3F", "0.1"},
    {__LINE__, "double_shortest", "1e16", "00 80 E0 37 79 C3 41 43", "1e+16"},
    {__LINE__, "double_shortest", "123456789", "00 00 00 54 34 6F 9D 41", "123456789"},
    {__LINE__, "double_shortest", "0.0001", "2D 43 1C EB E2 36 1A 3F", "1e-04"},
    {__LINE__, "double_shortest", "5e-324", "01 00 00 00 00 00 00 00", "5e-324"},
    {__LINE__, "double_shortest", "-0", "00 00 00 00 00 00 00 80", "-0"},
    {__LINE__, "double_shortest", "-nan(0x1)", "01 00 00 00 00 00 F0 FF", "-nan(0x1)"},
    // ISO 8601 in UTC: a FILETIME with seven decimals, seconds of 32 and 64 bits, milliseconds.
    {__LINE__, "win32_time_iso", "2009-02-13T23:31:30Z", "00 F5 96 32 33 8E C9 01",
     "2009-02-13T23:31:30.0000000Z"},
    {__LINE__, "win32_time_iso", "2009-02-13T23:31:30.1234567Z", "87 CB A9 32 33 8E C9 01",
     "2009-02-13T23:31:30.1234567Z"},
    {__LINE__, "win32_time_iso", "2009-02-13T23:31:30+01:00", "00 8D D2 D0 2A 8E C9 01",
     "2009-02-13T22:31:30.0000000Z"},
    {__LINE__, "win32_time_iso", "1601-01-01", "00 00 00 00 00 00 00 00",
     "1601-01-01T00:00:00.0000000Z"},
    {__LINE__, "win32_time_iso", "9999-12-31T23:59:59.9999999Z", "FF 3F C0 D1 5E 5A C8 24",
     "9999-12-31T23:59:59.9999999Z"},
    {__LINE__, "c_time_iso", "2009-02-13T23:31:30Z", "D2 02 96 49 00 00 00 00",
     "2009-02-13T23:31:30Z"},
    {__LINE__, "c_time_iso", "2106-02-07 06:28:15", "FF FF FF FF 00 00 00 00",
     "2106-02-07T06:28:15Z"},
    {__LINE__, "time64", "1969-12-31T23:59:59Z", "FF FF FF FF FF FF FF FF", "1969-12-31T23:59:59Z"},
    {__LINE__, "time64", "0001-01-01T00:00:00Z", "00 09 6E 88 F1 FF FF FF", "0001-01-01T00:00:00Z"},
    {__LINE__, "time64", "9999-12-31t23:59:59z", "7F 41 F4 FF 3A 00 00 00", "9999-12-31T23:59:59Z"},
    {__LINE__, "unix_ms", "2009-02-13T23:31:30.123Z", "CB 04 FB 71 1F 01 00 00",
     "2009-02-13T23:31:30.123Z"},
    {__LINE__, "unix_ms", "1969-12-31T23:59:59,999Z", "FF FF FF FF FF FF FF FF",
     "1969-12-31T23:59:59.999Z"},
    // MS-DOS date (high word) and time (low word): Microsoft's bit layout of
    // DosDateTimeToFileTime; 0x3621 0x11EF is 2007-01-01 02:15:30.
    {__LINE__, "dos_datetime", "2007-01-01 02:15:30", "EF 11 21 36 00 00 00 00",
     "2007-01-01 02:15:30"},
    {__LINE__, "dos_datetime", "2007-12-31T18:34:20", "4A 94 9F 37 00 00 00 00",
     "2007-12-31 18:34:20"},
    {__LINE__, "dos_datetime", "1980-01-01", "00 00 21 00 00 00 00 00", "1980-01-01 00:00:00"},
    {__LINE__, "dos_datetime", "2107-12-31 23:59:58", "7D BF 9F FF 00 00 00 00",
     "2107-12-31 23:59:58"},
    // OLE automation dates: Microsoft's table of the DATE type, and -1.25, 6 A.M. on
    // 29 December 1899, where the fraction is the time of day after the negative whole days.
    {__LINE__, "ole_date", "1899-12-30 00:00:00", "00 00 00 00 00 00 00 00", "1899-12-30 00:00:00"},
    {__LINE__, "ole_date", "1900-01-01", "00 00 00 00 00 00 00 40", "1900-01-01 00:00:00"},
    {__LINE__, "ole_date", "1900-01-04 06:00", "00 00 00 00 00 00 15 40", "1900-01-04 06:00:00"},
    {__LINE__, "ole_date", "1900-01-04 21:00:00", "00 00 00 00 00 80 17 40", "1900-01-04 21:00:00"},
    {__LINE__, "ole_date", "1899-12-29 06:00:00", "00 00 00 00 00 00 F4 BF", "1899-12-29 06:00:00"},
    {__LINE__, "ole_date", "1899-12-28 12:00:00", "00 00 00 00 00 00 04 C0", "1899-12-28 12:00:00"},
    {__LINE__, "ole_date", "1899-12-30 18:00:00", "00 00 00 00 00 00 E8 3F", "1899-12-30 18:00:00"},
    {__LINE__, "ole_date", "9999-12-31 23:59:59", "E9 9E FF FF 40 92 46 41", "9999-12-31 23:59:59"},
    {__LINE__, "ole_date", "2009-02-13 23:31:30.5", "C2 00 EA 5D 3F 76 E3 40",
     "2009-02-13 23:31:30.5"},
    // LEB128: the examples of the DWARF standard, and the largest number eight bytes hold.
    {__LINE__, "uleb128", "2", "02 00 00 00 00 00 00 00", "2"},
    {__LINE__, "uleb128", "127", "7F 00 00 00 00 00 00 00", "127"},
    {__LINE__, "uleb128", "128", "80 01 00 00 00 00 00 00", "128"},
    {__LINE__, "uleb128", "129", "81 01 00 00 00 00 00 00", "129"},
    {__LINE__, "uleb128", "130", "82 01 00 00 00 00 00 00", "130"},
    {__LINE__, "uleb128", "12857", "B9 64 00 00 00 00 00 00", "12857"},
    {__LINE__, "uleb128", "624485", "E5 8E 26 00 00 00 00 00", "624485"},
    {__LINE__, "uleb128", "72057594037927935", "FF FF FF FF FF FF FF 7F", "72057594037927935"},
    {__LINE__, "sleb128", "2", "02 00 00 00 00 00 00 00", "2"},
    {__LINE__, "sleb128", "-2", "7E 00 00 00 00 00 00 00", "-2"},
    {__LINE__, "sleb128", "127", "FF 00 00 00 00 00 00 00", "127"},
    {__LINE__, "sleb128", "-127", "81 7F 00 00 00 00 00 00", "-127"},
    {__LINE__, "sleb128", "128", "80 01 00 00 00 00 00 00", "128"},
    {__LINE__, "sleb128", "-128", "80 7F 00 00 00 00 00 00", "-128"},
    {__LINE__, "sleb128", "129", "81 01 00 00 00 00 00 00", "129"},
    {__LINE__, "sleb128", "-129", "FF 7E 00 00 00 00 00 00", "-129"},
    {__LINE__, "sleb128", "-123456", "C0 BB 78 00 00 00 00 00", "-123456"},
    {__LINE__, "sleb128", "-36028797018963968", "80 80 80 80 80 80 80 40", "-36028797018963968"},
    // The bytes as characters, as hexdump -C shows them.
    {__LINE__, "ascii", "Hello", "48 65 6C 6C 6F 00 00 00", "Hello..."},
    {__LINE__, "ascii", "a b~.\t", "61 20 62 7E 2E 09 00 00", "a b~...."},
};

TEST(ExtraViews, WorkedCasesReadAndShowInBothByteOrders) {
    for (const WorkedCase &c : kWorkedCases) {
        const ViewSpec *view = ViewByKey(c.key);
        RawValue little = FromDump(c.bytes);
        RawValue big = InOtherOrder(view, little);
        ViewReading reading = ReadView(view, c.text, kLittleEndian);
        EXPECT_EQ(ByteDump(reading.value), ByteDump(little)) << "line " << c.line;
        EXPECT_TRUE(reading.entire && reading.fits) << "line " << c.line;
        EXPECT_EQ(ByteDump(ReadView(view, c.text, kBigEndian).value), ByteDump(big))
            << "line " << c.line << ", big-endian";
        EXPECT_EQ(TextOf(view, little, kLittleEndian), c.shown) << "line " << c.line;
        EXPECT_EQ(TextOf(view, big, kBigEndian), c.shown) << "line " << c.line << ", big-endian";
    }
}

// Bytes that only show: values outside a view's range show the empty text.
struct ShownCase {
    int line;
    const char *key;
    const char *bytes;
    const char *shown;
};

const ShownCase kShownCases[] = {
    {__LINE__, "uint64_hex", "EF CD AB 89 67 45 23 01", "0x0123456789ABCDEF"},
    {__LINE__, "half", "00 7C 00 00 00 00 00 00", "inf"},
    {__LINE__, "half", "FF FF 00 00 00 00 00 00", "-nan(0x3FF)"},
    {__LINE__, "bfloat16", "C1 FF 00 00 00 00 00 00", "-nan(0x41)"},
    {__LINE__, "float_shortest", "00 00 C0 7F 00 00 00 00", "nan"},
    {__LINE__, "float_shortest", "01 00 80 7F 00 00 00 00", "nan(0x1)"},
    // A count of 2^63 or more, or one beyond 9999-12-31, is outside the four-digit years.
    {__LINE__, "win32_time_iso", "00 00 00 00 00 00 00 80", ""},
    {__LINE__, "win32_time_iso", "00 40 C0 D1 5E 5A C8 24", ""},
    {__LINE__, "time64", "FF 08 6E 88 F1 FF FF FF", ""},
    {__LINE__, "unix_ms", "00 00 00 00 00 00 00 80", ""},
    // MS-DOS fields that name no date or time: month 0, day 0, hour 24, second 60.
    {__LINE__, "dos_datetime", "00 00 00 00 00 00 00 00", ""},
    {__LINE__, "dos_datetime", "00 00 20 00 00 00 00 00", ""},
    {__LINE__, "dos_datetime", "00 C0 21 00 00 00 00 00", ""},
    {__LINE__, "dos_datetime", "1E 00 21 00 00 00 00 00", ""},
    // Between -1 and 0 the moment is that of the absolute value: -0.75 is 1899-12-30 18:00.
    {__LINE__, "ole_date", "00 00 00 00 00 00 E8 BF", "1899-12-30 18:00:00"},
    {__LINE__, "ole_date", "00 00 00 00 00 00 00 80", "1899-12-30 00:00:00"},
    {__LINE__, "ole_date", "00 00 00 00 00 00 F8 7F", ""},
    {__LINE__, "ole_date", "00 00 00 00 60 93 46 41", ""}, // 2958470: after 9999
    // 1e-300 days needs far more than fourteen decimals of a second.
    {__LINE__, "ole_date", "9C 75 88 3C E4 37 7E 01", ""},
    // LEB128 without a last byte within eight bytes; a padded number shows its value.
    {__LINE__, "uleb128", "FF FF FF FF FF FF FF FF", ""},
    {__LINE__, "sleb128", "80 80 80 80 80 80 80 80", ""},
    {__LINE__, "uleb128", "80 00 00 00 00 00 00 00", "0"},
    {__LINE__, "sleb128", "FF 7F 00 00 00 00 00 00", "-1"},
    {__LINE__, "ascii", "00 7F 80 FF 20 7E 41 2E", ".... ~A."},
};

TEST(ExtraViews, ValuesOutsideAViewsRangeShowTheEmptyText) {
    for (const ShownCase &c : kShownCases) {
        const ViewSpec *view = ViewByKey(c.key);
        RawValue value = FromDump(c.bytes);
        EXPECT_EQ(TextOf(view, value, kLittleEndian), c.shown) << "line " << c.line;
        EXPECT_EQ(TextOf(view, InOtherOrder(view, value), kBigEndian), c.shown)
            << "line " << c.line << ", big-endian";
    }
}

// What --strict makes of a text: read entirely, and held by the view. Texts the view cannot
// hold read as the window's fields read theirs (integers keep their low bits) or, for the views
// with a range of dates or numbers, as zero bytes.
struct StrictCase {
    int line;
    const char *key;
    const char *text;
    bool entire;
    bool fits;
    const char *bytes;
};

const StrictCase kStrictCases[] = {
    {__LINE__, "uint24", "16777216", true, false, "00 00 00 00 00 00 00 00"},
    {__LINE__, "uint24", "-1", true, false, "FF FF FF 00 00 00 00 00"},
    {__LINE__, "uint24", "-0", true, true, "00 00 00 00 00 00 00 00"},
    {__LINE__, "uint24", "12ab", false, true, "0C 00 00 00 00 00 00 00"},
    {__LINE__, "uint24", "", false, true, "00 00 00 00 00 00 00 00"},
    {__LINE__, "int24", "8388608", true, false, "00 00 80 00 00 00 00 00"},
    {__LINE__, "int24", "-8388609", true, false, "FF FF 7F 00 00 00 00 00"},
    {__LINE__, "uint48", "99999999999999999999", true, false, "FF FF FF FF FF FF 00 00"},
    {__LINE__, "int48", "140737488355328", true, false, "00 00 00 00 00 80 00 00"},
    {__LINE__, "uint32_hex", "0x100000000", true, false, "00 00 00 00 00 00 00 00"},
    {__LINE__, "uint32_hex", "0x", false, true, "00 00 00 00 00 00 00 00"},
    {__LINE__, "uint32_hex", "-1", false, true, "00 00 00 00 00 00 00 00"},
    {__LINE__, "uint32_hex", "0x1G", false, true, "01 00 00 00 00 00 00 00"},
    {__LINE__, "uint64_hex", "0x123456789ABCDEF01", true, false, "01 EF CD AB 89 67 45 23"},
    {__LINE__, "uint64_bin", "0b2", false, true, "00 00 00 00 00 00 00 00"},
    {__LINE__, "uint64_bin", "11111111111111111111111111111111111111111111111111111111111111110",
     true, false, "FE FF FF FF FF FF FF FF"},
    // Finite texts that overflow to infinity; NaN texts the views cannot hold.
    {__LINE__, "half", "65520", true, false, "00 7C 00 00 00 00 00 00"},
    {__LINE__, "half", "65519.99", true, true, "FF 7B 00 00 00 00 00 00"},
    {__LINE__, "half", "0x1p16", true, false, "00 7C 00 00 00 00 00 00"},
    {__LINE__, "half", "1e-10", true, true, "00 00 00 00 00 00 00 00"},
    {__LINE__, "half", "inf", true, true, "00 7C 00 00 00 00 00 00"},
    {__LINE__, "half", "nan(0x400)", true, false, "00 7E 00 00 00 00 00 00"},
    {__LINE__, "half", "nan(abc)", true, false, "00 7E 00 00 00 00 00 00"},
    {__LINE__, "half", "1.5 ", false, true, "00 3E 00 00 00 00 00 00"},
    {__LINE__, "bfloat16", "1e39", true, false, "80 7F 00 00 00 00 00 00"},
    {__LINE__, "float_shortest", "3.4028236e38", true, false, "00 00 80 7F 00 00 00 00"},
    {__LINE__, "double_shortest", "1e309", true, false, "00 00 00 00 00 00 F0 7F"},
    {__LINE__, "double_shortest", "1e", false, true, "00 00 00 00 00 00 00 00"},
    // Dates: invalid ones and those outside the view's years read as zero; a fraction the view
    // cannot hold is dropped.
    {__LINE__, "win32_time_iso", "1600-12-31T23:59:59Z", true, false, "00 00 00 00 00 00 00 00"},
    {__LINE__, "win32_time_iso", "2009-02-29", true, false, "00 00 00 00 00 00 00 00"},
    {__LINE__, "win32_time_iso", "2009-02-13T24:00:00Z", true, false, "00 00 00 00 00 00 00 00"},
    {__LINE__, "win32_time_iso", "2009-02-13T23:31:30.12345678Z", true, false,
     "87 CB A9 32 33 8E C9 01"},
    {__LINE__, "win32_time_iso", "2009-02-13T23:31:30ZZ", false, true, "00 F5 96 32 33 8E C9 01"},
    {__LINE__, "win32_time_iso", "13.02.2009", false, true, "00 00 00 00 00 00 00 00"},
    {__LINE__, "c_time_iso", "2106-02-07T06:28:16Z", true, false, "00 00 00 00 00 00 00 00"},
    {__LINE__, "c_time_iso", "1970-01-01T00:59:59+01:00", true, false, "00 00 00 00 00 00 00 00"},
    {__LINE__, "c_time_iso", "2009-02-13T23:31:30.5Z", true, false, "D2 02 96 49 00 00 00 00"},
    {__LINE__, "c_time_iso", "2009-02-13T23:31:30.000Z", true, true, "D2 02 96 49 00 00 00 00"},
    {__LINE__, "c_time_iso", "2009-02-13T23:31:60Z", true, false, "00 00 00 00 00 00 00 00"},
    {__LINE__, "c_time_iso", "2009-02-13T23:31:30+24:00", false, true, "D2 02 96 49 00 00 00 00"},
    {__LINE__, "time64", "0000-12-31T23:59:59Z", true, false, "00 00 00 00 00 00 00 00"},
    {__LINE__, "unix_ms", "2009-02-13T23:31:30.1234Z", true, false, "CB 04 FB 71 1F 01 00 00"},
    {__LINE__, "dos_datetime", "2009-02-13 23:31:31", true, false, "EF BB 4D 3A 00 00 00 00"},
    {__LINE__, "dos_datetime", "1979-12-31 23:59:58", true, false, "00 00 00 00 00 00 00 00"},
    {__LINE__, "dos_datetime", "2108-01-01", true, false, "00 00 00 00 00 00 00 00"},
    {__LINE__, "dos_datetime", "2009-02-13T23:31:30Z", false, true, "EF BB 4D 3A 00 00 00 00"},
    {__LINE__, "ole_date", "0099-12-31 23:59:59", true, false, "00 00 00 00 00 00 00 00"},
    {__LINE__, "ole_date", "9999-12-31 23:59:59.99999999", true, false, "00 00 00 00 00 00 00 00"},
    {__LINE__, "ole_date", "1899-12-30 00:00:00.000000000000001", true, false,
     "00 00 00 00 00 00 00 00"},
    {__LINE__, "uleb128", "72057594037927936", true, false, "00 00 00 00 00 00 00 00"},
    {__LINE__, "uleb128", "-1", true, false, "00 00 00 00 00 00 00 00"},
    {__LINE__, "sleb128", "36028797018963968", true, false, "00 00 00 00 00 00 00 00"},
    {__LINE__, "sleb128", "-36028797018963969", true, false, "00 00 00 00 00 00 00 00"},
    {__LINE__, "ascii", "12345678", true, true, "31 32 33 34 35 36 37 38"},
    {__LINE__, "ascii", "123456789", false, true, "31 32 33 34 35 36 37 38"},
    {__LINE__, "ascii", "", true, true, "00 00 00 00 00 00 00 00"},
};

TEST(ExtraViews, StrictReadingTellsWhatAViewCannotHold) {
    for (const StrictCase &c : kStrictCases) {
        ViewReading reading = ReadView(ViewByKey(c.key), c.text, kLittleEndian);
        EXPECT_EQ(reading.entire, c.entire) << "line " << c.line << ": read entirely";
        EXPECT_EQ(reading.fits, c.fits) << "line " << c.line << ": held by the view";
        EXPECT_EQ(ByteDump(reading.value), c.bytes) << "line " << c.line;
    }
}

// The bytes that a reading of the view's text must give back: the view's own, except where the
// view's text cannot tell bytes apart (reasons below); 0 when nothing is to be compared.
int ComparedBytes(const ViewSpec *view, const RawValue &value) {
    if (strcmp(view->key, "uleb128") == 0 || strcmp(view->key, "sleb128") == 0) {
        // A number is written in its fewest bytes: a padded one shows the same text.
        int length = Leb128Length(&value);
        bool padded =
            length > 1 &&
            (strcmp(view->key, "uleb128") == 0
                 ? value.bytes[length - 1] == 0
                 : (value.bytes[length - 1] == 0 && (value.bytes[length - 2] & 0x40) == 0) ||
                       (value.bytes[length - 1] == 0x7F && (value.bytes[length - 2] & 0x40) != 0));
        return padded ? 0 : length;
    }
    if (strcmp(view->key, "ole_date") == 0) {
        // A double between -1 and 0 is the same moment as its absolute value.
        double days = 0;
        memcpy(&days, value.bytes, sizeof(days));
        return days <= -1 || days >= 0 ? 8 : 0;
    }
    return view->width;
}

// Every text a view shows reads back to the same bytes, over random bit patterns and patterns
// that hit the views' special cases. ascii cannot: any byte but printable ASCII shows as ".".
TEST(ExtraViews, EveryShownTextReadsBackToTheSameBytes) {
    std::mt19937_64 random(20240613);
    const uint64_t kSpecial[] = {0,
                                 0x8000000000000000ull,
                                 0x7FF0000000000000ull,
                                 0xFFFFFFFFFFFFFFFFull,
                                 0x000000000000FC00ull,
                                 0x00000000000003FFull,
                                 0x4144974000000000ull};
    for (int i = 0; i < kViewCount; ++i) {
        const ViewSpec *view = &kViewTable[i];
        if (view->group != kExtraViews || strcmp(view->key, "ascii") == 0) {
            continue;
        }
        int compared = 0;
        for (int n = 0; n < 20000; ++n) {
            uint64_t bits = n < 7 ? kSpecial[n] : random();
            // Many patterns near each view's interesting values: small exponents and numbers,
            // and doubles that are OLE dates from 0100 to 9999.
            if (n % 4 == 1) {
                bits >>= (random() % 64);
            } else if (n % 4 == 2) {
                double days = std::uniform_real_distribution<double>(-657434, 2958465)(random);
                memcpy(&bits, &days, sizeof(bits));
            }
            RawValue value = ZeroRawValue();
            StoreLittleEndian(&value, bits, 8);
            for (ByteOrder order : {kLittleEndian, kBigEndian}) {
                std::string text = TextOf(view, value, order);
                RawValue little = order == kBigEndian ? InOtherOrder(view, value) : value;
                int bytes = ComparedBytes(view, little);
                if (text.empty() || bytes == 0) {
                    continue;
                }
                ViewReading reading = ReadView(view, text.c_str(), order);
                ASSERT_TRUE(reading.entire && reading.fits) << view->key << " '" << text << "'";
                // The view's bytes are bytes 0 onward in either order.
                ASSERT_EQ(memcmp(reading.value.bytes, value.bytes, (size_t)bytes), 0)
                    << view->key << " " << ByteDump(value) << " '" << text << "' read back as "
                    << ByteDump(reading.value);
                ++compared;
            }
        }
        // Most patterns show a text in every view but those with narrow ranges.
        EXPECT_GT(compared, 2000) << view->key;
    }
}

// ascii shows printable bytes as themselves, and reads them back.
TEST(ExtraViews, AsciiReadsBackEveryPrintableByte) {
    const ViewSpec *view = ViewByKey("ascii");
    for (unsigned first = 0x20; first <= 0x7E; ++first) {
        RawValue value =
            ValueOf({first, 0x7E - (first - 0x20), 0x20, 0x41, 0x7E, 0x2E, 0x30, 0x7A});
        std::string text = TextOf(view, value, kLittleEndian);
        EXPECT_EQ(ByteDump(ReadView(view, text.c_str(), kLittleEndian).value), ByteDump(value));
    }
}

} // namespace
