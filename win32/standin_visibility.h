// The stand-in's window visibility query (native builds only).
#pragma once

#include "win32/standin_types.h"

BOOL WINAPI IsWindowVisible(HWND window);
