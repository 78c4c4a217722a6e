// End-to-end driver: starts converter.exe in a scratch folder, finds its window by caption and
// drives it the way a user and the system would, then checks what it wrote on close.
//
//   e2e_driver.exe PATH-TO-converter.exe SCRATCH-FOLDER
//   e2e_driver.exe --demo PATH-TO-converter.exe SCRATCH-FOLDER PICTURE.bmp
//   e2e_driver.exe --first-start PATH-TO-converter.exe FOLDER
//   e2e_driver.exe --watch PATH-TO-converter.exe FOLDER LOG
//
// Prints one line per check and "N passed, N failed" last; exits 1 on any failure. Every wait
// is bounded, so a window that never appears fails the run instead of hanging it. With --demo it
// types one example value, saves a picture of the window and closes the program.
#include <windows.h>

#include <stdio.h>
#include <string.h>
#include <string>

#include "core/control_ids.h"
#include "tests/e2e/driver_support.h"
#include "tests/e2e/screen_pixels.h"
#include "tests/file_text.h"

namespace {

const UINT kTrayMessage = WM_USER + 200;

std::string BoxText(HWND window, int id) {
    char text[256] = {0};
    SendMessageA(GetDlgItem(window, id), WM_GETTEXT, sizeof(text), (LPARAM)text);
    return text;
}

void TypeText(const char *text) {
    for (const char *p = text; *p; ++p) {
        SHORT scan = VkKeyScanA(*p);
        bool shift = (scan >> 8) & 1;
        if (shift) {
            SendKey(VK_SHIFT, false);
        }
        TapKey((WORD)(scan & 0xFF));
        if (shift) {
            SendKey(VK_SHIFT, true);
        }
    }
}

bool WaitForBox(HWND window, int id, const std::string &expected) {
    return WaitFor([&] { return BoxText(window, id) == expected; }, kSettleWaitMs);
}

// Focus the box that 'tabs' presses of Tab reach from uint8, selecting its text.
void FocusByTabs(HWND window, int tabs) {
    SetForegroundWindow(window);
    TapKey(VK_ESCAPE); // changes nothing, and makes sure the window has the keyboard
    // Counted from the dialog's first tab stop, uint8, where a fresh window has the focus.
    for (int i = 0; i < tabs; ++i) {
        TapKey(VK_TAB);
    }
}

void CheckWindowLooks(HWND window) {
    LONG style = GetWindowLongA(window, GWL_STYLE);
    LONG exStyle = GetWindowLongA(window, GWL_EXSTYLE);
    Check((exStyle & WS_EX_TOPMOST) != 0, "topmost window");
    Check((exStyle & WS_EX_TOOLWINDOW) != 0, "tool window");
    Check((style & (WS_THICKFRAME | WS_MAXIMIZEBOX | WS_MINIMIZEBOX)) == 0,
          "cannot be resized, minimised or maximised");
    const struct {
        int id;
        const char *text;
    } zeros[] = {{IDC_UINT8, "0"},
                 {IDC_UINT16, "0"},
                 {IDC_UINT32, "0"},
                 {IDC_UINT64, "0"},
                 {IDC_INT8, "0"},
                 {IDC_INT16, "0"},
                 {IDC_INT32, "0"},
                 {IDC_INT64, "0"},
                 {IDC_HEX, "0000000000000000"},
                 {IDC_FLOAT, "0.000000"},
                 {IDC_DOUBLE, "0.000000e+00"},
                 {IDC_WIN32_TIME, "01.01.1601 00:00:00"},
                 {IDC_C_TIME, "01.01.1970 00:00:00"}};
    for (const auto &z : zeros) {
        std::string text = BoxText(window, z.id);
        std::string what = "box " + std::to_string(z.id) + " shows zero";
        Check(text == z.text, what.c_str(), "'" + text + "'");
    }
}

// Every label's text fits its label in the dialog's font, so none is cut short. A font handle
// belongs to its process, so the driver makes the font that the template names (Tahoma, 8 points)
// through the same font system, and first checks that the window's size in dialog units agrees
// with that font's dialog base units: then the dialog was laid out in this font.
void CheckLabelsWhole(HWND window) {
    HDC dc = GetDC(nullptr);
    LOGFONTA request;
    memset(&request, 0, sizeof(request));
    request.lfHeight = -MulDiv(8, GetDeviceCaps(dc, LOGPIXELSY), 72);
    request.lfCharSet = DEFAULT_CHARSET;
    strcpy(request.lfFaceName, "Tahoma");
    HFONT font = CreateFontIndirectA(&request);
    HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRICA metrics;
    GetTextMetricsA(dc, &metrics);
    const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    SIZE letters = {0, 0};
    GetTextExtentPoint32A(dc, alphabet, 52, &letters);
    int baseX = (letters.cx / 26 + 1) / 2;
    int baseY = metrics.tmHeight;
    RECT client = {0, 0, 0, 0};
    GetClientRect(window, &client);
    Check(client.right == MulDiv(130, baseX, 4) && client.bottom == MulDiv(216, baseY, 8),
          "the dialog is laid out in the template's font",
          "client " + std::to_string(client.right) + "x" + std::to_string(client.bottom) +
              ", base units " + std::to_string(baseX) + "x" + std::to_string(baseY));
    const int labels[] = {
        IDC_UINT8_LABEL,  IDC_UINT16_LABEL,     IDC_UINT32_LABEL, IDC_UINT64_LABEL, IDC_INT8_LABEL,
        IDC_INT16_LABEL,  IDC_INT32_LABEL,      IDC_INT64_LABEL,  IDC_HEX_LABEL,    IDC_FLOAT_LABEL,
        IDC_DOUBLE_LABEL, IDC_WIN32_TIME_LABEL, IDC_C_TIME_LABEL, IDC_CREDIT};
    for (int id : labels) {
        HWND label = GetDlgItem(window, id);
        char text[64] = {0};
        GetWindowTextA(label, text, sizeof(text));
        RECT box = {0, 0, 0, 0};
        GetClientRect(label, &box);
        SIZE extent = {0, 0};
        GetTextExtentPoint32A(dc, text, (int)strlen(text), &extent);
        std::string what = std::string("label '") + text + "' shows whole";
        Check(text[0] != '\0' && extent.cx > 0 && extent.cx <= box.right, what.c_str(),
              "text " + std::to_string(extent.cx) + " px, label " + std::to_string(box.right) +
                  " px");
    }
    SelectObject(dc, old);
    DeleteObject(font);
    ReleaseDC(nullptr, dc);
}

void CheckTyping(const Program &program) {
    HWND window = program.window;
    // A fresh window has the focus in uint8; three tabs reach int8.
    FocusByTabs(window, 3);
    TypeText("-1");
    Check(WaitForBox(window, IDC_UINT8, "255"), "'-1' typed into int8 gives uint8 255",
          BoxText(window, IDC_UINT8));
    Check(BoxText(window, IDC_INT8) == "-1", "int8 keeps its text", BoxText(window, IDC_INT8));
    Check(BoxText(window, IDC_HEX) == "FF00000000000000", "HEX after int8 -1",
          BoxText(window, IDC_HEX));
    // From int8, five more tabs reach double (int16, int32, HEX, float, double).
    for (int i = 0; i < 5; ++i) {
        TapKey(VK_TAB);
    }
    TypeText("1.5");
    Check(WaitForBox(window, IDC_HEX, "000000000000F83F"), "'1.5' typed into double",
          BoxText(window, IDC_HEX));
    Check(BoxText(window, IDC_FLOAT) == "0.000000", "float after double 1.5",
          BoxText(window, IDC_FLOAT));
    // Shift+Tab eight times goes back to uint8.
    SendKey(VK_SHIFT, false);
    for (int i = 0; i < 8; ++i) {
        TapKey(VK_TAB);
    }
    SendKey(VK_SHIFT, true);
    TypeText("1234");
    Check(WaitForBox(window, IDC_UINT8, "123"), "uint8 refuses a fourth character",
          BoxText(window, IDC_UINT8));
    Check(WaitForBox(window, IDC_UINT16, "123"), "uint16 follows uint8",
          BoxText(window, IDC_UINT16));
    // Keys are handled in the order typed: once the BackSpace after Esc and Enter has reached
    // the box, they have been handled.
    TapKey(VK_ESCAPE);
    TapKey(VK_RETURN);
    TapKey(VK_BACK);
    bool handled = WaitForBox(window, IDC_UINT8, "12") && WaitForInputHandled(program);
    Check(handled && IsWindow(window) && IsWindowVisible(window),
          "Esc and Enter leave the window open", BoxText(window, IDC_UINT8));
}

void CheckToggle(HWND window, WORD key, const char *what) {
    TapKey(key);
    Check(WaitForVisible(window, false), what, "window not hidden");
    TapKey(key);
    Check(WaitForVisible(window, true), what, "window not shown again");
}

// The window's pixels once its drawing has reached the screen: two captures in a row alike.
bool CaptureWindow(HWND window, ScreenPixels *pixels) {
    RECT rect;
    GetWindowRect(window, &rect);
    ScreenPixels previous;
    return WaitFor(
        [&] {
            bool settled = CaptureScreen(rect, pixels) && pixels->rows == previous.rows;
            previous = *pixels;
            return settled;
        },
        kSettleWaitMs);
}

// Whether the dark pixels look the same mirrored left to right and top to bottom, as a cross
// does and a letter does not; 'shape' shows them, one row after another.
bool IsSymmetricMark(const ScreenPixels &pixels, std::string *shape) {
    auto dark = [&](int x, int y) {
        COLORREF c = pixels.At(x, y);
        return GetRValue(c) < 96 && GetGValue(c) < 96 && GetBValue(c) < 96;
    };
    int left = pixels.Width(), right = -1, top = pixels.Height(), bottom = -1, count = 0;
    shape->clear();
    for (int y = 0; y < pixels.Height(); ++y) {
        for (int x = 0; x < pixels.Width(); ++x) {
            bool d = dark(x, y);
            *shape += d ? '#' : '.';
            if (d) {
                left = x < left ? x : left;
                right = x > right ? x : right;
                top = y < top ? y : top;
                bottom = y > bottom ? y : bottom;
                ++count;
            }
        }
        *shape += ' ';
    }
    if (count < 5) {
        return false;
    }
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            if (dark(x, y) && (!dark(left + right - x, y) || !dark(x, top + bottom - y))) {
                return false;
            }
        }
    }
    return true;
}

