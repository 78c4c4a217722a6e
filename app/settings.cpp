// Reads the settings file once at start and writes the window's position back on close.
#include "app/settings.h"

#include "app/app_state.h"
#include "app/key_scan.h"
#include "app/position_save.h"
#include "app/settings_files.h"
#include "app/windows_api.h"
#include "core/bounded_format.h"

static const char kDefaultKeyText[] = "0x14"; // Caps Lock

enum { kSettingsTextCapacity = 32 };

// A number from section "main", as the 32-bit pattern that the platform's reader gives:
// 4294967288, written for -8, reads back as -8.
static int32_t ReadNumber(const char *path, const char *key, int32_t fallback) {
    return (int32_t)GetPrivateProfileIntA(kSettingsSection, key, fallback, path);
}

void LoadSettings() {
    // A version that a save could not finish writing into the file is what the file should hold.
    const char *path = kPendingPath;
    if (GetFileAttributesA(path) & FILE_ATTRIBUTE_DIRECTORY) { // none there, or a folder
        path = kSettingsPath;
    }
    Settings *settings = &g_app.settings;
    settings->xpos = ReadNumber(path, "xpos", (GetSystemMetrics(SM_CXSCREEN) >> 1) - 65);
    settings->ypos = ReadNumber(path, "ypos", (GetSystemMetrics(SM_CYSCREEN) >> 1) - 92);
    settings->trayMode = ReadNumber(path, "trayMode", 0);

    char keyText[kSettingsTextCapacity] = {};
    GetPrivateProfileStringA(kSettingsSection, "key", kDefaultKeyText, keyText,
                             kSettingsTextCapacity, path);
    keyText[kSettingsTextCapacity - 1] = '\0'; // the scan stays inside the buffer whatever came
    ScanKeyCode(keyText, &settings->hotkeyVk);
}

// Copies closing at the same moment save one after another, whatever working directory each
// has, within the user's session. One that hangs in its save holds the others up for this
// long at most, after which their positions are lost. The closing copy has removed its
// keyboard hook before it waits, so the wait holds up no key press.
static const char kSaveLockName[] = "Local\\VantrelConverterSettingsSave";
static const DWORD kSaveLockWaitMs = 5000;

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
    // An abandoned lock is taken over: its owner ended during a save that left the file whole
    // or a pending version that this save writes in first.
    DWORD wait = WaitForSingleObject(lock, kSaveLockWaitMs);
    if (wait == WAIT_OBJECT_0 || wait == WAIT_ABANDONED) {
        WritePositionIntoSettings(xText, yText);
        ReleaseMutex(lock);
    }
    CloseHandle(lock);
}
