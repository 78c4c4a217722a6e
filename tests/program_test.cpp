// The whole program under Wine's window system: set-up and its order, typing, the command
// dispatch, the ways to close and the close sequence, and the program's exit code.
#include "tests/program_fixture.h"

#include <string.h>

#include "core/control_ids.h"
#include "toggle/tray_icon.h"
#include "ui/converter_dialog.h"

namespace {

// The program's zero texts for the first nine table rows, in table order; the sixteen hex digits
// are eight zero bytes. Rows after the ninth are checked only against FormatField.
const char *const kZeroTexts[] = {"0", "0", "0", "0", "0", "0", "0", "0", "0000000000000000"};

void ExpectEveryBoxShowsZero() {
    for (int i = 0; i < kFieldCount; ++i) {
        const FieldSpec &row = kFieldTable[i];
        char zeroText[kMaxDisplayCapacity];
        RawValue zero = ZeroRawValue();
        // The expected text comes from the program's own formatter, so only uint8, which the
        // set-up writes with "0" directly, has a fixed expectation.
        FormatField(&row, &zero, zeroText);
        EXPECT_EQ(ProgramRun::BoxText(row.id), row.id == kFieldUint8 ? "0" : zeroText) << row.label;
        if (i < (int)(sizeof(kZeroTexts) / sizeof(kZeroTexts[0]))) {
            EXPECT_STREQ(zeroText, kZeroTexts[i]) << row.label;
        }
    }
}

// Presses 'key' with 'modifier' held, through the system's input.
void PressWith(WORD modifier, WORD key) {
    INPUT keys[4] = {};
    // Modifier down, key down, key up, modifier up; one SendInput call inserts all four without
    // other input between them.
    const WORD vks[4] = {modifier, key, key, modifier};
    for (int i = 0; i < 4; ++i) {
        keys[i].type = INPUT_KEYBOARD;
        keys[i].ki.wVk = vks[i];
        keys[i].ki.wScan = (WORD)MapVirtualKeyA(vks[i], MAPVK_VK_TO_VSC);
        keys[i].ki.dwFlags = i >= 2 ? KEYEVENTF_KEYUP : 0;
    }
    SendInput(4, keys, sizeof(INPUT));
}

struct PlacementCase {
    // Filled with __LINE__ so a failure names the case's source line.
    int line;
    const char *file;
    int left;
    int top;
};

// 4294967288 is 2^32 − 8 and 4294967295 is 2^32 − 1, read back as −8 and −1.
const PlacementCase kPlacementCases[] = {
    {__LINE__, "[main]\r\nxpos=100\r\nypos=-20\r\n", 100, -20},
    // Saved by a window at -8, -1: the 32-bit patterns read back as negative coordinates.
    {__LINE__, "[main]\r\nxpos=4294967288\r\nypos=4294967295\r\n", -8, -1},
};

TEST_F(ProgramRun, SetUpFillsEveryBoxFromZeroFocusesUint8AndPlacesTheWindow) {
    for (const PlacementCase &c : kPlacementCases) {
        // SetUp runs once for the whole loop, so each case resets the program's state itself
        // before its own run.
        ResetAppState();
        WriteSettings(c.file);
        RECT rect = {};
        EXPECT_EQ(RunProgram([&] {
                      EXPECT_TRUE(IsWindow(Dialog())) << "line " << c.line;
                      ExpectEveryBoxShowsZero();
                      EXPECT_EQ(g_app.refresh.activeField, kFieldUint8) << "line " << c.line;
                      EXPECT_EQ(GetFocus(), Box(kFieldUint8)) << "line " << c.line;
                      EXPECT_TRUE(Shown()) << "line " << c.line;
                      // Read inside the script because the window is destroyed once RunProgram
                      // returns; checked afterwards.
                      GetWindowRect(Dialog(), &rect);
                      // These settings name no trayMode, and no icon is added.
                      EXPECT_EQ(TrayIconCount(), 0) << "line " << c.line;
                      for (int i = 0; i < kFieldCount; ++i) {
                          EXPECT_EQ(g_app.fieldEdit[i], Box(kFieldTable[i].id))
                              << kFieldTable[i].label;
                      }
                  }),
                  0);
        EXPECT_EQ(rect.left, c.left) << "line " << c.line;
        EXPECT_EQ(rect.top, c.top) << "line " << c.line;
    }
}

// The set-up in its order: the text limits, uint8's "0" with the box's own notification, the
// second notification from the dialog itself (no sender), the move, and the icon in mode 2.
TEST_F(ProgramRun, SetUpStepsComeInOrderWithTheSecondNotificationLast) {
    // trayMode=2 makes the program add a tray icon, giving an NIM_ADD call to order against the
    // window move.
    WriteSettings("[main]\r\ntrayMode=2\r\nxpos=30\r\nypos=40\r\n");
    RunProgram();
    const WPARAM uint8Changed = MAKEWPARAM(IDC_UINT8, EN_CHANGE);
    // EN_CHANGE is 0x0300 in the high word, so this pins IDC_UINT8 in the low word.
    EXPECT_EQ(uint8Changed, (WPARAM)0x03000FA1);

    const SentMessage *init = nullptr;
    for (const SentMessage &m : sent) {
        // Keeps the first WM_INITDIALOG; later ones cannot replace it.
        init = init ? init : (m.message == WM_INITDIALOG ? &m : nullptr);
    }
    ASSERT_NE(init, nullptr);
    // 'last' moves forward with each limit found, so the limits must come in table order after the
    // dialog's creation.
    unsigned long last = init->sequence;
    for (int i = 0; i < kFieldCount; ++i) {
        if (kFieldTable[i].textLimit > 0) {
            const SentMessage *limit =
                FindSent(EM_LIMITTEXT, (WPARAM)kFieldTable[i].textLimit, last);
            ASSERT_NE(limit, nullptr) << kFieldTable[i].label;
            EXPECT_EQ(limit->controlId, (int)kFieldTable[i].id) << kFieldTable[i].label;
            last = limit->sequence;
        }
    }
    const SentMessage *zero = FindSent(WM_SETTEXT, 0, last);
    ASSERT_NE(zero, nullptr);
    EXPECT_EQ(zero->controlId, IDC_UINT8);
    EXPECT_EQ(zero->text, "0");
    const SentMessage *first = FindSent(WM_COMMAND, uint8Changed, zero->sequence);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->senderId, IDC_UINT8) << "the box's own notification";
    // Plus one because FindSent's bound is inclusive and would return 'first' again.
    const SentMessage *second = FindSent(WM_COMMAND, uint8Changed, first->sequence + 1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->lParam, 0) << "the dialog's own notification has no sender";
    // The first notification's refresh wrote the twelve other boxes before the second came.
    int writesBetween = 0;
    for (const SentMessage &m : sent) {
        writesBetween += m.message == WM_SETTEXT && m.sequence > first->sequence &&
                         m.sequence < second->sequence;
    }
    EXPECT_EQ(writesBetween, kFieldCount - 1);

