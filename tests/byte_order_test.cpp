// Big-endian views: every multi-byte view reads and writes its bytes most significant first, with
// the same texts and rules; uint8, int8, HEX and the byte sequences do not change. The byte order
// is a parameter of each reading and text, so the window's fields stay little-endian throughout.
#include <gtest/gtest.h>

#include <string.h>
#include <string>

#include "core/field_table.h"
#include "core/memory_boxes.h"
#include "core/view_table.h"
#include "tests/test_support.h"
#include "tests/view_lookup.h"

namespace {

std::string TextOf(const ViewSpec *view, const RawValue &value, ByteOrder order) {
    char text[kViewTextCapacity];
    FormatView(view, &value, order, text);
    return text;
}

struct BigEndianParseRow {
    int line;
    FieldId field;
    const char *text;
    const char *bytes;
};

const BigEndianParseRow kParseRows[] = {
    {__LINE__, kFieldUint8, "5", "05 00 00 00 00 00 00 00"},
    {__LINE__, kFieldInt8, "-2", "FE 00 00 00 00 00 00 00"},
    {__LINE__, kFieldUint16, "1", "00 01 00 00 00 00 00 00"},
    {__LINE__, kFieldInt16, "-2", "FF FE 00 00 00 00 00 00"},
    {__LINE__, kFieldUint32, "305419896", "12 34 56 78 00 00 00 00"},
    {__LINE__, kFieldInt32, "-2", "FF FF FF FE 00 00 00 00"},
    {__LINE__, kFieldUint64, "1", "00 00 00 00 00 00 00 01"},
    {__LINE__, kFieldInt64, "-2", "FF FF FF FF FF FF FF FE"},
    {__LINE__, kFieldHex, "0102", "01 02 00 00 00 00 00 00"},
    {__LINE__, kFieldFloat, "1", "3F 80 00 00 00 00 00 00"},
    {__LINE__, kFieldDouble, "1.5", "3F F8 00 00 00 00 00 00"},
    {__LINE__, kFieldWin32Time, "01.01.2020 00:00:00", "01 D5 C0 36 69 05 00 00"},
    // Texts that read as nothing still give zero bytes.
    {__LINE__, kFieldDouble, "abc", "00 00 00 00 00 00 00 00"},
    {__LINE__, kFieldWin32Time, "29.02.2023", "00 00 00 00 00 00 00 00"},
};

TEST(BigEndianViews, ReadingSetsTheMostSignificantByteFirst) {
    for (const BigEndianParseRow &row : kParseRows) {
        ViewReading reading = ReadView(ViewOfField(row.field), row.text, kBigEndian);
        EXPECT_EQ(ByteDump(reading.value), row.bytes)
            << "line " << row.line << ": '" << row.text << "'";
    }
}

struct BigEndianDisplayRow {
    int line;
    FieldId field;
    RawValue value;
    const char *text;
};

const BigEndianDisplayRow kDisplayRows[] = {
    {__LINE__, kFieldUint16, {{0x12, 0x34, 0x56}}, "4660"},
    {__LINE__, kFieldInt16, {{0xFF, 0xFE}}, "-2"},
    {__LINE__, kFieldUint32, {{0x12, 0x34, 0x56, 0x78, 0x9A}}, "305419896"},
    {__LINE__, kFieldInt32, {{0x80, 0, 0, 0}}, "-2147483648"},
    {__LINE__, kFieldUint64, {{0, 0, 0, 0, 0, 0, 1, 0}}, "256"},
    {__LINE__, kFieldInt64, {{0x80, 0, 0, 0, 0, 0, 0, 0}}, "-9223372036854775808"},
    {__LINE__, kFieldUint8, {{0x12, 0x34}}, "18"},
    {__LINE__, kFieldHex, {{0x12, 0x34}}, "1234000000000000"},
    {__LINE__, kFieldFloat, {{0xBF, 0xC0, 0, 0, 0xFF}}, "-1.500000"},
    {__LINE__, kFieldDouble, {{0x3F, 0xF8, 0, 0, 0, 0, 0, 0}}, "1.500000e+00"},
    {__LINE__,
     kFieldWin32Time,
     {{0x01, 0xD5, 0xC0, 0x36, 0x69, 0x05, 0, 0}},
     "01.01.2020 00:00:00"},
    {__LINE__, kFieldCTime, {{0x7F, 0xFF, 0xFF, 0xFF, 0x12}}, "19.01.2038 03:14:07"},
};

TEST(BigEndianViews, TextReadsTheMostSignificantByteFirst) {
    for (const BigEndianDisplayRow &row : kDisplayRows) {
        EXPECT_EQ(TextOf(ViewOfField(row.field), row.value, kBigEndian), row.text)
            << "line " << row.line;
    }
}

RawValue Reversed(RawValue value, int width) {
    for (int i = 0; i < width / 2; ++i) {
        unsigned char b = value.bytes[i];
        value.bytes[i] = value.bytes[width - 1 - i];
        value.bytes[width - 1 - i] = b;
    }
    return value;
}

// Same texts, same rules, for every view of the table: a big-endian reading is the little-endian
// one with the view's bytes reversed, and a big-endian text is the little-endian text of reversed
// bytes. The views that are byte sequences read and show the same bytes in both orders.
TEST(BigEndianViews, EveryRuleIsTheLittleEndianRuleOnReversedBytes) {
    const char *const texts[] = {"1",
                                 "-1",
                                 "300",
                                 "-2.5e3",
                                 "0x1p-2",
                                 "-nan",
                                 "nan(0x1)",
                                 "0x12AB",
                                 "0b1011",
                                 "2009-02-13T23:31:30.25Z",
                                 "Hello",
                                 "2009-02-13 23:31:30",
                                 "12.06.2024 07:08:09"};
    const RawValue patterns[] = {
        {{0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF}},
        {{0x3F, 0xF0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80}},
        {{0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {{0x40, 0xE3, 0x76, 0x3F, 0x5D, 0xEA, 0x00, 0xC2}},
        {{0xEF, 0xBB, 0x4D, 0x3A, 0x3A, 0x4D, 0xBB, 0xEF}},
    };
    for (int i = 0; i < kViewCount; ++i) {
        const ViewSpec *view = &kViewTable[i];
        int width = view->ordered ? view->width : 1;
        for (const char *text : texts) {
            if (view->field == kFieldCTime) {
                continue; // reads the current local time; its display is covered below
            }
            ViewReading big = ReadView(view, text, kBigEndian);
            ViewReading little = ReadView(view, text, kLittleEndian);
            EXPECT_EQ(ByteDump(big.value), ByteDump(Reversed(little.value, width)))
                << view->key << " '" << text << "'";
            EXPECT_EQ(big.entire, little.entire) << view->key << " '" << text << "'";
            EXPECT_EQ(big.fits, little.fits) << view->key << " '" << text << "'";
        }
        for (const RawValue &pattern : patterns) {
            EXPECT_EQ(TextOf(view, pattern, kBigEndian),
                      TextOf(view, Reversed(pattern, width), kLittleEndian))
                << view->key << " " << ByteDump(pattern);
        }
    }
}

// The order applies to exactly the multi-byte numbers.
TEST(BigEndianViews, OnlyMultiByteNumbersHaveAnOrder) {
    for (int i = 0; i < kViewCount; ++i) {
        const ViewSpec *view = &kViewTable[i];
        bool byteSequence = view->field == kFieldHex || strcmp(view->key, "ascii") == 0 ||
                            strcmp(view->key, "uleb128") == 0 || strcmp(view->key, "sleb128") == 0;
        EXPECT_EQ(view->ordered, view->width > 1 && !byteSequence) << view->key;
    }
}

// The window's refresh cycle reads little-endian, whatever order any reading used before.
TEST(BigEndianViews, TheWindowsCycleStaysLittleEndian) {
    ReadView(ViewOfField(kFieldUint16), "1", kBigEndian);
    StartBoxesFromZero();
    PasteIntoBox(kFieldHex, "3FF8000000000000");
    EXPECT_STREQ(BoxText(kFieldUint16), "63551");
    EXPECT_STREQ(BoxText(kFieldDouble), "3.139837e-319");
    PasteIntoBox(kFieldUint16, "1");
    EXPECT_STREQ(BoxText(kFieldHex), "0100000000000000");
    ResetMemoryBoxes();
}

} // namespace
