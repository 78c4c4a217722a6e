// Reads the settings file once at start and writes the window's position back on close.
#include "app/settings.h"

#include <string.h>

#include "app/app_state.h"
#include "app/key_scan.h"
#include "app/windows_api.h"
#include "core/bounded_format.h"

// With a directory part the profile functions use the current working directory; a bare file
// name would send them to the Windows directory.
static const char kSettingsPath[] = "./converter.ini";
static const char kSettingsSection[] = "main";
static const char kDefaultKeyText[] = "0x14"; // Caps Lock

enum { kSettingsTextCapacity = 32 };

void LoadSettings() {
    Settings *settings = &g_app.settings;
    settings->xpos = (GetSystemMetrics(SM_CXSCREEN) >> 1) - 65;
    settings->ypos = (GetSystemMetrics(SM_CYSCREEN) >> 1) - 92;
    // The reader gives a 32-bit pattern: 4294967288 written for -8 reads back as -8.
    settings->xpos =
        (int32_t)GetPrivateProfileIntA(kSettingsSection, "xpos", settings->xpos, kSettingsPath);
    settings->ypos =
        (int32_t)GetPrivateProfileIntA(kSettingsSection, "ypos", settings->ypos, kSettingsPath);
    settings->trayMode =
        (int32_t)GetPrivateProfileIntA(kSettingsSection, "trayMode", 0, kSettingsPath);

    char keyText[kSettingsTextCapacity] = {};
    GetPrivateProfileStringA(kSettingsSection, "key", kDefaultKeyText, keyText,
                             kSettingsTextCapacity, kSettingsPath);
    keyText[kSettingsTextCapacity - 1] = '\0'; // the scan stays inside the buffer whatever came
    ScanKeyCode(keyText, &settings->hotkeyVk);
}

// Copies closing at the same moment save one after another; one that hangs in its save holds
// the others up for this long at most, after which their positions are lost.
static const char kSaveLockName[] = "VantrelConverterSettingsSave";
static const DWORD kSaveLockWaitMs = 5000;
// The copy that the two keys are written to, beside the file it replaces. Its name is fixed so
// that a copy left by a process ended during its save is reused, not piled up.
static const char kCopySuffix[] = ".tmp";

enum { kPathCapacity = MAX_PATH };

// Attributes that the replaced file keeps.
static const DWORD kKeptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                     FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

// "\\?\C:\dir\file" as "C:\dir\file", the form the profile functions expect.
static void DropLocalPrefix(char *path) {
    if (path[0] == '\\' && path[1] == '\\' && path[2] == '?' && path[3] == '\\' &&
        path[4] != '\0' && path[5] == ':') {
        memmove(path, path + 4, strlen(path + 4) + 1);
    }
}

// The file that the save replaces: the settings file itself or, when that is a link, the
// file it leads to, so that the link stays a link. Its attributes, or INVALID_FILE_ATTRIBUTES
// when there is no file yet. False when there is one that cannot be both read and written
// (read-only, a directory, in use): then nothing is written.
static bool FindSettingsFile(char *path, DWORD *attributes) {
    HANDLE file = CreateFileA(kSettingsPath, GENERIC_READ | GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD length;
    if (file == INVALID_HANDLE_VALUE) {
        if (GetLastError() != ERROR_FILE_NOT_FOUND) {
            return false;
        }
        length = GetFullPathNameA(kSettingsPath, kPathCapacity, path, nullptr);
    } else {
        length = GetFinalPathNameByHandleA(file, path, kPathCapacity, FILE_NAME_NORMALIZED);
        CloseHandle(file);
    }
    if (length == 0 || length >= kPathCapacity) {
        return false;
    }
    DropLocalPrefix(path);
    *attributes = file == INVALID_HANDLE_VALUE ? INVALID_FILE_ATTRIBUTES : GetFileAttributesA(path);
    // Checked as well as refused by the open: Wine opens a read-only file for root.
    return file == INVALID_HANDLE_VALUE ||
           (*attributes != INVALID_FILE_ATTRIBUTES && !(*attributes & FILE_ATTRIBUTE_READONLY));
}

// Writes both keys into a copy of the file and puts the copy in the file's place in one step,
// so that the file holds either its old bytes or the old ones with both new lines, whenever
// the process ends. On any failure the copy is removed and the file stays as it was.
static void ReplaceWithPosition(const char *xText, const char *yText) {
    char path[kPathCapacity];
    char copy[kPathCapacity + sizeof(kCopySuffix)];
    DWORD attributes = INVALID_FILE_ATTRIBUTES;
    if (!FindSettingsFile(path, &attributes)) {
        return;
    }
    size_t length = strlen(path);
    memcpy(copy, path, length);
    memcpy(copy + length, kCopySuffix, sizeof(kCopySuffix));
    DeleteFileA(copy); // left by a process that was ended during its save

    // The copy is plain while the profile functions rewrite it, then takes the file's attributes.
    bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    bool ok = !exists ||
              (CopyFileA(path, copy, FALSE) && SetFileAttributesA(copy, FILE_ATTRIBUTE_NORMAL));
    ok = ok && WritePrivateProfileStringA(kSettingsSection, "xpos", xText, copy) &&
         WritePrivateProfileStringA(kSettingsSection, "ypos", yText, copy);
    if (ok && exists && (attributes & kKeptAttributes) != 0) {
        ok = SetFileAttributesA(copy, attributes & kKeptAttributes);
    }
    ok = ok && MoveFileExA(copy, path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (!ok) {
        DeleteFileA(copy);
    }
}

void SavePosition(int32_t left, int32_t top) {
    char xText[kSettingsTextCapacity];
    char yText[kSettingsTextCapacity];
    if (FormatBounded(xText, sizeof(xText), "%u", (unsigned)(uint32_t)left) == 0 ||
        FormatBounded(yText, sizeof(yText), "%u", (unsigned)(uint32_t)top) == 0) {
        return;
    }
    HANDLE lock = CreateMutexA(nullptr, FALSE, kSaveLockName);
    if (lock == nullptr) {
        return;
    }
    // An abandoned lock is taken over: its owner ended during a save that left the file whole.
    DWORD wait = WaitForSingleObject(lock, kSaveLockWaitMs);
    if (wait == WAIT_OBJECT_0 || wait == WAIT_ABANDONED) {
        ReplaceWithPosition(xText, yText);
        ReleaseMutex(lock);
    }
    CloseHandle(lock);
}
