// The refresh cycle's own record: which field the user edits and whether a refresh is running.
#pragma once

#include "core/field_id.h"

struct RefreshState {
    FieldId activeField;
    bool refreshInProgress;
};

// The record the cycle works on. Each program defines it once, as a pointer into its own
// program-wide record (the window program's AppState, or the window-free boxes), so that there
// is one record per program and the core never names the program's.
extern RefreshState *const g_refresh;
