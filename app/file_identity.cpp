// Whether a rename would change what the settings file is: its name, links, owner and access.
#include "app/file_identity.h"

#include <string.h>

#include "app/settings_files.h"

enum { kPathCapacity = MAX_PATH + 8, kSecurityCapacity = 1024 };

bool FileIsOnlyItsOwnName(HANDLE file, const BY_HANDLE_FILE_INFORMATION *info) {
    // The final path names the file a link leads to; with the "\\?\" in front of a drive path
    // it must be the working directory's own name for the file, letter for letter but for case
    // (as the file system compares names).
    WCHAR finalPath[kPathCapacity];
    WCHAR ownPath[kPathCapacity];
    DWORD finalLength = GetFinalPathNameByHandleW(file, finalPath, kPathCapacity, 0);
    DWORD ownLength = GetFullPathNameW(kSettingsFileName, kPathCapacity, ownPath, nullptr);
    return info->nNumberOfLinks == 1 && finalLength > 4 && finalLength < kPathCapacity &&
           ownLength > 0 && ownLength < kPathCapacity &&
           CompareStringOrdinal(finalPath + 4, -1, ownPath, -1, TRUE) == CSTR_EQUAL;
}

bool SameOwnerAndAccess(const char *a, const char *b) {
    const SECURITY_INFORMATION parts = OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION;
    BYTE securityA[kSecurityCapacity];
    BYTE securityB[kSecurityCapacity];
    DWORD lengthA;
    DWORD lengthB;
    return GetFileSecurityA(a, parts, securityA, kSecurityCapacity, &lengthA) &&
           GetFileSecurityA(b, parts, securityB, kSecurityCapacity, &lengthB) &&
           lengthA == lengthB && lengthA <= kSecurityCapacity &&
           memcmp(securityA, securityB, lengthA) == 0;
}
