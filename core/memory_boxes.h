// Field boxes without a window: thirteen text slots and a focus marker. The command-line tool,
// the tests and the benchmarks drive the refresh cycle through them.
#pragma once

#include "core/field_id.h"
#include "core/refresh_state.h"

enum { kMemoryBoxCapacity = 512, kWriteLogCapacity = 64 };

struct MemoryBoxes {
    char text[kFieldCountMax][kMemoryBoxCapacity];
    int length[kFieldCountMax];          // the length of each slot's text
    FieldId focus;                       // kNoField: no box has the focus
    int writeCount;                      // WriteText calls since the last reset
    FieldId writeLog[kWriteLogCapacity]; // the first kWriteLogCapacity writes, in order
    int handlingCount;                   // OnFieldChanged calls made by the boxes
    RefreshState refresh;                // the refresh cycle's record in these programs
};

extern MemoryBoxes g_memoryBoxes;

// Empties every slot, clears the focus, the counters and the refresh record.
void ResetMemoryBoxes();

// The slot's current text; an empty text for an id that is no field.
const char *BoxText(FieldId id);

// As a user's paste: gives the box the focus, replaces its text cut to the box's text limit
// (and to the slot), then reports the change as the box would.
void PasteIntoBox(FieldId id, const char *text);

// The window's start on these boxes: everything reset, then the start of the refresh cycle and
// the same change handled once more, as the window reports it.
void StartBoxesFromZero();

// Clears the write counters, keeping the texts and the focus.
void ClearWriteLog();
