// The refresh cycle: one change in a box rewrites every other box from a fresh value.
#pragma once

#include "core/field_id.h"
#include "core/raw_value.h"

// Handles one text change of field 'id': read, parse, focus test, refresh. A change that a
// refresh's own write reports gets the focus test alone: its value would be dropped.
void OnFieldChanged(FieldId id);

// Writes every field but the active one from 'value', unless a refresh is already running.
void RefreshFields(const RawValue *value);

// The first steps of every start: uint8 becomes the active field and its box gets "0", which
// fills every other box from the value zero. The window then reports the same change once more.
void StartFieldsFromZero();
