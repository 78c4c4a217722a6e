// converter-cli's throughput against the bare conversion: the baseline program (fgets, strtod,
// printf("%e\n") per line) and converter-cli run on the same values in the same run, rounds
// interleaved, output to /dev/null. Prints for each target the median of the rounds' ratios of
// CPU time (each round runs every program once, close together in time, so a busy moment of the
// shared machine slows the programs it compares alike), the values per second, and
// converter-cli's peak memory over a tenth of the memory lines and over all of them.
//
// The values are doubles as a float corpus has them: half with seventeen significant digits, a
// quarter with six, a quarter short fixed-point numbers. Each program reads them in the form its
// options ask for: decimal texts (the baseline, --each double), the same values' eight bytes as
// sixteen hex digits (--each hex) and their bits as an unsigned 64-bit number (--each uint64,
// which the baseline reads as well). The hex texts are measured against the baseline on the
// decimal texts, the form strtod reads.
//
// Usage: cli_throughput_bench CONVERTER-CLI PRINT-BASELINE [LINES [ROUNDS [MEMORY-LINES]]]
#include <math.h>
#include <signal.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

#include "bench/child_run.h"

namespace {

enum InputKind { kDecimalInput, kHexInput, kUint64Input, kInputKinds };

const char *const kInputNames[kInputKinds] = {"double", "hex", "uint64"};

struct Measured {
    const char *label;
    InputKind input;
    const char *options[5]; // converter-cli's options, null-ended; none for the baseline
};

// Rows 0 and 1 are the baseline, the others converter-cli.
const Measured kPrograms[] = {
    {"baseline (fgets, strtod, printf) on double texts", kDecimalInput, {nullptr}},
    {"baseline (fgets, strtod, printf) on uint64 texts", kUint64Input, {nullptr}},
    {"converter-cli --each double --only double",
     kDecimalInput,
     {"--each", "double", "--only", "double", nullptr}},
    {"converter-cli --each hex --only float,double",
     kHexInput,
     {"--each", "hex", "--only", "float,double", nullptr}},
    {"converter-cli --each uint64 --format tsv",
     kUint64Input,
     {"--each", "uint64", "--format", "tsv", nullptr}},
};
enum { kProgramCount = sizeof(kPrograms) / sizeof(kPrograms[0]), kBaselineRows = 2 };

struct RatioTarget {
    int measured; // rows of kPrograms
    int baseline;
    double target;
};

const RatioTarget kRatios[] = {{2, 0, 1.0}, {3, 0, 1.0}, {4, 1, 2.0}};
const int kMemoryRow = 4;
const long kMemoryTargetKiB = 4096;

const long kDefaultLines = 1000000;
const int kDefaultRounds = 21;
const long kDefaultMemoryLines = 10000000;

// splitmix64: the same values on every run and every machine.
uint64_t NextRandom(uint64_t *state) {
    uint64_t z = (*state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The next value's line in each form.
void NextValueLines(uint64_t *state, char lines[kInputKinds][48]) {
    uint64_t r = NextRandom(state);
    double unit = (double)(r >> 11) * (1.0 / 9007199254740992.0); // [0, 1)
    const char *sign = (r & 1) ? "-" : "";
    double scaled = (1 + 9 * unit) * pow(10.0, (double)((int)((r >> 1) % 61) - 30));
    switch ((r >> 8) % 4) {
    case 0:
    case 1:
        snprintf(lines[kDecimalInput], 48, "%s%.17g\n", sign, scaled);
        break;
    case 2:
        snprintf(lines[kDecimalInput], 48, "%s%.6g\n", sign, scaled);
        break;
    default:
        snprintf(lines[kDecimalInput], 48, "%s%.*f\n", sign, (int)((r >> 4) % 7), 10000 * unit);
        break;
    }
    double value = strtod(lines[kDecimalInput], nullptr);
    uint64_t bits;
    memcpy(&bits, &value, sizeof(bits));
    for (int i = 0; i < 8; ++i) { // the HEX view: byte 0 first
        snprintf(lines[kHexInput] + 2 * i, 3, "%02X", (unsigned)(bits >> (8 * i)) & 0xFFu);
    }
    lines[kHexInput][16] = '\n';
    lines[kHexInput][17] = '\0';
    snprintf(lines[kUint64Input], 48, "%llu\n", (unsigned long long)bits);
}

// Writes 'count' values into one file per form; false on a write error.
bool WriteInputs(char paths[kInputKinds][64], long count) {
    FILE *files[kInputKinds] = {nullptr, nullptr, nullptr};
    bool ok = true;
    for (int k = 0; k < kInputKinds; ++k) {
        files[k] = fopen(paths[k], "w");
        ok = ok && files[k] != nullptr;
    }
    uint64_t state = 20;
    char lines[kInputKinds][48];
    for (long i = 0; ok && i < count; ++i) {
        NextValueLines(&state, lines);
        for (int k = 0; k < kInputKinds; ++k) {
            ok = ok && fputs(lines[k], files[k]) >= 0;
        }
    }
    for (int k = 0; k < kInputKinds; ++k) {
        ok = files[k] != nullptr && fclose(files[k]) == 0 && ok;
    }
    return ok;
}

// argv for a row: the baseline alone, or converter-cli and its options.
void ProgramArguments(const Measured &program, const char *cli, const char *baseline,
                      char *argv[8]) {
    int count = 0;
    argv[count++] = (char *)(program.options[0] ? cli : baseline);
    for (int i = 0; program.options[i] != nullptr; ++i) {
        argv[count++] = (char *)program.options[i];
    }
    argv[count] = nullptr;
}

// converter-cli's peak memory over 'lines' values written into a pipe as it reads them, so that
// no file of that size is needed. 0 when the run fails.
long PeakKiBOverPipe(const Measured &program, const char *cli, long lines) {
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) { // the child keeps no write end open
        return 0;
    }
    char *argv[8];
    ProgramArguments(program, cli, cli, argv);
    double wallStart = ClockSeconds(CLOCK_MONOTONIC);
    pid_t child = StartChild(argv, pipeEnds[0]);
    close(pipeEnds[0]);
    FILE *feed = fdopen(pipeEnds[1], "w");
    bool ok = feed != nullptr;
    uint64_t state = 20;
    char texts[kInputKinds][48];
    for (long i = 0; ok && i < lines; ++i) {
        NextValueLines(&state, texts);
        ok = fputs(texts[program.input], feed) >= 0;
    }
    ok = feed != nullptr && fclose(feed) == 0 && ok;
    ChildRun run = FinishChild(child, wallStart);
    return ok && run.ok ? run.peakKiB : 0;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The middle half of the rounds, as the spread of a median.
void Quartiles(std::vector<double> values, double *low, double *high) {
    std::sort(values.begin(), values.end());
    size_t n = values.size();
    *low = values[n / 4];
    *high = values[(3 * n) / 4 - (n % 4 == 0 ? 1 : 0)];
}

} // namespace

int main(int argc, char **argv) {
    if (argc < 3) {
        fprintf(stderr, "usage: cli_throughput_bench CONVERTER-CLI PRINT-BASELINE [LINES [ROUNDS "
                        "[MEMORY-LINES]]]\n");
        return 2;
    }
    const char *cli = argv[1];
    const char *baseline = argv[2];
    long lines = argc > 3 ? atol(argv[3]) : kDefaultLines;
    int rounds = argc > 4 ? atoi(argv[4]) : kDefaultRounds;
    long memoryLines = argc > 5 ? atol(argv[5]) : kDefaultMemoryLines;
    if (lines <= 0 || rounds <= 0 || memoryLines <= 0) {
        fprintf(stderr, "cli_throughput_bench: LINES, ROUNDS and MEMORY-LINES are positive\n");
        return 2;
    }
    signal(SIGPIPE, SIG_IGN); // a child that stops reading fails its run, not this program

    // Memory first, while this program is small: a child's peak counts what it had at exec. A
    // tenth of the lines, then all of them: the peak stays flat whatever the input's length.
    long memorySizes[2] = {memoryLines / 10 > 0 ? memoryLines / 10 : 1, memoryLines};
    long peakKiB[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        peakKiB[i] = PeakKiBOverPipe(kPrograms[kMemoryRow], cli, memorySizes[i]);
        if (peakKiB[i] == 0) {
            fprintf(stderr, "cli_throughput_bench: %s over a pipe failed\n", cli);
            return 1;
        }
    }

    char paths[kInputKinds][64];
    for (int k = 0; k < kInputKinds; ++k) {
        snprintf(paths[k], sizeof(paths[k]), "/tmp/cli_throughput_%s.XXXXXX", kInputNames[k]);
        int fd = mkstemp(paths[k]);
        if (fd < 0 || close(fd) != 0) {
            perror("cli_throughput_bench: input file");
            return 1;
        }
    }
    bool ok = WriteInputs(paths, lines);

    // Each round runs every program once, starting one further along each time, so that no
    // program always follows the same one.
    std::vector<double> seconds[kProgramCount];
    for (int round = 0; ok && round < rounds; ++round) {
        for (int step = 0; ok && step < kProgramCount; ++step) {
            int row = (round + step) % kProgramCount;
            char *args[8];
            ProgramArguments(kPrograms[row], cli, baseline, args);
            ChildRun run = RunChildOnFile(args, paths[kPrograms[row].input]);
            if (!run.ok) {
                fprintf(stderr, "cli_throughput_bench: %s failed\n", kPrograms[row].label);
                ok = false;
            }
            seconds[row].push_back(run.cpuSeconds);
        }
    }
    for (int k = 0; k < kInputKinds; ++k) {
        unlink(paths[k]);
    }
    if (!ok) {
        return 1;
    }

    printf("converter-cli throughput, %ld values, medians of %d interleaved rounds (CPU time):\n",
           lines, rounds);
    for (int row = 0; row < kProgramCount; ++row) {
        printf("  %s: %.0f values per second\n", kPrograms[row].label,
               (double)lines / Median(seconds[row]));
    }
    for (const RatioTarget &ratio : kRatios) {
        std::vector<double> perRound;
        for (int round = 0; round < rounds; ++round) {
            perRound.push_back(seconds[ratio.measured][round] / seconds[ratio.baseline][round]);
        }
        double low = 0, high = 0;
        Quartiles(perRound, &low, &high);
        printf("%s / baseline: %.2f (median of the rounds' ratios, middle half %.2f to %.2f; "
               "median times %.3f s / %.3f s; target at most %.2f)\n",
               kPrograms[ratio.measured].label, Median(perRound), low, high,
               Median(seconds[ratio.measured]), Median(seconds[ratio.baseline]), ratio.target);
    }
    printf("%s, peak memory: %ld KiB for %ld lines, %ld KiB for %ld lines (target under %ld "
           "KiB)\n",
           kPrograms[kMemoryRow].label, peakKiB[0], memorySizes[0], peakKiB[1], memorySizes[1],
           kMemoryTargetKiB);
    return 0;
}
