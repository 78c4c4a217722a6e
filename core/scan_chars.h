// Character classes shared by every scanner of the core and the program. White space is exactly the
// six characters below whatever the C library's locale says.
#pragma once

// Tab, line feed, vertical tab, form feed and carriage return are the codes 9 to 13.
inline bool IsScanSpace(char c) {
    return c == ' ' || (unsigned char)(c - '\t') <= (unsigned char)('\r' - '\t');
}

// A-Z to a-z; every other character as it is, whatever the C library's locale says.
inline char LowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? (char)(c - 'A' + 'a') : c;
}

inline bool IsDecimalDigit(char c) {
    return c >= '0' && c <= '9';
}

// The value of a hexadecimal digit of either case, or -1. Chosen by selection rather than by
// branches: digits and letters come in any mix, which a branch would mispredict.
inline int HexDigitValue(char c) {
    unsigned code = (unsigned char)c;
    unsigned digit = code - '0';
    unsigned letter = (code | 0x20u) - 'a'; // 'A' to 'F' and 'a' to 'f' alike
    int value = letter < 6 ? (int)letter + 10 : -1;
    return digit < 10 ? (int)digit : value;
}

inline const char *SkipScanSpace(const char *p) {
    while (IsScanSpace(*p)) {
        ++p;
    }
    return p;
}