// The caption's close button shows a cross. Wine draws the caption's buttons in the Marlett font,
// where the cross is the letter "r"; without the font the button shows an "r". The font must be
// there, and the dark pixels of the button, the square at the right end of the caption, must
// form a mark that is the same mirrored either way, as the cross is and an "r" is not.
void CheckCloseButton(HWND window) {
    HDC dc = GetDC(nullptr);
    LOGFONTA request;
    memset(&request, 0, sizeof(request));
    request.lfHeight = -11;
    request.lfCharSet = SYMBOL_CHARSET;
    strcpy(request.lfFaceName, "Marlett");
    HFONT font = CreateFontIndirectA(&request);
    HGDIOBJ old = SelectObject(dc, font);
    char face[LF_FACESIZE] = {0};
    GetTextFaceA(dc, sizeof(face), face);
    SelectObject(dc, old);
    DeleteObject(font);
    ReleaseDC(nullptr, dc);
    Check(strcmp(face, "Marlett") == 0, "the caption's font Marlett is there", face);

    RECT frame;
    GetWindowRect(window, &frame);
    POINT client = {0, 0};
    ClientToScreen(window, &client);
    RECT inside;
    GetClientRect(window, &inside);
    int right = client.x + inside.right;
    RECT button = {right - (client.y - frame.top), frame.top, right, client.y};
    ScreenPixels pixels;
    std::string shape;
    bool cross =
        WaitFor([&] { return CaptureScreen(button, &pixels) && IsSymmetricMark(pixels, &shape); },
                kSettleWaitMs);
    Check(cross, "the caption's close button shows a cross", shape);
}

