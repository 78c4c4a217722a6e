// The time text: six numbers, each padded with zeros, between the format's separators.
#include "core/time_text.h"

#include "core/bounded_format.h"
#include "core/integer_text.h"

enum { kYearIndex = 2, kLongestNumber = 10 }; // uint32_t has at most ten digits

size_t FormatTimeText(const uint32_t numbers[kTimeScanNumbers], char *text, size_t capacity) {
    // What follows each number; the last number's follower is not part of the text.
    static const char kFollower[kTimeScanNumbers] = {'.', '.', ' ', ':', ':', 0};
    char scratch[kTimeScanNumbers * (kLongestNumber + 1)];
    size_t length = 0;
    for (int i = 0; i < kTimeScanNumbers; ++i) {
        uint32_t number = numbers[i];
        bool year = i == kYearIndex;
        if (number < (year ? 10000u : 100u)) {
            // Every number of a valid date and time: exactly its digit pairs.
            if (year) {
                PutTwoDigits(number / 100, scratch + length);
                length += 2;
                number %= 100;
            }
            PutTwoDigits(number, scratch + length);
            length += 2;
        } else {
            length += PutDecimal(number, false, year ? 4 : 2, scratch + length);
        }
        scratch[length++] = kFollower[i];
    }
    return CopyBounded(text, capacity, scratch, length - 1);
}
