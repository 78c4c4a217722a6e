// The test program's replacement for Shell_NotifyIconA, the one window-system function the
// program tests do not call for real: Wine's takes about two seconds to delete an icon. It keeps
// the icons that exist, as the shell would, and records each call with the window's visibility
// at that moment.
#pragma once

#include <windows.h>
#include <shellapi.h>

#include <vector>

struct ShellCall {
    DWORD message;          // NIM_ADD or NIM_DELETE
    NOTIFYICONDATAA data;   // as passed
    bool windowVisible;     // IsWindowVisible(data.hWnd) during the call
    unsigned long sequence; // position among every recorded event (tests/program_fixture.h)
};

extern std::vector<ShellCall> g_shellCalls;

// Called during each recorded call, after the recording; null for nothing.
extern void (*g_onShellCall)(const ShellCall &call);

// Forgets every icon and call.
void ResetRecordingShell();

// The icons that exist now.
int TrayIconCount();

// The position of the next recorded event; the program fixture counts its own events with it.
unsigned long NextEventSequence();