int RunDemo(const std::string &exe, const std::string &folder, const char *picture) {
    Program program;
    if (!StartProgram(exe, folder, &program)) {
        fprintf(stderr, "the converter window did not appear\n");
        CloseProgram(&program);
        return 1;
    }
    SetWindowPos(program.window, nullptr, 20, 20, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    FocusByTabs(program.window, 7); // the float box
    TypeText("-2.5e3");
    // Tab goes on to the double box and selects its text, as after typing.
    TapKey(VK_TAB);
    ScreenPixels pixels;
    bool saved = WaitForBox(program.window, IDC_HEX, "00401CC500000000") &&
                 WaitForInputHandled(program) && CaptureWindow(program.window, &pixels) &&
                 SaveBmp(pixels, picture);
    DWORD exitCode = CloseProgram(&program);
    return saved && exitCode == 0 ? 0 : 1;
}

// A first start where a user unpacked the program: no settings file yet. The window appears in
// Tahoma with every label whole, takes a typed value, and closing it writes converter.ini.
int RunFirstStart(const std::string &exe, const std::string &folder) {
    Program program;
    std::string ini = folder + "\\converter.ini";
    Check(FileBytes(ini) == "<missing>", "no converter.ini before the first start");
    if (!StartProgram(exe, folder, &program)) {
        Check(false, "window appears", "no window titled 'Vantrel Converter'");
        CloseProgram(&program);
    } else {
        CheckLabelsWhole(program.window);
        CheckCloseButton(program.window);
        FocusByTabs(program.window, 1); // uint16
        TypeText("258");
        Check(WaitForBox(program.window, IDC_HEX, "0201000000000000"), "'258' typed into uint16",
              BoxText(program.window, IDC_HEX));
        SetWindowPos(program.window, nullptr, 31, 42, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        DWORD exitCode = CloseProgram(&program);
        Check(exitCode == 0, "exit code 0", std::to_string(exitCode));
        std::string saved = FileBytes(ini);
        Check(saved == "[main]\r\nxpos=31\r\nypos=42\r\n", "close writes converter.ini beside it",
              saved);
    }
    return ReportTally();
}

// The control that has the keyboard focus in the program's window, or null.
HWND FocusedControl(HWND window) {
    GUITHREADINFO info;
    memset(&info, 0, sizeof(info));
    info.cbSize = sizeof(info);
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info)) {
        return nullptr;
    }
    return info.hwndFocus;
}

