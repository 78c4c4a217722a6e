// Standard input for the fuzz targets: the bytes a target sets, handed out in pieces of the sizes
// it chooses, then the end of the input or a read error, as it chooses.
#include "fuzz/fuzz_standard_streams.h"

#include <errno.h>
#include <string.h>

#include "cli/standard_streams.h"

FuzzInput g_fuzzInput;

void PrepareStandardInput() {}

long ReadStandardInput(char *buffer, size_t capacity) {
    FuzzInput *in = &g_fuzzInput;
    if (in->at == in->size) {
        if (in->failAtEnd) {
            errno = EIO;
            return -1;
        }
        return 0;
    }
    ++in->reads;
    size_t count = in->size - in->at;
    size_t piece = in->pieces[in->reads % kFuzzPieceSizes];
    if (piece > 0 && piece < count) {
        count = piece;
    }
    if (count > capacity) {
        count = capacity;
    }
    memcpy(buffer, in->bytes + in->at, count);
    in->at += count;
    return (long)count;
}

bool StandardOutputIsTerminal() {
    return false;
}
