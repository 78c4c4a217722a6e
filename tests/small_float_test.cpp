// half and bfloat16 over all 65,536 bit patterns each, checked by exact decimal arithmetic of the
// test's own: the text shown has the fewest digits that read back to the same bits, and of those
// the nearest (a plain integer all its digits); and every halfway point between two neighbours
// reads to the even one, a hair above it to the upper and a hair below it to the lower.
#include <gtest/gtest.h>

#include <string.h>
#include <string>
#include <vector>

#include "core/view_table.h"
#include "tests/exact_decimal.h"
#include "tests/test_support.h"
#include "tests/view_lookup.h"

namespace {

struct SmallFormat {
    const char *key;
    int fractionBits;
    int exponentBias;
    unsigned maxField;
};

const SmallFormat kHalf = {"half", 10, 15, 0x1F};
const SmallFormat kBfloat16 = {"bfloat16", 7, 127, 0xFF};

std::string Shown(const ViewSpec *view, unsigned bits) {
    RawValue value = ValueOf({bits & 0xFF, bits >> 8});
    char text[kViewTextCapacity];
    FormatView(view, &value, kLittleEndian, text);
    return text;
}

unsigned ReadBits(const ViewSpec *view, const std::string &text) {
    ViewReading reading = ReadView(view, text.c_str(), kLittleEndian);
    return reading.value.bytes[0] | (unsigned)reading.value.bytes[1] << 8;
}

// The exact value of a finite pattern's magnitude: mantissa × 2^exponent.
struct Binary {
    uint64_t mantissa;
    int exponent;
};

Binary ValueOfBits(const SmallFormat &f, unsigned magnitude) {
    unsigned field = magnitude >> f.fractionBits;
    uint64_t fraction = magnitude & ((1u << f.fractionBits) - 1);
    if (field == 0) {
        return {fraction, 1 - f.exponentBias - f.fractionBits};
    }
    return {fraction | (1u << f.fractionBits), (int)field - f.exponentBias - f.fractionBits};
}

// A shown number as digits (no leading or trailing zeros) × 10^exponent.
bool ParseShown(const std::string &text, std::string *digits, int *exponent) {
    std::string mantissa = text;
    *exponent = 0;
    size_t e = text.find('e');
    if (e != std::string::npos) {
        mantissa = text.substr(0, e);
        *exponent = std::stoi(text.substr(e + 1));
    }
    size_t point = mantissa.find('.');
    if (point != std::string::npos) {
        *exponent -= (int)(mantissa.size() - point - 1);
        mantissa.erase(point, 1);
    }
    if (mantissa.empty() || mantissa.find_first_not_of("0123456789") != std::string::npos) {
        return false;
    }
    mantissa.erase(0, std::min(mantissa.find_first_not_of('0'), mantissa.size()));
    while (!mantissa.empty() && mantissa.back() == '0') {
        mantissa.pop_back();
        ++*exponent;
    }
    *digits = mantissa;
    return !mantissa.empty();
}

// x cut down to a multiple of 10^power: the multiple's digits.
std::string FloorAt(const ExactDecimal &x, int power) {
    if (power <= x.exponent) {
        return x.digits + std::string((size_t)(x.exponent - power), '0');
    }
    size_t cut = (size_t)(power - x.exponent);
    return cut >= x.digits.size() ? "0" : x.digits.substr(0, x.digits.size() - cut);
}

std::string PlusOne(std::string digits) {
    for (size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return digits;
        }
        digits[i] = '0';
    }
    return "1" + digits;
}

std::string Trimmed(const std::string &digits) {
    size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? "0" : digits.substr(first);
}

// The values that read back to the bits: between the halfway points to both neighbours,
// which belong to the value when its mantissa is even.
struct Interval {
    ExactDecimal low;
    ExactDecimal high;
    bool closed;
};

