// The position saved on the real platform (Wine): both keys in one step, every other line kept,
// files and folders that refuse the save, copies left by ended saves, a pending version, and the
// lock that copies of the program take in turn.
#include "tests/save_folder_fixture.h"

#include "app/app_state.h"
#include "app/settings.h"

namespace {

const char kIni[] = "converter.ini";
const char kCopy[] = "converter.ini.tmp";
const char kCheck[] = "converter.ini.chk";
const char kPending[] = "converter.ini.new";
// The lock that every copy of the program takes around its save, in the session's namespace.
const char kSaveLockName[] = "Local\\VantrelConverterSettingsSave";

using SettingsSaveTest = SaveFolderTest;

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
    // The same position again: the file stays as it is.
    {__LINE__, "[main]\r\nxpos=1\r\nypos=2\r\n", 1, 2, "[main]\r\nxpos=1\r\nypos=2\r\n"},
    {__LINE__, "", 3, 4, "[main]\r\nxpos=3\r\nypos=4\r\n"},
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
const char kNew[] = "[main]\r\nxpos=1\r\nypos=2\r\nkey=0x7B\r\n";

TEST_F(SettingsSaveTest, ReadOnlyFileIsLeftAlone) {
    ASSERT_TRUE(StoreFileBytes(kIni, kOld));
    ASSERT_TRUE(SetFileAttributesA(kIni, FILE_ATTRIBUTE_READONLY));
    SavePosition(1, 2);
    EXPECT_EQ(FileBytes(kIni), kOld);
    EXPECT_EQ(GetFileAttributesA(kIni) & FILE_ATTRIBUTE_READONLY, (DWORD)FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(FolderNames(folder_), Names({kIni}));
    SetFileAttributesA(kIni, FILE_ATTRIBUTE_NORMAL);
}

TEST_F(SettingsSaveTest, FolderInPlaceOfTheFileIsLeftAlone) {
    ASSERT_TRUE(CreateDirectoryA(kIni, nullptr));
    ASSERT_TRUE(StoreFileBytes(std::string(kIni) + "\\inside", "kept"));
    SavePosition(1, 2);
    EXPECT_EQ(FileBytes(std::string(kIni) + "\\inside"), "kept");
    EXPECT_EQ(FolderNames(folder_), Names({kIni}));
}

// A folder or a read-only file under the name of one of the save's own files: the position is
// saved all the same, a folder stays, a read-only file left by an earlier save goes.
struct TakenNameCase {
    int line;
    const char *name;
    bool folder;
};

const TakenNameCase kTakenNameCases[] = {
    {__LINE__, kCopy, true},  {__LINE__, kCheck, true},  {__LINE__, kPending, true},
    {__LINE__, kCopy, false}, {__LINE__, kCheck, false},
};

TEST_F(SettingsSaveTest, NamesOfTheSavesOwnFilesTakenByOthers) {
    for (const TakenNameCase &c : kTakenNameCases) {
        ASSERT_TRUE(StoreFileBytes(kIni, kOld)) << "line " << c.line;
        if (c.folder) {
            ASSERT_TRUE(CreateDirectoryA(c.name, nullptr)) << "line " << c.line;
        } else {
            ASSERT_TRUE(StoreFileBytes(c.name, "[main]\r\nxpos=99\r\n")) << "line " << c.line;
            ASSERT_TRUE(SetFileAttributesA(c.name, FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN))
                << "line " << c.line;
        }
        SavePosition(1, 2);
        EXPECT_EQ(FileBytes(kIni), kNew) << c.name << ", line " << c.line;
        std::vector<std::string> expected = Names({kIni});
        if (c.folder) {
            expected.push_back(c.name);
            std::sort(expected.begin(), expected.end());
        }
        EXPECT_EQ(FolderNames(folder_), expected) << c.name << ", line " << c.line;
        RemoveDirectoryA(c.name);
        // A second save with the name free again still works.
        SavePosition(3, 4);
        EXPECT_EQ(FileBytes(kIni), "[main]\r\nxpos=3\r\nypos=4\r\nkey=0x7B\r\n")
            << c.name << ", line " << c.line;
        EXPECT_EQ(FolderNames(folder_), Names({kIni})) << c.name << ", line " << c.line;
    }
}

TEST_F(SettingsSaveTest, CopyLeftByAnEndedSaveIsNotTakenIn) {
    const struct {
        int line;
        const char *before;
        const char *after;
    } cases[] = {
        {__LINE__, kOld, kNew},
        {__LINE__, nullptr, "[main]\r\nxpos=1\r\nypos=2\r\n"},
    };
    for (const auto &c : cases) {
        DeleteFileA(kIni);
        if (c.before) {
            ASSERT_TRUE(StoreFileBytes(kIni, c.before));
        }
        ASSERT_TRUE(StoreFileBytes(kCopy, "[main]\r\nxpos=99\r\nstale=1\r\n"));
        ASSERT_TRUE(StoreFileBytes(kCheck, "[main]\r\nxpos=98\r\nstale=2\r\n"));
        SavePosition(1, 2);
        EXPECT_EQ(FileBytes(kIni), c.after) << "line " << c.line;
        EXPECT_EQ(FolderNames(folder_), Names({kIni})) << "line " << c.line;
    }
}

// A save that could not write its checked copy into the file in place left it pending: the
// next start reads it, the next close writes it into the file first.
TEST_F(SettingsSaveTest, PendingVersionIsReadAtStartAndWrittenInAtTheNextClose) {
    ASSERT_TRUE(StoreFileBytes(kIni, "[main]\r\nxpos=5\r\nyp")); // cut short
    ASSERT_TRUE(StoreFileBytes(kPending, "[main]\r\nxpos=70\r\nypos=80\r\ntrayMode=2\r\n"));
    ResetAppState();
    LoadSettings();
    EXPECT_EQ(g_app.settings.xpos, 70);
    EXPECT_EQ(g_app.settings.ypos, 80);
    EXPECT_EQ(g_app.settings.trayMode, 2);

    SavePosition(1, 2);
    EXPECT_EQ(FileBytes(kIni), "[main]\r\nxpos=1\r\nypos=2\r\ntrayMode=2\r\n");
    EXPECT_EQ(FolderNames(folder_), Names({kIni}));
    ResetAppState();
}

// A folder under the pending version's name is no version: the file itself is read.
TEST_F(SettingsSaveTest, FolderUnderThePendingNameIsNotRead) {
    ASSERT_TRUE(StoreFileBytes(kIni, "[main]\r\nxpos=5\r\nypos=6\r\n"));
    ASSERT_TRUE(CreateDirectoryA(kPending, nullptr));
    ResetAppState();
    LoadSettings();
    EXPECT_EQ(g_app.settings.xpos, 5);
    EXPECT_EQ(g_app.settings.ypos, 6);
    ResetAppState();
}

// Another copy that holds the lock and never lets go: the save gives up after its bounded
// wait and writes nothing.
TEST_F(SettingsSaveTest, SaveHeldUpByAHungCopyGivesUpAndWritesNothing) {
    ASSERT_TRUE(StoreFileBytes(kIni, kOld));
    Holder hungCopy([](Holder *h) -> DWORD {
        HANDLE lock = CreateMutexA(nullptr, TRUE, kSaveLockName);
        h->Taken();
        h->WaitReleased();
        ReleaseMutex(lock);
        CloseHandle(lock);
        return 0;
    });
    ASSERT_TRUE(hungCopy.WaitTaken());
    SavePosition(1, 2);
    // Had the save not waited for the same lock, it would have written the file.
    EXPECT_EQ(FileBytes(kIni), kOld);
    EXPECT_EQ(FolderNames(folder_), Names({kIni}));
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
    EXPECT_EQ(FileBytes(kIni), kNew);
}

} // namespace
