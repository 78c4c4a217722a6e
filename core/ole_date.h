// The OLE automation date view of converter-cli: a double over bytes 0 to 7 counting days since
// 1899-12-30 00:00, whose fraction is the time of day, shown as "2009-02-13 23:31:30" (no zone).
#pragma once

#include <stddef.h>

#include "core/view_table.h"

void ReadOleDate(const ViewSpec *view, const char *text, ViewReading *reading);
void FormatOleDate(const ViewSpec *view, const RawValue *value, char *text, size_t capacity);
