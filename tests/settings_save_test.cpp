// The position saved on the real platform: both keys in one step, every other line kept, and
// the files and folders that the save must leave alone.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/settings.h"
#include "tests/file_text.h"

namespace {

const char kIni[] = "converter.ini";
const char kCopy[] = "converter.ini.tmp";
// The lock that every copy of the program takes around its save.
const char kSaveLockName[] = "VantrelConverterSettingsSave";

// The names in a folder, sorted: shows stray copies.
std::vector<std::string> FolderNames(const std::string &folder) {
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        return names;
    }
    do {
        std::string name = found.cFileName;
        if (name != "." && name != "..") {
            names.push_back(name);
        }
    } while (FindNextFileA(search, &found));
    FindClose(search);
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> Names(std::initializer_list<const char *> names) {
    return std::vector<std::string>(names.begin(), names.end());
}

// Each test works in a fresh folder of its own below the folder the program was started in;
// that folder also holds what the runner prepared (a link, a folder that takes no new file).
class SettingsSaveTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char start[MAX_PATH];
        DWORD length = GetCurrentDirectoryA(MAX_PATH, start);
        ASSERT_TRUE(length > 0 && length < MAX_PATH);
        start_ = start;
        folder_ = start_ + "\\" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        ASSERT_TRUE(CreateDirectoryA(folder_.c_str(), nullptr)) << folder_;
        ASSERT_TRUE(SetCurrentDirectoryA(folder_.c_str()));
    }

    void TearDown() override { SetCurrentDirectoryA(start_.c_str()); }

    void EnterPrepared(const char *name) {
        ASSERT_TRUE(SetCurrentDirectoryA((start_ + "\\" + name).c_str()))
            << name << " was not prepared by the runner";
    }

    std::string start_;
    std::string folder_;
};

struct SaveCase {
    int line;
    const char *before; // nullptr: no settings file yet
    int32_t left;
    int32_t top;
    const char *after;
};

const SaveCase kSaveCases[] = {
    {__LINE__, nullptr, 895, 448, "[main]\r\nxpos=895\r\nypos=448\r\n"},
    {__LINE__,
     "; mine\r\n[main]\r\nxpos=5\r\nypos=6\r\ntrayMode=1\r\nkey=0x7B\r\n[other]\r\na=b\r\n", 10, 20,
     "; mine\r\n[main]\r\nxpos=10\r\nypos=20\r\ntrayMode=1\r\nkey=0x7B\r\n[other]\r\na=b\r\n"},
    {__LINE__, "[main]\r\ntrayMode=2\r\n", -8, -1,
     "[main]\r\ntrayMode=2\r\nxpos=4294967288\r\nypos=4294967295\r\n"},
    {__LINE__, "[other]\r\na=b\r\n", 1, 2, "[other]\r\na=b\r\n[main]\r\nxpos=1\r\nypos=2\r\n"},
    // A hand-edited file comes back in the platform writer's form: CRLF line ends, no blank
    // lines, no blanks around '='.
    {__LINE__, "[main]\n\nkey = 0x7B\n\n[other]\n a = b \n", 1, 2,
     "[main]\r\nkey=0x7B\r\nxpos=1\r\nypos=2\r\n[other]\r\na=b\r\n"},
};

TEST_F(SettingsSaveTest, WritesBothKeysAndKeepsEveryOtherLine) {
    for (const SaveCase &c : kSaveCases) {
        DeleteFileA(kIni);
        if (c.before) {
            ASSERT_TRUE(StoreFileBytes(kIni, c.before)) << "line " << c.line;
        }
        SavePosition(c.left, c.top);
        EXPECT_EQ(FileBytes(kIni), c.after) << "line " << c.line;
        EXPECT_EQ(FolderNames(folder_), Names({kIni})) << "line " << c.line;
    }
}

const char kOld[] = "[main]\r\nxpos=5\r\nypos=6\r\nkey=0x7B\r\n";

// Ways the save cannot be done; each leaves the file's bytes and the folder as they were.
struct RefusalCase {
    int line;
    const char *what;
    void (*prepare)();
    std::vector<std::string> names;
};

HANDLE g_held = INVALID_HANDLE_VALUE;

const RefusalCase kRefusalCases[] = {
    {__LINE__, "read-only file", [] { SetFileAttributesA(kIni, FILE_ATTRIBUTE_READONLY); }, {kIni}},
    // Open elsewhere without delete sharing: the copy is written, the replacing step fails.
    {__LINE__,
     "file open elsewhere",
     [] {
         g_held = CreateFileA(kIni, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, 0, nullptr);
     },
     {kIni}},
    {__LINE__,
     "the copy's name taken by a folder",
     [] { CreateDirectoryA(kCopy, nullptr); },
     {kIni, kCopy}},
};

TEST_F(SettingsSaveTest, FileThatCannotBeReplacedKeepsItsBytes) {
    for (const RefusalCase &c : kRefusalCases) {
        SetFileAttributesA(kIni, FILE_ATTRIBUTE_NORMAL);
        ASSERT_TRUE(StoreFileBytes(kIni, kOld)) << "line " << c.line;
        c.prepare();
        SavePosition(1, 2);
        if (g_held != INVALID_HANDLE_VALUE) {
            CloseHandle(g_held);
            g_held = INVALID_HANDLE_VALUE;
        }
        EXPECT_EQ(FileBytes(kIni), kOld) << c.what << ", line " << c.line;
        EXPECT_EQ(FolderNames(folder_), c.names) << c.what << ", line " << c.line;
        RemoveDirectoryA(kCopy);
    }
}

