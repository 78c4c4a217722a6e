// End-to-end driver for the program's start and end: copies of converter.exe closed at the
// same moment, the process ended at many moments during the save of a large settings file,
// and the toggle key tapped while the program starts.
//
//   start_close_driver.exe PATH-TO-converter.exe SCRATCH-FOLDER toggle|copies|ended
//
// Prints one line per check and "N passed, N failed" last; exits 1 on any failure.
#include <windows.h>

#include <stdio.h>
#include <string.h>
#include <string>
#include <vector>

#include "tests/e2e/driver_support.h"
#include "tests/file_text.h"

namespace {

const char kCopySuffix[] = ".tmp"; // the save's copy beside the settings file

struct Position {
    int x;
    int y;
};

bool MoveTo(const Program &program, Position at) {
    SetWindowPos(program.window, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    return WaitFor(
        [&] {
            RECT rect;
            GetWindowRect(program.window, &rect);
            return rect.left == at.x && rect.top == at.y;
        },
        kSettleWaitMs);
}

std::vector<std::string> Lines(const std::string &bytes) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) {
            end = bytes.size();
        }
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

int CountLines(const std::vector<std::string> &lines, const std::string &line) {
    int count = 0;
    for (const std::string &l : lines) {
        count += l == line;
    }
    return count;
}

// The value of the one line that starts with 'prefix'; -1 when there is none or more than one.
long long OnlyValue(const std::vector<std::string> &lines, const std::string &prefix) {
    long long value = -1;
    int found = 0;
    for (const std::string &l : lines) {
        if (l.compare(0, prefix.size(), prefix) == 0) {
            value = atoll(l.c_str() + prefix.size());
            ++found;
        }
    }
    return found == 1 ? value : -1;
}

// Hiding and showing can take seconds under Wine without a window manager.
bool WaitForVisibility(HWND window, bool visible) {
    return WaitFor([&] { return (IsWindowVisible(window) != FALSE) == visible; }, kWindowWaitMs);
}

size_t FileSize(const std::string &path) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) {
        return 0;
    }
    return ((size_t)data.nFileSizeHigh << 32) | data.nFileSizeLow;
}

