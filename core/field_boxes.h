// What the core needs of its boxes: three operations, declared here once and defined once by
// each program. The window program defines them over its edit controls (ui/window_boxes.cpp),
// converter-cli, the tests and the benchmarks over text slots in memory (core/memory_boxes.cpp);
// the core calls them and never names either.
//
// The seam is made at link time, not as a table of function pointers: every program has exactly
// one set of boxes for its whole life, so there is nothing to choose while it runs; a table would
// have to be filled before the first edit (one more thing a program can forget) and every call
// would go through it. A program that links no boxes, or two sets, fails to link. The refresh
// cycle's record (core/refresh_state.h) is found the same way.
#pragma once

#include "core/field_id.h"

// The text buffer every handling reads into: at most 98 characters and a terminator.
enum { kTextBufferSize = 100, kTextReadCapacity = 99 };

// Copies the box's text into 'buffer' (capacity bytes, terminator included), cut to fit.
void ReadText(FieldId id, char *buffer, int capacity);

// Replaces the box's text. The box reports the change before this returns: OnFieldChanged(id)
// runs inside the call.
void WriteText(FieldId id, const char *text);

// True while the box has the keyboard focus.
bool HasFocus(FieldId id);
