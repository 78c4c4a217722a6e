// Standard input line by line, in fixed buffers: memory does not grow with the input.
#pragma once

#include <stddef.h>
#include <stdint.h>

enum {
    kLineReadChunk = 1 << 16,
    kLineCapacity = 4096, // the most characters of a line that are kept
};

struct LineReader {
    char chunk[kLineReadChunk];
    size_t chunkStart; // the first byte of 'chunk' not yet taken
    size_t chunkEnd;   // one past the last byte read into 'chunk'
    bool atEnd;        // the input has ended
    bool failed;       // reading failed; 'error' holds errno
    int error;
    void (*beforeWait)(); // called before each read that may wait, such as a flush of output

    // The current line without its line end (LF or CRLF), cut to kLineCapacity characters.
    char line[kLineCapacity + 1];
    size_t lineLength;   // the characters kept in 'line'
    uint64_t fullLength; // the line's whole length, line end not counted
    uint64_t lineNumber; // 1 for the first line
};

// Starts reading standard input.
void StartLineReader(LineReader *reader, void (*beforeWait)());

// Reads the next line into reader->line (zero-terminated). A final line without a line end
// counts; an input that ends right after a line end has no further line. False at the end of
// the input or on a read error (reader->failed).
bool ReadNextLine(LineReader *reader);
