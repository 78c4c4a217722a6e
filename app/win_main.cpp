// The program's entry: settings, keyboard hook, then the converter window as a modal dialog.
#include "app/windows_api.h"

#include "app/app_state.h"
#include "app/settings.h"
#include "core/control_ids.h"
#include "toggle/keyboard_hook.h"
#include "ui/converter_dialog.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    InitCommonControls();
    LoadSettings();
    g_app.keyboardHook = SetWindowsHookExA(WH_KEYBOARD_LL, KeyboardHookProc, instance, 0);
    DialogBoxParamA(instance, MAKEINTRESOURCEA(IDD_CONVERTER), nullptr, ConverterDialogProc, 0);
    return 0;
}
