// Exact decimal expansions for the tests: a plain natural number of 32-bit limbs, with just what
// it takes to write m × 2^e in decimal, independent of the core's own wide integers.
#pragma once

#include <stdint.h>

#include <algorithm>
#include <string>
#include <vector>

class Natural {
  public:
    explicit Natural(uint64_t n) {
        while (n != 0) {
            limbs_.push_back((uint32_t)n);
            n >>= 32;
        }
    }

    void Multiply(uint32_t factor) {
        uint64_t carry = 0;
        for (uint32_t &limb : limbs_) {
            uint64_t product = (uint64_t)limb * factor + carry;
            limb = (uint32_t)product;
            carry = product >> 32;
        }
        if (carry != 0) {
            limbs_.push_back((uint32_t)carry);
        }
    }

    // Divides in place; returns the remainder.
    uint32_t Divide(uint32_t divisor) {
        uint64_t remainder = 0;
        for (size_t i = limbs_.size(); i-- > 0;) {
            uint64_t part = remainder << 32 | limbs_[i];
            limbs_[i] = (uint32_t)(part / divisor);
            remainder = part % divisor;
        }
        while (!limbs_.empty() && limbs_.back() == 0) {
            limbs_.pop_back();
        }
        return (uint32_t)remainder;
    }

    bool IsZero() const { return limbs_.empty(); }

    std::string Decimal() const {
        Natural rest = *this;
        std::string digits;
        while (!rest.IsZero()) {
            digits += (char)('0' + rest.Divide(10));
        }
        if (digits.empty()) {
            digits = "0";
        }
        std::reverse(digits.begin(), digits.end());
        return digits;
    }

  private:
    std::vector<uint32_t> limbs_;
};

// The exact value of mantissa × 2^exponent as decimal digits (no leading or trailing zeros) and
// the power of ten of the last one.
struct ExactDecimal {
    std::string digits;
    int exponent;
};

inline ExactDecimal ExactValue(uint64_t mantissa, int exponent) {
    Natural n(mantissa);
    int tenExponent = 0;
    for (; exponent > 0; --exponent) {
        n.Multiply(2);
    }
    for (; exponent < 0; ++exponent) {
        n.Multiply(5); // m / 2 = 5m / 10
        --tenExponent;
    }
    std::string digits = n.Decimal();
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
        ++tenExponent;
    }
    return {digits, tenExponent};
}

// Compares a × 10^p and b × 10^q for digit strings without leading zeros: -1, 0 or 1.
inline int CompareDecimals(const std::string &a, int p, const std::string &b, int q) {
    if (a == "0" || b == "0") {
        return (a != "0") - (b != "0");
    }
    int leadingA = p + (int)a.size();
    int leadingB = q + (int)b.size();
    if (leadingA != leadingB) {
        return leadingA < leadingB ? -1 : 1;
    }
    size_t length = std::max(a.size(), b.size());
    for (size_t i = 0; i < length; ++i) {
        char da = i < a.size() ? a[i] : '0';
        char db = i < b.size() ? b[i] : '0';
        if (da != db) {
            return da < db ? -1 : 1;
        }
    }
    return 0;
}
