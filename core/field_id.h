// The field ids: the control ids of the thirteen field boxes in the dialog template.
#pragma once

#include <stdint.h>

#include "core/control_ids.h"

typedef uint32_t FieldId;

enum : FieldId {
    kNoField = 0,
    kFieldUint8 = IDC_UINT8,
    kFieldUint16 = IDC_UINT16,
    kFieldUint32 = IDC_UINT32,
    kFieldInt8 = IDC_INT8,
    kFieldInt16 = IDC_INT16,
    kFieldInt32 = IDC_INT32,
    kFieldHex = IDC_HEX,
    kFieldFloat = IDC_FLOAT,
    kFieldUint64 = IDC_UINT64,
    kFieldDouble = IDC_DOUBLE,
    kFieldWin32Time = IDC_WIN32_TIME,
    kFieldCTime = IDC_C_TIME,
    kFieldInt64 = IDC_INT64,
};

// The window has thirteen field boxes.
enum { kFieldCountMax = 13 };
