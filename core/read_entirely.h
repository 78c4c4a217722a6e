// Strict reading: whether a field's rule reads the whole of a text pasted into its box.
#pragma once

#include <stddef.h>

#include "core/field_id.h"

// The most characters of a pasted text that reach the field's rule: the box's text limit, and
// never more than one handling reads (98). 0 for an id that is no field.
size_t FieldReadLength(FieldId id);

// True when a paste of 'text' into the box of 'id' lets the field's rule read every character:
// nothing is cut by the box or by the handling's read, and the rule's own scanner reads the text
// to its end (see each rule's ReadsEntirely function).
bool FieldReadsEntirely(FieldId id, const char *text);
