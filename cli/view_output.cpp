// Table, tsv and json output of the thirteen boxes.
#include "cli/view_output.h"

#include <string.h>

#include "cli/field_names.h"
#include "cli/output_buffer.h"
#include "cli/text_escape.h"
#include "core/field_table.h"
#include "core/memory_boxes.h"

static const size_t kLabelColumn = 12;

ViewSelection SelectedViews(const CliOptions *options) {
    ViewSelection views;
    if (options->viewCount > 0) {
        views.count = options->viewCount;
        memcpy(views.rows, options->viewRows, sizeof(int) * (size_t)options->viewCount);
    } else {
        views.count = kFieldCount;
        for (int row = 0; row < kFieldCount; ++row) {
            views.rows[row] = row;
        }
    }
    return views;
}

void BeginViews(OutputFormat format, const ViewSelection *views) {
    if (format != kFormatTsv) {
        return;
    }
    PutText("input");
    for (int i = 0; i < views->count; ++i) {
        PutChar('\t');
        PutText(kViewKeys[views->rows[i]]);
    }
    PutChar('\n');
}

static const char *RowText(int row) {
    return g_memoryBoxes.text[row];
}

static size_t RowLength(int row) {
    return (size_t)g_memoryBoxes.length[row];
}

// The label in a 12-character column, then the text: the layout of the original table.
static void PutTable(const ViewSelection *views, bool first) {
    if (views->count == 1) {
        PutBytes(RowText(views->rows[0]), RowLength(views->rows[0]));
        PutChar('\n');
        return;
    }
    if (!first) {
        PutChar('\n');
    }
    for (int i = 0; i < views->count; ++i) {
        int row = views->rows[i];
        const char *label = kFieldTable[row].label;
        size_t labelLength = strlen(label);
        PutBytes(label, labelLength);
        for (size_t column = labelLength; column < kLabelColumn; ++column) {
            PutChar(' ');
        }
        PutBytes(RowText(row), RowLength(row));
        PutChar('\n');
    }
}

static void PutTsvRow(const ViewSelection *views, const char *input, size_t inputLength) {
    PutTsvField(input, inputLength);
    for (int i = 0; i < views->count; ++i) {
        PutChar('\t');
        PutTsvField(RowText(views->rows[i]), RowLength(views->rows[i]));
    }
    PutChar('\n');
}

static void PutJsonObject(const ViewSelection *views, const char *input, size_t inputLength) {
    PutText("{\"input\":");
    PutJsonString(input, inputLength);
    for (int i = 0; i < views->count; ++i) {
        int row = views->rows[i];
        PutText(",\"");
        PutText(kViewKeys[row]);
        PutText("\":");
        PutJsonString(RowText(row), RowLength(row));
    }
    PutText("}\n");
}

void PutViews(OutputFormat format, const ViewSelection *views, const char *input,
              size_t inputLength, bool first) {
    switch (format) {
    case kFormatTable:
        PutTable(views, first);
        break;
    case kFormatTsv:
        PutTsvRow(views, input, inputLength);
        break;
    case kFormatJson:
        PutJsonObject(views, input, inputLength);
        break;
    }
}
