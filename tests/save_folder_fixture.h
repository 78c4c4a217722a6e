// The save tests' fixture: each test works in a fresh folder of its own, below the folder the
// runner (settings_save_test.sh) started the tests in, where the runner also prepared what a
// Windows program cannot make under Wine (links, a sealed folder, files of other owners, a
// small file system). Plus what the tests read of a file: its names in a folder, its identity.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "tests/file_text.h"

// The names in a folder, sorted: shows stray copies.
inline std::vector<std::string> FolderNames(const std::string &folder) {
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

inline std::vector<std::string> Names(std::initializer_list<const char *> names) {
    return std::vector<std::string>(names.begin(), names.end());
}

// What the system shows of a file's identity: which file it is, under how many names, and its
// owner and access list (under Wine: its Unix owner and permissions).
struct FileIdentity {
    DWORD volume = 0;
    DWORD indexHigh = 0;
    DWORD indexLow = 0;
    DWORD links = 0;
    std::string security;

    bool operator==(const FileIdentity &o) const {
        return volume == o.volume && indexHigh == o.indexHigh && indexLow == o.indexLow &&
               links == o.links && security == o.security;
    }
};

inline bool ReadIdentity(const std::string &path, FileIdentity *identity) {
    HANDLE file =
        CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    BY_HANDLE_FILE_INFORMATION info;
    bool ok = file != INVALID_HANDLE_VALUE && GetFileInformationByHandle(file, &info);
    CloseHandle(file);
    char security[2048];
    DWORD length = 0;
    ok =
        ok && GetFileSecurityA(path.c_str(), OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION,
                               security, sizeof(security), &length);
    if (ok) {
        identity->volume = info.dwVolumeSerialNumber;
        identity->indexHigh = info.nFileIndexHigh;
        identity->indexLow = info.nFileIndexLow;
        identity->links = info.nNumberOfLinks;
        identity->security.assign(security, length);
    }
    return ok;
}

// Runs 'body' on a thread of its own: the body says when it has taken what it holds, then
// waits until the test lets it go (at the latest when the Holder goes).
class Holder {
  public:
    explicit Holder(DWORD (*body)(Holder *)) : body_(body) {
        taken_ = CreateEventA(nullptr, TRUE, FALSE, nullptr);
        release_ = CreateEventA(nullptr, TRUE, FALSE, nullptr);
        thread_ = CreateThread(
            nullptr, 0, [](void *self) -> DWORD { return ((Holder *)self)->body_((Holder *)self); },
            this, 0, nullptr);
    }
    ~Holder() {
        SetEvent(release_);
        WaitForSingleObject(thread_, 10000);
        CloseHandle(thread_);
        CloseHandle(taken_);
        CloseHandle(release_);
    }
    bool WaitTaken() { return WaitForSingleObject(taken_, 10000) == WAIT_OBJECT_0; }
    void Release() { SetEvent(release_); }
    void Taken() { SetEvent(taken_); }
    void WaitReleased() { WaitForSingleObject(release_, INFINITE); }

  private:
    DWORD (*body_)(Holder *);
    HANDLE taken_;
    HANDLE release_;
    HANDLE thread_;
};

class SaveFolderTest : public ::testing::Test {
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

    // Enters a folder that the runner prepared. Where the machine could not make it, the runner
    // left NAME.skipped with the reason instead, and the test is skipped with that reason.
    bool EnterPrepared(const char *name) {
        std::string folder = start_ + "\\" + name;
        if (GetFileAttributesA(folder.c_str()) == INVALID_FILE_ATTRIBUTES) {
            std::string why = FileBytes(folder + ".skipped");
            EXPECT_NE(why, "<missing>")
                << name << " was neither prepared nor skipped by the runner";
            return false;
        }
        EXPECT_TRUE(SetCurrentDirectoryA(folder.c_str())) << folder;
        return true;
    }

    std::string Skipped(const char *name) { return FileBytes(start_ + "\\" + name + ".skipped"); }

    std::string start_;
    std::string folder_;
};

// Enters a prepared folder, or skips the test with the runner's reason.
#define ENTER_PREPARED_OR_SKIP(name)                                                               \
    do {                                                                                           \
        if (!EnterPrepared(name)) {                                                                \
            GTEST_SKIP() << name << ": " << Skipped(name);                                         \
        }                                                                                          \
    } while (0)
