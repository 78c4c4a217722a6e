// What the fuzz targets' standard input holds and how it is read (fuzz_standard_streams.cpp).
#pragma once

#include <stddef.h>

enum { kFuzzPieceSizes = 4 };

struct FuzzInput {
    const char *bytes;
    size_t size;
    size_t at;                      // bytes handed out so far
    size_t pieces[kFuzzPieceSizes]; // the sizes of successive reads, in turn; 0: all there is
    int reads;
    bool failAtEnd; // a read error instead of the end of the input
};

extern FuzzInput g_fuzzInput;
