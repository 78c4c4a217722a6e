// converter-cli: the views of one 8-byte value in a terminal, a script or a pipeline.
//
//   converter-cli [OPTION...] FIELD TEXT [FIELD TEXT ...]
//   converter-cli [OPTION...] --each FIELD [TEXT ...]
//
// Does what the window does after a paste of each TEXT into its FIELD's box in order: each paste
// starts from eight zero bytes, the box keeps the paste and every other box shows its text of the
// new value; then it prints the views. With --each, every TEXT (or every line of standard input)
// is a value of its own.
#include <stdio.h>
#include <string.h>

#include "cli/cli_options.h"
#include "cli/field_names.h"
#include "cli/line_reader.h"
#include "cli/output_buffer.h"
#include "cli/shown_value.h"
#include "cli/standard_streams.h"
#include "cli/text_escape.h"
#include "cli/usage_text.h"
#include "cli/view_output.h"
#include "core/current_local_time.h"
#include "core/view_table.h"

#ifndef CONVERTER_VERSION
#error "the build sets CONVERTER_VERSION to the project's version"
#endif

enum { kExitDone = 0, kExitStrictFailed = 1, kExitWriteFailed = 1, kExitUsage = 2 };

// What one run has to go on with: the options, the views to print and what happened so far.
struct CliRun {
    CliOptions options;
    ViewSelection views;
    ByteOrder order;
    bool flushEachValue;   // stdout is a terminal: show each value at once
    bool anyStrictFailure; // --strict: a text was not read entirely or does not fit its view
    bool anyValueWritten;  // a value has been printed (tables are separated by an empty line)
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

// --strict: names a text that its view's rule does not read entirely, or whose value the view
// cannot hold. 'fullLength' is the text's length as given: a NUL byte or a cut line ends it
// early, and the rest is never read.
static void CheckStrictly(int view, const char *text, const ViewReading *reading,
                          unsigned long long fullLength, unsigned long long line) {
    bool entire = strlen(text) == fullLength && reading->entire;
    if (entire && reading->fits) {
        return;
    }
    g_run.anyStrictFailure = true;
    fputs("converter-cli: ", stderr);
    if (line > 0) {
        fprintf(stderr, "line %llu: ", line);
    }
    fprintf(stderr,
            entire ? "out of range for %s: " : "not read entirely as %s: ", kViewTable[view].key);
    PrintQuoted(stderr, text);
    fputc('\n', stderr);
}

// Types 'text' into the view, checks it with --strict, and gives the value's views.
static void TypeText(int view, const char *text, unsigned long long fullLength,
                     unsigned long long line, ShownValue *shown) {
    ViewReading reading;
    TypeIntoView(view, text, g_run.order, g_run.options.fromBytes, shown, &reading);
    if (g_run.options.strict) {
        CheckStrictly(view, text, &reading, fullLength, line);
    }
}

// One value of --each: the text typed into the view, then the views printed.
static void ConvertOne(int view, const char *text, unsigned long long fullLength,
                       unsigned long long line) {
    ShownValue shown;
    TypeText(view, text, fullLength, line, &shown);
    PutViews(g_run.options.format, &g_run.views, &shown, text, strlen(text),
             !g_run.anyValueWritten);
    g_run.anyValueWritten = true;
    if (g_run.flushEachValue) {
        FlushOutput();
    }
}

static void FlushBeforeWaiting() {
    FlushOutput();
}

static LineReader g_lineReader;

// --each without TEXTs: one value per line of standard input. False on a read error.
static bool ConvertLines(int view) {
    LineReader *reader = &g_lineReader;
    StartLineReader(reader, FlushBeforeWaiting);
    while (!g_output.failed && ReadNextLine(reader)) {
        ConvertOne(view, reader->line, reader->fullLength, reader->lineNumber);
    }
    if (!reader->failed) {
        return true;
    }
    FlushOutput();
    fprintf(stderr, "converter-cli: cannot read standard input: %s\n", strerror(reader->error));
    return false;
}

// FIELD TEXT pairs: each typed in order, then one set of views. Each starts from zero bytes, so
// the value is the last pair's, and its TEXT is the input.
static void ConvertPairs() {
    const CliOptions *options = &g_run.options;
    ShownValue shown;
    for (int i = 0; i + 1 < options->textCount; i += 2) {
        const char *text = options->texts[i + 1];
        TypeText(ViewByName(options->texts[i]), text, strlen(text), 0, &shown);
    }
    const char *input = options->texts[options->textCount - 1];
    PutViews(options->format, &g_run.views, &shown, input, strlen(input), true);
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
    g_run.order = options->bigEndian ? kBigEndian : kLittleEndian;
    HoldCurrentMoment(); // every C time text of the run is read as of the moment it started
    g_run.views = SelectedViews(options);
    g_run.flushEachValue = StandardOutputIsTerminal();
    BeginViews(options->format, &g_run.views);
    if (options->eachView < 0) {
        ConvertPairs();
    } else if (options->textCount > 0) {
        for (int i = 0; i < options->textCount && !g_output.failed; ++i) {
            const char *text = options->texts[i];
            ConvertOne(options->eachView, text, strlen(text), 0);
        }
    } else if (!ConvertLines(options->eachView)) {
        return FinishOutput(kExitUsage);
    }
    return FinishOutput(g_run.anyStrictFailure ? kExitStrictFailed : kExitDone);
}
