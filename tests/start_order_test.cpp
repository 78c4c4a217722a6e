// WinMain's start order, as far as the program's own window can show it: the settings read
// and the keyboard hook installed before the window exists, and the window a dialog without an
// owner. (The common controls come first of all; their effect, the classes of version 6, is
// already there for every test of this process, so no test can tell when it happened.)
#include "tests/program_fixture.h"

namespace {

TEST_F(ProgramRun, SettingsAndHookComeBeforeTheWindowWhichHasNoOwner) {
    WriteSettings("[main]\r\nxpos=40\r\nypos=50\r\ntrayMode=1\r\nkey=0x7B\r\n");
    HWND owner = (HWND)1;
    HWND parent = (HWND)1;
    RunProgram([&] {
        owner = GetWindow(Dialog(), GW_OWNER);
        parent = GetAncestor(Dialog(), GA_PARENT);
    });
    // Read before the window existed: the set-up found them in the record.
    EXPECT_EQ(stateAtInit.settings.xpos, 40);
    EXPECT_EQ(stateAtInit.settings.ypos, 50);
    EXPECT_EQ(stateAtInit.settings.trayMode, 1);
    EXPECT_EQ(stateAtInit.settings.hotkeyVk, 0x7Bu);
    // A low-level keyboard hook exists only for all threads (thread 0): the system refuses
    // one for a single thread.
    EXPECT_NE(stateAtInit.keyboardHook, nullptr);
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(parent, GetDesktopWindow());
}

} // namespace
