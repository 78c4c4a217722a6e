// The window-free field boxes.
#include "core/memory_boxes.h"

#include <string.h>

#include "core/bounded_format.h"
#include "core/field_boxes.h"
#include "core/field_table.h"
#include "core/refresh_cycle.h"

MemoryBoxes g_memoryBoxes;

// This points into g_memoryBoxes, so the memset in ResetMemoryBoxes also clears the refresh
// record.
RefreshState *const g_refresh = &g_memoryBoxes.refresh;

void ResetMemoryBoxes() {
    memset(&g_memoryBoxes, 0, sizeof(g_memoryBoxes));
}

void ClearWriteLog() {
    g_memoryBoxes.writeCount = 0;
    g_memoryBoxes.handlingCount = 0;
    memset(g_memoryBoxes.writeLog, 0, sizeof(g_memoryBoxes.writeLog));
}

static char *SlotOf(FieldId id) {
    int index = FieldIndex(id);
    return index < 0 ? nullptr : g_memoryBoxes.text[index];
}

const char *BoxText(FieldId id) {
    const char *slot = SlotOf(id);
    return slot ? slot : "";
}

static void StoreInSlot(int index, const char *text, int limit) {
    // Box texts are short, and every write stores one: copied in the same pass that finds the
    // length, which is kept for the reads.
    char *slot = g_memoryBoxes.text[index];
    int length = 0;
    // The limit is at most kMemoryBoxCapacity - 1, so the terminator always has room. Longer text
    // is cut silently.
    for (; length < limit && text[length] != '\0'; ++length) {
        slot[length] = text[length];
    }
    slot[length] = '\0';
    g_memoryBoxes.length[index] = length;
}

static void ReportChange(FieldId id) {
    ++g_memoryBoxes.handlingCount;
    OnFieldChanged(id);
}

// Every read of a handling copies a stored text whose length is known.
void ReadText(FieldId id, char *buffer, int capacity) {
    // With no capacity, the buffer is left untouched and is not even terminated.
    if (capacity <= 0) {
        return;
    }
    int index = FieldIndex(id);
    if (index < 0) {
        buffer[0] = '\0';
        return;
    }
    CopyCut(buffer, (size_t)capacity, g_memoryBoxes.text[index],
            (size_t)g_memoryBoxes.length[index]);
}

void WriteText(FieldId id, const char *text) {
    int index = FieldIndex(id);
    if (index < 0) {
        return;
    }
    // Writes beyond the log's capacity are still counted but not logged. After 70 writes,
    // writeCount is 70 and the log holds the first 64.
    if (g_memoryBoxes.writeCount < kWriteLogCapacity) {
        g_memoryBoxes.writeLog[g_memoryBoxes.writeCount] = id;
    }
    ++g_memoryBoxes.writeCount;
    // Unlike a paste, a write is cut only to the slot and does not move the focus.
    StoreInSlot(index, text, kMemoryBoxCapacity - 1);
    ReportChange(id);
}

bool HasFocus(FieldId id) {
    return id != kNoField && g_memoryBoxes.focus == id;
}

void PasteIntoBox(FieldId id, const char *text) {
    int index = FieldIndex(id);
    if (index < 0) {
        return;
    }
    g_memoryBoxes.focus = id;
    int limit = kMemoryBoxCapacity - 1;
    // A text limit of zero or less means the field has none. Only a limit below the slot's
    // tightens the cut.
    int textLimit = kFieldTable[index].textLimit;
    if (textLimit > 0 && textLimit < limit) {
        limit = textLimit;
    }
    StoreInSlot(index, text, limit);
    ReportChange(id);
}

void StartBoxesFromZero() {
    ResetMemoryBoxes();
    StartFieldsFromZero();
    // This call is made directly rather than through ReportChange, so handlingCount does not count
    // it.
    OnFieldChanged(kFieldUint8);
}
