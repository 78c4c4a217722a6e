// A TEXT typed into a view, and the texts of the views it gives. For the window's fields this is
// what the window shows after a paste: the box of the field keeps the paste (cut to its text
// limit), and the refresh writes every other box from the new value by its display rule.
#include "cli/shown_value.h"

#include <string.h>

#include "core/field_table.h"

void TypeIntoView(int view, const char *text, ByteOrder order, bool fromBytes, ShownValue *shown,
                  ViewReading *reading) {
    const ViewSpec *spec = &kViewTable[view];
    *reading = ReadView(spec, text, order);
    shown->value = reading->value;
    shown->order = order;
    shown->typedView = view;
    shown->typedText = text;
    shown->typedLength = strlen(text);
    shown->fromBytes = fromBytes;
    const FieldSpec *field = FindField(spec->field);
    if (field && field->textLimit > 0 && shown->typedLength > (size_t)field->textLimit) {
        shown->typedLength = (size_t)field->textLimit;
    }
}

const char *ShownText(const ShownValue *shown, int view, char *buffer, size_t *length) {
    if (view == shown->typedView && !shown->fromBytes) {
        *length = shown->typedLength;
        return shown->typedText;
    }
    *length = FormatView(&kViewTable[view], &shown->value, shown->order, buffer);
    return buffer;
}

bool ShownTextIsPlain(const ShownValue *shown, int view) {
    bool typed = view == shown->typedView && !shown->fromBytes;
    return !typed && kViewTable[view].plainText;
}
