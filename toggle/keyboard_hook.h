// The system-wide low-level keyboard hook that toggles the window on the toggle key's release.
#pragma once

#include "app/windows_api.h"

LRESULT CALLBACK KeyboardHookProc(int nCode, WPARAM wParam, LPARAM lParam);
