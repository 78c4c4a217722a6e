// Fuzz target: the toggle key's text from the settings file, read as "0x%x" reads it. Any bytes
// up to the first zero byte are the text. Checks that a text that does not start with "0x" never
// scans, that a failed scan leaves the code alone, that the scan reads nothing past the text's
// end (AddressSanitizer watches an exact-size copy), and that wherever the C library's own
// sscanf("0x%x") is unambiguous (at most eight digits, no second "0x") both give the same code.
#include <ctype.h>
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "app/key_scan.h"
#include "fuzz/fuzz_check.h"

namespace {

// After "0x": white space, one sign, then one to eight hexadecimal digits and no letter x.
bool SscanfAgrees(const char *text) {
    const char *p = text + 2;
    while (isspace((unsigned char)*p)) {
        ++p;
    }
    if (*p == '+' || *p == '-') {
        ++p;
    }
    int digits = 0;
    while (isxdigit((unsigned char)p[digits])) {
        ++digits;
    }
    return digits >= 1 && digits <= 8 && p[digits] != 'x' && p[digits] != 'X' &&
           !(p[0] == '0' && (p[1] == 'x' || p[1] == 'X'));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    size_t length = strnlen((const char *)data, size);
    char *text = (char *)malloc(length + 1);
    if (!text) {
        return 0;
    }
    memcpy(text, data, length);
    text[length] = '\0';

    const uint32_t untouched = 0xA5A5A5A5u;
    uint32_t code = untouched;
    bool scanned = ScanKeyCode(text, &code);
    bool startsWith0x = text[0] == '0' && text[1] == 'x';
    FUZZ_CHECK(!scanned || startsWith0x, "'%s' scanned without \"0x\"", text);
    FUZZ_CHECK(scanned || code == untouched, "'%s' failed but set %08X", text, code);
    if (startsWith0x && SscanfAgrees(text)) {
        unsigned reference = 0;
        int matched = sscanf(text, "0x%x", &reference);
        FUZZ_CHECK(matched == 1 && scanned && code == reference, "'%s': %d %08X, sscanf %d %08X",
                   text, scanned, code, matched, reference);
    }
    free(text);
    return 0;
}
