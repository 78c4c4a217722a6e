// The standard streams on Windows, through msvcrt's low-level file functions.
#include "cli/standard_streams.h"

#include <fcntl.h>
#include <io.h>
#include <stdio.h>

void PrepareStandardInput() {
    _setmode(_fileno(stdin), _O_BINARY);
}

long ReadStandardInput(char *buffer, size_t capacity) {
    // _read takes an unsigned int count.
    unsigned count = capacity > 0x7FFFFFFFu ? 0x7FFFFFFFu : (unsigned)capacity;
    return (long)_read(_fileno(stdin), buffer, count);
}

bool StandardOutputIsTerminal() {
    return _isatty(_fileno(stdout)) != 0;
}
