// The position written into the settings file, for the save that holds the save lock.
#pragma once

// Writes "xpos" and "ypos" into section "main" of the settings file, keeping every other line
// and what the file is (owner, access list, attributes, hard links, a link). The file is
// either replaced by a checked copy in one step or, where a rename would change what it is,
// written in place from that copy; a copy that cannot be checked whole changes nothing.
void WritePositionIntoSettings(const char *xText, const char *yText);
