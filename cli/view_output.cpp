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
    if (options->viewCount > 0) {
        selection.count = options->viewCount;
        memcpy(selection.views, options->views, sizeof(int) * (size_t)options->viewCount);
    } else {
        selection.count = kWindowViewCount;
        for (int view = 0; view < kWindowViewCount; ++view) {
            selection.views[view] = view;
        }
    }
    selection.labelColumn = kLabelColumn;
    for (int i = 0; i < selection.count; ++i) {
        size_t length = strlen(ViewLabel(&kViewTable[selection.views[i]]));
        if (length + 1 > selection.labelColumn) {
            selection.labelColumn = length + 1;
        }
    }
    return selection;
}

void BeginViews(OutputFormat format, const ViewSelection *views) {
    if (format != kFormatTsv) {
        return;
    }
    PutText("input");
    for (int i = 0; i < views->count; ++i) {
        PutChar('\t');
        PutText(kViewTable[views->views[i]].key);
    }
    PutChar('\n');
}

// The label in the label column, then the text: the layout of the original table.
static void PutTable(const ViewSelection *views, const ShownValue *shown, bool first) {
    char buffer[kViewTextCapacity];
    size_t length = 0;
    if (views->count == 1) {
        const char *text = ShownText(shown, views->views[0], buffer, &length);
        PutBytes(text, length);
        PutChar('\n');
        return;
    }
    if (!first) {
        PutChar('\n');
    }
    for (int i = 0; i < views->count; ++i) {
        int view = views->views[i];
        const char *label = ViewLabel(&kViewTable[view]);
        size_t labelLength = strlen(label);
        PutBytes(label, labelLength);
        for (size_t column = labelLength; column < views->labelColumn; ++column) {
            PutChar(' ');
        }
        const char *text = ShownText(shown, view, buffer, &length);
        PutBytes(text, length);
        PutChar('\n');
    }
}

static void PutTsvRow(const ViewSelection *views, const ShownValue *shown, const char *input,
                      size_t inputLength) {
    char buffer[kViewTextCapacity];
    size_t length = 0;
    PutTsvField(input, inputLength);
    for (int i = 0; i < views->count; ++i) {
        PutChar('\t');
        const char *text = ShownText(shown, views->views[i], buffer, &length);
        PutTsvField(text, length);
    }
    PutChar('\n');
}

static void PutJsonObject(const ViewSelection *views, const ShownValue *shown, const char *input,
                          size_t inputLength) {
    char buffer[kViewTextCapacity];
    size_t length = 0;
    PutText("{\"input\":");
    PutJsonString(input, inputLength);
    for (int i = 0; i < views->count; ++i) {
        int view = views->views[i];
        PutText(",\"");
        PutText(kViewTable[view].key);
        PutText("\":");
        const char *text = ShownText(shown, view, buffer, &length);
        PutJsonString(text, length);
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