    const SentMessage *move = nullptr;
    // The first position change of the dialog itself after its creation that actually moves it.
    for (const SentMessage &m : sent) {
        if (!move && m.message == WM_WINDOWPOSCHANGING && m.sequence > init->sequence &&
            m.window == init->window && !(m.moveFlags & SWP_NOMOVE)) {
            move = &m;
        }
    }
    ASSERT_NE(move, nullptr);
    EXPECT_GT(move->sequence, second->sequence);
    ASSERT_GE(g_shellCalls.size(), 1u);
    EXPECT_EQ(g_shellCalls[0].message, (DWORD)NIM_ADD);
    EXPECT_GT(g_shellCalls[0].sequence, move->sequence);
    // Settings and hook were there before the window.
    EXPECT_EQ(stateAtInit.settings.trayMode, 2);
    EXPECT_NE(stateAtInit.keyboardHook, nullptr);
}

// Each box with its label as the template places it (dialog units): screen readers name a box
// after the nearest label before it in the window order.
struct LabelledBox {
    FieldId box;
    // The label's control id; labelTop and labelWidth are dialog units, with left 4 and height 8
    // shared by all labels.
    int label;
    int labelTop;
    int labelWidth;
};

const LabelledBox kLabelledBoxes[] = {
    {kFieldUint8, IDC_UINT8_LABEL, 4, 38},     {kFieldUint16, IDC_UINT16_LABEL, 18, 38},
    {kFieldUint32, IDC_UINT32_LABEL, 32, 38},  {kFieldUint64, IDC_UINT64_LABEL, 46, 36},
    {kFieldInt8, IDC_INT8_LABEL, 64, 36},      {kFieldInt16, IDC_INT16_LABEL, 78, 36},
    {kFieldInt32, IDC_INT32_LABEL, 92, 36},    {kFieldInt64, IDC_INT64_LABEL, 106, 36},
    {kFieldHex, IDC_HEX_LABEL, 124, 36},       {kFieldFloat, IDC_FLOAT_LABEL, 142, 36},
    {kFieldDouble, IDC_DOUBLE_LABEL, 156, 36}, {kFieldWin32Time, IDC_WIN32_TIME_LABEL, 176, 36},
    {kFieldCTime, IDC_C_TIME_LABEL, 190, 36},
};

