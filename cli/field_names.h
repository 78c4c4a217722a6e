// The names converter-cli accepts for a field or view: its key or its label.
#pragma once

#include "core/field_id.h"

// The key of each row of the field table, in table order: uint8 ... hex, float, double,
// win32_time, c_time. The tsv header and the json keys use them.
extern const char *const kViewKeys[kFieldCountMax];

// The table row named by 'name': a key in any case, or a label in any case with blanks optional
// ("Win32 time", "win32time", "CTIME"). -1 for no field.
int FieldRowByName(const char *name);
