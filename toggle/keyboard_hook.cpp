// Every keyboard event of the desktop waits for this procedure, so everything but the release
// of the toggle key passes on after three comparisons. A release that comes while the program
// starts, before there is a window to hide, is passed on too.
#include "toggle/keyboard_hook.h"

#include "app/app_state.h"
#include "toggle/hide_show.h"

// The window's own visibility says which way to toggle, and windowShown follows it: when the
// dialog's loop first goes idle, the dialog manager shows the window once more, undoing a hide
// that came just after the set-up.
static void ToggleConverter() {
    if (IsWindowVisible(g_app.dialogWindow)) {
        g_app.windowShown = false;
        HideConverter();
    } else {
        g_app.windowShown = true;
        ShowConverter();
    }
}

LRESULT CALLBACK KeyboardHookProc(int nCode, WPARAM wParam, LPARAM lParam) {
    if (nCode == HC_ACTION) {
        const KBDLLHOOKSTRUCT *event = (const KBDLLHOOKSTRUCT *)lParam;
        if (event->vkCode == g_app.settings.hotkeyVk && (event->flags & LLKHF_UP) &&
            g_app.windowReady) {
            ToggleConverter();
            return 1; // the release is consumed
        }
    }
    return CallNextHookEx(g_app.keyboardHook, nCode, wParam, lParam);
}
