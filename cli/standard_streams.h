// The standard streams as each platform gives them to converter-cli.
#pragma once

#include <stddef.h>

// Standard input as bytes: on Windows the stream is switched to binary mode, so that neither a
// carriage return nor a Ctrl+Z byte is taken away before the line reader sees it.
void PrepareStandardInput();

// Reads what standard input has now, at most 'capacity' bytes, waiting only when nothing is
// there: the count, 0 at the end of the input, -1 for an error (with errno set).
long ReadStandardInput(char *buffer, size_t capacity);

bool StandardOutputIsTerminal();