Interval IntervalOf(const SmallFormat &f, unsigned magnitude) {
    Binary x = ValueOfBits(f, magnitude);
    bool binadeStart =
        (magnitude & ((1u << f.fractionBits) - 1)) == 0 && (magnitude >> f.fractionBits) > 1;
    Interval interval;
    interval.low = binadeStart ? ExactValue(4 * x.mantissa - 1, x.exponent - 2)
                               : ExactValue(2 * x.mantissa - 1, x.exponent - 1);
    interval.high = ExactValue(2 * x.mantissa + 1, x.exponent - 1);
    interval.closed = x.mantissa % 2 == 0;
    return interval;
}

bool Inside(const Interval &interval, const std::string &digits, int exponent) {
    int low = CompareDecimals(digits, exponent, interval.low.digits, interval.low.exponent);
    int high = CompareDecimals(digits, exponent, interval.high.digits, interval.high.exponent);
    return interval.closed ? low >= 0 && high <= 0 : low > 0 && high < 0;
}

std::string Text(const std::string &digits, int exponent) {
    return digits + "e" + std::to_string(exponent);
}

// a - b for digit strings at the same power of ten, a >= b.
std::string Difference(std::string a, std::string b) {
    size_t length = std::max(a.size(), b.size());
    a.insert(0, length - a.size(), '0');
    b.insert(0, length - b.size(), '0');
    int borrow = 0;
    for (size_t i = length; i-- > 0;) {
        int digit = (a[i] - '0') - (b[i] - '0') - borrow;
        borrow = digit < 0;
        a[i] = (char)('0' + digit + 10 * borrow);
    }
    return Trimmed(a);
}

struct Candidate {
    std::string digits;
    int exponent;
};

// |c - x| as digits at 10^power, for a power at or below both.
std::string DistanceAt(const Candidate &c, const ExactDecimal &x, int power) {
    std::string a = c.digits + std::string((size_t)(c.exponent - power), '0');
    std::string b = x.digits + std::string((size_t)(x.exponent - power), '0');
    return CompareDecimals(Trimmed(a), 0, Trimmed(b), 0) >= 0 ? Difference(a, b) : Difference(b, a);
}

// The test's own search: for one digit, two, and so on, every decimal of that many digits around
// x whose leading digit lies within one place of x's; of those that lie in the interval, the
// nearest to x, on a tie the one with an even last digit.
Candidate ShortestNearest(const ExactDecimal &x, const Interval &interval) {
    int leading = x.exponent + (int)x.digits.size() - 1;
    for (int count = 1;; ++count) {
        std::vector<Candidate> found;
        for (int place = leading - 1; place <= leading + 1; ++place) {
            int power = place - count + 1;
            std::string down = Trimmed(FloorAt(x, power));
            for (const std::string &digits : {down, PlusOne(down)}) {
                if (digits != "0" && (int)digits.size() - 1 + power == place &&
                    Inside(interval, digits, power)) {
                    found.push_back({digits, power});
                }
            }
        }
        if (found.empty()) {
            continue;
        }
        Candidate best = found[0];
        for (const Candidate &c : found) {
            int power = std::min({c.exponent, best.exponent, x.exponent});
            int nearer = CompareDecimals(DistanceAt(c, x, power), 0, DistanceAt(best, x, power), 0);
            // A tie goes to the even last digit, as rounding to nearest does.
            if (nearer < 0 || (nearer == 0 && (c.digits.back() - '0') % 2 == 0)) {
                best = c;
            }
        }
        while (best.digits.size() > 1 && best.digits.back() == '0') {
            best.digits.pop_back();
            ++best.exponent;
        }
        return best;
    }
}

