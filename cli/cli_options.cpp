// The argument parser: long options with their values, the field and view names, the pairs.
#include "cli/cli_options.h"

#include <stdio.h>
#include <string.h>

#include "cli/field_names.h"
#include "core/view_table.h"

// A name from the command line as a problem shows it: its first 'length' characters, each
// control character escaped (\n, \t, \r, \u0001), so that the problem stays one line.
static const char *Shown(const char *name, size_t length, char shown[kProblemCapacity]) {
    size_t used = 0;
    for (size_t i = 0; i < length && name[i] != '\0' && used + 7 < kProblemCapacity; ++i) {
        unsigned char c = (unsigned char)name[i];
        if (c >= 0x20 && c != 0x7F) {
            shown[used++] = (char)c;
        } else if (c == '\n' || c == '\t' || c == '\r') {
            shown[used++] = '\\';
            shown[used++] = c == '\n' ? 'n' : c == '\t' ? 't' : 'r';
        } else {
            used += (size_t)snprintf(shown + used, 7, "\\u%04x", c);
        }
    }
    shown[used] = '\0';
    return shown;
}

static const char *Shown(const char *name, char shown[kProblemCapacity]) {
    return Shown(name, strlen(name), shown);
}

static bool Fail(char *problem, const char *what, const char *detail) {
    char shown[kProblemCapacity];
    snprintf(problem, kProblemCapacity, "%s%s", what, Shown(detail, shown));
    return false;
}

static bool ParseFormat(const char *value, CliOptions *options, char *problem) {
    static const char *const kNames[] = {"table", "tsv", "json"};
    static const OutputFormat kFormats[] = {kFormatTable, kFormatTsv, kFormatJson};
    for (int i = 0; i < 3; ++i) {
        if (strcmp(value, kNames[i]) == 0) {
            options->format = kFormats[i];
            return true;
        }
    }
    char shown[kProblemCapacity];
    snprintf(problem, kProblemCapacity, "unknown format '%s' (table, tsv or json)",
             Shown(value, shown));
    return false;
}

// Adds one view to --only's list.
static bool AddView(int view, CliOptions *options, char *problem) {
    if (options->viewCount == kMaxViews) {
        return Fail(problem, "too many views in --only", "");
    }
    options->views[options->viewCount++] = view;
    return true;
}

// A comma-separated list of views, each named as a FIELD is, or of groups of views.
static bool ParseViews(const char *value, CliOptions *options, char *problem) {
    options->viewCount = 0;
    const char *start = value;
    for (;;) {
        const char *comma = strchr(start, ',');
        size_t length = comma ? (size_t)(comma - start) : strlen(start);
        char name[64];
        if (length == 0 || length >= sizeof(name)) {
            char shownName[kProblemCapacity];
            char shownList[kProblemCapacity];
            snprintf(problem, kProblemCapacity, "unknown view '%s' in --only '%s'",
                     Shown(start, length < sizeof(name) ? length : sizeof(name), shownName),
                     Shown(value, shownList));
            return false;
        }
        memcpy(name, start, length);
        name[length] = '\0';
        int view = ViewByName(name);
        ViewGroupName group = GroupByName(name);
        if (view >= 0) {
            if (!AddView(view, options, problem)) {
                return false;
            }
        } else if (group != kGroupNone) {
            for (int member = 0; member < kViewCount; ++member) {
                if (ViewInGroup(member, group) && !AddView(member, options, problem)) {
                    return false;
                }
            }
        } else {
            char shown[kProblemCapacity];
            snprintf(problem, kProblemCapacity, "unknown view '%s' in --only", Shown(name, shown));
            return false;
        }
        if (!comma) {
            return true;
        }
        start = comma + 1;
    }
}

struct OptionSpec {
    const char *name;
    bool takesValue;
};

static const OptionSpec kOptions[] = {
    {"each", true},        {"format", true},      {"only", true},  {"strict", false},
    {"from-bytes", false}, {"big-endian", false}, {"help", false}, {"version", false},
};

