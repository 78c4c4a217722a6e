// converter-cli --each over a million lines from a file, in tsv, against the core's own edit
// cycle on the same values in the same run: the per-value cost of reading and writing the
// streams on top of the conversion itself.
//
// Usage: cli_each_bench PATH-TO-CONVERTER-CLI [LINES]
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "bench/child_run.h"
#include "core/field_id.h"
#include "core/memory_boxes.h"

namespace {

const double kTargetRatio = 1.3;
const int kRounds = 5;

// The int32 text of value i: every length and sign, spread over the whole range.
void TextOf(long i, char text[16]) {
    snprintf(text, 16, "%d", (int)(int32_t)((uint32_t)i * 2654435761u >> (i % 31)));
}

// Writes the first 'count' texts, one per line; false on a write error.
bool WriteInput(const char *path, long count) {
    FILE *file = fopen(path, "w");
    if (!file) {
        return false;
    }
    char text[16];
    for (long i = 0; i < count; ++i) {
        TextOf(i, text);
        fputs(text, file);
        fputc('\n', file);
    }
    return fclose(file) == 0;
}

// The edit cycle alone: each text pasted into the int32 box, as converter-cli does per line.
double EditCycleSeconds(const std::vector<std::string> &texts) {
    StartBoxesFromZero();
    double start = ClockSeconds(CLOCK_PROCESS_CPUTIME_ID);
    for (const std::string &text : texts) {
        PasteIntoBox(kFieldInt32, text.c_str());
    }
    return ClockSeconds(CLOCK_PROCESS_CPUTIME_ID) - start;
}

// converter-cli --format tsv --each int32 < input > /dev/null, measured by its own rusage.
ChildRun RunCli(const char *cli, const char *input) {
    char *const argv[] = {(char *)cli,      (char *)"--format", (char *)"tsv",
                          (char *)"--each", (char *)"int32",    nullptr};
    return RunChildOnFile(argv, input);
}

} // namespace

int main(int argc, char **argv) {
    if (argc < 2) {
        fprintf(stderr, "usage: cli_each_bench PATH-TO-CONVERTER-CLI [LINES]\n");
        return 2;
    }
    long lines = argc > 2 ? atol(argv[2]) : 1000000;
    if (lines <= 0) {
        lines = 1000000;
    }
    char input[] = "/tmp/cli_each_bench.XXXXXX";
    int fd = mkstemp(input);
    if (fd < 0 || close(fd) != 0) {
        perror("cli_each_bench: input file");
        return 1;
    }
    // Memory first, while this process is small (a child's peak counts what it had before
    // exec): a tenth of the lines, then all of them.
    long peakKiB[2] = {0, 0};
    long memoryLines[2] = {lines / 10 > 0 ? lines / 10 : 1, lines};
    for (int i = 0; i < 2; ++i) {
        ChildRun run = {0, 0, 0, false};
        if (WriteInput(input, memoryLines[i])) {
            run = RunCli(argv[1], input);
        }
        if (!run.ok) {
            fprintf(stderr, "cli_each_bench: %s failed\n", argv[1]);
            unlink(input);
            return 1;
        }
        peakKiB[i] = run.peakKiB;
    }
    std::vector<std::string> texts;
    texts.reserve((size_t)lines);
    for (long i = 0; i < lines; ++i) {
        char text[16];
        TextOf(i, text);
        texts.push_back(text);
    }

    // The best of several interleaved rounds: the machine is shared.
    double bestCycle = 1e30;
    ChildRun bestCli = {1e30, 0, 0, false};
    for (int round = 0; round < kRounds; ++round) {
        double cycle = EditCycleSeconds(texts);
        if (cycle < bestCycle) {
            bestCycle = cycle;
        }
        ChildRun run = RunCli(argv[1], input);
        if (!run.ok) {
            fprintf(stderr, "cli_each_bench: %s failed\n", argv[1]);
            unlink(input);
            return 1;
        }
        if (run.cpuSeconds < bestCli.cpuSeconds) {
            bestCli = run;
        }
    }
    unlink(input);

    double cycleNs = bestCycle * 1e9 / (double)lines;
    double cliNs = bestCli.cpuSeconds * 1e9 / (double)lines;
    printf("converter-cli --each, tsv, %ld lines: %.0f values per second (%.2f s of CPU, %.2f s "
           "wall)\n",
           lines, (double)lines / bestCli.cpuSeconds, bestCli.cpuSeconds, bestCli.wallSeconds);
    printf("converter-cli --each, peak memory: %ld KiB for %ld lines, %ld KiB for %ld lines\n",
           peakKiB[0], memoryLines[0], peakKiB[1], memoryLines[1]);
    printf("converter-cli --each / edit cycle: %.2f (best %.1f ns / %.1f ns per value; target at "
           "most %.2f)\n",
           cliNs / cycleNs, cliNs, cycleNs, kTargetRatio);
    return 0;
}