// Starts the program and writes a line to LOG for each change a user would see, so that a
// script outside Wine can press keys on the X display and wait for their effect: "shown" or
// "hidden" when the window shows or hides, "box ID TEXT" when the focused box or its text
// changes, and "exit CODE" last, when the program has ended (the script closes it). A program
// still running after four minutes is ended, and the line is "exit timeout".
int RunWatch(const std::string &exe, const std::string &folder, const char *log) {
    Program program;
    if (!StartProgram(exe, folder, &program)) {
        fprintf(stderr, "the converter window did not appear\n");
        CloseProgram(&program);
        return 1;
    }
    FILE *file = fopen(log, "wb");
    if (!file) {
        CloseProgram(&program);
        return 1;
    }
    bool shown = true;
    fputs("shown\n", file);
    fflush(file);
    std::string focus;
    bool ended = WaitFor(
        [&] {
            if (WaitForSingleObject(program.process.hProcess, 0) == WAIT_OBJECT_0) {
                return true;
            }
            bool now = IsWindowVisible(program.window) != FALSE;
            if (now != shown) {
                shown = now;
                fputs(shown ? "shown\n" : "hidden\n", file);
                fflush(file);
            }
            HWND box = FocusedControl(program.window);
            std::string line;
            if (box) {
                line = "box " + std::to_string(GetDlgCtrlID(box)) + " " +
                       BoxText(program.window, GetDlgCtrlID(box));
            }
            if (line != focus) {
                focus = line;
                if (!line.empty()) {
                    fprintf(file, "%s\n", line.c_str());
                    fflush(file);
                }
            }
            return false;
        },
        240000);
    if (!ended) {
        TerminateProcess(program.process.hProcess, 99);
    }
    DWORD exitCode = ReapProgram(&program);
    if (ended) {
        fprintf(file, "exit %lu\n", (unsigned long)exitCode);
    } else {
        fputs("exit timeout\n", file);
    }
    return fclose(file) == 0 && ended ? 0 : 1;
}

} // namespace

