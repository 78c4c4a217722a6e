// The C library's own formatted printing, the reference for the core's number texts: msvcrt's
// on Windows (the printing the window program used), the C library's vsnprintf elsewhere.
#pragma once

#include <stdarg.h>
#include <stdio.h>
#include <string>

#include "core/bounded_format.h"

// The text that the C library prints for 'format'; texts here are far shorter than 128 bytes.
inline std::string LibraryPrinted(const char *format, ...) CONVERTER_PRINTF(1, 2);

inline std::string LibraryPrinted(const char *format, ...) {
    char buffer[128] = {0};
    va_list args;
    va_start(args, format);
#if defined(_WIN32)
    // A C++ header turns vsnprintf into MinGW's own; _vsnprintf is always msvcrt's.
    int length = _vsnprintf(buffer, sizeof(buffer) - 1, format, args);
#else
    int length = vsnprintf(buffer, sizeof(buffer), format, args);
#endif
    va_end(args);
    if (length < 0 || (size_t)length >= sizeof(buffer)) {
        return "(does not fit the reference buffer)";
    }
    return std::string(buffer, (size_t)length);
}

// Counts the cases a sweep compares and keeps the first few mismatches, each named by
// 'describe()' (called only for a mismatch), so that a fault over thousands of cases gives one
// readable report.
struct SweepLog {
    long compared = 0;
    long mismatches = 0;
    std::string firstMismatches;

    template <typename Describe>
    void Compare(const std::string &made, const std::string &expected, Describe describe) {
        ++compared;
        if (made == expected) {
            return;
        }
        if (++mismatches <= 5) {
            firstMismatches += "\n  " + std::string(describe()) + ": made '" + made +
                               "', printf '" + expected + "'";
        }
    }
};
