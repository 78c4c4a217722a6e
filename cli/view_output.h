// The views of one value in the three output formats.
#pragma once

#include <stddef.h>

#include "cli/cli_options.h"
#include "cli/shown_value.h"

// The views to print, as indexes of kViewTable, in order, their labels, the lengths of their
// keys and the table's label column: what every value's output needs, found once per run.
struct ViewSelection {
    int count;
    int views[kMaxViews];
    const char *labels[kMaxViews]; // ViewLabel of each
    size_t labelLengths[kMaxViews];
    size_t keyLengths[kMaxViews]; // of each view's key
    size_t labelColumn;           // 12, or the longest label and a blank
};

// --only's views, or the window's thirteen in table order.
ViewSelection SelectedViews(const CliOptions *options);

// Before the first value: the tsv header row. Nothing for table and json.
void BeginViews(OutputFormat format, const ViewSelection *views);

// The views of 'shown' for the input text 'input' (as given). In table format one table per
// value, separated by an empty line ('first' is true for the first value), or the bare text when
// exactly one view is selected; in tsv one row; in json one object on one line.
void PutViews(OutputFormat format, const ViewSelection *views, const ShownValue *shown,
              const char *input, size_t inputLength, bool first);
