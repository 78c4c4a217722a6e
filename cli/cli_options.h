// converter-cli's command line: the options and the positional arguments.
#pragma once

#include <stddef.h>

enum OutputFormat { kFormatTable, kFormatTsv, kFormatJson };

enum CliAction { kActionConvert, kActionHelp, kActionVersion };

enum { kProblemCapacity = 256, kMaxViews = 64 };

struct CliOptions {
    CliAction action;
    OutputFormat format;
    bool strict;
    bool bigEndian;
    bool fromBytes; // --from-bytes: the typed view too is written from the bytes
    int eachView;   // --each: the view (kViewTable) of FIELD; -1 without --each
    int viewCount;  // --only: how many views; 0 prints the window's thirteen in table order
    int views[kMaxViews];
    int textCount; // the positional arguments, in order: FIELD TEXT pairs, or --each's TEXTs
    char **texts;  // points into argv
};

// Reads argv. Options are GNU-style long options anywhere before "--" ("--name VALUE" or
// "--name=VALUE"), plus -h; any other argument, also one starting with a single "-", is
// positional. Only an option position holds an option: the argument after a FIELD is always its
// TEXT, and once --each is read every positional argument is a TEXT, so there "-h" is a TEXT too.
// False with one line naming the problem in 'problem' for a usage error (the caller prints it
// with the usage and exits 2). --help and --version end the reading at once.
bool ParseCliOptions(int argc, char **argv, CliOptions *options, char *problem);
