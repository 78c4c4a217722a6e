// The window's thirteen fields as rows of the view table: each field's own parse and display
// rules, the box's cut of a pasted text, and the range that --strict holds the field to.
#pragma once

#include <stddef.h>

#include "core/view_table.h"

// What a paste of 'text' into the field's box gives: the box keeps its text limit's worth, a
// handling reads 98 characters of that, and the field's rule reads those.
void ReadWindowField(const ViewSpec *view, const char *text, ViewReading *reading);

// The field's display rule.
void FormatWindowField(const ViewSpec *view, const RawValue *value, char *text, size_t capacity);
