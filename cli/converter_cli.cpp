// converter-cli: the thirteen views of one 8-byte value in a terminal, a script or a pipeline.
//
//   converter-cli [OPTION...] FIELD TEXT [FIELD TEXT ...]
//   converter-cli [OPTION...] --each FIELD [TEXT ...]
//
// Starts as the window does (uint8 shows "0" and is the active field, every other box shows the
// value zero), pastes each TEXT into its FIELD's box in order, then prints the boxes. With
// --each, every TEXT (or every line of standard input) is a run of its own.
#include <stdio.h>
#include <string.h>

#include "cli/cli_options.h"
#include "cli/field_names.h"
#include "cli/line_reader.h"
#include "cli/output_buffer.h"
#include "cli/standard_streams.h"
#include "cli/text_escape.h"
#include "cli/usage_text.h"
#include "cli/view_output.h"
#include "core/current_local_time.h"
#include "core/field_table.h"
#include "core/memory_boxes.h"
#include "core/raw_value.h"
#include "core/read_entirely.h"

#ifndef CONVERTER_VERSION
#error "the build sets CONVERTER_VERSION to the project's version"
#endif

enum { kExitDone = 0, kExitNotEntirely = 1, kExitWriteFailed = 1, kExitUsage = 2 };

// What one run has to go on with: the options, the views to print and what happened so far.
struct CliRun {
    CliOptions options;
    ViewSelection views;
    bool flushEachValue;  // stdout is a terminal: show each value at once
    bool anyNotEntirely;  // --strict: a text was not read entirely
    bool anyValueWritten; // a value has been printed (tables are separated by an empty line)
};

static CliRun g_run;

static int FailUsage(const char *problem) {
    fprintf(stderr, "converter-cli: %s\n", problem);
    PrintUsage(stderr);
    return kExitUsage;
}

// The run's last word on its output: the buffered bytes written, or one line on stderr.
static int FinishOutput(int status) {
    if (FlushOutput()) {
        return status;
    }
    if (g_output.error != 0) {
        fprintf(stderr, "converter-cli: cannot write standard output: %s\n",
                strerror(g_output.error));
    } else {
        fprintf(stderr, "converter-cli: cannot write standard output\n");
    }
    return kExitWriteFailed;
}

// The text as a json string, so that blanks and control characters show.
static void PrintQuoted(FILE *out, const char *text) {
    fputc('"', out);
    for (; *text != '\0'; ++text) {
        char escape[6];
        size_t length = JsonEscape((unsigned char)*text, escape);
        if (length) {
            fwrite(escape, 1, length, out);
        } else {
            fputc(*text, out);
        }
    }
    fputc('"', out);
}

// --strict: names a text that its field's rule does not read entirely. 'fullLength' is the
// text's length as given: a NUL byte or a cut line end it early, and the rest is never read.
static void CheckReadEntirely(int row, const char *text, unsigned long long fullLength,
                              unsigned long long line) {
    if (strlen(text) == fullLength && FieldReadsEntirely(kFieldTable[row].id, text)) {
        return;
    }
    g_run.anyNotEntirely = true;
    fputs("converter-cli: ", stderr);
    if (line > 0) {
        fprintf(stderr, "line %llu: ", line);
    }
    fprintf(stderr, "not read entirely as %s: ", kViewKeys[row]);
    PrintQuoted(stderr, text);
    fputc('\n', stderr);
}

// One run of --each: the text pasted into the field's box, then the views printed.
//
// A fresh start for each text would leave the same boxes: the paste gives the box the focus,
// so its field becomes the active one and the refresh rewrites every other box from the new
// value. So the boxes are started once and each text is simply pasted.
static void ConvertOne(int row, const char *text, unsigned long long fullLength,
                       unsigned long long line) {
    PasteIntoBox(kFieldTable[row].id, text);
    PutViews(g_run.options.format, &g_run.views, text, strlen(text), !g_run.anyValueWritten);
    g_run.anyValueWritten = true;
    if (g_run.options.strict) {
        CheckReadEntirely(row, text, fullLength, line);
    }
    if (g_run.flushEachValue) {
        FlushOutput();
    }
}

static void FlushBeforeWaiting() {
    FlushOutput();
}

static LineReader g_lineReader;

// --each without TEXTs: one run per line of standard input. False on a read error.
static bool ConvertLines(int row) {
    LineReader *reader = &g_lineReader;
    StartLineReader(reader, FlushBeforeWaiting);
    while (!g_output.failed && ReadNextLine(reader)) {
        ConvertOne(row, reader->line, reader->fullLength, reader->lineNumber);
    }
    if (!reader->failed) {
        return true;
    }
    FlushOutput();
    fprintf(stderr, "converter-cli: cannot read standard input: %s\n", strerror(reader->error));
    return false;
}

// FIELD TEXT pairs: each pasted in order, then one set of views. The box typed into last holds
// the value, so its TEXT is the input.
static void ConvertPairs() {
    const CliOptions *options = &g_run.options;
    for (int i = 0; i + 1 < options->textCount; i += 2) {
        int row = FieldRowByName(options->texts[i]);
        const char *text = options->texts[i + 1];
        PasteIntoBox(kFieldTable[row].id, text);
        if (options->strict) {
            CheckReadEntirely(row, text, strlen(text), 0);
        }
    }
    const char *input = options->texts[options->textCount - 1];
    PutViews(options->format, &g_run.views, input, strlen(input), true);
}

int main(int argc, char **argv) {
    char problem[kProblemCapacity];
    if (!ParseCliOptions(argc, argv, &g_run.options, problem)) {
        return FailUsage(problem);
    }
    const CliOptions *options = &g_run.options;
    if (options->action == kActionHelp) {
        PrintHelp(stdout);
        return FinishOutput(kExitDone);
    }
    if (options->action == kActionVersion) {
        PutText("converter-cli " CONVERTER_VERSION "\n");
        return FinishOutput(kExitDone);
    }
    g_viewByteOrder.order = options->bigEndian ? kBigEndian : kLittleEndian;
    HoldCurrentMoment(); // every C time text of the run is read as of the moment it started
    g_run.views = SelectedViews(options);
    g_run.flushEachValue = StandardOutputIsTerminal();
    StartBoxesFromZero();
    BeginViews(options->format, &g_run.views);
    if (options->eachRow < 0) {
        ConvertPairs();
    } else if (options->textCount > 0) {
        for (int i = 0; i < options->textCount && !g_output.failed; ++i) {
            const char *text = options->texts[i];
            ConvertOne(options->eachRow, text, strlen(text), 0);
        }
    } else if (!ConvertLines(options->eachRow)) {
        return FinishOutput(kExitUsage);
    }
    return FinishOutput(g_run.anyNotEntirely ? kExitNotEntirely : kExitDone);
}
