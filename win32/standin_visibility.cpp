// The stand-in's window visibility query, from the stand-in's own window records.
#include "win32/standin_visibility.h"

#include "win32/standin_control.h"

BOOL WINAPI IsWindowVisible(HWND window) {
    return StandInIsVisible(window) ? TRUE : FALSE;
}
