// The baseline of converter-cli's throughput: the bare conversion and nothing around it. Each
// line of standard input is read with fgets and strtod and printed with printf("%e\n").
#include <stdio.h>
#include <stdlib.h>

int main() {
    char line[512];
    while (fgets(line, sizeof(line), stdin)) {
        printf("%e\n", strtod(line, nullptr));
    }
    return ferror(stdin) || fflush(stdout) != 0 ? 1 : 0;
}
