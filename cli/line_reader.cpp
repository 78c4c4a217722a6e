// The line reader: chunks of standard input, lines split at LF, a CR before the LF dropped.
#include "cli/line_reader.h"

#include <errno.h>
#include <string.h>

#include "cli/standard_streams.h"

void StartLineReader(LineReader *reader, void (*beforeWait)()) {
    memset(reader, 0, sizeof(*reader));
    reader->beforeWait = beforeWait;
    PrepareStandardInput();
}

// Fills the chunk when it is used up; false at the end of the input or on an error.
static bool HaveInput(LineReader *reader) {
    if (reader->chunkStart < reader->chunkEnd) {
        return true;
    }
    if (reader->atEnd || reader->failed) {
        return false;
    }
    if (reader->beforeWait) {
        reader->beforeWait();
    }
    long count = ReadStandardInput(reader->chunk, sizeof(reader->chunk));
    if (count < 0) {
        reader->failed = true;
        reader->error = errno;
        return false;
    }
    if (count == 0) {
        reader->atEnd = true;
        return false;
    }
    reader->chunkStart = 0;
    reader->chunkEnd = (size_t)count;
    return true;
}

// Adds bytes to the line, keeping at most kLineCapacity of them.
static void KeepBytes(LineReader *reader, const char *bytes, size_t count) {
    size_t room = kLineCapacity - reader->lineLength;
    size_t kept = count < room ? count : room;
    memcpy(reader->line + reader->lineLength, bytes, kept);
    reader->lineLength += kept;
    reader->fullLength += count;
}

bool ReadNextLine(LineReader *reader) {
    reader->lineLength = 0;
    reader->fullLength = 0;
    bool any = false;
    bool ended = false;
    char last = '\0';
    while (!ended && HaveInput(reader)) {
        const char *start = reader->chunk + reader->chunkStart;
        size_t available = reader->chunkEnd - reader->chunkStart;
        const char *newline = (const char *)memchr(start, '\n', available);
        size_t count = newline ? (size_t)(newline - start) : available;
        if (count > 0) {
            KeepBytes(reader, start, count);
            last = start[count - 1];
        }
        reader->chunkStart += newline ? count + 1 : count;
        ended = newline != nullptr;
        any = true;
    }
    if (!any || reader->failed) {
        return false;
    }
    if (ended && last == '\r') {
        reader->fullLength -= 1;
        if (reader->lineLength > reader->fullLength) {
            reader->lineLength = (size_t)reader->fullLength;
        }
    }
    reader->line[reader->lineLength] = '\0';
    ++reader->lineNumber;
    return true;
}
