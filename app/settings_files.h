// The settings file and the files that its save makes beside it, all named relative to the
// working directory, so that they work in any folder the program can read its settings from.
#pragma once

// With a directory part the profile functions use the working directory; a bare file name
// would send them to the Windows directory.
extern const char kSettingsPath[];
// The same file's name alone, for the wide-character path functions.
extern const wchar_t kSettingsFileName[];
// The new version of the file, written by the profile functions, that replaces the file.
extern const char kCopyPath[];
// A second new version written the same way; the copy counts as whole only when both match.
extern const char kCheckPath[];
// The checked copy while it is written into the file in place. Left behind only when that
// write was interrupted or refused: the next start reads it, the next close writes it in.
extern const char kPendingPath[];

extern const char kSettingsSection[];
