// The view table: the window's fields are its first rows and read and show exactly what the
// window's boxes do after a paste; --strict's range of each window field; the shortest texts in
// std::to_chars' own form.
#include <gtest/gtest.h>

#include <charconv>
#include <random>
#include <set>
#include <string.h>
#include <string>

#include "core/field_table.h"
#include "core/memory_boxes.h"
#include "core/view_table.h"
#include "tests/test_support.h"
#include "tests/view_lookup.h"
#include "tests/zone_override.h"

namespace {

TEST(ViewTable, TheWindowsFieldsComeFirstInTheWindowsOrderAndEveryKeyOnce) {
    ASSERT_EQ(kWindowViewCount, kFieldCount);
    std::set<std::string> keys;
    for (int i = 0; i < kViewCount; ++i) {
        const ViewSpec *view = &kViewTable[i];
        EXPECT_TRUE(keys.insert(view->key).second) << view->key << " twice";
        EXPECT_TRUE(view->width >= 1 && view->width <= 8) << view->key;
        if (i < kWindowViewCount) {
            EXPECT_EQ(view->group, kWindowViews) << view->key;
            EXPECT_EQ(view->field, kFieldTable[i].id) << view->key;
            EXPECT_STREQ(ViewLabel(view), kFieldTable[i].label);
        } else {
            EXPECT_EQ(view->group, kExtraViews) << view->key;
            EXPECT_EQ(view->field, kNoField) << view->key;
            EXPECT_STREQ(ViewLabel(view), view->key);
        }
    }
}

// A paste into a box gives, in every other box, the text of the view of the value that the
// table's reading gives; the box itself keeps the paste, cut to its limit.
TEST(ViewTable, TheWindowsFieldsReadAndShowWhatTheBoxesShowAfterAPaste) {
    std::string long99(99, '7');
    std::string longHex = "0123456789ABCDEF0123";
    const char *const texts[] = {"0",
                                 "-1",
                                 "255",
                                 "99999",
                                 "12345678901234567890123",
                                 "-2.5e3xyz",
                                 "0x1p-2",
                                 "1e39",
                                 "nan",
                                 "FFFFFFFFFFFFFFFF",
                                 " 5A3",
                                 "01.01.2020 00:00:00",
                                 "29.02.2023",
                                 "",
                                 long99.c_str(),
                                 longHex.c_str()};
    for (int i = 0; i < kWindowViewCount; ++i) {
        const ViewSpec *typed = &kViewTable[i];
        if (typed->field == kFieldCTime) {
            continue; // reads the current local time: two readings may straddle a second
        }
        for (const char *text : texts) {
            StartBoxesFromZero();
            PasteIntoBox(typed->field, text);
            ViewReading reading = ReadView(typed, text, kLittleEndian);
            for (int j = 0; j < kWindowViewCount; ++j) {
                const ViewSpec *view = &kViewTable[j];
                if (j == i) {
                    continue;
                }
                char shown[kViewTextCapacity];
                FormatView(view, &reading.value, kLittleEndian, shown);
                EXPECT_STREQ(shown, BoxText(view->field))
                    << typed->key << " '" << text << "', " << view->key;
            }
        }
    }
    ResetMemoryBoxes();
}

struct FieldRangeRow {
    int line;
    FieldId field;
    const char *text;
    bool fits;
};

// A number the field wraps, saturates or turns into infinity does not fit. Read entirely or
// not is a separate matter (core/read_entirely.h).
const FieldRangeRow kFieldRanges[] = {
    {__LINE__, kFieldUint8, "255", true},
    {__LINE__, kFieldUint8, "256", false},
    {__LINE__, kFieldUint8, "-1", false},
    {__LINE__, kFieldUint8, "-0", true},
    {__LINE__, kFieldInt8, "-128", true},
    {__LINE__, kFieldInt8, "128", false},
    {__LINE__, kFieldInt8, "200", false},
    {__LINE__, kFieldUint16, "65535", true},
    {__LINE__, kFieldUint16, "65536", false},
    {__LINE__, kFieldInt16, "40000", false},
    {__LINE__, kFieldInt16, "-32768", true},
    {__LINE__, kFieldInt16, "-32769", false},
    {__LINE__, kFieldUint32, "4294967295", true},
    {__LINE__, kFieldUint32, "4294967296", false},
    {__LINE__, kFieldInt32, "2147483648", false},
    {__LINE__, kFieldInt32, "-2147483649", false},
    {__LINE__, kFieldUint64, "18446744073709551615", true},
    {__LINE__, kFieldUint64, "18446744073709551616", false},
    {__LINE__, kFieldUint64, "-1", false},
    {__LINE__, kFieldInt64, "9223372036854775807", true},
    {__LINE__, kFieldInt64, "9223372036854775808", false},
    {__LINE__, kFieldInt64, "-9223372036854775808", true},
    {__LINE__, kFieldInt64, "-9223372036854775809", false},
    {__LINE__, kFieldHex, "FFFFFFFFFFFFFFFF", true},
    {__LINE__, kFieldFloat, "3.4028235e38", true},
    {__LINE__, kFieldFloat, "3.4028236e38", false},
    {__LINE__, kFieldFloat, "1e39", false},
    {__LINE__, kFieldFloat, "0x1p128", false},
    {__LINE__, kFieldFloat, "-inf", true},
    {__LINE__, kFieldFloat, "1e-50", true},
    {__LINE__, kFieldDouble, "1.7976931348623157e308", true},
    {__LINE__, kFieldDouble, "1e309", false},
    {__LINE__, kFieldWin32Time, "31.12.30827 23:59:59", true},
};

TEST(ViewTable, StrictReadingHoldsTheWindowsFieldsToTheirRange) {
    for (const FieldRangeRow &row : kFieldRanges) {
        EXPECT_EQ(ReadView(ViewOfField(row.field), row.text, kLittleEndian).fits, row.fits)
            << "line " << row.line << ": '" << row.text << "'";
    }
}

class CTimeRange : public ZoneOverride {};

struct CTimeRangeRow {
    int line;
    const char *text;
    bool fits;
};

// The C time field shows 1970-01-01 00:00:00 to 2106-02-07 06:28:15; a text whose moment lies
// outside wraps round.
TEST_F(CTimeRange, AMomentOutsideTheFieldsYearsDoesNotFit) {
    UseZone("UTC0");
    const CTimeRangeRow rows[] = {
        {__LINE__, "01.01.1970 00:00:00", true},  {__LINE__, "31.12.1969 23:59:59", false},
        {__LINE__, "07.02.2106 06:28:15", true},  {__LINE__, "07.02.2106 06:28:16", false},
        {__LINE__, "01.01.1969 00:00:00", false}, {__LINE__, "01.01.2107 00:00:00", false},
        {__LINE__, "01.01.1899 00:00:00", false}, {__LINE__, "00.03.2024 00:00:00", true},
        {__LINE__, "32.12.2105 00:00:00", true},  {__LINE__, "15.03.2024", true},
    };
    for (const CTimeRangeRow &row : rows) {
        EXPECT_EQ(ReadView(ViewOfField(kFieldCTime), row.text, kLittleEndian).fits, row.fits)
            << "line " << row.line << ": '" << row.text << "'";
    }
}

// With daylight-saving time in force now, a text gives the moment an hour earlier.
TEST_F(CTimeRange, DaylightSavingTimeMovesTheEdge) {
    if (!kZoneRulesHonoured) {
        GTEST_SKIP() << "the C library ignores POSIX zone rules";
    }
    UseZone(kZoneDaylightSavingButOn2January);
    const ViewSpec *view = ViewOfField(kFieldCTime);
    EXPECT_FALSE(ReadView(view, "01.01.1970 00:00:00", kLittleEndian).fits);
    EXPECT_TRUE(ReadView(view, "01.01.1970 01:00:00", kLittleEndian).fits);
    EXPECT_TRUE(ReadView(view, "07.02.2106 07:28:15", kLittleEndian).fits);
}

// tsv and json write a plain view's texts as they are: none may hold a character that either
// escapes. A view that is not plain shows such characters for some bytes.
TEST(ViewTable, APlainViewsTextsNeedNoEscape) {
    std::mt19937_64 random(11);
    long needingEscape[64] = {0};
    ASSERT_LE(kViewCount, 64);
    const int kPatterns = 30000;
    for (int n = 0; n < kPatterns; ++n) {
        // Random bits, fewer of them now and then, and every byte value in turn at byte 0.
        uint64_t bits = random() >> (n % 4 == 0 ? random() % 64 : 0);
        RawValue value = ZeroRawValue();
        StoreLittleEndian(&value, bits, 8);
        value.bytes[0] = n % 3 == 0 ? (unsigned char)n : value.bytes[0];
        for (int i = 0; i < kViewCount; ++i) {
            const ViewSpec *view = &kViewTable[i];
            for (ByteOrder order : {kLittleEndian, kBigEndian}) {
                char shown[kViewTextCapacity];
                size_t length = FormatView(view, &value, order, shown);
                ASSERT_EQ(length, strlen(shown)) << view->key << " " << ByteDump(value);
                bool plain = true;
                for (size_t c = 0; c < length; ++c) {
                    plain = plain && IsPlainViewText(shown[c]);
                }
                ASSERT_TRUE(plain || !view->plainText)
                    << view->key << " shows '" << shown << "' for " << ByteDump(value);
                needingEscape[i] += plain ? 0 : 1;
            }
        }
    }
    for (int i = 0; i < kViewCount; ++i) {
        if (!kViewTable[i].plainText) {
            EXPECT_GT(needingEscape[i], 0) << kViewTable[i].key << " is plain after all";
        }
    }
}

// The shortest views write their digits in std::to_chars' form: plain, or with an exponent of at
// least two digits when that is shorter.
TEST(ViewTable, ShortestTextsAreThoseOfStdToChars) {
    const ViewSpec *doubleView = ViewByKey("double_shortest");
    const ViewSpec *floatView = ViewByKey("float_shortest");
    ASSERT_TRUE(doubleView && floatView);
    std::mt19937_64 random(7);
    int compared = 0;
    for (int n = 0; n < 200000; ++n) {
        uint64_t bits = random() >> (n % 3 == 0 ? random() % 64 : 0);
        double number;
        memcpy(&number, &bits, sizeof(number));
        float single;
        uint32_t low = (uint32_t)bits;
        memcpy(&single, &low, sizeof(single));
        if (number != number || single != single) {
            continue; // NaNs have texts of their own
        }
        RawValue value = ZeroRawValue();
        StoreLittleEndian(&value, bits, 8);
        char expected[64];
        char shown[kViewTextCapacity];
        *std::to_chars(expected, expected + sizeof(expected), number).ptr = '\0';
        FormatView(doubleView, &value, kLittleEndian, shown);
        ASSERT_STREQ(shown, expected) << ByteDump(value);
        *std::to_chars(expected, expected + sizeof(expected), single).ptr = '\0';
        FormatView(floatView, &value, kLittleEndian, shown);
        ASSERT_STREQ(shown, expected) << ByteDump(value);
        ++compared;
    }
    EXPECT_GT(compared, 190000);
}

} // namespace
