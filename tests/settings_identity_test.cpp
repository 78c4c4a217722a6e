// The settings file stays what it is across a save: a link stays a link (to a missing file
// too), hard links keep sharing it, it keeps its owner, permissions and hidden attribute, and
// a file that another program holds open still takes the position.
#include "tests/save_folder_fixture.h"

#include "app/app_state.h"
#include "app/settings.h"

namespace {

const char kIni[] = "converter.ini";
const char kPending[] = "converter.ini.new";
const char kOld[] = "[main]\r\nxpos=5\r\nypos=6\r\nkey=0x7B\r\n";
const char kNew[] = "[main]\r\nxpos=1\r\nypos=2\r\nkey=0x7B\r\n";

using SettingsIdentityTest = SaveFolderTest;

TEST_F(SettingsIdentityTest, HiddenFileStaysHidden) {
    ASSERT_TRUE(StoreFileBytes(kIni, kOld));
    ASSERT_TRUE(SetFileAttributesA(kIni, FILE_ATTRIBUTE_HIDDEN));
    SavePosition(1, 2);
    EXPECT_EQ(FileBytes(kIni), kNew);
    EXPECT_EQ(GetFileAttributesA(kIni) & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY),
              (DWORD)FILE_ATTRIBUTE_HIDDEN);
    EXPECT_EQ(FolderNames(folder_), Names({kIni}));
}

TEST_F(SettingsIdentityTest, HardLinksKeepSharingTheFile) {
    ASSERT_TRUE(StoreFileBytes(kIni, kOld));
    ASSERT_TRUE(CreateHardLinkA("other name.ini", kIni, nullptr));
    FileIdentity before;
    ASSERT_TRUE(ReadIdentity(kIni, &before));
    ASSERT_EQ(before.links, 2u);
    SavePosition(1, 2);
    EXPECT_EQ(FileBytes(kIni), kNew);
    EXPECT_EQ(FileBytes("other name.ini"), kNew);
    FileIdentity after;
    ASSERT_TRUE(ReadIdentity(kIni, &after));
    EXPECT_TRUE(after == before) << "links " << after.links;
    EXPECT_EQ(FolderNames(folder_), Names({kIni, "other name.ini"}));
}

// links\converter.ini is a link to targets\settings.ini, made by the runner.
TEST_F(SettingsIdentityTest, LinkStaysALinkAndItsTargetTakesThePosition) {
    std::string target = start_ + "\\targets\\settings.ini";
    ASSERT_TRUE(StoreFileBytes(target, kOld));
    ENTER_PREPARED_OR_SKIP("links");
    SavePosition(3, 4);
    EXPECT_EQ(FileBytes(target), "[main]\r\nxpos=3\r\nypos=4\r\nkey=0x7B\r\n");
    EXPECT_EQ(FolderNames(start_ + "\\links"), Names({kIni}));
    EXPECT_EQ(FolderNames(start_ + "\\targets"), Names({"settings.ini"}));
    // Still a link: what the target holds next is what the settings file shows.
    ASSERT_TRUE(StoreFileBytes(target, "[main]\r\nxpos=7\r\n"));
    EXPECT_EQ(FileBytes(kIni), "[main]\r\nxpos=7\r\n");
}

// dangling\converter.ini is a link to targets\missing.ini, which does not exist yet.
TEST_F(SettingsIdentityTest, LinkToAMissingFileGetsItsTargetCreated) {
    std::string target = start_ + "\\targets\\missing.ini";
    ENTER_PREPARED_OR_SKIP("dangling");
    ASSERT_EQ(FileBytes(target), "<missing>");
    SavePosition(5, 6);
    EXPECT_EQ(FileBytes(target), "[main]\r\nxpos=5\r\nypos=6\r\n");
    EXPECT_EQ(FolderNames(start_ + "\\dangling"), Names({kIni}));
    ASSERT_TRUE(StoreFileBytes(target, "[main]\r\nxpos=8\r\n"));
    EXPECT_EQ(FileBytes(kIni), "[main]\r\nxpos=8\r\n");
}

// Files the runner made with Unix permissions and owners a Windows program cannot give: the
// save keeps both (the runner checks them with stat as well).
struct OwnedCase {
    int line;
    const char *folder;
};

const OwnedCase kOwnedCases[] = {
    {__LINE__, "private"},   // mode 0600, the user's own
    {__LINE__, "owned"},     // mode 0600, another user's
    {__LINE__, "groupread"}, // mode 0640, the user's own
};

