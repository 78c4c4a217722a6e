// A fixture that runs each test in a fresh temporary working directory, plus file helpers.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <stdio.h>

#include "tests/file_text.h"

// Each test runs with the current directory set to a new, empty directory under the system temp
// directory. TearDown goes back to the previous directory and removes the scratch directory with
// all it holds.
class WorkingDirTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::error_code error;
        previousDir_ = std::filesystem::current_path(error);
        ASSERT_FALSE(error) << error.message();
        std::filesystem::path temp = std::filesystem::temp_directory_path(error);
        ASSERT_FALSE(error) << error.message();
        // Up to 1000 names are tried. create_directory returns false when the name already exists,
        // so a clash moves on to the next name instead of sharing that directory. The counter n
        // makes each try's name differ even if rand repeats.
        for (unsigned n = 0; n < 1000 && dir_.empty(); ++n) {
            char name[40];
            snprintf(name, sizeof(name), "converter-%u-%u", (unsigned)rand(), n);
            if (std::filesystem::create_directory(temp / name, error)) {
                dir_ = temp / name;
            }
        }
        // A fatal failure in SetUp keeps the test body from running.
        ASSERT_FALSE(dir_.empty()) << "no scratch directory in " << temp.string();
        std::filesystem::current_path(dir_, error);
        ASSERT_FALSE(error) << error.message();
    }

    void TearDown() override {
        std::error_code error;
        // The previous directory is restored first, so the scratch directory is no longer current
        // when it is removed. The error_code overloads keep failures here from throwing.
        std::filesystem::current_path(previousDir_, error);
        std::filesystem::remove_all(dir_, error);
    }

    std::filesystem::path dir_;

  private:
    std::filesystem::path previousDir_;
};

// ASSERT_TRUE needs a void function, and its fatal failure returns only from this helper, not from
// the calling test.
inline void WriteFileBytes(const std::string &path, const std::string &bytes) {
    ASSERT_TRUE(StoreFileBytes(path, bytes)) << path;
}

// The names in a directory, sorted: shows stray temporary files.
inline std::vector<std::string> DirectoryNames(const std::filesystem::path &dir) {
    std::vector<std::string> names;
    std::error_code error;
    // With the error_code overload, a directory that cannot be opened gives an empty list instead
    // of an exception.
    for (const auto &entry : std::filesystem::directory_iterator(dir, error)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Control characters shown escaped, so a failure message shows "\r\n" and NUL bytes.
inline std::string Visible(const std::string &bytes) {
    std::string shown;
    char escape[8];
    // Bytes are read as unsigned char so that bytes from 0x80 up count as 128 to 255. For example,
    // 0xE9 shows as "\xE9", NUL as "\x00" and tab as "\x09". A backslash is not escaped.
    for (unsigned char c : bytes) {
        if (c == '\r') {
            shown += "\\r";
        } else if (c == '\n') {
            shown += "\\n";
        } else if (c < 0x20 || c >= 0x7F) {
            snprintf(escape, sizeof(escape), "\\x%02X", c);
            shown += escape;
        } else {
            shown += (char)c;
        }
    }
    return shown;
}
