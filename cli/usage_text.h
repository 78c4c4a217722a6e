// converter-cli's usage (after a usage error) and its --help text.
#pragma once

#include <stdio.h>

// The synopsis and the field names.
void PrintUsage(FILE *out);

// The synopsis, every option with one example, the field names and the exit statuses.
void PrintHelp(FILE *out);
