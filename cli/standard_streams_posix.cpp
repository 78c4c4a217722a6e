// The standard streams on POSIX systems.
#include "cli/standard_streams.h"

#include <errno.h>
#include <unistd.h>

void PrepareStandardInput() {}

long ReadStandardInput(char *buffer, size_t capacity) {
    for (;;) {
        // A read cut off by a signal before any byte came (EINTR) is tried again; every other
        // result, 0 and -1 included, goes to the caller.
        ssize_t count = read(STDIN_FILENO, buffer, capacity);
        if (count >= 0 || errno != EINTR) {
            return (long)count;
        }
    }
}

bool StandardOutputIsTerminal() {
    return isatty(STDOUT_FILENO) != 0;
}
