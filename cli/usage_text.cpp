// The usage and help texts. The README and the manual page (converter-cli.1) show the same
// options and examples.
#include "cli/usage_text.h"

static const char kSynopsis[] = "usage: converter-cli [OPTION...] FIELD TEXT [FIELD TEXT ...]\n"
                                "       converter-cli [OPTION...] --each FIELD [TEXT ...]\n";

static const char kFieldNames[] =
    "FIELD and VIEW: uint8 uint16 uint32 uint64 int8 int16 int32 int64 hex float double\n"
    "win32_time c_time, or a label in any case with blanks optional (\"Win32 time\", ctime).\n";

void PrintUsage(FILE *out) {
    fputs(kSynopsis, out);
    fputs(kFieldNames, out);
    fputs("Try 'converter-cli --help' for more information.\n", out);
}

static const char kHelp[] =
    "Shows one 8-byte value in thirteen views, as the Vantrel Converter window does: starts\n"
    "from the value zero with uint8 active, types each TEXT into the box of FIELD in order (cut\n"
    "to the box's text limit, as a paste is) and prints the views.\n"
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
    "                      print only these views, in this order; with one view and the table\n"
    "                      format, print its text alone, one line per value\n"
    "                        converter-cli --each float --only hex 1.5 2\n"
    "  --strict            exit 1 after all output when a TEXT is not read entirely by its\n"
    "                      field's rule; stderr names each such TEXT (and its line number)\n"
    "                        converter-cli --strict int32 12ab\n"
    "  --big-endian        every multi-byte view reads and writes its bytes most significant\n"
    "                      byte first (HEX stays the bytes in memory order)\n"
    "                        converter-cli --big-endian hex 3FF8000000000000\n"
    "  --help, -h          print this help and exit\n"
    "                        converter-cli --help\n"
    "  --version           print the version and exit\n"
    "                        converter-cli --version\n"
    "  --                  end of the options: every argument after it is a FIELD or TEXT\n"
    "                        converter-cli --each int8 -- --5 -1\n"
    "\n"
    "Options take their value as --name VALUE or --name=VALUE. A TEXT may start with '-': the\n"
    "argument after a FIELD is always its TEXT (converter-cli int8 -1); a TEXT of --each that\n"
    "starts with '--' goes after '--'.\n";

static const char kExitStatus[] =
    "\n"
    "Exit status: 0 done; 1 a TEXT not read entirely (--strict) or output that could not be\n"
    "written; 2 a usage error or unreadable standard input.\n";

void PrintHelp(FILE *out) {
    fputs(kSynopsis, out);
    fputs(kHelp, out);
    fputs(kFieldNames, out);
    fputs(kExitStatus, out);
}
