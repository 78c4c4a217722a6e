// Rows of the view table by key or by window field, for the tests.
#pragma once

#include <string.h>

#include "core/view_table.h"

// The row of 'key', or null.
inline const ViewSpec *ViewByKey(const char *key) {
    for (int i = 0; i < kViewCount; ++i) {
        if (strcmp(kViewTable[i].key, key) == 0) {
            return &kViewTable[i];
        }
    }
    return nullptr;
}

// The row of the window's field 'field', or null.
inline const ViewSpec *ViewOfField(FieldId field) {
    for (int i = 0; i < kViewCount; ++i) {
        if (kViewTable[i].field == field) {
            return &kViewTable[i];
        }
    }
    return nullptr;
}
