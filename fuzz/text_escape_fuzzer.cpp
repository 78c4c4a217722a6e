// Fuzz target: converter-cli's tsv and json escaping. The input is one text of any bytes. Checks
// that the tsv field holds no tab, line feed or carriage return and reads back to the text, and
// that the json string is plain ASCII with only JSON's escapes (the single-byte characters as
// \u00XX) and reads back to the text.
#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include <string>

#include "cli/output_buffer.h"
#include "cli/text_escape.h"
#include "fuzz/fuzz_check.h"

namespace {

// The escaped text the output buffer holds; the buffer is emptied (nothing is written out).
std::string TakeOutput() {
    std::string out(g_output.bytes, g_output.used);
    g_output.used = 0;
    return out;
}

std::string ReadTsv(const std::string &field) {
    std::string text;
    for (size_t i = 0; i < field.size(); ++i) {
        char c = field[i];
        FUZZ_CHECK(c != '\t' && c != '\n' && c != '\r', "a raw tab or line end at %zu", i);
        if (c != '\\') {
            text += c;
            continue;
        }
        FUZZ_CHECK(i + 1 < field.size(), "a lone backslash at the end");
        char e = field[++i];
        FUZZ_CHECK(e == 't' || e == 'n' || e == 'r' || e == '\\', "escape \\%c", e);
        text += e == 't' ? '\t' : e == 'n' ? '\n' : e == 'r' ? '\r' : '\\';
    }
    return text;
}

int HexValue(char c) {
    return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

std::string ReadJson(const std::string &string) {
    FUZZ_CHECK(string.size() >= 2 && string.front() == '"' && string.back() == '"',
               "no quotes around the json string");
    std::string text;
    for (size_t i = 1; i + 1 < string.size(); ++i) {
        unsigned char c = (unsigned char)string[i];
        FUZZ_CHECK(c >= 0x20 && c < 0x7F && c != '"', "raw byte %02X at %zu", c, i);
        if (c != '\\') {
            text += (char)c;
            continue;
        }
        FUZZ_CHECK(i + 2 < string.size(), "an escape cut off");
        char e = string[++i];
        static const char kShort[] = "\"\\bfnrt";
        static const char kMeaning[] = "\"\\\b\f\n\r\t";
        const char *known = strchr(kShort, e);
        if (e != 'u') {
            FUZZ_CHECK(e != '\0' && known != nullptr, "escape \\%c", e);
            text += kMeaning[known - kShort];
            continue;
        }
        FUZZ_CHECK(i + 4 < string.size() - 1 && string.compare(i + 1, 2, "00") == 0,
                   "\\u cut off or beyond one byte");
        int high = HexValue(string[i + 3]);
        int low = HexValue(string[i + 4]);
        FUZZ_CHECK(high >= 0 && low >= 0, "\\u with digits '%.4s'", string.c_str() + i + 1);
        text += (char)(high * 16 + low);
        i += 4;
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    // Six bytes of json for each byte at most: the buffer holds it without writing out.
    if (size * 6 + 2 > kOutputBufferSize) {
        return 0;
    }
    std::string text((const char *)data, size);
    g_output.used = 0;
    PutTsvField(text.data(), text.size());
    std::string tsv = TakeOutput();
    FUZZ_CHECK(ReadTsv(tsv) == text, "the tsv field reads back otherwise");
    PutJsonString(text.data(), text.size());
    std::string json = TakeOutput();
    FUZZ_CHECK(ReadJson(json) == text, "the json string reads back otherwise");
    return 0;
}
