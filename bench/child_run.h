// Runs a program as a child, standard input from a descriptor and standard output to /dev/null,
// and measures it by its own resource usage: CPU time, wall time and peak resident memory.
#pragma once

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

struct ChildRun {
    double cpuSeconds; // user and system time of the child
    double wallSeconds;
    long peakKiB; // its peak resident set; a child's counts what it had before exec, so the
                  // measuring program keeps itself small
    bool ok;      // exited with status 0
};

inline double ClockSeconds(clockid_t clock) {
    timespec now;
    clock_gettime(clock, &now);
    return (double)now.tv_sec + (double)now.tv_nsec * 1e-9;
}

// Starts argv[0] with 'input' as its standard input; -1 when it cannot start.
inline pid_t StartChild(char *const argv[], int input) {
    pid_t child = fork();
    if (child == 0) {
        int out = open("/dev/null", O_WRONLY);
        if (out < 0 || dup2(input, 0) < 0 || dup2(out, 1) < 0) {
            _exit(127);
        }
        execv(argv[0], argv);
        _exit(127);
    }
    return child;
}

// Waits for a child that StartChild started at 'wallStart' (ClockSeconds(CLOCK_MONOTONIC)).
inline ChildRun FinishChild(pid_t child, double wallStart) {
    ChildRun run = {0, 0, 0, false};
    int status = 0;
    rusage usage;
    if (child < 0 || wait4(child, &status, 0, &usage) != child) {
        return run;
    }
    run.wallSeconds = ClockSeconds(CLOCK_MONOTONIC) - wallStart;
    run.cpuSeconds = (double)usage.ru_utime.tv_sec + (double)usage.ru_utime.tv_usec * 1e-6 +
                     (double)usage.ru_stime.tv_sec + (double)usage.ru_stime.tv_usec * 1e-6;
    run.peakKiB = usage.ru_maxrss;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

// The program run once over the file at 'inputPath'.
inline ChildRun RunChildOnFile(char *const argv[], const char *inputPath) {
    ChildRun failed = {0, 0, 0, false};
    int input = open(inputPath, O_RDONLY);
    if (input < 0) {
        return failed;
    }
    double wallStart = ClockSeconds(CLOCK_MONOTONIC);
    pid_t child = StartChild(argv, input);
    close(input);
    return FinishChild(child, wallStart);
}
