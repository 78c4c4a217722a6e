// Fuzz target: converter-cli's command line. The input, split at zero bytes, is the arguments
// after the program's name (at most 64 of them). Checks that the parser reads only within them,
// that a problem is one terminated line, and that what it accepts is sound: every view known, the
// positional arguments those of the command line in their order, FIELD TEXT pairs complete and
// naming known views, "-h" taken for help only where no TEXT stands, and every argument kept as
// it was.
#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "cli/cli_options.h"
#include "cli/field_names.h"
#include "core/view_table.h"
#include "fuzz/fuzz_check.h"

namespace {

enum { kMaxArguments = 64 };

void CheckAccepted(const CliOptions *options, const std::vector<std::string> &given) {
    FUZZ_CHECK(options->eachView >= -1 && options->eachView < kViewCount, "each view %d",
               options->eachView);
    FUZZ_CHECK(options->viewCount >= 0 && options->viewCount <= kMaxViews, "%d views",
               options->viewCount);
    for (int i = 0; i < options->viewCount; ++i) {
        FUZZ_CHECK(options->views[i] >= 0 && options->views[i] < kViewCount, "view %d",
                   options->views[i]);
    }
    if (options->action != kActionConvert) {
        return;
    }
    // The positional arguments appear in the command line in this order.
    size_t at = 0;
    for (int i = 0; i < options->textCount; ++i) {
        while (at < given.size() && given[at] != options->texts[i]) {
            ++at;
        }
        FUZZ_CHECK(at < given.size(), "positional '%s' is no argument in order", options->texts[i]);
        ++at;
    }
    if (options->eachView < 0) {
        FUZZ_CHECK(options->textCount >= 2 && options->textCount % 2 == 0, "%d positional",
                   options->textCount);
        for (int i = 0; i < options->textCount; i += 2) {
            FUZZ_CHECK(ViewByName(options->texts[i]) >= 0, "FIELD '%s'", options->texts[i]);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    std::vector<std::string> given;
    std::string current;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            given.push_back(current);
            current.clear();
        } else {
            current += (char)data[i];
        }
    }
    given.push_back(current);
    if (given.size() > kMaxArguments) {
        return 0;
    }
    // Exact-size copies, so that AddressSanitizer sees any read past an argument.
    std::vector<char *> argv;
    argv.push_back(strdup("converter-cli"));
    for (const std::string &argument : given) {
        argv.push_back(strdup(argument.c_str()));
    }
    std::vector<char *> originals = argv;
    int argc = (int)argv.size();
    argv.push_back(nullptr);

    CliOptions options;
    char problem[kProblemCapacity];
    memset(problem, 'x', sizeof(problem));
    bool accepted = ParseCliOptions(argc, argv.data(), &options, problem);
    FUZZ_CHECK(memchr(problem, '\0', sizeof(problem)) != nullptr, "problem not terminated");
    if (accepted) {
        FUZZ_CHECK(problem[0] == '\0', "accepted with the problem '%s'", problem);
        CheckAccepted(&options, given);
    } else {
        FUZZ_CHECK(problem[0] != '\0' && strchr(problem, '\n') == nullptr, "problem '%s'", problem);
    }
    // "-h" as the first argument is always help; as the argument after a FIELD never.
    if (given.size() >= 1 && given[0] == "-h") {
        FUZZ_CHECK(accepted && options.action == kActionHelp, "-h first is no help");
    }
    if (given.size() >= 2 && ViewByName(given[0].c_str()) >= 0 && given[1] == "-h" && accepted) {
        FUZZ_CHECK(options.action != kActionHelp || given.size() > 2, "-h after a FIELD is help");
    }
    for (size_t i = 0; i < originals.size(); ++i) {
        const char *expected = i == 0 ? "converter-cli" : given[i - 1].c_str();
        FUZZ_CHECK(strcmp(originals[i], expected) == 0, "argument %zu changed", i);
        free(originals[i]);
    }
    return 0;
}
