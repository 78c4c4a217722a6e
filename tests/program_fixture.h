// Runs the whole window program (WinMain) under Wine's real window system, in a scratch working
// directory that holds the test's own converter.ini. A test hands RunProgram a script; the script
// runs inside the dialog's own message loop once the window is set up, and the window is closed
// after it. A thread hook records the messages sent to the window and its boxes, in order, with
// the tray icon calls (tests/recording_shell.h).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "core/field_table.h"
#include "tests/recording_shell.h"
#include "tests/working_dir_fixture.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int showCommand);

// One message sent to the window or one of its boxes.
struct SentMessage {
    unsigned long sequence;
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    std::string text; // WM_SETTEXT's text
    int controlId;    // the window's control id (0 for the dialog)
    int senderId;     // WM_COMMAND: the sender's control id (0 without a sender)
    UINT moveFlags;   // WM_WINDOWPOSCHANGING: the SWP_ flags
};

class ProgramRun : public WorkingDirTest {
  protected:
    void SetUp() override;
    void TearDown() override;

  public:
    static std::vector<SentMessage> sent;
    static AppState stateAtInit; // the program's record as WM_INITDIALOG arrives

    static void WriteSettings(const std::string &text) { WriteFileBytes("converter.ini", text); }
    static std::string ReadSettings() { return FileBytes("converter.ini"); }

    // Runs WinMain; 'script' runs once the dialog's loop has started, then the window gets
    // WM_CLOSE unless it has closed already. Returns WinMain's exit code.
    static int RunProgram(std::function<void()> script = [] {});
    // As RunProgram, in the state WinMain leaves when the system refuses the keyboard hook
    // (a low-level hook cannot be made to fail on purpose): settings read, no hook, the window.
    static void RunProgramWithoutHook(std::function<void()> script);

    static HWND Dialog() { return g_app.dialogWindow; }
    static HWND Box(FieldId id) { return GetDlgItem(Dialog(), (int)id); }
    static std::string BoxText(FieldId id);
    // As the user: focus the box, select its whole text and type 'text' key by key.
    static void TypeInto(FieldId id, const char *text);
    // Delivers the thread's messages as the dialog's loop does until 'done' holds or 'ms' have
    // passed; returns whether it holds.
    static bool PumpUntil(const std::function<bool()> &done, DWORD ms = 5000);
    // Presses and releases a key through the system's input (the low-level hooks see it).
    static void PressAndRelease(WORD vk, DWORD extraFlags = 0);
    static bool Shown() { return IsWindowVisible(Dialog()) != FALSE; }
    // The first sent message after 'from' that matches, or null.
    static const SentMessage *FindSent(UINT message, WPARAM wParam, unsigned long from = 0);
};
