// The core's decimal, hexadecimal and time texts against the C library's printing: every 8- and
// 16-bit value, the edges of each width and large random samples of the wider numbers.
#include <gtest/gtest.h>

#include <stdint.h>
#include <string.h>

#include <random>
#include <string>

#include "core/integer_text.h"
#include "core/time_text.h"
#include "tests/library_print.h"

namespace {

const long kRandomSamples = 400000;

// PutDecimal's text; a write past the characters it reports spoils the guard bytes.
std::string Decimal(uint64_t magnitude, bool negative, int minDigits) {
    char out[kDecimalTextMax + 8];
    memset(out, '#', sizeof(out));
    size_t length = PutDecimal(magnitude, negative, minDigits, out);
    for (size_t i = length; i < sizeof(out); ++i) {
        if (out[i] != '#') {
            return "(wrote past its text at " + std::to_string(i) + ")";
        }
    }
    return std::string(out, length);
}

std::string Signed(int64_t number) {
    char out[kDecimalTextMax];
    return std::string(out, PutSignedDecimal(number, out));
}

void ExpectNoMismatch(const SweepLog &log, long expectedCount) {
    EXPECT_EQ(log.mismatches, 0) << log.firstMismatches;
    EXPECT_EQ(log.compared, expectedCount);
}

TEST(IntegerText, EveryEightAndSixteenBitValueAsPrintfPrintsIt) {
    SweepLog log;
    for (uint32_t n = 0; n <= 0xFFFF; ++n) {
        auto at = [n] { return "pattern " + std::to_string(n); };
        log.Compare(Decimal(n, false, 1), LibraryPrinted("%u", n), at);
        log.Compare(Signed((int16_t)n), LibraryPrinted("%d", (int)(int16_t)n), at);
        log.Compare(Signed((int8_t)n), LibraryPrinted("%d", (int)(int8_t)n), at);
        log.Compare(Decimal(n, false, 2), LibraryPrinted("%02u", n), at);
        log.Compare(Decimal(n, false, 4), LibraryPrinted("%04u", n), at);
    }
    ExpectNoMismatch(log, 5 * 65536);
}

// Around every power of ten and at the ends of each width, where a digit count changes.
TEST(IntegerText, EdgesOfEveryLengthAndWidth) {
    SweepLog log;
    uint64_t power = 1;
    for (int digits = 1; digits <= 20; ++digits) {
        for (uint64_t n : {power - 1, power, power + 1}) {
            auto at = [n] { return "around " + std::to_string(n); };
            log.Compare(Decimal(n, false, 1), LibraryPrinted("%llu", (unsigned long long)n), at);
            log.Compare(Signed(-(int64_t)(n >> 1)), LibraryPrinted("%lld", -(long long)(n >> 1)),
                        at);
        }
        if (digits < 20) {
            power *= 10;
        }
    }
    const int64_t ends[] = {INT64_MIN, INT64_MAX, INT32_MIN, INT32_MAX, INT16_MIN,
                            INT16_MAX, INT8_MIN,  INT8_MAX,  -1,        0};
    for (int64_t n : ends) {
        auto at = [n] { return "end " + std::to_string(n); };
        log.Compare(Signed(n), LibraryPrinted("%lld", (long long)n), at);
        log.Compare(Decimal((uint64_t)n, false, 1), LibraryPrinted("%llu", (unsigned long long)n),
                    at);
    }
    ExpectNoMismatch(log, 20 * 3 * 2 + 10 * 2);
}

// Random numbers of every length: the bits of a random number shifted right by a random count.
TEST(IntegerText, RandomWideNumbersAsPrintfPrintsThem) {
    std::mt19937_64 random(20);
    SweepLog log;
    long seenLengths[kMaxDecimalDigits + 1] = {0};
    for (long i = 0; i < kRandomSamples; ++i) {
        uint64_t bits = random() >> (random() % 64);
        auto at = [bits] { return "random " + std::to_string(bits); };
        std::string made = Decimal(bits, false, 1);
        log.Compare(made, LibraryPrinted("%llu", (unsigned long long)bits), at);
        if (made.size() <= kMaxDecimalDigits) {
            ++seenLengths[made.size()];
        }
        int64_t negative = (int64_t)(0u - bits);
        log.Compare(Signed(negative), LibraryPrinted("%lld", (long long)negative), at);
        log.Compare(Decimal((uint32_t)bits, false, 1), LibraryPrinted("%u", (unsigned)bits), at);
        log.Compare(Signed((int32_t)bits), LibraryPrinted("%d", (int)(int32_t)bits), at);
    }
    ExpectNoMismatch(log, 4 * kRandomSamples);
    for (int length = 1; length <= kMaxDecimalDigits; ++length) {
        EXPECT_GT(seenLengths[length], 0) << "no random number of " << length << " digits";
    }
}

// Leading zeros count digits only, as printf's precision does: a sign comes before them.
TEST(IntegerText, LeadingZerosFollowTheSign) {
    const struct {
        int line;
        uint64_t magnitude;
        bool negative;
        int minDigits;
        const char *text;
    } kCases[] = {
        {__LINE__, 7, true, 3, "-007"},
        {__LINE__, 12345, false, 2, "12345"},
        {__LINE__, 0, false, 4, "0000"},
        {__LINE__, 0, false, 0, "0"},
        {__LINE__, 5, false, 99, "00000000000000000005"}, // at most twenty digits
    };
    for (const auto &c : kCases) {
        EXPECT_EQ(Decimal(c.magnitude, c.negative, c.minDigits), c.text) << "line " << c.line;
    }
}

// Exactly 'count' digits, as "%0*llu" prints a number that has no more: around the 32-bit limit,
// where the digits are made with 64-bit divisions above it and 32-bit ones below, and at every
// count with numbers of every length up to it.
TEST(IntegerText, FixedDigitsAsPrintfPrintsThem) {
    SweepLog log;
    std::mt19937_64 random(32);
    uint64_t limit = 1;
    for (int count = 1; count <= kMaxDecimalDigits; ++count) {
        limit = count < kMaxDecimalDigits ? limit * 10 : UINT64_MAX;
        const uint64_t around32[] = {UINT32_MAX - 1ull, UINT32_MAX, UINT32_MAX + 1ull,
                                     UINT32_MAX + 100ull};
        for (int n = 0; n < 2000 + 4; ++n) {
            uint64_t number = n < 4 ? around32[n] : (random() >> (random() % 64));
            if (number >= limit && count < kMaxDecimalDigits) {
                continue;
            }
            char out[kMaxDecimalDigits + 8];
            memset(out, '#', sizeof(out));
            PutFixedDigits(number, count, out);
            bool within = out[count] == '#';
            log.Compare(within ? std::string(out, (size_t)count) : "(wrote past its digits)",
                        LibraryPrinted("%0*llu", count, (unsigned long long)number),
                        [=] { return std::to_string(number) + " in " + std::to_string(count); });
        }
    }
    EXPECT_EQ(log.mismatches, 0) << log.firstMismatches;
    EXPECT_GT(log.compared, 20 * 100);
}

TEST(HexText, EveryByteAsPrintfPrintsIt) {
    SweepLog log;
    for (unsigned b = 0; b <= 0xFF; ++b) {
        char out[2];
        PutHexByte((unsigned char)b, out);
        log.Compare(std::string(out, 2), LibraryPrinted("%02X", b),
                    [b] { return std::to_string(b); });
    }
    ExpectNoMismatch(log, 256);
}

const char kTimeFormat[] = "%02u.%02u.%04u %02u:%02u:%02u";

std::string TimeText(const uint32_t numbers[kTimeScanNumbers], size_t capacity = 80) {
    char text[80];
    FormatTimeText(numbers, text, capacity);
    return text;
}

std::string PrintedTime(const uint32_t n[kTimeScanNumbers]) {
    return LibraryPrinted(kTimeFormat, n[0], n[1], n[2], n[3], n[4], n[5]);
}

// Every day, month, hour, minute and second of the fields' ranges with years of every length,
// then random numbers far beyond them.
TEST(TimeText, AsPrintfPrintsTheSixNumbers) {
    SweepLog log;
    const uint32_t years[] = {0, 7, 99, 999, 1601, 1970, 2038, 2106, 9999, 10000, 30828, 65535};
    long expected = 0;
    for (uint32_t year : years) {
        for (uint32_t day = 0; day <= 31; ++day) {
            for (uint32_t month = 0; month <= 12; ++month) {
                const uint32_t n[kTimeScanNumbers] = {
                    day,           month, year, (day * 7 + month) % 24, (day + month * 5) % 60,
                    (day * 3) % 60};
                log.Compare(TimeText(n), PrintedTime(n), [&n] { return PrintedTime(n); });
                ++expected;
            }
        }
    }
    for (uint32_t second = 0; second < 86400; second += 7) {
        const uint32_t n[kTimeScanNumbers] = {1,          1, 1970, second / 3600, second / 60 % 60,
                                              second % 60};
        log.Compare(TimeText(n), PrintedTime(n), [&n] { return PrintedTime(n); });
        ++expected;
    }
    std::mt19937 random(20);
    for (int i = 0; i < 20000; ++i) {
        uint32_t n[kTimeScanNumbers];
        for (uint32_t &number : n) {
            number = random() >> (random() % 32);
        }
        log.Compare(TimeText(n), PrintedTime(n), [&n] { return PrintedTime(n); });
        ++expected;
    }
    ExpectNoMismatch(log, expected);
}

// Bounded without cutting: the whole text or the empty text, in a zero-filled buffer, and
// nothing written past the capacity.
TEST(TimeText, ATextThatDoesNotFitGivesTheEmptyText) {
    const uint32_t n[kTimeScanNumbers] = {14, 9, 30828, 2, 48, 5}; // 20 characters
    const struct {
        int line;
        size_t capacity;
        const char *text;
    } kCases[] = {
        {__LINE__, 21, "14.09.30828 02:48:05"},
        {__LINE__, 20, ""},
        {__LINE__, 1, ""},
        {__LINE__, 0, ""},
    };
    for (const auto &c : kCases) {
        char text[32];
        memset(text, 'x', sizeof(text));
        text[31] = '\0';
        size_t length = FormatTimeText(n, text, c.capacity);
        EXPECT_EQ(length, strlen(c.text)) << "line " << c.line;
        if (c.capacity > 0) {
            EXPECT_STREQ(text, c.text) << "line " << c.line;
        }
        for (size_t i = strlen(c.text); i < c.capacity; ++i) {
            EXPECT_EQ(text[i], '\0') << "byte " << i << ", line " << c.line;
        }
        for (size_t i = c.capacity; i < 31; ++i) {
            EXPECT_EQ(text[i], 'x') << "written past the buffer at " << i << ", line " << c.line;
        }
    }
}

} // namespace