// The window before each box is its own label, and the labels stay where the template drew them.
TEST_F(ProgramRun, EachBoxComesRightAfterItsOwnLabel) {
    RunProgram([] {
        for (const LabelledBox &b : kLabelledBoxes) {
            // GW_HWNDPREV gives the sibling just before the box in window order, which is the
            // order the template creates them in.
            HWND before = GetWindow(Box(b.box), GW_HWNDPREV);
            EXPECT_EQ(GetDlgCtrlID(before), b.label) << b.box;
            // For uint8 this is {4, 4, 42, 12}, converted to pixels by MapDialogRect and compared
            // in dialog client coordinates.
            RECT expected = {4, b.labelTop, 4 + b.labelWidth, b.labelTop + 8};
            MapDialogRect(Dialog(), &expected);
            RECT label;
            GetWindowRect(GetDlgItem(Dialog(), b.label), &label);
            MapWindowPoints(nullptr, Dialog(), (POINT *)&label, 2);
            EXPECT_TRUE(EqualRect(&label, &expected)) << b.box;
        }
    });
}

// Tab visits the boxes in the template's order, uint64 and int64 last, and Shift+Tab goes back.
TEST_F(ProgramRun, TabVisitsTheBoxesInTheTemplatesOrder) {
    RunProgram([] {
        // Fourteen entries ending with uint8 again, so there are 13 Tab steps and the last wraps
        // round; Shift+Tab then walks from int64 (index 12) back to uint8 (index 0).
        const FieldId order[] = {kFieldUint8,  kFieldUint16,    kFieldUint32, kFieldInt8,
                                 kFieldInt16,  kFieldInt32,     kFieldHex,    kFieldFloat,
                                 kFieldDouble, kFieldWin32Time, kFieldCTime,  kFieldUint64,
                                 kFieldInt64,  kFieldUint8};
        const int steps = (int)(sizeof(order) / sizeof(order[0])) - 1;
        // SendInput delivers to the foreground window, so the dialog must be in front for the keys
        // to reach it.
        SetForegroundWindow(Dialog());
        ASSERT_EQ(GetFocus(), Box(kFieldUint8));
        for (int i = 1; i <= steps; ++i) {
            PressAndRelease(VK_TAB);
            EXPECT_TRUE(PumpUntil([&] { return GetFocus() == Box(order[i]); }))
                << "Tab " << i << " to " << order[i];
        }
        for (int i = steps - 1; i >= 0; --i) {
            PressWith(VK_SHIFT, VK_TAB);
            EXPECT_TRUE(PumpUntil([&] { return GetFocus() == Box(order[i]); }))
                << "Shift+Tab to " << order[i];
        }
    });
}

