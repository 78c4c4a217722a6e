// The views of the boxes in the three output formats.
#pragma once

#include <stddef.h>

#include "cli/cli_options.h"

// The views to print, as table rows, in order.
struct ViewSelection {
    int count;
    int rows[kMaxViews];
};

ViewSelection SelectedViews(const CliOptions *options);

// Before the first value: the tsv header row. Nothing for table and json.
void BeginViews(OutputFormat format, const ViewSelection *views);

// The boxes as they are now, for the input text 'input' (as given). In table format one table
// per value, separated by an empty line ('first' is true for the first value), or the bare text
// when exactly one view is selected; in tsv one row; in json one object on one line.
void PutViews(OutputFormat format, const ViewSelection *views, const char *input,
              size_t inputLength, bool first);