bool Exists(const std::string &path) {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Several copies closed at one moment: each hand-written line stays exactly once, and the file
// ends with exactly one position pair, one that one of the copies had.
void CheckCopiesClosingTogether(const std::string &exe, const std::string &folder, int copies,
                                int rounds) {
    const char *handWritten[] = {"; written by hand", "[main]",  "trayMode=0",
                                 "key=0x7B",          "[other]", "name=value"};
    std::string ini = folder + "\\converter.ini";
    int wholeRounds = 0;
    std::string firstProblem;
    for (int round = 0; round < rounds; ++round) {
        StoreFileBytes(ini, "; written by hand\r\n[main]\r\nxpos=1\r\nypos=1\r\ntrayMode=0\r\n"
                            "key=0x7B\r\n[other]\r\nname=value\r\n");
        std::vector<Program> programs(copies);
        std::vector<Position> positions;
        bool started = true;
        for (Program &p : programs) {
            started = LaunchProgram(exe, folder, &p) && started;
        }
        for (int i = 0; i < copies; ++i) {
            Position at = {100 + 37 * i + round, 150 + 23 * i};
            positions.push_back(at);
            started = started && WaitForWindow(&programs[i]) && MoveTo(programs[i], at);
        }
        for (Program &p : programs) {
            if (p.window) {
                PostMessageA(p.window, WM_CLOSE, 0, 0);
            }
        }
        bool ended = true;
        for (Program &p : programs) {
            ended = ReapProgram(&p) == 0 && ended;
        }
        std::vector<std::string> lines = Lines(FileBytes(ini));
        std::string problem;
        for (const char *line : handWritten) {
            if (CountLines(lines, line) != 1) {
                problem += std::string(" '") + line + "' not there exactly once;";
            }
        }
        long long x = OnlyValue(lines, "xpos="), y = OnlyValue(lines, "ypos=");
        bool known = false;
        for (Position at : positions) {
            known = known || (x == at.x && y == at.y);
        }
        if (!known) {
            problem += " position " + std::to_string(x) + "," + std::to_string(y) +
                       " is no copy's single pair;";
        }
        if (lines.size() != 8) {
            problem += " " + std::to_string(lines.size()) + " lines;";
        }
        if (Exists(ini + kCopySuffix)) {
            problem += " the save's copy was left;";
        }
        if (!started || !ended) {
            problem += " a copy did not start, move or end with 0;";
        }
        if (problem.empty()) {
            ++wholeRounds;
        } else if (firstProblem.empty()) {
            firstProblem = "round " + std::to_string(round) + ":" + problem;
        }
    }
    std::string what = std::to_string(copies) + " copies closed at once keep every line, " +
                       std::to_string(rounds) + " rounds";
    Check(wholeRounds == rounds, what.c_str(),
          std::to_string(rounds - wholeRounds) + " rounds lost lines; first, " + firstProblem);
}

// A settings file with a large section after [main], so that the save takes a while.
std::string LargeSettings(const char *mainLines) {
    std::string bytes = std::string("[main]\r\n") + mainLines + "key=0x7B\r\n[large]\r\n";
    char line[64];
    for (int i = 0; i < 120000; ++i) {
        int n = snprintf(line, sizeof(line), "entry%06d=some hand-written value %d\r\n", i, i);
        bytes.append(line, (size_t)n);
    }
    return bytes;
}

// The process ended at many moments after WM_CLOSE: the file is always either its old bytes or
// the old bytes with both new position lines. A copy that an ended save leaves behind is
// cleared by the next save.
void CheckEndedDuringSave(const std::string &exe, const std::string &folder) {
    std::string ini = folder + "\\converter.ini";
    const std::string oldBytes = LargeSettings("xpos=1\r\nypos=2\r\n");
    const Position at = {300, 200};
    const std::string newBytes = LargeSettings("xpos=300\r\nypos=200\r\n");

    // How long an undisturbed save takes: from WM_CLOSE until the file has its new size.
    StoreFileBytes(ini, oldBytes);
    Program program;
    if (!StartProgram(exe, folder, &program) || !MoveTo(program, at)) {
        Check(false, "window appears for the large file");
        CloseProgram(&program);
        return;
    }
    DWORD closing = GetTickCount();
    PostMessageA(program.window, WM_CLOSE, 0, 0);
    bool saved = WaitFor([&] { return FileSize(ini) == newBytes.size(); }, kExitWaitMs);
    DWORD saveMs = GetTickCount() - closing;
    DWORD exitCode = ReapProgram(&program);
    Check(saved && exitCode == 0 && FileBytes(ini) == newBytes,
          "a large file takes the position on close");
    printf("     an undisturbed save of the large file took about %lu ms\n", (unsigned long)saveMs);

    const int kMoments = 12;
    int old = 0, complete = 0, copiesLeft = 0;
    std::string problem;
    for (int moment = 0; moment < kMoments; ++moment) {
        StoreFileBytes(ini, oldBytes);
        if (!StartProgram(exe, folder, &program) || !MoveTo(program, at)) {
            problem += " window missing at moment " + std::to_string(moment) + ";";
            CloseProgram(&program);
            continue;
        }
        PostMessageA(program.window, WM_CLOSE, 0, 0);
        // The moment is what this check varies: from at once to a little after the save's end.
        Sleep(saveMs * 5 * (DWORD)moment / (4 * kMoments));
        TerminateProcess(program.process.hProcess, 1);
        ReapProgram(&program);
        std::string bytes = FileBytes(ini);
        if (bytes == oldBytes) {
            ++old;
        } else if (bytes == newBytes) {
            ++complete;
        } else {
            problem += " moment " + std::to_string(moment) + " left " +
                       std::to_string(bytes.size()) + " bytes;";
        }
        copiesLeft += Exists(ini + kCopySuffix);
    }
    printf("     ended during the save: %d times old, %d times complete, %d copies left\n", old,
           complete, copiesLeft);
    Check(problem.empty(), "the file is old or complete wherever the save is ended", problem);

    StoreFileBytes(ini, oldBytes);
    if (StartProgram(exe, folder, &program) && MoveTo(program, at)) {
        CloseProgram(&program);
        Check(FileBytes(ini) == newBytes && !Exists(ini + kCopySuffix),
              "the next close saves and clears a copy left behind");
    } else {
        Check(false, "window appears after the ended saves");
        CloseProgram(&program);
    }
}

// The toggle key (F12) tapped once at each of several moments between the process's creation and
// its window's, the first at once. Such a release is handled before the dialog's loop first
// shows the window: it must leave the window shown, with the program knowing so, so that the
// next tap hides it. A tap is made only while the window does not exist yet, and the check
// fails when none was: then it tested nothing.
void CheckToggleDuringStart(const std::string &exe, const std::string &folder) {
    StoreFileBytes(folder + "\\converter.ini", "[main]\r\nkey=0x7B\r\n");
    // How long the window takes to appear sets the moments: spread over that time, as the last
    // start took it.
    Program first;
    DWORD launched = GetTickCount();
    bool started =
        LaunchProgram(exe, folder, &first) &&
        WaitFor([&] { return FindConverterWindow(first.process.dwProcessId); }, kWindowWaitMs);
    DWORD windowMs = GetTickCount() - launched;
    TerminateProcess(first.process.hProcess, 0);
    ReapProgram(&first);
    if (!started) {
        Check(false, "window appears for the start-up taps");
        return;
    }
    const int kMoments = 8;
    std::string problem;
    int tapped = 0;
    for (int moment = 0; moment < kMoments; ++moment) {
        Program program;
        launched = GetTickCount();
        if (!LaunchProgram(exe, folder, &program)) {
            problem += " not started;";
            break;
        }
        DWORD delayMs = windowMs * (DWORD)moment / kMoments;
        Sleep(delayMs); // the moment is what this check varies
        bool early = FindConverterWindow(program.process.dwProcessId) == nullptr;
        if (early) {
            TapKey(VK_F12);
            ++tapped;
        }
        // Once the process has gone idle its loop has shown the window, and the tap's hook
        // calls have been handled.
        bool shown = WaitForWindow(&program);
        windowMs = GetTickCount() - launched;
        shown = shown && WaitForInputHandled(program) && IsWindowVisible(program.window);
        bool hides = false, returns = false;
        if (shown) {
            TapKey(VK_F12);
            hides = WaitForVisibility(program.window, false);
            TapKey(VK_F12);
            returns = WaitForVisibility(program.window, true);
        }
        if (early && (!shown || !hides || !returns)) {
            problem += " tap at " + std::to_string(delayMs) + " ms: " +
                       (!shown   ? "window not shown;"
                        : !hides ? "next tap did not hide it;"
                                 : "the tap after did not show it;");
        }
        TerminateProcess(program.process.hProcess, 0); // nothing to save here
        ReapProgram(&program);
    }
    printf("     %d of %d taps came before the window existed\n", tapped, kMoments);
    Check(tapped > 0, "some taps came before the window existed",
          "no tap: the start took " + std::to_string(windowMs) + " ms");
    Check(problem.empty(), "a tap while the program starts leaves the toggle key working", problem);
}

} // namespace

int main(int argc, char **argv) {
    const char *check = argc == 4 ? argv[3] : "";
    if (argc != 4 || (strcmp(check, "toggle") != 0 && strcmp(check, "copies") != 0 &&
                      strcmp(check, "ended") != 0)) {
        fprintf(stderr, "usage: start_close_driver PATH-TO-converter.exe SCRATCH-FOLDER "
                        "toggle|copies|ended\n");
        return 2;
    }
    std::string exe = argv[1];
    std::string folder = argv[2];
    if (strcmp(check, "toggle") == 0) {
        CheckToggleDuringStart(exe, folder);
    } else if (strcmp(check, "copies") == 0) {
        CheckCopiesClosingTogether(exe, folder, 2, 10);
        CheckCopiesClosingTogether(exe, folder, 4, 10);
    } else {
        CheckEndedDuringSave(exe, folder);
    }
    return ReportTally();
}
