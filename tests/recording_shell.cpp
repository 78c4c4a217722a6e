// Shell_NotifyIconA for the program tests: the program calls the platform's functions through
// the import table (__imp_ names), and this definition takes the place of the platform's entry.
#include "tests/recording_shell.h"

#include <string.h>

std::vector<ShellCall> g_shellCalls;
static std::vector<NOTIFYICONDATAA> g_icons;
static unsigned long g_sequence;
void (*g_onShellCall)(const ShellCall &call);

void ResetRecordingShell() {
    g_shellCalls.clear();
    g_icons.clear();
    g_onShellCall = nullptr;
}

int TrayIconCount() {
    return (int)g_icons.size();
}

unsigned long NextEventSequence() {
    return g_sequence++;
}

static int FindIcon(const NOTIFYICONDATAA *data) {
    for (size_t i = 0; i < g_icons.size(); ++i) {
        if (g_icons[i].hWnd == data->hWnd && g_icons[i].uID == data->uID) {
            return (int)i;
        }
    }
    return -1;
}

// As the shell: NIM_ADD fails for an icon that exists, NIM_DELETE for one that does not.
static BOOL WINAPI RecordingShellNotifyIcon(DWORD message, PNOTIFYICONDATAA data) {
    ShellCall call;
    memset(&call, 0, sizeof(call));
    call.message = message;
    memcpy(&call.data, data, data->cbSize < sizeof(call.data) ? data->cbSize : sizeof(call.data));
    call.windowVisible = IsWindowVisible(data->hWnd) != FALSE;
    call.sequence = NextEventSequence();
    g_shellCalls.push_back(call);
    if (g_onShellCall) {
        g_onShellCall(call);
    }
    int found = FindIcon(data);
    if (message == NIM_ADD && found < 0) {
        g_icons.push_back(call.data);
        return TRUE;
    }
    if (message == NIM_DELETE && found >= 0) {
        g_icons.erase(g_icons.begin() + found);
        return TRUE;
    }
    return FALSE;
}

typedef BOOL(WINAPI *NotifyIconFunction)(DWORD, PNOTIFYICONDATAA);
extern "C" NotifyIconFunction __imp_Shell_NotifyIconA;
NotifyIconFunction __imp_Shell_NotifyIconA = RecordingShellNotifyIcon;
