// The settings file through the platform's profile functions (Wine's): defaults from the screen,
// the position written on close and read at start, hand-written options kept, and files that
// cannot be written.
#include <gtest/gtest.h>

#include <stdint.h>

#include "app/app_state.h"
#include "app/settings.h"
#include "tests/working_dir_fixture.h"

namespace {

// A bare relative name, so every read and save goes to the file in the current working directory
// that the fixture sets up.
const char kIni[] = "converter.ini";

// The base set-up runs first, then the app state is reset, so no test starts with settings left
// behind by an earlier one.
class SettingsTest : public WorkingDirTest {
  protected:
    void SetUp() override {
        WorkingDirTest::SetUp();
        ResetAppState();
    }

    // Loads the settings over a position and tray mode that LoadSettings must replace; the
    // toggle key keeps its start value, 0x14, unless the key text scans.
    static Settings LoadOverGarbage(uint32_t hotkeyVk = 0x14) {
        // The 7777 values in the first three fields are far from anything a file or the screen
        // defaults would give, so a field LoadSettings fails to set shows up at once.
        g_app.settings = {7777, 7777, 7777, hotkeyVk};
        LoadSettings();
        return g_app.settings;
    }
};

// The program tests run on a screen of 1365 x 767 (tests/CMakeLists.txt): the default position
// is the integer half of each, 682 and 383, less 65 and 92.
const int32_t kDefaultX = 617;
const int32_t kDefaultY = 291;

TEST_F(SettingsTest, WithoutAFileThePositionComesFromTheScreen) {
    // These guards make a failure of the default position point at the screen size rather than at
    // the code.
    ASSERT_EQ(GetSystemMetrics(SM_CXSCREEN), 1365);
    ASSERT_EQ(GetSystemMetrics(SM_CYSCREEN), 767);
    // Starting from 0x99 rather than 0x14 shows that 0x14 came from scanning the default key text,
    // not from the start value.
    Settings settings = LoadOverGarbage(0x99); // the default text "0x14" must scan
    EXPECT_EQ(settings.xpos, kDefaultX);
    EXPECT_EQ(settings.ypos, kDefaultY);
    EXPECT_EQ(settings.trayMode, 0);
    EXPECT_EQ(settings.hotkeyVk, 0x14u);
    // FileBytes gives "<missing>" for an absent file.
    EXPECT_EQ(FileBytes(kIni), "<missing>") << "reading must not create the file";
}

TEST_F(SettingsTest, FirstCloseCreatesTheSectionThenXposThenYpos) {
    LoadSettings();
    SavePosition(g_app.settings.xpos, g_app.settings.ypos);
    // The section line comes first, then xpos, then ypos, each written as its own key after the
    // last.
    EXPECT_EQ(Visible(FileBytes(kIni)), Visible("[main]\r\nxpos=617\r\nypos=291\r\n"));
    EXPECT_EQ(DirectoryNames(dir_), std::vector<std::string>{kIni});
}

struct PositionCase {
    int line;
    int32_t left;
    int32_t top;
    const char *file;
};

// Each coordinate is written as its unsigned 32-bit form and read back as the signed one: -8 is
// written as 4294967296 - 8 = 4294967288, and INT32_MIN as 2147483648.
const PositionCase kPositionCases[] = {
    {__LINE__, -8, -1, "[main]\r\nxpos=4294967288\r\nypos=4294967295\r\n"},
    {__LINE__, 0, 0, "[main]\r\nxpos=0\r\nypos=0\r\n"},
    {__LINE__, -32000, -32000, "[main]\r\nxpos=4294935296\r\nypos=4294935296\r\n"},
    {__LINE__, INT32_MIN, INT32_MAX, "[main]\r\nxpos=2147483648\r\nypos=2147483647\r\n"},
    {__LINE__, 2500, 1300, "[main]\r\nxpos=2500\r\nypos=1300\r\n"},
};

TEST_F(SettingsTest, PositionIsWrittenUnsignedAndReadBackAsTheSameCoordinates) {
    for (const PositionCase &c : kPositionCases) {
        // Removing the file makes every case a first save into an empty folder.
        std::filesystem::remove(kIni);
        SavePosition(c.left, c.top);
        EXPECT_EQ(Visible(FileBytes(kIni)), Visible(c.file)) << "line " << c.line;
        Settings settings = LoadOverGarbage();
        EXPECT_EQ(settings.xpos, c.left) << "line " << c.line;
        EXPECT_EQ(settings.ypos, c.top) << "line " << c.line;
    }
}

TEST_F(SettingsTest, HandWrittenOptionsAndCommentsSurviveEveryClose) {
    // The head has a comment before the section and a trailing comment on the key line. The tail
    // has a second section with its own xpos, which must never be rewritten.
    const std::string head = "; Vantrel Converter\r\n[main]\r\ntrayMode=2\r\nkey=0x7B ; F12\r\n";
    const std::string tail = "[other]\r\nxpos=1\r\n; end\r\n";
    WriteFileBytes(kIni, head + tail);

    Settings settings = LoadOverGarbage();
    EXPECT_EQ(settings.trayMode, 2);
    EXPECT_EQ(settings.hotkeyVk, 0x7Bu);
    EXPECT_EQ(settings.xpos, kDefaultX) << "the other section's xpos must not count";

    // The first close appends xpos and ypos at the end of [main], just before [other]. Later
    // closes replace those two lines in place, so the expected file is always head, then the pair,
    // then tail.
    const PositionCase closes[] = {
        {__LINE__, 10, 20, "xpos=10\r\nypos=20\r\n"},
        {__LINE__, -8, 300, "xpos=4294967288\r\nypos=300\r\n"},
        {__LINE__, 7, 7, "xpos=7\r\nypos=7\r\n"},
    };
    for (const PositionCase &c : closes) {
        SavePosition(c.left, c.top);
        EXPECT_EQ(Visible(FileBytes(kIni)), Visible(head + c.file + tail)) << "line " << c.line;
        settings = LoadOverGarbage();
        EXPECT_EQ(settings.xpos, c.left) << "line " << c.line;
        EXPECT_EQ(settings.ypos, c.top) << "line " << c.line;
        EXPECT_EQ(settings.trayMode, 2) << "line " << c.line;
        EXPECT_EQ(settings.hotkeyVk, 0x7Bu) << "line " << c.line;
    }
    EXPECT_EQ(DirectoryNames(dir_), std::vector<std::string>{kIni});
}

// Names match in any case. An existing key keeps its own spelling when its value is replaced, so
// XPos stays XPos, while the missing ypos is added in lower case at the end of the section.
TEST_F(SettingsTest, SectionAndKeyNamesMatchInAnyCase) {
    WriteFileBytes(kIni, "[MAIN]\r\nTRAYMODE=1\r\nXPos=5\r\nKEY=0x1B\r\n");
    Settings settings = LoadOverGarbage();
    EXPECT_EQ(settings.trayMode, 1);
    EXPECT_EQ(settings.xpos, 5);
    EXPECT_EQ(settings.ypos, kDefaultY);
    EXPECT_EQ(settings.hotkeyVk, 0x1Bu);

    SavePosition(6, 7);
    EXPECT_EQ(Visible(FileBytes(kIni)),
              Visible("[MAIN]\r\nTRAYMODE=1\r\nXPos=6\r\nKEY=0x1B\r\nypos=7\r\n"));
}

// Because the name is relative, each directory gets its own file, and their parent gets none.
TEST_F(SettingsTest, TwoWorkingDirectoriesKeepTwoFiles) {
    std::filesystem::create_directory("first");
    std::filesystem::create_directory("second");
    ASSERT_TRUE(SetCurrentDirectoryA("first"));
    SavePosition(1, 2);
    ASSERT_TRUE(SetCurrentDirectoryA("../second"));
    SavePosition(3, 4);

    ASSERT_TRUE(SetCurrentDirectoryA("../first"));
    Settings settings = LoadOverGarbage();
    EXPECT_EQ(settings.xpos, 1);
    EXPECT_EQ(settings.ypos, 2);
    ASSERT_TRUE(SetCurrentDirectoryA("../second"));
    settings = LoadOverGarbage();
    EXPECT_EQ(settings.xpos, 3);
    EXPECT_EQ(settings.ypos, 4);

    EXPECT_EQ(FileBytes((dir_ / "first" / kIni).string()), "[main]\r\nxpos=1\r\nypos=2\r\n");
    EXPECT_EQ(FileBytes((dir_ / "second" / kIni).string()), "[main]\r\nxpos=3\r\nypos=4\r\n");
    EXPECT_EQ(FileBytes((dir_ / kIni).string()), "<missing>");
}

struct KeyFileCase {
    int line;
    const char *file; // nullptr: no settings file
    uint32_t hotkeyVk;
};

// Only a lowercase "0x" prefix scans, so "0X1B", a decimal 27, and empty texts all fall back to
// 0x14. Scanning stops at the first character that is not a hex digit, which is why "0x1Babc"
// gives 0x1BABC. Blanks around the text and the quotes are removed before the scan.
const KeyFileCase kKeyFileCases[] = {
    {__LINE__, nullptr, 0x14},
    {__LINE__, "[other]\r\nkey=0x1B\r\n", 0x14},
    {__LINE__, "[main]\r\nxpos=1\r\n", 0x14},
    {__LINE__, "[main]\r\nkey=0x1B\r\n", 0x1B},
    {__LINE__, "[main]\r\nkey=0x1b\r\n", 0x1B},
    {__LINE__, "[main]\r\nkey=0X1B\r\n", 0x14},
    {__LINE__, "[main]\r\nkey=27\r\n", 0x14},
    {__LINE__, "[main]\r\nkey=0x\r\n", 0x14},
    {__LINE__, "[main]\r\nkey=\r\n", 0x14},
    {__LINE__, "[main]\r\nkey=0x1B Escape\r\n", 0x1B},
    {__LINE__, "[main]\r\nkey=0x1Bq\r\n", 0x1B},
    {__LINE__, "[main]\r\nkey=0x1Babc\r\n", 0x1BABC},
    {__LINE__, "[main]\r\nkey=0x0x1B\r\n", 0x1B},
    {__LINE__, "[main]\r\n  key  =  0x1B  \r\n", 0x1B},
    {__LINE__, "[main]\r\nkey=\"0x1B\"\r\n", 0x1B},
    // 31 characters reach the scan: the last digit of 32 is cut away.
    {__LINE__, "[main]\r\nkey=0x0000000000000000000000000001B\r\n", 0x1B},
    {__LINE__, "[main]\r\nkey=0x00000000000000000000000000001B\r\n", 0x1},
};

TEST_F(SettingsTest, ToggleKeyComesFromTheKeyText) {
    for (const KeyFileCase &c : kKeyFileCases) {
        std::filesystem::remove(kIni);
        if (c.file) {
            WriteFileBytes(kIni, c.file);
        }
        EXPECT_EQ(LoadOverGarbage().hotkeyVk, c.hotkeyVk) << "line " << c.line;
    }
}

// A directory under the settings name is neither replaced nor entered. Loading then finds no file
// and falls back to the screen defaults.
TEST_F(SettingsTest, DirectoryInPlaceOfTheFileIsLeftAlone) {
    ASSERT_TRUE(std::filesystem::create_directory(kIni));
    WriteFileBytes(std::string(kIni) + "/inside", "kept");
    SavePosition(1, 2);
    EXPECT_TRUE(std::filesystem::is_directory(kIni));
    EXPECT_EQ(FileBytes(std::string(kIni) + "/inside"), "kept");
    EXPECT_EQ(DirectoryNames(dir_), std::vector<std::string>{kIni});
    Settings settings = LoadOverGarbage();
    EXPECT_EQ(settings.xpos, kDefaultX);
    EXPECT_EQ(settings.ypos, kDefaultY);
}

} // namespace
