// The converter window's dialog procedure: where window messages meet the conversion core.
#pragma once

#include "app/windows_api.h"

INT_PTR CALLBACK ConverterDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
