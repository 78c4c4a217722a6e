// The toggle key and the tray icon under Wine: what passes the hook, what toggles, where the icon
// is in each tray mode, and the hooks of other programs.
#include "tests/program_fixture.h"

#include "core/control_ids.h"
#include "toggle/keyboard_hook.h"
#include "toggle/tray_icon.h"

namespace {

const DWORD kCapsLock = 0x14;
const DWORD kKeyA = 0x41;
const WORD kF12 = 0x7B;

// A hook of another program: installed before the converter's, it sees what the converter's
// passes on; installed after it, it is called first.
int g_otherSawPresses;
int g_otherSawReleases;
bool g_otherConsumesF12Release;
LRESULT CALLBACK OtherProgramHook(int code, WPARAM wParam, LPARAM lParam) {
    const KBDLLHOOKSTRUCT *event = (const KBDLLHOOKSTRUCT *)lParam;
    if (code == HC_ACTION && event->vkCode == kF12) {
        ++*((event->flags & LLKHF_UP) ? &g_otherSawReleases : &g_otherSawPresses);
        if (g_otherConsumesF12Release && (event->flags & LLKHF_UP)) {
            return 1;
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

void ResetOtherProgram(bool consumesRelease) {
    g_otherSawPresses = g_otherSawReleases = 0;
    g_otherConsumesF12Release = consumesRelease;
}

bool WaitShown(bool shown) {
    return ProgramRun::PumpUntil([shown] { return ProgramRun::Shown() == shown; });
}

// The hook procedure's decision for each kind of event, called as the system calls it, in order.
// A release toggles only as the end of a press of its own that went through the hook; Wine's
// lock-key synchronisation sends releases without one, and press and release pairs with one
// time stamp.
TEST_F(ProgramRun, OnlyTheReleaseOfAPressOfTheToggleKeyIsConsumed) {
    RunProgram([] {
        struct {
            int line;
            DWORD vk;
            DWORD flags;
            DWORD time;
            bool consumed;
            bool shownAfter;
        } events[] = {
            {__LINE__, kCapsLock, 0, 100, false, true},                 // press
            {__LINE__, kCapsLock, 0, 130, false, true},                 // auto-repeat
            {__LINE__, kCapsLock, LLKHF_UP, 180, true, false},          // release: hide
            {__LINE__, kCapsLock, LLKHF_UP, 250, false, false},         // no press of its own
            {__LINE__, kKeyA, 0, 260, false, false},                    // another key
            {__LINE__, kKeyA, LLKHF_UP, 300, false, false},             // and its release
            {__LINE__, kCapsLock | 0x100, 0, 400, false, false},        // the whole 32 bits count
            {__LINE__, kCapsLock | 0x100, LLKHF_UP, 450, false, false}, // and its release
            {__LINE__, kCapsLock, 0, 500, false, false},                // press and release with
            {__LINE__, kCapsLock, LLKHF_UP, 500, false, false},         // one time: Wine's pair
            {__LINE__, kCapsLock, 0, 600, false, false},                // a press of its own
            {__LINE__, kKeyA, 0, 620, false, false},                    // between them
            {__LINE__, kCapsLock, LLKHF_UP | LLKHF_ALTDOWN, 650, true, true},
            {__LINE__, kCapsLock, LLKHF_INJECTED, 700, false, true}, // injected by a program:
            {__LINE__, kCapsLock, LLKHF_UP | LLKHF_INJECTED, 700, true, false}, // one time too
            {__LINE__, kCapsLock, LLKHF_EXTENDED, 800, false, false},
            {__LINE__, kCapsLock, LLKHF_UP | LLKHF_EXTENDED, 870, true, true},
            {__LINE__, kCapsLock, LLKHF_UP, 900, false, true}, // again, no press of its own
        };
        for (const auto &e : events) {
            KBDLLHOOKSTRUCT event = {e.vk, 0, e.flags, e.time, 0};
            LRESULT result = KeyboardHookProc(
                HC_ACTION, (e.flags & LLKHF_UP) ? WM_KEYUP : WM_KEYDOWN, (LPARAM)&event);
            EXPECT_EQ(result != 0, e.consumed) << "line " << e.line;
            EXPECT_TRUE(WaitShown(e.shownAfter)) << "line " << e.line;
            EXPECT_EQ(g_app.windowShown, e.shownAfter) << "line " << e.line;
        }
        // Other codes pass without the event being looked at.
        EXPECT_EQ(KeyboardHookProc(3, WM_KEYUP, 0), 0);
    });
}

// Real key presses through the system's hook chain: the converter's hook consumes the toggle
// key's release only, so a program hooked before it still sees everything else.
TEST_F(ProgramRun, ConfiguredKeyTogglesAndOtherKeysPassTheChain) {
    WriteSettings("[main]\r\nkey=0x7B\r\n");
    ResetOtherProgram(false);
    HHOOK before =
        SetWindowsHookExA(WH_KEYBOARD_LL, OtherProgramHook, GetModuleHandleA(nullptr), 0);
    ASSERT_NE(before, nullptr);
    RunProgram([] {
        EXPECT_EQ(g_app.settings.hotkeyVk, kF12);
        PressAndRelease(kF12);
        EXPECT_TRUE(WaitShown(false));
        EXPECT_TRUE(PumpUntil([] { return g_otherSawPresses == 1; }));
        PressAndRelease(kF12);
        EXPECT_TRUE(WaitShown(true));
        EXPECT_TRUE(PumpUntil([] { return g_otherSawPresses == 2; }));
        EXPECT_EQ(g_otherSawReleases, 0) << "the releases were consumed";
    });
    EXPECT_TRUE(UnhookWindowsHookEx(before));
}

// Another copy with the same key, started after this one: its hook is called first and
// consumes the release. When this copy closes it removes its own hook and leaves the other's.
TEST_F(ProgramRun, CopyStartedLastTogglesAndKeepsItsHookAfterOurClose) {
    WriteSettings("[main]\r\nkey=0x7B\r\n");
    ResetOtherProgram(true);
    static HHOOK after;
    RunProgram([] {
        after = SetWindowsHookExA(WH_KEYBOARD_LL, OtherProgramHook, GetModuleHandleA(nullptr), 0);
        ASSERT_NE(after, nullptr);
        PressAndRelease(kF12);
        EXPECT_TRUE(PumpUntil([] { return g_otherSawReleases == 1; }));
        EXPECT_TRUE(Shown());
        EXPECT_TRUE(g_app.windowShown);
    });
    EXPECT_FALSE(UnhookWindowsHookEx(g_app.keyboardHook)) << "the converter's hook is gone";
    EXPECT_TRUE(UnhookWindowsHookEx(after)) << "the other program's hook is still there";
}

// A press and a release of Caps Lock as typed by hand, handed to the hook as the system does.
void Toggle() {
    static DWORD time = 1000;
    KBDLLHOOKSTRUCT press = {kCapsLock, 0, 0, time, 0};
    KBDLLHOOKSTRUCT release = {kCapsLock, 0, LLKHF_UP, time + 90, 0};
    time += 1000;
    KeyboardHookProc(HC_ACTION, WM_KEYDOWN, (LPARAM)&press);
    KeyboardHookProc(HC_ACTION, WM_KEYUP, (LPARAM)&release);
}

TEST_F(ProgramRun, ClosingAHiddenWindowSavesItsPosition) {
    RunProgram([] {
        MoveWindow(Dialog(), 30, 40, 200, 380, TRUE);
        Toggle();
        EXPECT_TRUE(WaitShown(false));
    });
    EXPECT_EQ(Visible(ReadSettings()), Visible("[main]\r\nxpos=30\r\nypos=40\r\n"));
}

TEST_F(ProgramRun, IconDataDescribesTheProgram) {
    WriteSettings("[main]\r\ntrayMode=2\r\n");
    RunProgram([] {
        ASSERT_EQ(g_shellCalls.size(), 1u);
        const NOTIFYICONDATAA &icon = g_shellCalls[0].data;
        EXPECT_EQ(icon.cbSize, sizeof(NOTIFYICONDATAA));
        EXPECT_EQ(icon.hWnd, Dialog());
        EXPECT_EQ(icon.uID, 1u);
        EXPECT_EQ(icon.uFlags, 7u);
        EXPECT_EQ(icon.uCallbackMessage, 1224u);
        // The shared 16 x 16 image of the program's icon.
        EXPECT_EQ(icon.hIcon, LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_CONVERTER),
                                         IMAGE_ICON, 16, 16, LR_SHARED));
        EXPECT_NE(icon.hIcon, nullptr);
        EXPECT_STREQ(icon.szTip, "Vantrel Converter");
        EXPECT_EQ(icon.dwState, 0u);
        EXPECT_EQ(icon.szInfo[0], '\0');
    });
}

// Where the icon is after each event, for each tray mode.
struct ModeCase {
    int line;
    const char *mode;
    int afterSetUp;
    int afterHide;
    int afterShow;
    int afterHideAgain;
    int afterClickWhileHidden;
};

const ModeCase kModeCases[] = {
    {__LINE__, "0", 0, 0, 0, 0, 0}, {__LINE__, "1", 0, 1, 0, 1, 0},  {__LINE__, "2", 1, 1, 1, 1, 1},
    {__LINE__, "3", 0, 0, 0, 0, 0}, {__LINE__, "-1", 0, 0, 0, 0, 0},
};

int g_icons[5];
bool g_shownAfterClick;

void ClickIcon(LPARAM mouse) {
    SendMessageA(ProgramRun::Dialog(), WM_TRAYICON, 1, mouse);
}

TEST_F(ProgramRun, TrayModesPutTheIconWhereTheyShould) {
    for (const ModeCase &c : kModeCases) {
        ResetAppState();
        ResetRecordingShell();
        WriteSettings(std::string("[main]\r\ntrayMode=") + c.mode + "\r\n");
        RunProgram([] {
            g_icons[0] = TrayIconCount();
            Toggle();
            EXPECT_TRUE(WaitShown(false));
            g_icons[1] = TrayIconCount();
            Toggle();
            EXPECT_TRUE(WaitShown(true));
            g_icons[2] = TrayIconCount();
            // A click while shown, and other mouse messages, do nothing.
            ClickIcon(WM_LBUTTONDOWN);
            EXPECT_TRUE(Shown());
            Toggle();
            EXPECT_TRUE(WaitShown(false));
            g_icons[3] = TrayIconCount();
            // The icon's message is handled before SendMessageA returns, and showing the window
            // sets its visibility at once: nothing to wait for.
            ClickIcon(WM_RBUTTONDOWN);
            ClickIcon(WM_LBUTTONDBLCLK);
            ClickIcon(WM_MOUSEMOVE);
            EXPECT_FALSE(Shown());
            // A left-button press brings the hidden window back, whatever the high word holds.
            ClickIcon(MAKELPARAM(WM_LBUTTONDOWN, 0x8001));
            g_shownAfterClick = WaitShown(true);
            g_icons[4] = TrayIconCount();
        });
        EXPECT_EQ(g_icons[0], c.afterSetUp) << "line " << c.line;
        EXPECT_EQ(g_icons[1], c.afterHide) << "line " << c.line;
        EXPECT_EQ(g_icons[2], c.afterShow) << "line " << c.line;
        EXPECT_EQ(g_icons[3], c.afterHideAgain) << "line " << c.line;
        EXPECT_EQ(g_icons[4], c.afterClickWhileHidden) << "line " << c.line;
        EXPECT_TRUE(g_shownAfterClick) << "line " << c.line;
        EXPECT_EQ(TrayIconCount(), 0) << "line " << c.line << ": removed on close";
        // Mode 1 adds the icon while the window is still visible and removes it before the
        // window shows again.
        for (const ShellCall &call : g_shellCalls) {
            if (std::string(c.mode) == "1" && call.message == NIM_ADD) {
                EXPECT_TRUE(call.windowVisible) << "line " << c.line << ": added before hiding";
            }
            if (std::string(c.mode) == "1" && call.message == NIM_DELETE &&
                &call != &g_shellCalls.back()) {
                EXPECT_FALSE(call.windowVisible) << "line " << c.line << ": removed before showing";
            }
        }
    }
}

} // namespace
