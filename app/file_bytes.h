// Whole-file operations of the position save: opening a file that another program may hold
// for a moment, removing a file, flushing it and taking its length, and writing one file's
// bytes into another in place.
#pragma once

#include "app/windows_api.h"

// After a failed call: true, after a short pause, while the failure comes from a file that
// another program holds without sharing it (for a moment, as an indexer or a virus scanner
// does) and the pauses counted in 'pauses' have not yet made a second.
bool PausedForHolder(int *pauses);

// CreateFileA with every kind of sharing, tried again while PausedForHolder says so.
HANDLE OpenSharedFile(const char *path, DWORD access, DWORD disposition);

// Removes a file the save made, read-only or not. Nothing happens to a folder.
void RemoveFile(const char *path);

// The file's length once it is flushed to disk; -1 when it cannot be opened or flushed.
LONGLONG FlushedLength(const char *path);

// Writes the bytes of 'from' into the file 'to' where it stands (creating 'to' when missing),
// so that 'to' keeps its owner, access list, attributes and links, then flushes it. False
// when 'from' cannot be read or 'to' does not hold its bytes afterwards.
bool WriteFileInto(const char *to, const char *from);
