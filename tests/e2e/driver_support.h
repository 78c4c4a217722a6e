// What the end-to-end drivers share: checks with a tally, bounded waits, starting and closing
// converter.exe, and typed keys.
#pragma once

#include <windows.h>

#include <stdio.h>
#include <string.h>
#include <string>

const char kCaption[] = "Vantrel Converter";
const DWORD kWindowWaitMs = 30000;
const DWORD kExitWaitMs = 15000;
const DWORD kSettleWaitMs = 3000;

inline int g_passed = 0;
inline int g_failed = 0;

inline void Check(bool ok, const char *what, const std::string &detail = "") {
    if (ok) {
        ++g_passed;
        printf("ok   %s\n", what);
    } else {
        ++g_failed;
        printf("FAIL %s %s\n", what, detail.c_str());
    }
    fflush(stdout);
}

// The tally's last line, and the driver's exit status.
inline int ReportTally() {
    printf("%d passed, %d failed\n", g_passed, g_failed);
    return g_failed == 0 ? 0 : 1;
}

struct Program {
    PROCESS_INFORMATION process;
    HWND window;
};

// Polls 'condition' until it holds or the time is up.
template <typename Condition> bool WaitFor(Condition condition, DWORD timeoutMs) {
    DWORD start = GetTickCount();
    while (!condition()) {
        if (GetTickCount() - start > timeoutMs) {
            return false;
        }
        Sleep(20);
    }
    return true;
}

inline HWND FindConverterWindow(DWORD processId) {
    HWND window = nullptr;
    while ((window = FindWindowExA(nullptr, window, nullptr, kCaption)) != nullptr) {
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        if (owner == processId) {
            return window;
        }
    }
    return nullptr;
}

// Starts converter.exe in 'folder' without waiting for its window.
inline bool LaunchProgram(const std::string &exe, const std::string &folder, Program *program) {
    STARTUPINFOA startup;
    memset(&startup, 0, sizeof(startup));
    startup.cb = sizeof(startup);
    memset(program, 0, sizeof(*program));
    std::string commandLine = "\"" + exe + "\"";
    return CreateProcessA(exe.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr,
                          folder.c_str(), &startup, &program->process) != FALSE;
}

// Waits until the program's window exists and is visible.
inline bool WaitForWindow(Program *program) {
    DWORD id = program->process.dwProcessId;
    return WaitFor(
        [&] {
            program->window = FindConverterWindow(id);
            return program->window != nullptr && IsWindowVisible(program->window);
        },
        kWindowWaitMs);
}

// Waits until the program has handled what was sent to it so far: its process is idle, waiting
// for input, and its window answers a message sent after everything before it (the calls of
// its keyboard hook among them). A check that something did not happen waits for this, not
// for a fixed time.
inline bool WaitForInputHandled(const Program &program) {
    DWORD_PTR ignored;
    return WaitForInputIdle(program.process.hProcess, kWindowWaitMs) == 0 &&
           SendMessageTimeoutA(program.window, WM_NULL, 0, 0, SMTO_NORMAL, kWindowWaitMs,
                               &ignored) != 0;
}

// Starts the program and waits until its window is shown and its dialog's loop has gone idle:
// from then on the dialog manager shows the window no more of its own accord.
inline bool StartProgram(const std::string &exe, const std::string &folder, Program *program) {
    return LaunchProgram(exe, folder, program) && WaitForWindow(program) &&
           WaitForInputHandled(*program);
}

// Waits for the process to end (ending it after the wait) and releases its handles.
inline DWORD ReapProgram(Program *program) {
    DWORD exitCode = 0xDEAD;
    if (WaitForSingleObject(program->process.hProcess, kExitWaitMs) != WAIT_OBJECT_0) {
        TerminateProcess(program->process.hProcess, 99);
        WaitForSingleObject(program->process.hProcess, kExitWaitMs);
    }
    GetExitCodeProcess(program->process.hProcess, &exitCode);
    CloseHandle(program->process.hProcess);
    CloseHandle(program->process.hThread);
    return exitCode;
}

// Closes the window as the close button does and waits for the process to end.
inline DWORD CloseProgram(Program *program) {
    if (program->window) {
        PostMessageA(program->window, WM_CLOSE, 0, 0);
    }
    return ReapProgram(program);
}

inline void SendKey(WORD vk, bool up) {
    INPUT input;
    memset(&input, 0, sizeof(input));
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = vk;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    SendInput(1, &input, sizeof(input));
}

inline void TapKey(WORD vk) {
    SendKey(vk, false);
    SendKey(vk, true);
}

inline bool WaitForVisible(HWND window, bool visible) {
    return WaitFor([&] { return (IsWindowVisible(window) != FALSE) == visible; }, kSettleWaitMs);
}
