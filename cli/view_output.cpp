// Table, tsv and json output of the selected views.
#include "cli/view_output.h"

#include <string.h>

#include "cli/output_buffer.h"
#include "cli/text_escape.h"
#include "core/view_table.h"

// The window's labels all fit a 12-character column; longer keys widen it.
static const size_t kLabelColumn = 12;

ViewSelection SelectedViews(const CliOptions *options) {
    ViewSelection selection;
    // --only's views are taken as given, in their order. Without it, the first kWindowViewCount
    // entries of kViewTable are taken to be the window's views in table order.
    if (options->viewCount > 0) {
        selection.count = options->viewCount;
        // viewCount is expected to be at most kMaxViews, the size of the arrays copied into.
        memcpy(selection.views, options->views, sizeof(int) * (size_t)options->viewCount);
    } else {
        selection.count = kWindowViewCount;
        for (int view = 0; view < kWindowViewCount; ++view) {
            selection.views[view] = view;
        }
    }
    selection.labelColumn = kLabelColumn;
    for (int i = 0; i < selection.count; ++i) {
        selection.labels[i] = ViewLabel(&kViewTable[selection.views[i]]);
        selection.labelLengths[i] = strlen(selection.labels[i]);
        // Cached so that json keys are written without a strlen per value.
        selection.keyLengths[i] = strlen(kViewTable[selection.views[i]].key);
        // The column widens to one past the longest label, so each label is followed by at least
        // one blank. A label of 5 characters gets 7 blanks in 12 columns; one of 15 characters
        // makes the column 16.
        if (selection.labelLengths[i] + 1 > selection.labelColumn) {
            selection.labelColumn = selection.labelLengths[i] + 1;
        }
    }
    return selection;
}

void BeginViews(OutputFormat format, const ViewSelection *views) {
    if (format != kFormatTsv) {
        return;
    }
    // The header names the columns by key, unescaped, with the input first, as each row of
    // PutTsvRow has it.
    PutText("input");
    for (int i = 0; i < views->count; ++i) {
        PutChar('\t');
        PutText(kViewTable[views->views[i]].key);
    }
    PutChar('\n');
}

// The text of 'view', escaped as 'format' needs: a plain text made from the bytes is made in
// place in the output buffer, any other text escaped on its way there (json's quotes are the
// caller's).
static void PutViewText(OutputFormat format, const ShownValue *shown, int view) {
    bool plain = ShownTextIsPlain(shown, view);
    char local[kViewTextCapacity];
    // A plain text is formatted straight into the output buffer. OutputRoom makes
    // kViewTextCapacity bytes of room, so nothing may be written between it and TakeOutput, which
    // keeps only the length bytes.
    char *buffer = plain ? OutputRoom(kViewTextCapacity) : local;
    size_t length = 0;
    const char *text = ShownText(shown, view, buffer, &length);
    if (plain) {
        TakeOutput(length);
        return;
    }
    // A typed text, or one that is not plain, passes through the escaping of its format; the table
    // writes it as it is.
    switch (format) {
    case kFormatTable:
        PutBytes(text, length);
        break;
    case kFormatTsv:
        PutTsvField(text, length);
        break;
    case kFormatJson:
        PutJsonEscaped(text, length);
        break;
    }
}

// The label in the label column, then the text: the layout of the original table.
static void PutTable(const ViewSelection *views, const ShownValue *shown, bool first) {
    static const char kBlanks[] = "                                ";
    // With one view, only its text is printed, one line per value, without a label or empty lines
    // between values.
    if (views->count == 1) {
        PutViewText(kFormatTable, shown, views->views[0]);
        PutChar('\n');
        return;
    }
    // An empty line separates each table from the one before it.
    if (!first) {
        PutChar('\n');
    }
    for (int i = 0; i < views->count; ++i) {
        PutBytes(views->labels[i], views->labelLengths[i]);
        // Padding is written in parts of at most 32 blanks, so a label column wider than kBlanks
        // is still filled.
        for (size_t blanks = views->labelColumn - views->labelLengths[i]; blanks > 0;) {
            size_t part = blanks < sizeof(kBlanks) - 1 ? blanks : sizeof(kBlanks) - 1;
            PutBytes(kBlanks, part);
            blanks -= part;
        }
        PutViewText(kFormatTable, shown, views->views[i]);
        PutChar('\n');
    }
}

static void PutTsvRow(const ViewSelection *views, const ShownValue *shown, const char *input,
                      size_t inputLength) {
    // The input is the row's first field, escaped as any tsv field.
    PutTsvField(input, inputLength);
    for (int i = 0; i < views->count; ++i) {
        PutChar('\t');
        PutViewText(kFormatTsv, shown, views->views[i]);
    }
    PutChar('\n');
}

static void PutJsonObject(const ViewSelection *views, const ShownValue *shown, const char *input,
                          size_t inputLength) {
    PutText("{\"input\":");
    PutJsonString(input, inputLength);
    for (int i = 0; i < views->count; ++i) {
        int view = views->views[i];
        PutChar(',');
        PutChar('"');
        // Keys are written without escaping, with the lengths cached by SelectedViews.
        PutBytes(kViewTable[view].key, views->keyLengths[i]);
        PutChar('"');
        PutChar(':');
        PutChar('"');
        PutViewText(kFormatJson, shown, view);
        PutChar('"');
    }
    PutText("}\n");
}

void PutViews(OutputFormat format, const ViewSelection *views, const ShownValue *shown,
              const char *input, size_t inputLength, bool first) {
    switch (format) {
    case kFormatTable:
        PutTable(views, shown, first);
        break;
    case kFormatTsv:
        PutTsvRow(views, shown, input, inputLength);
        break;
    case kFormatJson:
        PutJsonObject(views, shown, input, inputLength);
        break;
    }
}