// Applies one option; 'value' is null for the options without one.
static bool ApplyOption(const char *name, const char *value, CliOptions *options, char *problem) {
    if (strcmp(name, "each") == 0) {
        options->eachView = ViewByName(value);
        return options->eachView >= 0 || Fail(problem, "unknown field: ", value);
    }
    if (strcmp(name, "format") == 0) {
        return ParseFormat(value, options, problem);
    }
    if (strcmp(name, "only") == 0) {
        return ParseViews(value, options, problem);
    }
    if (strcmp(name, "strict") == 0) {
        options->strict = true;
    } else if (strcmp(name, "from-bytes") == 0) {
        options->fromBytes = true;
    } else if (strcmp(name, "big-endian") == 0) {
        options->bigEndian = true;
    } else if (strcmp(name, "help") == 0) {
        options->action = kActionHelp;
    } else {
        options->action = kActionVersion;
    }
    return true;
}

// One "--name", "--name=VALUE" or "--name VALUE" at argv[*at]; moves *at past what it used.
static bool ReadOption(int argc, char **argv, int *at, CliOptions *options, char *problem) {
    const char *argument = argv[*at] + 2;
    const char *equals = strchr(argument, '=');
    size_t nameLength = equals ? (size_t)(equals - argument) : strlen(argument);
    const OptionSpec *spec = nullptr;
    for (const OptionSpec &candidate : kOptions) {
        if (strlen(candidate.name) == nameLength &&
            strncmp(candidate.name, argument, nameLength) == 0) {
            spec = &candidate;
        }
    }
    if (!spec) {
        return Fail(problem, "unknown option: ", argv[*at]);
    }
    const char *value = nullptr;
    if (spec->takesValue) {
        if (equals) {
            value = equals + 1;
        } else if (*at + 1 < argc) {
            value = argv[++*at];
        } else {
            snprintf(problem, kProblemCapacity, "option --%s needs a value", spec->name);
            return false;
        }
    } else if (equals) {
        snprintf(problem, kProblemCapacity, "option --%s takes no value", spec->name);
        return false;
    }
    ++*at;
    return ApplyOption(spec->name, value, options, problem);
}

// Without --each the positional arguments are FIELD TEXT pairs, all checked before any output.
static bool CheckPairs(const CliOptions *options, char *problem) {
    if (options->textCount == 0) {
        return Fail(problem, "expected FIELD TEXT pairs", "");
    }
    for (int i = 0; i < options->textCount; i += 2) {
        if (ViewByName(options->texts[i]) < 0) {
            return Fail(problem, "unknown field: ", options->texts[i]);
        }
        if (i + 1 >= options->textCount) {
            return Fail(problem, "missing TEXT after field ", options->texts[i]);
        }
    }
    return true;
}

bool ParseCliOptions(int argc, char **argv, CliOptions *options, char *problem) {
    memset(options, 0, sizeof(*options));
    options->eachView = -1;
    problem[0] = '\0';
    // Positional arguments are gathered at the front of argv, in order; argv[0] is not needed.
    char **positional = argv + 1;
    int count = 0;
    bool optionsEnded = false;
    int at = 1;
    while (at < argc) {
        char *argument = argv[at];
        // Without --each, the argument after a FIELD is its TEXT whatever it looks like, as it
        // always was: converter-cli int8 --5. With --each every positional argument is a TEXT,
        // so "-h" is one there: only "--" options stand between them.
        bool textOfPair = options->eachView < 0 && count % 2 == 1;
        bool textPosition = textOfPair || options->eachView >= 0;
        if (optionsEnded || textOfPair) {
            positional[count++] = argument;
            ++at;
        } else if (strcmp(argument, "--") == 0) {
            optionsEnded = true;
            ++at;
        } else if (strcmp(argument, "-h") == 0 && !textPosition) {
            options->action = kActionHelp;
            return true;
        } else if (strncmp(argument, "--", 2) == 0) {
            if (!ReadOption(argc, argv, &at, options, problem)) {
                return false;
            }
            if (options->action != kActionConvert) {
                return true;
            }
        } else {
            positional[count++] = argument;
            ++at;
        }
    }
    options->texts = positional;
    options->textCount = count;
    return options->eachView >= 0 || CheckPairs(options, problem);
}
