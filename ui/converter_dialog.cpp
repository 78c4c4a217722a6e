// ConverterDialogProc acts on four messages, each arm one call; everything else is left to the
// dialog manager.
#include "ui/converter_dialog.h"

#include "app/app_state.h"
#include "app/settings.h"
#include "core/control_ids.h"
#include "core/field_table.h"
#include "core/refresh_cycle.h"
#include "toggle/tray_icon.h"

// WM_COMMAND ids from the uint8 box to the int64 box: the thirteen field boxes, their labels
// and the credit line.
static const int kFirstControlId = IDC_UINT8;
static const int kControlIdCount = IDC_INT64 - IDC_UINT8 + 1;

static void IgnoreControl(FieldId) {}

static void (*const kControlHandlers[kControlIdCount])(FieldId) = {
    OnFieldChanged, // uint8
    OnFieldChanged, // uint16
    OnFieldChanged, // uint32
    OnFieldChanged, // int8
    OnFieldChanged, // int16
    OnFieldChanged, // int32
    IgnoreControl,  // uint8 label
    IgnoreControl,  // uint16 label
    IgnoreControl,  // uint32 label
    IgnoreControl,  // int8 label
    IgnoreControl,  // int16 label
    IgnoreControl,  // int32 label
    OnFieldChanged, // HEX
    IgnoreControl,  // HEX label
    OnFieldChanged, // float
    OnFieldChanged, // uint64
    IgnoreControl,  // float label
    IgnoreControl,  // uint64 label
    OnFieldChanged, // double
    IgnoreControl,  // double label
    OnFieldChanged, // Win32 time
    IgnoreControl,  // Win32 time label
    OnFieldChanged, // C time
    IgnoreControl,  // C time label
    IgnoreControl,  // credit line
    OnFieldChanged, // int64
};

// Screen readers name an edit box after the nearest label before it in the window order. The
// template lists six boxes before any label and each later label after its box, so each label
// goes directly before its own box (before the first child, the window before it is null: the
// top of the order). The label is the child whose text is its field's name; the boxes are still
// empty. Labels take no tab stop: the tab order among the boxes stays the template's, and
// nothing drawn changes.
static void PlaceLabelBefore(HWND dialog, HWND box, const char *label) {
    SetWindowPos(FindWindowExA(dialog, nullptr, nullptr, label), GetWindow(box, GW_HWNDPREV), 0, 0,
                 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// wParam of the set-up's second notification: EN_CHANGE from the uint8 box.
static const WPARAM kUint8ChangedWParam = MAKEWPARAM(IDC_UINT8, EN_CHANGE);

static void OnDialogInit(HWND dialog) {
    g_app.dialogWindow = dialog;
    for (int i = 0; i < kFieldCount; ++i) {
        g_app.fieldEdit[i] = GetDlgItem(dialog, (int)kFieldTable[i].id);
        PlaceLabelBefore(dialog, g_app.fieldEdit[i], kFieldTable[i].label);
    }
    for (int i = 0; i < kFieldCount; ++i) {
        if (kFieldTable[i].textLimit > 0) {
            SendMessageA(g_app.fieldEdit[i], EM_LIMITTEXT, (WPARAM)kFieldTable[i].textLimit, 0);
        }
    }
    StartFieldsFromZero();
    SendMessageA(dialog, WM_COMMAND, kUint8ChangedWParam, 0);

    RECT rect;
    GetWindowRect(dialog, &rect);
    MoveWindow(dialog, g_app.settings.xpos, g_app.settings.ypos, rect.right - rect.left,
               rect.bottom - rect.top, TRUE);
    if (g_app.settings.trayMode == TrayAlways) {
        AddTrayIcon();
    }
    g_app.windowReady = true;
}

// lParam, the sender, is never read: the set-up's own notification comes with lParam 0.
static void OnDialogCommand(WPARAM wParam) {
    if (HIWORD(wParam) != EN_CHANGE) {
        return;
    }
    int index = (int)LOWORD(wParam) - kFirstControlId;
    if (index < 0 || index >= kControlIdCount) {
        return;
    }
    kControlHandlers[index]((FieldId)LOWORD(wParam));
}

// The hook goes first: while this thread waits (for another copy's save, for the icon's
// removal), a hook still installed would hold up every key press of the desktop.
static void OnDialogClose(HWND dialog) {
    UnhookWindowsHookEx(g_app.keyboardHook);
    g_app.keyboardHook = nullptr;
    RECT rect;
    GetWindowRect(dialog, &rect);
    SavePosition(rect.left, rect.top);
    RemoveTrayIcon();
    EndDialog(dialog, 0);
}

INT_PTR CALLBACK ConverterDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        OnDialogInit(dialog);
        return TRUE;
    case WM_COMMAND:
        OnDialogCommand(wParam);
        return TRUE;
    case WM_CLOSE:
        OnDialogClose(dialog);
        return TRUE;
    case WM_TRAYICON:
        OnTrayIconMessage(lParam);
        return TRUE;
    default:
        return FALSE;
    }
}
