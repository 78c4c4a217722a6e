// Big-endian views: every multi-byte view reads and writes its bytes most significant first,
// with the same texts and rules; uint8, int8 and HEX do not change.
#include <gtest/gtest.h>

#include <string>

#include "core/field_table.h"
#include "core/memory_boxes.h"
#include "tests/test_support.h"

namespace {

class BigEndianViews : public ::testing::Test {
  protected:
    void SetUp() override { g_viewByteOrder.order = kBigEndian; }
    void TearDown() override {
        g_viewByteOrder.order = kLittleEndian;
        ResetMemoryBoxes();
    }
};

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

TEST_F(BigEndianViews, ParseSetsTheMostSignificantByteFirst) {
    for (const BigEndianParseRow &row : kParseRows) {
        EXPECT_EQ(ByteDump(ParseField(row.field, row.text)), row.bytes)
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

TEST_F(BigEndianViews, DisplayReadsTheMostSignificantByteFirst) {
    for (const BigEndianDisplayRow &row : kDisplayRows) {
        char text[kMaxDisplayCapacity];
        FormatField(FindField(row.field), &row.value, text);
        EXPECT_STREQ(text, row.text) << "line " << row.line;
    }
}

// Each view's width: bytes 0 to width - 1 are reversed between the two orders.
struct ViewWidthRow {
    FieldId field;
    int width;
};

const ViewWidthRow kViewWidths[] = {
    {kFieldUint8, 1}, {kFieldUint16, 2}, {kFieldUint32, 4},    {kFieldUint64, 8},
    {kFieldInt8, 1},  {kFieldInt16, 2},  {kFieldInt32, 4},     {kFieldInt64, 8},
    {kFieldFloat, 4}, {kFieldDouble, 8}, {kFieldWin32Time, 8}, {kFieldCTime, 4},
};

RawValue Reversed(RawValue value, int width) {
    for (int i = 0; i < width / 2; ++i) {
        unsigned char b = value.bytes[i];
        value.bytes[i] = value.bytes[width - 1 - i];
        value.bytes[width - 1 - i] = b;
    }
    return value;
}

// Same texts, same rules: a big-endian parse is the little-endian one with the view's bytes
// reversed, and a big-endian display shows what the little-endian one shows of reversed bytes.
TEST_F(BigEndianViews, EveryRuleIsTheLittleEndianRuleOnReversedBytes) {
    const char *const texts[] = {"1",   "-1", "300", "-2.5e3", "0x1p-2", "12.06.2024 07:08:09",
                                 "-nan"};
    const RawValue patterns[] = {
        {{0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF}},
        {{0x3F, 0xF0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80}},
        {{0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
    };
    for (const ViewWidthRow &view : kViewWidths) {
        const FieldSpec *row = FindField(view.field);
        for (const char *text : texts) {
            if (view.field == kFieldCTime) {
                continue; // reads the current local time; its display is covered below
            }
            RawValue big = ParseField(view.field, text);
            g_viewByteOrder.order = kLittleEndian;
            RawValue little = ParseField(view.field, text);
            g_viewByteOrder.order = kBigEndian;
            EXPECT_EQ(ByteDump(big), ByteDump(Reversed(little, view.width)))
                << row->label << " '" << text << "'";
        }
        for (const RawValue &pattern : patterns) {
            char bigText[kMaxDisplayCapacity];
            char littleText[kMaxDisplayCapacity];
            FormatField(row, &pattern, bigText);
            g_viewByteOrder.order = kLittleEndian;
            RawValue reversed = Reversed(pattern, view.width);
            FormatField(row, &reversed, littleText);
            g_viewByteOrder.order = kBigEndian;
            EXPECT_STREQ(bigText, littleText) << row->label << " " << ByteDump(pattern);
        }
    }
}

// Through the refresh cycle, as converter-cli uses it.
TEST_F(BigEndianViews, OneEditShowsEveryViewInBigEndian) {
    StartBoxesFromZero();
    PasteIntoBox(kFieldHex, "3FF8000000000000");
    EXPECT_STREQ(BoxText(kFieldDouble), "1.500000e+00");
    EXPECT_STREQ(BoxText(kFieldUint16), "16376");
    PasteIntoBox(kFieldUint16, "1");
    EXPECT_STREQ(BoxText(kFieldHex), "0001000000000000");
    EXPECT_STREQ(BoxText(kFieldUint8), "0");
    EXPECT_STREQ(BoxText(kFieldUint64), "281474976710656");
}

} // namespace