int main(int argc, char **argv) {
    if (argc == 5 && strcmp(argv[1], "--demo") == 0) {
        return RunDemo(argv[2], argv[3], argv[4]);
    }
    if (argc == 4 && strcmp(argv[1], "--first-start") == 0) {
        return RunFirstStart(argv[2], argv[3]);
    }
    if (argc == 5 && strcmp(argv[1], "--watch") == 0) {
        return RunWatch(argv[2], argv[3], argv[4]);
    }
    if (argc != 3) {
        fprintf(stderr, "usage: e2e_driver PATH-TO-converter.exe SCRATCH-FOLDER\n"
                        "       e2e_driver --demo PATH-TO-converter.exe SCRATCH-FOLDER OUT.bmp\n"
                        "       e2e_driver --first-start PATH-TO-converter.exe FOLDER\n"
                        "       e2e_driver --watch PATH-TO-converter.exe FOLDER LOG\n");
        return 2;
    }
    std::string exe = argv[1];
    std::string folder = argv[2];
    std::string ini = folder + "\\converter.ini";
    Program program;

    // Run 1: a saved position, hand-written options, the default toggle key.
    StoreFileBytes(ini, "; my settings\r\n[main]\r\nxpos=123\r\nypos=77\r\ntrayMode=0\r\n");
    if (!StartProgram(exe, folder, &program)) {
        Check(false, "window appears", "no window titled 'Vantrel Converter'");
        CloseProgram(&program);
        return ReportTally();
    }
    RECT rect;
    GetWindowRect(program.window, &rect);
    Check(rect.left == 123 && rect.top == 77, "window opens at the saved position",
          std::to_string(rect.left) + "," + std::to_string(rect.top));
    CheckWindowLooks(program.window);
    CheckLabelsWhole(program.window);
    CheckCloseButton(program.window);
    CheckTyping(program);
    CheckToggle(program.window, VK_CAPITAL, "Caps Lock hides and shows");
    // Hidden, the icon's left-button message brings it back.
    TapKey(VK_CAPITAL);
    Check(WaitForVisible(program.window, false), "Caps Lock hides the window before the click");
    PostMessageA(program.window, kTrayMessage, 1, WM_LBUTTONDOWN);
    Check(WaitForVisible(program.window, true), "tray icon click shows the hidden window");
    SetWindowPos(program.window, nullptr, -8, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    DWORD exitCode = CloseProgram(&program);
    Check(exitCode == 0, "exit code 0", std::to_string(exitCode));
    std::string saved = FileBytes(ini);
    Check(saved == "; my settings\r\n[main]\r\nxpos=4294967288\r\nypos=40\r\ntrayMode=0\r\n",
          "close writes the position and keeps the rest", saved);

    // Run 2: a configured toggle key; Caps Lock no longer toggles.
    StoreFileBytes(ini, "[main]\r\nkey=0x7B\r\ntrayMode=2\r\n");
    if (StartProgram(exe, folder, &program)) {
        TapKey(VK_CAPITAL);
        Check(WaitForInputHandled(program) && IsWindowVisible(program.window),
              "Caps Lock passes with key=0x7B");
        TapKey(VK_CAPITAL); // put the lock state back
        CheckToggle(program.window, VK_F12, "F12 hides and shows with key=0x7B");
        exitCode = CloseProgram(&program);
        Check(exitCode == 0, "exit code 0 after the second run", std::to_string(exitCode));
        saved = FileBytes(ini);
        Check(saved.find("key=0x7B\r\ntrayMode=2\r\n") != std::string::npos &&
                  saved.find("xpos=") != std::string::npos,
              "options survive the close", saved);
    } else {
        Check(false, "window appears on the second run");
        CloseProgram(&program);
    }

    return ReportTally();
}
