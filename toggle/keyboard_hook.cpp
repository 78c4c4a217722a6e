// Every keyboard event of the desktop waits for this procedure, so everything but the toggle key
// passes on after one comparison. A release that comes while the program starts, before there
// is a window to hide, is passed on too.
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

// Whether a release of the toggle key ends a press of it that went through this hook, as every
// key typed on Windows does. Wine keeps its own state of each lock key (held, toggled on) and,
// before it delivers any other key, brings its toggle state in line with the X server's by
// sending that lock key, with the time stamp of the key that made it look. Two kinds of release
// come from that, and pass on unchanged:
// - A release without a press since the previous release: while Wine believes the key held (a
//   consumed release never reached it), it sends a release and then a press.
// - A release with the same time stamp as its press, unless injected: when the key is not held
//   (it changed outside Wine, or Wine forgot it held on a change of the X focus), Wine sends a
//   press and a release at one time. A key pressed by hand is held for tens of milliseconds,
//   longer than a tick of the clock (16 ms at most on Windows); a release that another program
//   injects (SendInput) toggles as always, whatever its time.
static bool EndsOwnPress(const KBDLLHOOKSTRUCT *release) {
    bool pressed = g_app.togglePressed;
    g_app.togglePressed = false;
    return pressed && ((release->flags & LLKHF_INJECTED) || release->time != g_app.togglePressTime);
}

LRESULT CALLBACK KeyboardHookProc(int nCode, WPARAM wParam, LPARAM lParam) {
    if (nCode == HC_ACTION) {
        const KBDLLHOOKSTRUCT *event = (const KBDLLHOOKSTRUCT *)lParam;
        if (event->vkCode == g_app.settings.hotkeyVk) {
            if (!(event->flags & LLKHF_UP)) {
                g_app.togglePressed = true;
                g_app.togglePressTime = event->time;
            } else if (EndsOwnPress(event) && g_app.windowReady) {
                ToggleConverter();
                return 1; // the release is consumed
            }
        }
    }
    return CallNextHookEx(g_app.keyboardHook, nCode, wParam, lParam);
}
