// The save's steps: a version left pending, the two copies and their check, then the rename
// or the write in place.
#include "app/position_save.h"

#include "app/file_bytes.h"
#include "app/file_identity.h"
#include "app/settings_files.h"
#include "app/windows_api.h"

// Attributes that a replacing copy takes over from the file.
static const DWORD kKeptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                     FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
static const DWORD kMoveFlags = MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH;

// The profile functions take full names of fewer than MAX_PATH characters (Wine's work on a
// longer name with a buffer it never filled). What the working directory's name grows by:
// "\converter.ini" for the file, "\converter.ini.tmp" for each of the copies.
enum { kFileNameGrowth = 14, kCopyNameGrowth = 18 };
// The most that the profile functions' rewrite of a file can add: every lone line end doubled
// (LF to CR LF) and a new section with both keys.
enum { kLargestAddition = 64 };

static bool WriteKeys(const char *path, const char *xText, const char *yText) {
    return WritePrivateProfileStringA(kSettingsSection, "xpos", xText, path) &&
           WritePrivateProfileStringA(kSettingsSection, "ypos", yText, path);
}

// A copy of the settings file, a plain file (the profile functions cannot rewrite a hidden
// one), with both keys written into it by the profile functions.
static bool WriteCopy(const char *copy, const char *xText, const char *yText) {
    return WriteFileInto(copy, kSettingsPath) && WriteKeys(copy, xText, yText);
}

// Writes the pending version into the file; once the file holds it, it is no longer needed.
static void WritePendingIntoFile() {
    if (WriteFileInto(kSettingsPath, kPendingPath)) {
        RemoveFile(kPendingPath);
    }
}

// Renames the checked copy, waiting a moment while another program holds it or the target.
static bool MoveCopyTo(const char *path) {
    bool moved;
    int pauses = 0;
    while (!(moved = MoveFileExA(kCopyPath, path, kMoveFlags)) && PausedForHolder(&pauses)) {
    }
    return moved;
}

// Whether the disk has room for the profile functions' rewrite of the file in place.
static bool RoomToRewrite(const BY_HANDLE_FILE_INFORMATION *info) {
    ULARGE_INTEGER room;
    ULONGLONG length = ((ULONGLONG)info->nFileSizeHigh << 32) | info->nFileSizeLow;
    return GetDiskFreeSpaceExA(".", &room, nullptr, nullptr) &&
           room.QuadPart >= 2 * length + kLargestAddition;
}

// With both copies written: the file replaced by the copy or written in place from it, when
// the copy is whole.
static void SaveFromCopy(const BY_HANDLE_FILE_INFORMATION *info, bool onlyItsOwnName) {
    // Written side by side from the same file: a write cut short (a full disk) leaves its copy
    // shorter than the other, however the profile functions report it.
    LONGLONG length = FlushedLength(kCopyPath);
    if (length < 0 || length != FlushedLength(kCheckPath)) {
        return;
    }
    if (onlyItsOwnName && SameOwnerAndAccess(kSettingsPath, kCopyPath)) {
        DWORD kept = info->dwFileAttributes & kKeptAttributes;
        if ((kept == 0 || SetFileAttributesA(kCopyPath, kept)) && MoveCopyTo(kSettingsPath)) {
            return;
        }
    }
    // A rename would change what the file is, or the file is held open: the checked copy is
    // written into it in place, and stays pending until the file holds it.
    if (MoveCopyTo(kPendingPath)) {
        WritePendingIntoFile();
    }
}

void WritePositionIntoSettings(const char *xText, const char *yText) {
    // A checked version that an earlier save could not write into the file goes in first.
    // (Copies that a process ended during its save left behind are written over, never taken
    // in, and removed at the end.)
    WritePendingIntoFile();

    // The file, created empty when missing (through a link to a missing file: its target).
    HANDLE file = OpenSharedFile(kSettingsPath, GENERIC_READ, OPEN_ALWAYS);
    if (file == INVALID_HANDLE_VALUE) {
        return; // a folder in its place, no access, no working directory
    }
    BY_HANDLE_FILE_INFORMATION info;
    bool known = GetFileInformationByHandle(file, &info);
    bool onlyItsOwnName = known && FileIsOnlyItsOwnName(file, &info);
    CloseHandle(file);
    // Checked as well as refused by the writes: Wine lets root write a read-only file.
    if (!known || (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY)) {
        return;
    }

    DWORD directoryLength = GetCurrentDirectoryW(0, nullptr); // with the terminating zero
    if (directoryLength + kCopyNameGrowth <= MAX_PATH && WriteCopy(kCopyPath, xText, yText) &&
        WriteCopy(kCheckPath, xText, yText)) {
        SaveFromCopy(&info, onlyItsOwnName);
    } else if (directoryLength != 0 && directoryLength + kFileNameGrowth <= MAX_PATH &&
               RoomToRewrite(&info)) {
        // No copy can be made beside the file (a folder that takes no new file, a copy's name
        // taken, a long path): the keys go into the file itself, as the platform's plain save
        // writes them.
        WriteKeys(kSettingsPath, xText, yText);
    }
    RemoveFile(kCopyPath);
    RemoveFile(kCheckPath);
}
