// One converted value as converter-cli shows it: the bytes, and the TEXT as typed into its view.
#pragma once

#include <stddef.h>

#include "core/view_table.h"

struct ShownValue {
    RawValue value;        // the bytes that the typed view's reading gave
    ByteOrder order;       // the byte order of every view
    int typedView;         // the view (kViewTable) that TEXT was typed into
    const char *typedText; // TEXT as its box keeps it: cut to a window field's text limit
    size_t typedLength;
    bool fromBytes; // --from-bytes: the typed view is written from the bytes as well
};

// Reads 'text' into 'view' as a paste into its box: the typed view, its text as the box keeps it,
// and the bytes. 'reading' gets what the view's rule made of the text.
void TypeIntoView(int view, const char *text, ByteOrder order, bool fromBytes, ShownValue *shown,
                  ViewReading *reading);

// The text of 'view': the typed view keeps its TEXT as typed, as the window's box does (unless
// fromBytes), every other view shows its text of the bytes. This is the one place where the texts
// of the printed views are made. 'buffer' holds kViewTextCapacity bytes; the text is returned
// with its length.
const char *ShownText(const ShownValue *shown, int view, char *buffer, size_t *length);

// True when the text of 'view' is made from the bytes by a view whose texts are plain
// (ViewSpec::plainText): tsv and json write it without looking for characters to escape. A text
// as typed may hold any character.
bool ShownTextIsPlain(const ShownValue *shown, int view);
