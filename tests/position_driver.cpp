// End-to-end driver for where converter.exe opens and what its close saves: the default
// position on the screen the Wine desktop gives it, a close after its working directory was
// removed, a close while another copy hangs holding the save lock, and the process ended at
// many moments while its save writes a hard-linked file in place.
//
//   position_driver.exe PATH-TO-converter.exe SCRATCH-FOLDER screen WIDTH HEIGHT
//   position_driver.exe PATH-TO-converter.exe SCRATCH-FOLDER gone|hung|ended
//
// Each check runs the program in a folder of its own below SCRATCH-FOLDER. "gone" creates
// SCRATCH-FOLDER\ready once the program runs in SCRATCH-FOLDER\gone, and waits for the runner
// to remove that folder. Prints one line per check and "N passed, N failed" last; exits 1 on
// any failure.
#include <windows.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <string>

#include "tests/e2e/driver_support.h"
#include "tests/file_text.h"

namespace {

const char kSaveLockName[] = "Local\\VantrelConverterSettingsSave";

std::string Unsigned(int value) {
    return std::to_string((unsigned long)(unsigned)value);
}

bool Exists(const std::string &path) {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool MoveTo(const Program &program, int left, int top) {
    SetWindowPos(program.window, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    return WaitFor(
        [&] {
            RECT rect;
            GetWindowRect(program.window, &rect);
            return rect.left == left && rect.top == top;
        },
        kSettleWaitMs);
}

// Starts the program in 'folder' and waits for its window; a window that does not appear is a
// failed check, and the process is ended.
bool Started(const std::string &exe, const std::string &folder, Program *program) {
    if (StartProgram(exe, folder, program)) {
        return true;
    }
    Check(false, "window appears");
    CloseProgram(program);
    return false;
}

// Starts the program, moves its window, closes it and ends the process 'afterMs' into the close.
bool EndedDuringClose(const std::string &exe, const std::string &folder, int left, int top,
                      DWORD afterMs) {
    Program program;
    bool moved = StartProgram(exe, folder, &program) && MoveTo(program, left, top);
    if (moved) {
        PostMessageA(program.window, WM_CLOSE, 0, 0);
        Sleep(afterMs); // the moment is what the caller varies
        TerminateProcess(program.process.hProcess, 1);
    }
    ReapProgram(&program);
    return moved;
}

bool OpensAt(const Program &program, int left, int top) {
    RECT rect;
    GetWindowRect(program.window, &rect);
    return rect.left == left && rect.top == top;
}

// On a screen of the given size (the Wine desktop's) with no settings file, the window opens at
// half the screen's width less 65 and half its height less 92, and the close writes that
// position as unsigned 32-bit numbers.
void CheckDefaultPosition(const std::string &exe, const std::string &scratch, int width,
                          int height) {
    Check(GetSystemMetrics(SM_CXSCREEN) == width && GetSystemMetrics(SM_CYSCREEN) == height,
          "the desktop has the screen size asked for",
          std::to_string(GetSystemMetrics(SM_CXSCREEN)) + " x " +
              std::to_string(GetSystemMetrics(SM_CYSCREEN)));
    int left = (width >> 1) - 65;
    int top = (height >> 1) - 92;
    printf("     screen %d x %d: expecting the window at %d, %d\n", width, height, left, top);
    std::string folder =
        scratch + "\\screen" + std::to_string(width) + "x" + std::to_string(height);
    CreateDirectoryA(folder.c_str(), nullptr);
    Program program;
    if (!Started(exe, folder, &program)) {
        return;
    }
    RECT rect;
    GetWindowRect(program.window, &rect);
    Check(OpensAt(program, left, top), "window opens at the default position",
          std::to_string(rect.left) + ", " + std::to_string(rect.top));
    Check(CloseProgram(&program) == 0, "exit code 0");
    std::string ini = folder + "\\converter.ini";
    std::string expected =
        "[main]\r\nxpos=" + Unsigned(left) + "\r\nypos=" + Unsigned(top) + "\r\n";
    Check(FileBytes(ini) == expected, "the close writes the default position", FileBytes(ini));
}

// The working directory removed while the program runs: the close writes nothing anywhere and
// the program ends with 0.
void CheckRemovedWorkingDirectory(const std::string &exe, const std::string &scratch) {
    std::string gone = scratch + "\\gone";
    CreateDirectoryA(gone.c_str(), nullptr);
    Program program;
    if (!Started(exe, gone, &program)) {
        return;
    }
    StoreFileBytes(scratch + "\\ready", "");
    bool removed = WaitFor([&] { return !Exists(gone); }, kWindowWaitMs);
    Check(removed, "the runner removed the working directory");
    Check(CloseProgram(&program) == 0, "exit code 0 after closing without a working directory");
    char windows[MAX_PATH];
    UINT length = GetWindowsDirectoryA(windows, MAX_PATH);
    std::string elsewhere = std::string(windows, length) + "\\converter.ini";
    Check(!Exists(gone), "the working directory was not made again");
    Check(!Exists(elsewhere) && !Exists(scratch + "\\converter.ini"),
          "no settings file written elsewhere");
}

// Another copy hangs holding the save lock: the close gives up after its wait, writes nothing
// and ends with 0. Prints how long the close took.
void CheckHungCopy(const std::string &exe, const std::string &scratch) {
    std::string folder = scratch + "\\hung";
    CreateDirectoryA(folder.c_str(), nullptr);
    std::string ini = folder + "\\converter.ini";
    const char before[] = "[main]\r\nxpos=10\r\nypos=20\r\n";
    StoreFileBytes(ini, before);
    HANDLE lock = CreateMutexA(nullptr, TRUE, kSaveLockName);
    Program program;
    if (!Started(exe, folder, &program)) {
        CloseHandle(lock);
        return;
    }
    MoveTo(program, 30, 40);
    DWORD closing = GetTickCount();
    PostMessageA(program.window, WM_CLOSE, 0, 0);
    DWORD exitCode = ReapProgram(&program);
    DWORD closeMs = GetTickCount() - closing;
    ReleaseMutex(lock);
    CloseHandle(lock);
    printf("     the close held up by a hung copy took %lu ms\n", (unsigned long)closeMs);
    Check(exitCode == 0, "exit code 0 after the close gave up waiting");
    Check(FileBytes(ini) == before, "nothing written while another copy held the lock");
}

// A settings file with a large section after [main], so that its save takes a while.
std::string LargeSettings(const char *position) {
    std::string bytes = std::string("[main]\r\n") + position + "key=0x7B\r\n[notes]\r\n";
    for (int i = 0; i < 100000; ++i) {
        bytes += "note" + std::to_string(i) + "=written by hand, kept by every save\r\n";
    }
    return bytes;
}

// The process ended at many moments after WM_CLOSE while its save writes a large file that has
// a second hard link, which the save writes in place. After each end the file holds its old
// bytes or its new ones, or converter.ini.new holds the new ones; the next start then opens
// where the ended close left the window, and its close leaves the file whole, both names
// sharing it, and nothing beside it.
void CheckEndedWhileWritingInPlace(const std::string &exe, const std::string &scratch) {
    std::string folder = scratch + "\\ended";
    CreateDirectoryA(folder.c_str(), nullptr);
    std::string ini = folder + "\\converter.ini";
    std::string other = folder + "\\other name.ini";
    std::string pending = ini + ".new";
    const std::string oldBytes = LargeSettings("xpos=1\r\nypos=2\r\n");
    const std::string newBytes = LargeSettings("xpos=300\r\nypos=200\r\n");
    StoreFileBytes(ini, oldBytes);
    Check(CreateHardLinkA(other.c_str(), ini.c_str(), nullptr) != FALSE, "a second hard link");

    // How long an undisturbed save takes: from WM_CLOSE to the process's end.
    Program program;
    if (!StartProgram(exe, folder, &program) || !MoveTo(program, 300, 200)) {
        Check(false, "window appears for the large file");
        CloseProgram(&program);
        return;
    }
    DWORD closing = GetTickCount();
    DWORD exitCode = CloseProgram(&program);
    DWORD saveMs = GetTickCount() - closing;
    Check(exitCode == 0 && FileBytes(ini) == newBytes && FileBytes(other) == newBytes,
          "the large file takes the position in place, under both names");
    printf("     an undisturbed close with the large file took about %lu ms\n",
           (unsigned long)saveMs);

    const int kMoments = 12;
    int old = 0, complete = 0, pendingLeft = 0;
    std::string problem;
    for (int moment = 0; moment < kMoments; ++moment) {
        StoreFileBytes(ini, oldBytes); // through the same file: both names keep sharing it
        DeleteFileA(pending.c_str());
        // From 40% of the close to a little after its end: the write in place comes last.
        DWORD afterMs = saveMs * (40 + 85 * (DWORD)moment / (kMoments - 1)) / 100;
        if (!EndedDuringClose(exe, folder, 300, 200, afterMs)) {
            problem += " window missing at moment " + std::to_string(moment) + ";";
            continue;
        }
        bool isOld = FileBytes(ini) == oldBytes, isNew = FileBytes(ini) == newBytes;
        bool isPending = FileBytes(pending) == newBytes;
        old += isOld;
        complete += isNew;
        pendingLeft += isPending;
        if (!isOld && !isNew && !isPending) {
            problem +=
                " moment " + std::to_string(moment) + ": the file is cut and nothing is pending;";
            continue;
        }
        // The next run: opens where the ended close left the window, saves that.
        bool saved = isNew || isPending;
        if (!StartProgram(exe, folder, &program) ||
            !OpensAt(program, saved ? 300 : 1, saved ? 200 : 2)) {
            problem += " moment " + std::to_string(moment) + ": the next start opened elsewhere;";
        }
        if (CloseProgram(&program) != 0 || FileBytes(ini) != (saved ? newBytes : oldBytes) ||
            FileBytes(other) != FileBytes(ini) || Exists(pending) || Exists(ini + ".tmp") ||
            Exists(ini + ".chk")) {
            problem +=
                " moment " + std::to_string(moment) + ": the next close did not make it whole;";
        }
    }
    printf("     ended during the save: %d times old, %d times complete, %d times pending\n", old,
           complete, pendingLeft);
    Check(problem.empty(),
          "every ended save is old, complete or pending, and the next run mends it", problem);
}

} // namespace

int main(int argc, char **argv) {
    const char *check = argc >= 4 ? argv[3] : "";
    bool screen = argc == 6 && strcmp(check, "screen") == 0;
    if (!screen && (argc != 4 || (strcmp(check, "gone") != 0 && strcmp(check, "hung") != 0 &&
                                  strcmp(check, "ended") != 0))) {
        fprintf(stderr, "usage: position_driver PATH-TO-converter.exe SCRATCH-FOLDER "
                        "screen WIDTH HEIGHT|gone|hung|ended\n");
        return 2;
    }
    std::string exe = argv[1];
    std::string scratch = argv[2];
    if (screen) {
        CheckDefaultPosition(exe, scratch, atoi(argv[4]), atoi(argv[5]));
    } else if (strcmp(check, "gone") == 0) {
        CheckRemovedWorkingDirectory(exe, scratch);
    } else if (strcmp(check, "ended") == 0) {
        CheckEndedWhileWritingInPlace(exe, scratch);
    } else {
        CheckHungCopy(exe, scratch);
    }
    return ReportTally();
}
