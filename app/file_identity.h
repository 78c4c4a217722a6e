// What decides whether a new copy may take the settings file's place by a rename: what the
// system shows of the file's identity, which a rename would change.
#pragma once

#include "app/windows_api.h"

// True when the open file is the settings file itself, under its own name in the working
// directory and under no other: not reached through a link, and without other hard links.
bool FileIsOnlyItsOwnName(HANDLE file, const BY_HANDLE_FILE_INFORMATION *info);

// True when both files show the same owner and access list (under Wine, the same Unix owner
// and permissions).
bool SameOwnerAndAccess(const char *a, const char *b);