TEST_F(SettingsIdentityTest, OwnerAndPermissionsStay) {
    std::string skipped; // the rows the runner could not prepare, with its reasons
    for (const OwnedCase &c : kOwnedCases) {
        if (!EnterPrepared(c.folder)) {
            skipped += std::string(" ") + c.folder + ": " + Skipped(c.folder) + ";";
            continue;
        }
        FileIdentity before;
        ASSERT_TRUE(ReadIdentity(kIni, &before)) << c.folder;
        SavePosition(11, 22);
        EXPECT_EQ(FileBytes(kIni), "[main]\r\nkey=0x7B\r\nxpos=11\r\nypos=22\r\n") << c.folder;
        FileIdentity after;
        ASSERT_TRUE(ReadIdentity(kIni, &after)) << c.folder;
        EXPECT_TRUE(after == before) << c.folder << ", line " << c.line;
        EXPECT_EQ(FolderNames(start_ + "\\" + c.folder), Names({kIni})) << c.folder;
    }
    if (!skipped.empty()) {
        GTEST_SKIP() << "not all rows ran:" << skipped;
    }
}

// Another program holds the file open. Where it shares writing, the position goes into the
// file through its handle; where it does not, the checked version waits as converter.ini.new,
// which the next start reads and the next close writes in.
struct HeldCase {
    int line;
    DWORD access;
    DWORD sharing;
    bool writable;
};

const HeldCase kHeldCases[] = {
    {__LINE__, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, true},
    {__LINE__, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, true},
    {__LINE__, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, true},
    {__LINE__, GENERIC_READ, FILE_SHARE_READ, false},
};

TEST_F(SettingsIdentityTest, FileHeldOpenByAnotherProgramTakesThePosition) {
    for (const HeldCase &c : kHeldCases) {
        DeleteFileA(kPending);
        ASSERT_TRUE(StoreFileBytes(kIni, kOld)) << "line " << c.line;
        HANDLE held = CreateFileA(kIni, c.access, c.sharing, nullptr, OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(held, INVALID_HANDLE_VALUE) << "line " << c.line;
        SavePosition(1, 2);
        if (c.writable) {
            EXPECT_EQ(FileBytes(kIni), kNew) << "line " << c.line;
            EXPECT_EQ(FolderNames(folder_), Names({kIni})) << "line " << c.line;
        } else {
            EXPECT_EQ(FileBytes(kIni), kOld) << "line " << c.line;
            EXPECT_EQ(FileBytes(kPending), kNew) << "line " << c.line;
        }
        CloseHandle(held);
        ResetAppState();
        LoadSettings();
        EXPECT_EQ(g_app.settings.xpos, 1) << "line " << c.line;
        EXPECT_EQ(g_app.settings.ypos, 2) << "line " << c.line;
        SavePosition(3, 4);
        EXPECT_EQ(FileBytes(kIni), "[main]\r\nxpos=3\r\nypos=4\r\nkey=0x7B\r\n")
            << "line " << c.line;
        EXPECT_EQ(FolderNames(folder_), Names({kIni})) << "line " << c.line;
    }
    ResetAppState();
}

// A program that holds the file for a moment (as an indexer or a virus scanner may) is waited
// for: without any sharing it holds up the save's first look at the file, sharing only reading
// it holds up the write (the rename over a file open elsewhere fails at once under Wine, and
// the copy goes in place).
DWORD g_scannerSharing;

TEST_F(SettingsIdentityTest, FileHeldForAMomentIsWaitedFor) {
    const struct {
        int line;
        DWORD sharing;
    } cases[] = {{__LINE__, 0}, {__LINE__, FILE_SHARE_READ}};
    for (const auto &c : cases) {
        ASSERT_TRUE(StoreFileBytes(kIni, kOld)) << "line " << c.line;
        g_scannerSharing = c.sharing;
        Holder scanner([](Holder *h) -> DWORD {
            HANDLE held = CreateFileA(kIni, GENERIC_READ, g_scannerSharing, nullptr, OPEN_EXISTING,
                                      0, nullptr);
            h->Taken();
            Sleep(150); // the moment the scanner holds the file
            CloseHandle(held);
            return 0;
        });
        ASSERT_TRUE(scanner.WaitTaken()) << "line " << c.line;
        HANDLE probe = CreateFileA(kIni, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                   OPEN_EXISTING, 0, nullptr);
        EXPECT_EQ(probe, INVALID_HANDLE_VALUE) << "not held when the save began, line " << c.line;
        CloseHandle(probe);
        SavePosition(1, 2);
        EXPECT_EQ(FileBytes(kIni), kNew) << "line " << c.line;
        EXPECT_EQ(FolderNames(folder_), Names({kIni})) << "line " << c.line;
    }
}

} // namespace