TEST_F(SettingsSaveTest, FolderInPlaceOfTheFileIsLeftAlone) {
    ASSERT_TRUE(CreateDirectoryA(kIni, nullptr));
    ASSERT_TRUE(StoreFileBytes(std::string(kIni) + "\\inside", "kept"));
    SavePosition(1, 2);
    EXPECT_EQ(FileBytes(std::string(kIni) + "\\inside"), "kept");
    EXPECT_EQ(FolderNames(folder_), Names({kIni}));
}

TEST_F(SettingsSaveTest, FolderThatTakesNoNewFileKeepsTheFile) {
    std::string sealed = start_ + "\\sealed";
    if (GetFileAttributesA(sealed.c_str()) == INVALID_FILE_ATTRIBUTES) {
        GTEST_SKIP() << "this file system cannot refuse new files in a folder";
    }
    EnterPrepared("sealed");
    SavePosition(1, 2);
    EXPECT_EQ(FileBytes(kIni), "[main]\r\nxpos=5\r\nypos=6\r\n");
    EXPECT_EQ(FolderNames(sealed), Names({kIni}));
}

TEST_F(SettingsSaveTest, HiddenFileStaysHidden) {
    ASSERT_TRUE(StoreFileBytes(kIni, kOld));
    ASSERT_TRUE(SetFileAttributesA(kIni, FILE_ATTRIBUTE_HIDDEN));
    SavePosition(1, 2);
    EXPECT_EQ(FileBytes(kIni), "[main]\r\nxpos=1\r\nypos=2\r\nkey=0x7B\r\n");
    EXPECT_EQ(GetFileAttributesA(kIni) & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY),
              (DWORD)FILE_ATTRIBUTE_HIDDEN);
    EXPECT_EQ(FolderNames(folder_), Names({kIni}));
}

// links\converter.ini is a link to targets\settings.ini, made by the runner.
TEST_F(SettingsSaveTest, LinkStaysALinkAndItsTargetTakesThePosition) {
    std::string target = start_ + "\\targets\\settings.ini";
    ASSERT_TRUE(StoreFileBytes(target, kOld));
    EnterPrepared("links");
    SavePosition(3, 4);
    EXPECT_EQ(FileBytes(target), "[main]\r\nxpos=3\r\nypos=4\r\nkey=0x7B\r\n");
    EXPECT_EQ(FolderNames(start_ + "\\links"), Names({kIni}));
    EXPECT_EQ(FolderNames(start_ + "\\targets"), Names({"settings.ini"}));
    // Still a link: what the target holds next is what the settings file shows.
    ASSERT_TRUE(StoreFileBytes(target, "[main]\r\nxpos=7\r\n"));
    EXPECT_EQ(FileBytes(kIni), "[main]\r\nxpos=7\r\n");
}

TEST_F(SettingsSaveTest, CopyLeftByAnEndedSaveIsNotTakenIn) {
    const struct {
        int line;
        const char *before;
        const char *after;
    } cases[] = {
        {__LINE__, kOld, "[main]\r\nxpos=1\r\nypos=2\r\nkey=0x7B\r\n"},
        {__LINE__, nullptr, "[main]\r\nxpos=1\r\nypos=2\r\n"},
    };
    for (const auto &c : cases) {
        DeleteFileA(kIni);
        if (c.before) {
            ASSERT_TRUE(StoreFileBytes(kIni, c.before));
        }
        ASSERT_TRUE(StoreFileBytes(kCopy, "[main]\r\nxpos=99\r\nstale=1\r\n"));
        SavePosition(1, 2);
        EXPECT_EQ(FileBytes(kIni), c.after) << "line " << c.line;
        EXPECT_EQ(FolderNames(folder_), Names({kIni})) << "line " << c.line;
    }
}

// Another copy that holds the lock and never lets go: the save gives up after its bounded
// wait and writes nothing.
TEST_F(SettingsSaveTest, SaveHeldUpByAHungCopyGivesUpAndWritesNothing) {
    ASSERT_TRUE(StoreFileBytes(kIni, kOld));
    HANDLE release = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    HANDLE taken = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    struct Holder {
        HANDLE release;
        HANDLE taken;
    } holder = {release, taken};
    HANDLE thread = CreateThread(
        nullptr, 0,
        [](void *argument) -> DWORD {
            Holder *h = (Holder *)argument;
            HANDLE lock = CreateMutexA(nullptr, TRUE, kSaveLockName);
            SetEvent(h->taken);
            WaitForSingleObject(h->release, INFINITE);
            ReleaseMutex(lock);
            CloseHandle(lock);
            return 0;
        },
        &holder, 0, nullptr);
    ASSERT_EQ(WaitForSingleObject(taken, 10000), WAIT_OBJECT_0);
    SavePosition(1, 2);
    EXPECT_EQ(FileBytes(kIni), kOld);
    EXPECT_EQ(FolderNames(folder_), Names({kIni}));
    SetEvent(release);
    WaitForSingleObject(thread, 10000);
    CloseHandle(thread);
    CloseHandle(taken);
    CloseHandle(release);
}

// A copy that ended while it held the lock: the next save takes the lock over.
TEST_F(SettingsSaveTest, LockOfAnEndedCopyIsTakenOver) {
    ASSERT_TRUE(StoreFileBytes(kIni, kOld));
    HANDLE thread = CreateThread(
        nullptr, 0,
        [](void *) -> DWORD {
            CreateMutexA(nullptr, TRUE, kSaveLockName); // owned, and never released
            return 0;
        },
        nullptr, 0, nullptr);
    ASSERT_EQ(WaitForSingleObject(thread, 10000), WAIT_OBJECT_0);
    CloseHandle(thread);
    SavePosition(1, 2);
    EXPECT_EQ(FileBytes(kIni), "[main]\r\nxpos=1\r\nypos=2\r\nkey=0x7B\r\n");
}

} // namespace
