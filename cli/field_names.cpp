// Field names: the keys, and the labels in any case with blanks optional.
#include "cli/field_names.h"

#include "core/field_table.h"
#include "core/scan_chars.h"

const char *const kViewKeys[kFieldCountMax] = {
    "uint8", "uint16", "uint32", "uint64", "int8",       "int16",  "int32",
    "int64", "hex",    "float",  "double", "win32_time", "c_time",
};

// Compares a typed name and a label or key, ignoring case, and blanks where 'skipBlanks'.
static bool NameMatches(const char *name, const char *known, bool skipBlanks) {
    for (;;) {
        while (skipBlanks && *name == ' ') {
            ++name;
        }
        while (skipBlanks && *known == ' ') {
            ++known;
        }
        if (*name == '\0' || *known == '\0') {
            return *name == *known;
        }
        if (LowerAscii(*name) != LowerAscii(*known)) {
            return false;
        }
        ++name;
        ++known;
    }
}

int FieldRowByName(const char *name) {
    for (int row = 0; row < kFieldCount; ++row) {
        if (NameMatches(name, kFieldTable[row].label, true) ||
            NameMatches(name, kViewKeys[row], false)) {
            return row;
        }
    }
    return -1;
}
