// OnFieldChanged and RefreshFields. Every WriteText re-enters OnFieldChanged before it returns;
// refreshInProgress makes those nested handlings end without a second refresh.
#include "core/refresh_cycle.h"

#include <string.h>

#include "core/field_boxes.h"
#include "core/field_table.h"
#include "core/refresh_state.h"

// The focus test: a changed box that has the focus names the field the user is editing.
static void TakeFocusedField(FieldId id) {
    if (HasFocus(id)) {
        g_refresh->activeField = id;
    }
}

void OnFieldChanged(FieldId id) {
    if (g_refresh->refreshInProgress) {
        // A change that a refresh's own write reports: the refresh in progress writes nothing
        // more, so the value of its text would be dropped. Only the focus test is left to do.
        TakeFocusedField(id);
        return;
    }
    // A local buffer per handling, filled with zeros by its initialiser, which compilers turn
    // into a few wide stores.
    char text[kTextBufferSize] = {};
    ReadText(id, text, kTextReadCapacity);
    RawValue value = ParseField(id, text);
    TakeFocusedField(id);
    RefreshFields(&value);
}

void RefreshFields(const RawValue *value) {
    if (g_refresh->refreshInProgress) {
        return;
    }
    g_refresh->refreshInProgress = true;
    for (int i = 0; i < kFieldCount; ++i) {
        const FieldSpec *row = &kFieldTable[i];
        if (row->id == g_refresh->activeField) {
            continue;
        }
        char text[kMaxDisplayCapacity];
        FormatField(row, value, text);
        WriteText(row->id, text);
    }
    g_refresh->refreshInProgress = false;
}

void StartFieldsFromZero() {
    g_refresh->activeField = kFieldUint8;
    WriteText(kFieldUint8, "0");
}
