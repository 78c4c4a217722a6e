// The usage and help texts. The README, the manual page (converter-cli.1) and the shell completion
// (converter-cli.bash) show the same options, examples and view names.
#include "cli/usage_text.h"

#include <string.h>

#include "cli/field_names.h"
#include "core/view_table.h"

// The two command forms, printed first by both PrintUsage and PrintHelp.
static const char kSynopsis[] = "usage: converter-cli [OPTION...] FIELD TEXT [FIELD TEXT ...]\n"
                                "       converter-cli [OPTION...] --each FIELD [TEXT ...]\n";

// The keys of one group, wrapped after 'indent' blanks within 79 columns.
static void PrintKeys(FILE *out, ViewGroup group, size_t indent) {
    // Starting past the limit makes the first key always break the line, so the keys begin on a
    // fresh line under the heading, indented: with indent 2 the key uint8 leaves column at 7.
    size_t column = 79;
    // Views are visited in kViewTable order, so the keys of a group print in the order of the
    // table.
    for (int view = 0; view < kViewCount; ++view) {
        if (kViewTable[view].group != group) {
            continue;
        }
        const char *key = kViewTable[view].key;
        size_t length = strlen(key);
        // The 1 is the blank before the key, and a key fits when it ends by column 79: at column
        // 70, a key of 8 characters ends at 79 and stays on the line.
        if (column + 1 + length > 79) {
            fputc('\n', out);
            // Leaves column at 'indent', where the key then starts.
            for (column = 0; column < indent; ++column) {
                fputc(' ', out);
            }
        } else {
            fputc(' ', out);
            ++column;
        }
        fputs(key, out);
        column += length;
    }
    // Ends the last line of keys; a group with no views prints this newline alone.
    fputc('\n', out);
}

static void PrintViewNames(FILE *out) {
    // No newline here: PrintKeys starts the key list with its own line break.
    fputs("FIELD and VIEW: the window's views", out);
    PrintKeys(out, kWindowViews, 2);
    fputs("  (or a label in any case, blanks optional: \"Win32 time\", ctime); further views", out);
    PrintKeys(out, kExtraViews, 2);
    // The three group names are printed in the order of kGroupNames, and the words after the first
    // two describe them, so this sentence must follow that array's order.
    fprintf(out, "  and for VIEW the groups %s (the thirteen), %s (the further views), %s.\n",
            kGroupNames[0], kGroupNames[1], kGroupNames[2]);
}

// Writes to 'out' directly, not through the output buffer, so it needs no FlushOutput.
void PrintUsage(FILE *out) {
    fputs(kSynopsis, out);
    PrintViewNames(out);
    fputs("Try 'converter-cli --help' for more information.\n", out);
}

// The backslashes of the printf example are doubled in the literal so that the help shows '1\n2\n'
// as it is typed in a shell.
static const char kHelp[] =
    "Shows one 8-byte value in the thirteen views of the Vantrel Converter window, and in\n"
    "further views on request: starts from the value zero with uint8 active, types each TEXT\n"
    "into the view FIELD in order (a window field's box cuts it to its text limit, as a paste\n"
    "is) and prints the views. The view typed into keeps its TEXT as typed.\n"
    "\n"
    "Options:\n"
    "  --each FIELD        convert each TEXT on its own, from the value zero; without TEXTs,\n"
    "                      each line of standard input (LF or CRLF line ends)\n"
    "                        converter-cli --each uint8 1 2 3\n"
    "                        printf '1\\n2\\n' | converter-cli --each uint8 --format tsv\n"
    "  --format FORMAT     table (the default; one table per value), tsv (a header row, then\n"
    "                      one row per value) or json (JSON Lines: one object per value)\n"
    "                        converter-cli --format json uint16 1\n"
    "  --only VIEW[,VIEW...]\n"
    "                      print only these views, in this order (a group adds its views);\n"
    "                      with one view and the table format, print its text alone, one line\n"
    "                      per value\n"
    "                        converter-cli --each float --only hex 1.5 2\n"
    "                        converter-cli --only double_shortest,uint64_hex double 0.1\n"
    "  --strict            exit 1 after all output when a TEXT is not read entirely by its\n"
    "                      view's rule, or names a value the view cannot hold (an integer that\n"
    "                      wraps or saturates, a finite number that overflows to infinity, a\n"
    "                      date outside the view's range); stderr names each such TEXT (and\n"
    "                      its line number)\n"
    "                        converter-cli --strict int32 12ab\n"
    "  --from-bytes        write every view from the bytes, the one typed into too\n"
    "                        converter-cli --from-bytes --only int16 int16 40000\n"
    "  --big-endian        every multi-byte number reads and writes its bytes most significant\n"
    "                      byte first (HEX, LEB128 and ascii stay bytes in memory order)\n"
    "                        converter-cli --big-endian hex 3FF8000000000000\n"
    "  --help, -h          print this help and exit\n"
    "                        converter-cli --help\n"
    "  --version           print the version and exit\n"
    "                        converter-cli --version\n"
    "  --                  end of the options: every argument after it is a FIELD or TEXT\n"
    "                        converter-cli --each int8 -- --5 -1\n"
    "\n"
    "Options take their value as --name VALUE or --name=VALUE. A TEXT may start with '-': the\n"
    "argument after a FIELD is always its TEXT (converter-cli int8 -1), and so is every\n"
    "argument of --each but an option of its own (converter-cli --each int8 -h); a TEXT of\n"
    "--each that starts with '--' goes after '--'.\n";

// Starts with a newline to leave an empty line after the view names, whose last line PrintKeys
// ends.
static const char kExitStatus[] =
    "\n"
    "Exit status: 0 done; 1 a TEXT not read entirely or out of its view's range (--strict),\n"
    "or output that could not be written (a full disk; a closed pipe on Windows, while on\n"
    "POSIX systems a closed pipe ends the run by SIGPIPE, status 141 in a shell); 2 a usage\n"
    "error or unreadable standard input.\n";

void PrintHelp(FILE *out) {
    // Synopsis, options, view names, exit statuses: kHelp ends with a newline, so the view heading
    // starts a line of its own.
    fputs(kSynopsis, out);
    fputs(kHelp, out);
    PrintViewNames(out);
    fputs(kExitStatus, out);
}
