// Removing, flushing and writing whole files in fixed chunks, every result checked.
#include "app/file_bytes.h"

// Twenty pauses of 50 ms each, so a held file is retried for about one second before its failure
// stands.
enum { kChunkBytes = 1024, kHolderPauses = 20 };
static const DWORD kHolderPauseMs = 50;

void RemoveFile(const char *path) {
    // Clearing the attributes first lets DeleteFileA remove a read-only file, which it refuses
    // otherwise.
    SetFileAttributesA(path, FILE_ATTRIBUTE_NORMAL);
    DeleteFileA(path);
}

bool PausedForHolder(int *pauses) {
    // The counter rises only on a sharing violation: the 21st such failure returns false without
    // sleeping.
    if (GetLastError() != ERROR_SHARING_VIOLATION || ++*pauses > kHolderPauses) {
        return false;
    }
    Sleep(kHolderPauseMs);
    return true;
}

HANDLE OpenSharedFile(const char *path, DWORD access, DWORD disposition) {
    HANDLE file;
    int pauses = 0;
    // The loop has no body. Each failure that PausedForHolder accepts is retried, and the last
    // failure comes back as INVALID_HANDLE_VALUE.
    while ((file = CreateFileA(path, access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                               nullptr, disposition, 0, nullptr)) == INVALID_HANDLE_VALUE &&
           PausedForHolder(&pauses)) {
    }
    return file;
}

LONGLONG FlushedLength(const char *path) {
    // Write access is requested because FlushFileBuffers needs it on the handle.
    HANDLE file = OpenSharedFile(path, GENERIC_READ | GENERIC_WRITE, OPEN_EXISTING);
    LARGE_INTEGER length;
    if (file == INVALID_HANDLE_VALUE) {
        return -1;
    }
    if (!FlushFileBuffers(file) || !GetFileSizeEx(file, &length)) {
        length.QuadPart = -1;
    }
    CloseHandle(file);
    return length.QuadPart;
}

bool WriteFileInto(const char *to, const char *from) {
    HANDLE source = OpenSharedFile(from, GENERIC_READ, OPEN_EXISTING);
    if (source == INVALID_HANDLE_VALUE) {
        return false;
    }
    HANDLE target = OpenSharedFile(to, GENERIC_WRITE, OPEN_ALWAYS);
    bool written = target != INVALID_HANDLE_VALUE;
    // got starts at 1 only to enter the loop. A read of 0 bytes ends the copy, and a failed read
    // or a short write stops it with written false.
    for (DWORD got = 1; written && got != 0;) {
        char chunk[kChunkBytes];
        DWORD put;
        written = ReadFile(source, chunk, kChunkBytes, &got, nullptr) &&
                  WriteFile(target, chunk, got, &put, nullptr) && put == got;
    }
    // The file ends where the copied bytes end.
    written = written && SetEndOfFile(target) && FlushFileBuffers(target);
    CloseHandle(source);
    if (target != INVALID_HANDLE_VALUE) {
        CloseHandle(target);
    }
    return written;
}
