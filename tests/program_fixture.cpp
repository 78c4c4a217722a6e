// The program run and the message recording of the program tests.
#include "tests/program_fixture.h"

#include "app/settings.h"
#include "core/control_ids.h"
#include "ui/converter_dialog.h"

// The record of the current run, filled by RecordSentMessage in the order the messages arrive;
// SetUp and every RunWithScript empty it, and FindSent searches it.
std::vector<SentMessage> ProgramRun::sent;
// A copy of g_app taken when WM_INITDIALOG is recorded; the hook runs before the dialog procedure
// sees the message, so this is the state before the dialog sets itself up.
AppState ProgramRun::stateAtInit;

static std::function<void()> g_script;
// Set in SetUp, removed in TearDown; each RecordSentMessage call passes it on to CallNextHookEx.
static HHOOK g_recorder;
// Sixty seconds before EndStuckDialog gives up on a run.
static const UINT_PTR kWatchdogMs = 60000;

// Messages that make up the window's set-up, its commands and its moves.
static bool Recorded(UINT message) {
    return message == WM_INITDIALOG || message == WM_COMMAND || message == WM_SETTEXT ||
           message == EM_LIMITTEXT || message == WM_WINDOWPOSCHANGING || message == WM_CLOSE;
}

// A WH_CALLWNDPROC hook sees only messages sent on this thread, before they reach the window
// procedure; posted messages never pass here.
static LRESULT CALLBACK RecordSentMessage(int code, WPARAM wParam, LPARAM lParam) {
    const CWPSTRUCT *call = (const CWPSTRUCT *)lParam;
    if (code == HC_ACTION && Recorded(call->message)) {
        // The sequence is compared with the shell calls' sequences, so the tests can order sent
        // messages against the tray icon calls.
        SentMessage m = {NextEventSequence(),
                         call->hwnd,
                         call->message,
                         call->wParam,
                         call->lParam,
                         "",
                         GetDlgCtrlID(call->hwnd),
                         0,
                         0};
        if (call->message == WM_SETTEXT && call->lParam) {
            m.text = (const char *)call->lParam;
        }
        // lParam holds the sending control's handle; a notification the dialog sends itself has
        // lParam 0 and keeps senderId 0.
        if (call->message == WM_COMMAND && call->lParam) {
            m.senderId = GetDlgCtrlID((HWND)call->lParam);
        }
        // The tests pick out real moves by the absence of SWP_NOMOVE in these flags.
        if (call->message == WM_WINDOWPOSCHANGING) {
            m.moveFlags = ((const WINDOWPOS *)call->lParam)->flags;
        }
        ProgramRun::sent.push_back(m);
        if (call->message == WM_INITDIALOG) {
            ProgramRun::stateAtInit = g_app;
        }
    }
    return CallNextHookEx(g_recorder, code, wParam, lParam);
}

// Runs the working directory set-up first, then clears the program and shell state so nothing from
// an earlier test leaks in, and hooks this thread only; the ASSERT ends SetUp if the hook cannot
// be made.
void ProgramRun::SetUp() {
    WorkingDirTest::SetUp();
    ResetAppState();
    ResetRecordingShell();
    sent.clear();
    g_recorder =
        SetWindowsHookExA(WH_CALLWNDPROC, RecordSentMessage, nullptr, GetCurrentThreadId());
    ASSERT_NE(g_recorder, nullptr);
}

void ProgramRun::TearDown() {
    UnhookWindowsHookEx(g_recorder);
    ResetAppState();
    WorkingDirTest::TearDown();
}

// The timer is killed before the script runs, because a script that pumps messages (PumpUntil)
// would otherwise get this 0 ms timer again and run itself re-entrantly. A WM_CLOSE the script
// already sent counts as closing, so only one is sent.
static void CALLBACK RunScript(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    g_script();
    if (IsWindow(ProgramRun::Dialog()) && !ProgramRun::FindSent(WM_CLOSE, 0)) {
        SendMessageA(ProgramRun::Dialog(), WM_CLOSE, 0, 0);
    }
}

// A script that never lets the window close fails the test instead of hanging it.
static void CALLBACK EndStuckDialog(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    ADD_FAILURE() << "the window did not close";
    // EndDialog ends the modal loop, so program() in RunWithScript returns and the test goes on.
    EndDialog(ProgramRun::Dialog(), 0);
}

