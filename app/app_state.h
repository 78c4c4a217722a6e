// The window program's one program-wide record: static storage, owned by the UI thread.
#pragma once

#include <stdint.h>

#include "app/windows_api.h"
#include "core/field_id.h"
#include "core/refresh_state.h"

struct Settings {
    int32_t xpos;
    int32_t ypos;
    int32_t trayMode;
    uint32_t hotkeyVk;
};

struct AppState {
    Settings settings;
    bool windowShown;
    // Set at the end of the window's set-up; until then the toggle key is passed on.
    bool windowReady;
    // A press of the toggle key went through the hook since its last release, at this time
    // stamp: only such a release toggles (toggle/keyboard_hook.cpp).
    bool togglePressed;
    DWORD togglePressTime;
    HHOOK keyboardHook;
    RefreshState refresh;
    HWND dialogWindow;
    HWND fieldEdit[kFieldCountMax];
};

extern AppState g_app;

// Puts every member back to its value at program start (for the tests that run the program
// several times in one process).
void ResetAppState();