TEST_F(ProgramRun, SevenBoxesGetTheLongestTextAsLimitAndTheRestKeepTheDefault) {
    RunProgram([] {
        // A fresh edit box gives the platform's default limit, so the test does not have to
        // hard-code it.
        HWND fresh = CreateWindowA("EDIT", "", WS_CHILD | ES_AUTOHSCROLL, 0, 0, 10, 10, Dialog(),
                                   nullptr, GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(fresh, nullptr);
        LRESULT defaultLimit = SendMessageA(fresh, EM_GETLIMITTEXT, 0, 0);
        DestroyWindow(fresh);
        const struct {
            FieldId field;
            int limit; // 0: the window system's default
        } limits[] = {{kFieldUint8, 3}, {kFieldUint16, 5}, {kFieldUint32, 10}, {kFieldInt8, 4},
                      {kFieldInt16, 6}, {kFieldInt32, 11}, {kFieldHex, 16},    {kFieldUint64, 0},
                      {kFieldInt64, 0}, {kFieldFloat, 0},  {kFieldDouble, 0},  {kFieldWin32Time, 0},
                      {kFieldCTime, 0}};
        for (const auto &l : limits) {
            EXPECT_EQ(SendMessageA(Box(l.field), EM_GETLIMITTEXT, 0, 0),
                      l.limit ? (LRESULT)l.limit : defaultLimit)
                << l.field;
        }
    });
}

TEST_F(ProgramRun, TypingIntoABoxRewritesTheOthers) {
    RunProgram([] {
        // −1 in int8 is the byte FF; the other seven bytes stay zero, so uint8 and uint16 both
        // read 255 and hex shows FF followed by zeros in byte order.
        TypeInto(kFieldInt8, "-1");
        EXPECT_EQ(g_app.refresh.activeField, kFieldInt8);
        EXPECT_EQ(BoxText(kFieldInt8), "-1");
        EXPECT_EQ(BoxText(kFieldUint8), "255");
        EXPECT_EQ(BoxText(kFieldUint16), "255");
        EXPECT_EQ(BoxText(kFieldHex), "FF00000000000000");

        TypeInto(kFieldUint32, "007");
        // The box being typed into keeps the text as typed; only the other boxes are rewritten, so
        // uint8 and int8 show "7".
        EXPECT_EQ(BoxText(kFieldUint32), "007");
        EXPECT_EQ(BoxText(kFieldUint8), "7");
        EXPECT_EQ(BoxText(kFieldInt8), "7");
    });
}

// The Win32 time box through the program's file-time conversions (the platform's own): the
// dates Wine would accept but Windows refuses stay refused, and counts of 2^63 or more show
// all zeros.
TEST_F(ProgramRun, Win32TimeBoxConvertsThroughThePlatform) {
    RunProgram([] {
        // Dates are day.month.year. 29.02.2023 is no date because 2023 is not a leap year, so it
        // yields all zeros. The hex text is in byte order, so "FFFFFFFFFFFFFF7F" is the largest
        // count below 2^63.
        const struct {
            int line;
            FieldId typedInto;
            const char *text;
            FieldId shownIn;
            const char *shown;
        } rows[] = {
            {__LINE__, kFieldWin32Time, "01.01.2020 00:00:00", kFieldHex, "0000056936C0D501"},
            {__LINE__, kFieldWin32Time, "29.02.2024 12:34:56", kFieldHex, "00186EB30B6BDA01"},
            {__LINE__, kFieldWin32Time, "29.02.2023 00:00:00", kFieldHex, "0000000000000000"},
            {__LINE__, kFieldWin32Time, "29.02.1900 00:00:00", kFieldHex, "0000000000000000"},
            {__LINE__, kFieldHex, "0000056936C0D501", kFieldWin32Time, "01.01.2020 00:00:00"},
            {__LINE__, kFieldHex, "FFFFFFFFFFFFFF7F", kFieldWin32Time, "14.09.30828 02:48:05"},
            {__LINE__, kFieldHex, "0000000000000080", kFieldWin32Time, "00.00.0000 00:00:00"},
        };
        for (const auto &r : rows) {
            TypeInto(r.typedInto, r.text);
            EXPECT_EQ(BoxText(r.shownIn), r.shown) << "line " << r.line;
        }
    });
}

TEST_F(ProgramRun, Uint8RefusesAFourthCharacterAndInt32TakesEleven) {
    RunProgram([] {
        // uint8's limit of 3 drops the fourth key, leaving "123".
        TypeInto(kFieldUint8, "1234");
        EXPECT_EQ(BoxText(kFieldUint8), "123");
        EXPECT_EQ(BoxText(kFieldUint16), "123");
        TypeInto(kFieldInt32, "-2147483648");
        EXPECT_EQ(BoxText(kFieldInt32), "-2147483648");
        // The same four bytes read unsigned: 2147483648 is 2^31.
        EXPECT_EQ(BoxText(kFieldUint32), "2147483648");
    });
}

// Notifications other than a field's EN_CHANGE, and Enter and Esc, are acted on and change
// nothing.
TEST_F(ProgramRun, OtherCommandsReturnTrueAndChangeNothing) {
    EXPECT_EQ(RunProgram([] {
                  TypeInto(kFieldInt16, "-2");
                  std::string before[kFieldCountMax];
                  for (int i = 0; i < kFieldCount; ++i) {
                      before[i] = BoxText(kFieldTable[i].id);
                  }
                  // EN_CHANGE codes other than a field's own, EN_CHANGE from ids that are not
                  // fields (labels, the credit, the id below uint8), and the OK and Cancel
                  // commands.
                  const WPARAM commands[] = {
                      MAKEWPARAM(IDC_UINT8, EN_UPDATE),
                      MAKEWPARAM(IDC_UINT8, EN_SETFOCUS),
                      MAKEWPARAM(IDC_UINT8, EN_KILLFOCUS),
                      MAKEWPARAM(IDC_UINT8, EN_MAXTEXT),
                      MAKEWPARAM(IDC_UINT8_LABEL, EN_CHANGE),
                      MAKEWPARAM(IDC_CREDIT, EN_CHANGE),
                      MAKEWPARAM(IDC_INT64_LABEL, EN_CHANGE),
                      MAKEWPARAM(IDC_UINT8 - 1, EN_CHANGE),
                      MAKEWPARAM(IDOK, 0),
                      MAKEWPARAM(IDCANCEL, 0),
                  };
                  for (WPARAM command : commands) {
                      // Called directly rather than sent, so none of these passes the hook or
                      // enters 'sent'.
                      EXPECT_EQ(ConverterDialogProc(Dialog(), WM_COMMAND, command, 0), TRUE)
                          << command;
                  }
                  // Enter and Esc in a box, as the dialog manager translates them.
                  for (WPARAM key : {VK_RETURN, VK_ESCAPE}) {
                      // Posted so PumpUntil passes them through IsDialogMessageA, which turns them
                      // into the dialog's Enter and Esc handling; the queue is pumped until it is
                      // empty.
                      PostMessageA(Box(kFieldInt16), WM_KEYDOWN, key, 1);
                      EXPECT_TRUE(PumpUntil([] { return GetQueueStatus(QS_ALLINPUT) == 0; }));
                  }
                  for (int i = 0; i < kFieldCount; ++i) {
                      EXPECT_EQ(BoxText(kFieldTable[i].id), before[i]) << kFieldTable[i].label;
                  }
                  EXPECT_EQ(g_app.refresh.activeField, kFieldInt16);
                  EXPECT_TRUE(IsWindow(Dialog()) && Shown());
                  // Messages the procedure does not handle return FALSE, so the default dialog
                  // handling takes them.
                  EXPECT_EQ(ConverterDialogProc(Dialog(), WM_KEYDOWN, 0, 0), FALSE);
                  EXPECT_EQ(ConverterDialogProc(Dialog(), WM_USER, 0, 0), FALSE);
                  // Neither Esc nor IDCANCEL led to a WM_CLOSE, so only RunScript's close ends
                  // this run.
                  EXPECT_EQ(FindSent(WM_CLOSE, 0), nullptr);
              }),
              0);
    EXPECT_EQ(ReadSettings().substr(0, 6), "[main]") << "closed once, by WM_CLOSE";
}

// The set-up's own notification comes with lParam 0 and is handled like the box's.
TEST_F(ProgramRun, ChangeNotificationWithoutSenderIsHandled) {
    RunProgram([] {
        // Setting the hex box fires its EN_CHANGE; the bytes FF FF read as 65535 in uint16.
        SetWindowTextA(Box(kFieldHex), "FFFF");
        EXPECT_EQ(BoxText(kFieldUint16), "65535");
        // Sent through the window with lParam 0, so it passes the hook and reaches the dialog
        // procedure the same way the set-up's own notification does.
        SendMessageA(Dialog(), WM_COMMAND, MAKEWPARAM(kFieldUint8, EN_CHANGE), 0);
        EXPECT_EQ(BoxText(kFieldHex), "0000000000000000");
    });
}

// What had happened when the icon was removed: the hook gone, the position saved, the window
// still there.
std::string g_fileAtRemoval;
// Taken by g_onShellCall at NIM_DELETE; null when the program had already unhooked.
HHOOK g_hookAtRemoval;
bool g_windowAtRemoval;

// Another copy of the program holds the save lock while this one closes. A key press of the
// whole desktop waits for a low-level hook whose thread is blocked: the hook must be gone
// before the close can wait for the lock.
HANDLE g_lockTaken;
// Written by the helper thread and read only after that thread has been joined.
bool g_hookGoneWhileTheCloseWaited;

// Takes the named save lock, signals g_lockTaken, then polls every 20 ms, at most 150 times (3
// seconds), until the program's hook is null. The compare-exchange of null with null is used only
// as an atomic read of g_app.keyboardHook.
DWORD WINAPI HoldSaveLockUntilTheHookIsGone(void *) {
    HANDLE lock = CreateMutexA(nullptr, TRUE, "Local\\VantrelConverterSettingsSave");
    SetEvent(g_lockTaken);
    // Bounded, and well within the closing copy's own wait for the lock.
    for (int poll = 0; poll < 150 && !g_hookGoneWhileTheCloseWaited; ++poll) {
        Sleep(20);
        g_hookGoneWhileTheCloseWaited =
            InterlockedCompareExchangePointer((void *volatile *)&g_app.keyboardHook, nullptr,
                                              nullptr) == nullptr;
    }
    ReleaseMutex(lock);
    CloseHandle(lock);
    return 0;
}

TEST_F(ProgramRun, CloseUnhooksThenSavesPositionThenRemovesIconThenEnds) {
    WriteSettings("[main]\r\ntrayMode=2\r\nkey=0x7B\r\n");
    // At icon removal, snapshots the settings file, the hook, and whether the window still exists,
    // for the checks after the run.
    g_onShellCall = [](const ShellCall &call) {
        if (call.message == NIM_DELETE) {
            g_fileAtRemoval = FileBytes("converter.ini");
            g_hookAtRemoval = g_app.keyboardHook;
            g_windowAtRemoval = IsWindow(call.data.hWnd) != FALSE;
        }
    };
    g_lockTaken = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    g_hookGoneWhileTheCloseWaited = false;
    HANDLE otherCopy = nullptr;
    EXPECT_EQ(RunProgram([&] {
                  EXPECT_EQ(TrayIconCount(), 1);
                  // A window at −8, −1 is saved as the 32-bit patterns shown in the expected file
                  // below.
                  MoveWindow(Dialog(), -8, -1, 200, 380, TRUE);
                  otherCopy =
                      CreateThread(nullptr, 0, HoldSaveLockUntilTheHookIsGone, nullptr, 0, nullptr);
                  // The script returns only once the other thread holds the lock, so the WM_CLOSE
                  // that RunScript sends next finds the lock taken.
                  EXPECT_EQ(WaitForSingleObject(g_lockTaken, 10000), WAIT_OBJECT_0);
              }),
              0);
    ASSERT_NE(otherCopy, nullptr);
    WaitForSingleObject(otherCopy, 10000);
    CloseHandle(otherCopy);
    CloseHandle(g_lockTaken);
    EXPECT_TRUE(g_hookGoneWhileTheCloseWaited) << "the hook stayed while the close waited";
    // The system refuses to remove a hook that is already gone, which shows the program removed
    // the hook itself.
    EXPECT_FALSE(UnhookWindowsHookEx(stateAtInit.keyboardHook)) << "the system still has it";
    EXPECT_EQ(g_hookAtRemoval, nullptr);
    EXPECT_EQ(
        Visible(g_fileAtRemoval),
        Visible("[main]\r\ntrayMode=2\r\nkey=0x7B\r\nxpos=4294967288\r\nypos=4294967295\r\n"));
    EXPECT_TRUE(g_windowAtRemoval) << "the icon goes before the window";
    EXPECT_EQ(TrayIconCount(), 0);
    // The file after the run equals the snapshot, so nothing was written after the icon was
    // removed.
    EXPECT_EQ(Visible(ReadSettings()), Visible(g_fileAtRemoval));
}

// The window menu's Close and Alt+F4 both reach the close sequence.
struct CloseWay {
    const char *name;
    void (*close)();
};

void CloseFromWindowMenu() {
    PostMessageA(ProgramRun::Dialog(), WM_SYSCOMMAND, SC_CLOSE, 0);
}

void CloseWithAltF4() {
    SetForegroundWindow(ProgramRun::Dialog());
    SetFocus(ProgramRun::Box(kFieldUint8));
    PressWith(VK_MENU, VK_F4);
}

TEST_F(ProgramRun, WindowMenuCloseAndAltF4ReachTheCloseSequence) {
    const CloseWay ways[] = {{"window menu", CloseFromWindowMenu}, {"Alt+F4", CloseWithAltF4}};
    for (const CloseWay &way : ways) {
        ResetAppState();
        DeleteFileA("converter.ini");
        // Static so the lambda below, which captures nothing, can still reach the chosen close
        // way.
        static void (*close)();
        close = way.close;
        EXPECT_EQ(RunProgram([] {
                      MoveWindow(Dialog(), 12, 34, 200, 380, TRUE);
                      close();
                      // Both ways arrive through the queue, so messages are pumped until the
                      // dialog has been sent WM_CLOSE; after that RunScript sends none of its own.
                      EXPECT_TRUE(PumpUntil([] { return FindSent(WM_CLOSE, 0) != nullptr; }));
                  }),
                  0)
            << way.name;
        // The file was deleted before the run, so the saved file holds only the new position.
        EXPECT_EQ(Visible(ReadSettings()), Visible("[main]\r\nxpos=12\r\nypos=34\r\n")) << way.name;
    }
}

TEST_F(ProgramRun, WithoutTheHookEverythingElseWorks) {
    RunProgramWithoutHook([] {
        // 258 is 0x0102, stored as the bytes 02 01.
        TypeInto(kFieldUint16, "258");
        EXPECT_EQ(BoxText(kFieldHex), "0201000000000000");
        MoveWindow(Dialog(), 5, 6, 200, 380, TRUE);
    });
    EXPECT_EQ(Visible(ReadSettings()), Visible("[main]\r\nxpos=5\r\nypos=6\r\n"));
}

TEST_F(ProgramRun, ExitCodeIsZeroWhenTheDialogCannotBeCreated) {
    // A module without the dialog template: DialogBoxParamA fails at once.
    EXPECT_EQ(WinMain(GetModuleHandleA("kernel32.dll"), nullptr, (LPSTR) "", SW_SHOW), 0);
    EXPECT_EQ(ReadSettings(), "<missing>");
    // The hook WinMain set is still installed when it returns on this path, so the test removes it
    // itself.
    EXPECT_TRUE(UnhookWindowsHookEx(g_app.keyboardHook)) << "the hook is left to the system";
}

} // namespace