// Runs 'program' with 'script' started inside the dialog's loop.
static int RunWithScript(std::function<void()> script, int (*program)()) {
    g_script = script;
    ProgramRun::sent.clear();
    // Thread timers (null window) fire only when a message loop dispatches WM_TIMER, so the script
    // first runs inside the program's dialog loop, once it starts pumping.
    UINT_PTR start = SetTimer(nullptr, 0, 0, RunScript);
    UINT_PTR watchdog = SetTimer(nullptr, 0, kWatchdogMs, EndStuckDialog);
    int exitCode = program();
    // Both are killed after program() returns, so a timer that has not fired, for example when the
    // dialog never ran, cannot fire in a later loop.
    KillTimer(nullptr, start);
    KillTimer(nullptr, watchdog);
    return exitCode;
}

int ProgramRun::RunProgram(std::function<void()> script) {
    return RunWithScript(script, [] {
        return WinMain(GetModuleHandleA(nullptr), nullptr, (LPSTR) "ignored words", SW_SHOW);
    });
}

void ProgramRun::RunProgramWithoutHook(std::function<void()> script) {
    RunWithScript(script, [] {
        LoadSettings();
        // With no hook recorded, the close sequence has no hook to remove.
        g_app.keyboardHook = nullptr;
        return (int)DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_CONVERTER),
                                    nullptr, ConverterDialogProc, 0);
    });
}

std::string ProgramRun::BoxText(FieldId id) {
    // Zero-filled so a failed read yields an empty string; longer texts are cut at 1023
    // characters.
    char text[1024] = {};
    GetWindowTextA(Box(id), text, sizeof(text));
    return text;
}

void ProgramRun::TypeInto(FieldId id, const char *text) {
    HWND box = Box(id);
    SetFocus(box);
    // Selecting everything makes the first typed character replace the old text. Each WM_CHAR goes
    // straight to the box, so its EN_CHANGE, and the refresh of the other boxes, are done before
    // TypeInto returns.
    SendMessageA(box, EM_SETSEL, 0, -1);
    for (const char *c = text; *c; ++c) {
        // The cast through unsigned char keeps characters above 127 from turning into
        // sign-extended WPARAMs; lParam 1 is a repeat count of one.
        SendMessageA(box, WM_CHAR, (WPARAM)(unsigned char)*c, 1);
    }
}

bool ProgramRun::PumpUntil(const std::function<bool()> &done, DWORD ms) {
    DWORD start = GetTickCount();
    while (!done()) {
        // Unsigned subtraction stays correct when GetTickCount wraps past its maximum.
        DWORD elapsed = GetTickCount() - start;
        if (elapsed >= ms) {
            return false;
        }
        // Sleeps for at most the remaining time, waking as soon as any input or message arrives.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, ms - elapsed, QS_ALLINPUT);
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            // IsDialogMessageA handles Tab, Enter and Esc as the dialog's own loop does; once the
            // dialog is gone, messages are dispatched plainly.
            if (!IsWindow(Dialog()) || !IsDialogMessageA(Dialog(), &msg)) {
                TranslateMessage(&msg);
                DispatchMessageA(&msg);
            }
        }
    }
    return true;
}

void ProgramRun::PressAndRelease(WORD vk, DWORD extraFlags) {
    INPUT inputs[2] = {};
    for (int i = 0; i < 2; ++i) {
        inputs[i].type = INPUT_KEYBOARD;
        inputs[i].ki.wVk = vk;
        inputs[i].ki.wScan = (WORD)MapVirtualKeyA(vk, MAPVK_VK_TO_VSC);
        inputs[i].ki.dwFlags = extraFlags | (i == 1 ? KEYEVENTF_KEYUP : 0);
    }
    // SendInput only queues the events, addressed to the foreground window, so callers pump
    // messages afterwards.
    SendInput(2, inputs, sizeof(INPUT));
}

const SentMessage *ProgramRun::FindSent(UINT message, WPARAM wParam, unsigned long from) {
    for (const SentMessage &m : sent) {
        // The bound is inclusive: a message whose sequence equals 'from' matches, so a caller
        // wanting the next match passes the last sequence plus one. The pointer returned points
        // into 'sent' and is invalidated once the vector grows.
        if (m.sequence >= from && m.message == message && m.wParam == wParam) {
            return &m;
        }
    }
    return nullptr;
}