void CheckEveryPattern(const SmallFormat &f) {
    const ViewSpec *view = ViewByKey(f.key);
    ASSERT_NE(view, nullptr);
    unsigned infinity = f.maxField << f.fractionBits;
    int checked = 0;
    for (unsigned bits = 0; bits < 0x10000; ++bits) {
        std::string text = Shown(view, bits);
        ASSERT_EQ(ReadBits(view, text), bits) << f.key << " " << bits << " '" << text << "'";
        unsigned magnitude = bits & 0x7FFF;
        bool negative = bits >> 15;
        if (magnitude >= infinity) {
            continue; // infinities and NaNs: their texts read back, checked above
        }
        ASSERT_EQ(text[0] == '-', negative) << text;
        std::string digits;
        int exponent = 0;
        if (magnitude == 0) {
            EXPECT_EQ(text, negative ? "-0" : "0");
            continue;
        }
        ASSERT_TRUE(ParseShown(text.substr(negative), &digits, &exponent)) << text;
        Binary b = ValueOfBits(f, magnitude);
        ExactDecimal x = ExactValue(b.mantissa, b.exponent);
        Interval interval = IntervalOf(f, magnitude);
        // It reads back: it lies between the halfway points.
        ASSERT_TRUE(Inside(interval, digits, exponent)) << f.key << " " << bits << " " << text;
        // The shortest digits, and of those the nearest; a plain integer shows all its digits
        // instead, which are as many characters and nearer still (C++'s std::to_chars rule).
        Candidate best = ShortestNearest(x, interval);
        bool plainInteger = text.find('e') == std::string::npos && best.exponent >= 0;
        if (plainInteger) {
            EXPECT_EQ(text.substr(negative), x.digits + std::string((size_t)x.exponent, '0'))
                << f.key << " " << bits;
        } else {
            EXPECT_EQ(Text(digits, exponent), Text(best.digits, best.exponent))
                << f.key << " " << bits << " shows " << text;
        }
        ++checked;
    }
    // Every finite nonzero pattern: all but the two zeros and the infinities and NaNs.
    EXPECT_EQ(checked, 2 * (int)(infinity - 1));
}

TEST(SmallFloats, HalfShowsTheShortestNearestTextForEveryPattern) {
    CheckEveryPattern(kHalf);
}

TEST(SmallFloats, Bfloat16ShowsTheShortestNearestTextForEveryPattern) {
    CheckEveryPattern(kBfloat16);
}

// digits × 10^exponent plus or minus 10^(exponent - 9): far less than the distance from a
// halfway point to either neighbour, a 2^-12 part of the value at least.
std::string Nudged(const std::string &digits, int exponent, bool up) {
    if (up) {
        return Text(digits + "000000001", exponent - 9);
    }
    std::string less = digits;
    size_t i = less.size();
    while (less[--i] == '0') {
        less[i] = '9';
    }
    --less[i];
    return Text(Trimmed(less) + "999999999", exponent - 9);
}

void CheckEveryHalfwayPoint(const SmallFormat &f) {
    const ViewSpec *view = ViewByKey(f.key);
    ASSERT_NE(view, nullptr);
    unsigned infinity = f.maxField << f.fractionBits;
    int checked = 0;
    // Between each finite value and the next one up; the last one's next is the infinity.
    for (unsigned magnitude = 0; magnitude < infinity; ++magnitude) {
        Binary b = ValueOfBits(f, magnitude);
        ExactDecimal half = ExactValue(2 * b.mantissa + 1, b.exponent - 1);
        unsigned even = (magnitude % 2 == 0) ? magnitude : magnitude + 1;
        for (const char *sign : {"", "-"}) {
            unsigned signBit = *sign ? 0x8000u : 0;
            std::string halfway = sign + Text(half.digits, half.exponent);
            ASSERT_EQ(ReadBits(view, halfway), even | signBit) << f.key << " " << halfway;
            std::string above = sign + Nudged(half.digits, half.exponent, true);
            ASSERT_EQ(ReadBits(view, above), (magnitude + 1) | signBit) << f.key << " " << above;
            std::string below = sign + Nudged(half.digits, half.exponent, false);
            ASSERT_EQ(ReadBits(view, below), magnitude | signBit) << f.key << " " << below;
            checked += 3;
        }
    }
    EXPECT_EQ(checked, 6 * (int)infinity);
}

TEST(SmallFloats, HalfReadsEveryHalfwayPointToTheEvenNeighbour) {
    CheckEveryHalfwayPoint(kHalf);
}

TEST(SmallFloats, Bfloat16ReadsEveryHalfwayPointToTheEvenNeighbour) {
    CheckEveryHalfwayPoint(kBfloat16);
}

} // namespace
