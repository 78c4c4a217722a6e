// The position saved wherever the settings can be read: in folders named outside the ANSI code
// page, up to the longest full name the profile functions take, in a folder that takes no new
// file; and on a nearly full disk, where the file is never cut.
#include "tests/save_folder_fixture.h"

#include "app/app_state.h"
#include "app/settings.h"

namespace {

const char kIni[] = "converter.ini";
const char kOld[] = "[main]\r\nxpos=5\r\nypos=6\r\nkey=0x7B\r\n";
const char kNew[] = "[main]\r\nxpos=1\r\nypos=2\r\nkey=0x7B\r\n";

using SettingsPlacesTest = SaveFolderTest;

std::string WideFileBytes(const std::wstring &path) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              0, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return "<missing>";
    }
    std::string bytes;
    char chunk[512];
    DWORD got;
    while (ReadFile(file, chunk, sizeof(chunk), &got, nullptr) && got > 0) {
        bytes.append(chunk, got);
    }
    CloseHandle(file);
    return bytes;
}

std::vector<std::wstring> WideFolderNames(const std::wstring &folder) {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        return names;
    }
    do {
        std::wstring name = found.cFileName;
        if (name != L"." && name != L"..") {
            names.push_back(name);
        }
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return names;
}

// Saves into the working directory's file, then reads the position back as the next start
// does.
void SaveAndLoad(int32_t left, int32_t top, Settings *loaded) {
    SavePosition(left, top);
    ResetAppState();
    LoadSettings();
    *loaded = g_app.settings;
    ResetAppState();
}

struct FolderNameCase {
    int line;
    const wchar_t *name;
};

const FolderNameCase kFolderNameCases[] = {
    {__LINE__, L"\u0416\u0443\u043a"}, // Cyrillic
    {__LINE__, L"\u65e5\u672c\u8a9e"}, // Japanese
    {__LINE__, L"emoji \U0001F600"},   // outside the basic plane: a surrogate pair
    {__LINE__, L"caf\u00e9"},          // in the ANSI code page
};

TEST_F(SettingsPlacesTest, FoldersNamedOutsideTheAnsiCodePage) {
    for (const FolderNameCase &c : kFolderNameCases) {
        std::wstring folder = std::wstring(folder_.begin(), folder_.end()) + L"\\" + c.name;
        ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr)) << "line " << c.line;
        ASSERT_TRUE(SetCurrentDirectoryW(folder.c_str())) << "line " << c.line;
        ASSERT_TRUE(StoreFileBytes(kIni, kOld)) << "line " << c.line;
        Settings loaded;
        SaveAndLoad(1, 2, &loaded);
        EXPECT_EQ(WideFileBytes(folder + L"\\converter.ini"), kNew) << "line " << c.line;
        EXPECT_EQ(loaded.xpos, 1) << "line " << c.line;
        EXPECT_EQ(loaded.ypos, 2) << "line " << c.line;
        EXPECT_EQ(loaded.hotkeyVk, 0x7Bu) << "line " << c.line;
        EXPECT_EQ(WideFolderNames(folder), std::vector<std::wstring>{L"converter.ini"})
            << "line " << c.line;
        ASSERT_TRUE(SetCurrentDirectoryA(folder_.c_str()));
    }
}

// Full names of the settings file of a given length, up to the longest that the profile
// functions take (259 characters): shorter ones leave room for the save's copies, the longest
// ones do not, and one character more is past what the profile functions can write at all.
struct LongPathCase {
    int line;
    size_t length;
    bool saved;
};

const LongPathCase kLongPathCases[] = {
    {__LINE__, 250, true}, {__LINE__, 255, true}, {__LINE__, 256, true},  {__LINE__, 257, true},
    {__LINE__, 258, true}, {__LINE__, 259, true}, {__LINE__, 260, false},
};

