// Strict reading of a pasted text: the box's cut, then the rule's scanner.
#include "core/read_entirely.h"

#include <string.h>

#include "core/field_boxes.h"
#include "core/field_table.h"
#include "core/float_fields.h"
#include "core/hex_field.h"
#include "core/integer_fields.h"
#include "core/time_fields.h"

size_t FieldReadLength(FieldId id) {
    const FieldSpec *row = FindField(id);
    if (!row) {
        return 0;
    }
    size_t length = kTextReadCapacity - 1;
    // A textLimit of 0 or less sets no box limit, so the handling's length stands; a limit of 20
    // below it gives 20.
    if (row->textLimit > 0 && (size_t)row->textLimit < length) {
        length = (size_t)row->textLimit;
    }
    return length;
}

bool FieldReadsEntirely(FieldId id, const char *text) {
    // A longer text would be cut before the rule saw it, so it cannot read entirely, and an id
    // with no row reads nothing.
    if (!FindField(id) || strlen(text) > FieldReadLength(id)) {
        return false;
    }
    switch (id) {
    case kFieldHex:
        return HexReadsEntirely(text);
    case kFieldFloat:
    case kFieldDouble:
        return FloatReadsEntirely(text);
    case kFieldWin32Time:
        return Win32TimeReadsEntirely(text);
    case kFieldCTime:
        return CTimeReadsEntirely(text);
    // Any field not named above is judged by the integer scanner.
    default:
        return IntegerReadsEntirely(text);
    }
}
