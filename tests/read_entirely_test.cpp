// Strict reading: which texts each field's rule reads entirely once pasted into its box.
#include <gtest/gtest.h>

#include <string>

#include "core/field_table.h"
#include "core/read_entirely.h"

namespace {

struct StrictRow {
    int line;
    FieldId field;
    const char *text;
    bool readEntirely;
};

const StrictRow kStrictRows[] = {
    // Integers: white space, one sign, at least one digit, nothing after the digits.
    {__LINE__, kFieldUint32, "12", true},
    {__LINE__, kFieldUint32, " 7", true},
    {__LINE__, kFieldUint32, "+7", true},
    {__LINE__, kFieldInt32, "-7", true},
    {__LINE__, kFieldInt16, "\t-7", true},
    {__LINE__, kFieldUint32, "12ab", false},
    {__LINE__, kFieldUint32, "0x1F", false},
    {__LINE__, kFieldUint32, "", false},
    {__LINE__, kFieldUint32, "-", false},
    {__LINE__, kFieldUint32, "- 7", false},
    {__LINE__, kFieldUint32, "7 ", false},
    {__LINE__, kFieldUint32, "1.0", false},
    {__LINE__, kFieldUint64, "18446744073709551615", true},
    {__LINE__, kFieldInt64, "-9223372036854775808", true},
    {__LINE__, kFieldInt64, "12e3", false},
    // Every character read, though the number does not fit: the rule keeps its low bits or
    // saturates, as in the window.
    {__LINE__, kFieldUint8, "256", true},
    {__LINE__, kFieldUint64, "99999999999999999999999", true},
    // The box's limit cuts the paste, so the rule never sees the rest.
    {__LINE__, kFieldUint8, "1234", false},
    {__LINE__, kFieldInt8, "-128", true},
    {__LINE__, kFieldInt8, "-1280", false},
    {__LINE__, kFieldInt32, "-2147483648", true},
    {__LINE__, kFieldInt32, "-21474836480", false},
    // HEX: one to eight pairs of hexadecimal digits and nothing else.
    {__LINE__, kFieldHex, "1A2b", true},
    {__LINE__, kFieldHex, "0123456789abcdef", true},
    {__LINE__, kFieldHex, "1A2", false},
    {__LINE__, kFieldHex, "-1", false},
    {__LINE__, kFieldHex, "+F", false},
    {__LINE__, kFieldHex, "", false},
    {__LINE__, kFieldHex, " 5A3", false},
    {__LINE__, kFieldHex, "0x12", false},
    {__LINE__, kFieldHex, "5G", false},
    {__LINE__, kFieldHex, "0123456789abcdef01", false},
    // float and double: a number and nothing after it.
    {__LINE__, kFieldFloat, "1.5", true},
    {__LINE__, kFieldFloat, " -2.5e3", true},
    {__LINE__, kFieldDouble, "0x1p-2", true},
    {__LINE__, kFieldDouble, "-Infinity", true},
    {__LINE__, kFieldDouble, "nan(abc_1)", true},
    {__LINE__, kFieldFloat, "1e39", true},
    {__LINE__, kFieldFloat, ".5", true},
    {__LINE__, kFieldFloat, "1e", false},
    {__LINE__, kFieldFloat, "1,5", false},
    {__LINE__, kFieldFloat, "12.5kg", false},
    {__LINE__, kFieldDouble, "infin", false},
    {__LINE__, kFieldDouble, "nan(", false},
    {__LINE__, kFieldDouble, "1.5 ", false},
    {__LINE__, kFieldDouble, "", false},
    // Win32 time: a valid date and time, nothing left over; missing time members count as 0.
    {__LINE__, kFieldWin32Time, "01.01.2020 00:00:00", true},
    {__LINE__, kFieldWin32Time, "1.1.1970", true},
    {__LINE__, kFieldWin32Time, "29.02.2024", true},
    {__LINE__, kFieldWin32Time, "14.09.3082 02:48", true},
    // The scan takes four characters of the year, so a five-digit year is never read entirely.
    {__LINE__, kFieldWin32Time, "14.09.30827 02:48:05", false},
    {__LINE__, kFieldWin32Time, "29.02.2023", false},
    {__LINE__, kFieldWin32Time, "31.04.2024 00:00:00", false},
    {__LINE__, kFieldWin32Time, "24.12.2024 24:00:00", false},
    {__LINE__, kFieldWin32Time, "01.01.1600", false},
    {__LINE__, kFieldWin32Time, "15", false},
    {__LINE__, kFieldWin32Time, "", false},
    {__LINE__, kFieldWin32Time, "01.01.2020 00:00:00 UTC", false},
    {__LINE__, kFieldWin32Time, "01.01.2020 ", false},
    {__LINE__, kFieldWin32Time, "01/01/2020", false},
    // C time: day, month and year at least, nothing left over; the rule carries over days and
    // months out of range as the window does.
    {__LINE__, kFieldCTime, "01.01.2020 00:00:00", true},
    {__LINE__, kFieldCTime, "15.03.2024", true},
    {__LINE__, kFieldCTime, "15.03.2024 12", true},
    {__LINE__, kFieldCTime, "00.03.2024 00:00:00", true},
    {__LINE__, kFieldCTime, "15.03", false},
    {__LINE__, kFieldCTime, "", false},
    {__LINE__, kFieldCTime, "15.03.2024x", false},
    {__LINE__, kFieldCTime, "123.04.2024", false},
    {__LINE__, kFieldCTime, "15.03.2024 12:", false},
};

TEST(ReadEntirely, FollowsEachRulesScanner) {
    for (const StrictRow &row : kStrictRows) {
        EXPECT_EQ(FieldReadsEntirely(row.field, row.text), row.readEntirely)
            << "line " << row.line << ": '" << row.text << "' in " << FindField(row.field)->label;
    }
}

// A handling reads 98 characters, so a longer text is never read entirely, even where the box
// has no limit of its own.
TEST(ReadEntirely, StopsAtTheHandlingsRead) {
    std::string digits(98, '1');
    EXPECT_TRUE(FieldReadsEntirely(kFieldDouble, digits.c_str()));
    digits += '1';
    EXPECT_FALSE(FieldReadsEntirely(kFieldDouble, digits.c_str()));
    EXPECT_EQ(FieldReadLength(kFieldUint64), 98u);
    EXPECT_EQ(FieldReadLength(kFieldHex), 16u);
}

TEST(ReadEntirely, NoFieldReadsAnything) {
    EXPECT_FALSE(FieldReadsEntirely(kNoField, "1"));
    EXPECT_FALSE(FieldReadsEntirely(4014, "1"));
    EXPECT_EQ(FieldReadLength(4014), 0u);
}

} // namespace