TEST_F(SettingsPlacesTest, LongPathsUpToTheLongestThePlatformTakes) {
    const size_t fixed = folder_.size() + 1 + 1 + strlen(kIni); // "\" folder "\" name
    for (const LongPathCase &c : kLongPathCases) {
        ASSERT_GT(c.length, fixed) << "line " << c.line;
        std::string folder = folder_ + "\\" + std::string(c.length - fixed, 'd');
        std::string file = folder + "\\" + kIni;
        ASSERT_EQ(file.size(), c.length) << "line " << c.line;
        ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr)) << "line " << c.line;
        ASSERT_TRUE(SetCurrentDirectoryA(folder.c_str())) << "line " << c.line;
        ASSERT_TRUE(StoreFileBytes(kIni, kOld)) << "line " << c.line;
        SavePosition(1, 2);
        EXPECT_EQ(FileBytes(file), c.saved ? kNew : kOld) << "line " << c.line;
        EXPECT_EQ(FolderNames(folder), Names({kIni})) << "line " << c.line;
        ASSERT_TRUE(SetCurrentDirectoryA(folder_.c_str()));
    }
}

// sealed\ takes no new file (the runner made it immutable): the file itself takes the position
// and nothing else appears.
TEST_F(SettingsPlacesTest, FolderThatTakesNoNewFileTakesThePosition) {
    ENTER_PREPARED_OR_SKIP("sealed");
    ASSERT_FALSE(StoreFileBytes("probe", "")) << "the folder takes new files";
    SavePosition(1, 2);
    EXPECT_EQ(FileBytes(kIni), "[main]\r\nxpos=1\r\nypos=2\r\n");
    EXPECT_EQ(FolderNames(start_ + "\\sealed"), Names({kIni}));
}

ULONGLONG FreeBytes() {
    ULARGE_INTEGER free;
    return GetDiskFreeSpaceExA(".", &free, nullptr, nullptr) ? free.QuadPart : ~0ull;
}

// A settings file of 4,094 bytes whose save makes it 4,100 bytes long.
std::string AlmostAPage() {
    std::string head = "[main]\r\nxpos=5\r\nypos=6\r\n[notes]\r\npad=";
    return head + std::string(4094 - head.size() - 2, 'x') + "\r\n";
}

// full\ is a small file system of its own (a 64 KiB tmpfs, mounted by the runner). With one
// free page the new file does not fit beside the old one; the platform's profile functions
// report success after a short write; the file must stay whole, time after time. With one
// copy's name taken the file is written in place, only when the disk has room for the
// rewrite. Once there is room, the position is saved.
TEST_F(SettingsPlacesTest, NearlyFullDiskNeverCutsTheFile) {
    ENTER_PREPARED_OR_SKIP("full");
    const std::string old = AlmostAPage();
    ASSERT_EQ(old.size(), 4094u);
    ASSERT_TRUE(StoreFileBytes(kIni, old));
    ULONGLONG fill = FreeBytes() - 4096;
    ASSERT_TRUE(StoreFileBytes("filler", std::string((size_t)fill, 'f')));
    ASSERT_EQ(FreeBytes(), 4096u) << "not one free page";

    for (int run = 0; run < 7; ++run) {
        SavePosition(1000, 2000);
        ASSERT_EQ(FileBytes(kIni), old) << "run " << run;
        ASSERT_EQ(FolderNames("."), Names({kIni, "filler"})) << "run " << run;
    }
    ASSERT_TRUE(CreateDirectoryA("converter.ini.tmp", nullptr));
    SavePosition(1000, 2000);
    EXPECT_EQ(FileBytes(kIni), old) << "written in place without room";
    ASSERT_TRUE(RemoveDirectoryA("converter.ini.tmp"));

    ASSERT_TRUE(DeleteFileA("filler"));
    SavePosition(1000, 2000);
    std::string saved = old;
    saved.replace(saved.find("xpos=5\r\nypos=6"), 14, "xpos=1000\r\nypos=2000");
    EXPECT_EQ(FileBytes(kIni), saved);
    EXPECT_EQ(FolderNames("."), Names({kIni}));
}

} // namespace
