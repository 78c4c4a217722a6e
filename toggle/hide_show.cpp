// Hiding and showing the converter window.
#include "toggle/hide_show.h"

#include "app/app_state.h"
#include "toggle/tray_icon.h"

// With TrayWhileHidden the icon exists only while the window is hidden: hiding adds it and showing
// removes it.
void HideConverter() {
    if (g_app.settings.trayMode == TrayWhileHidden) {
        AddTrayIcon();
    }
    ShowWindow(g_app.dialogWindow, SW_HIDE);
}

void ShowConverter() {
    if (g_app.settings.trayMode == TrayWhileHidden) {
        RemoveTrayIcon();
    }
    ShowWindow(g_app.dialogWindow, SW_SHOW);
}
