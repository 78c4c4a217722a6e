// The stand-in's files and named mutex on POSIX calls (native builds only).
#include "win32/standin_files.h"

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

// s_lastError is set only by CreateFileA's failures. The address of s_openPath is the file handle,
// and the address of s_mutex is the mutex handle.
static DWORD s_lastError;
static char s_openPath[PATH_MAX];
static char s_mutex;

HANDLE WINAPI CreateFileA(LPCSTR path, DWORD access, DWORD, void *, DWORD, DWORD, HANDLE) {
    struct stat info;
    if (stat(path, &info) != 0) {
        s_lastError = errno == ENOENT ? ERROR_FILE_NOT_FOUND : ERROR_ACCESS_DENIED;
        return INVALID_HANDLE_VALUE;
    }
    // A path that is not a regular file is refused. Write access is also refused when no write bit
    // is set or access(W_OK) fails.
    bool refused = !S_ISREG(info.st_mode) ||
                   ((access & GENERIC_WRITE) &&
                    ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path, W_OK)));
    if (refused || strlen(path) >= sizeof(s_openPath)) {
        s_lastError = ERROR_ACCESS_DENIED;
        return INVALID_HANDLE_VALUE;
    }
    // Each open overwrites the buffer, so every handle names the most recent path.
    strcpy(s_openPath, path);
    return (HANDLE)s_openPath;
}

BOOL WINAPI CloseHandle(HANDLE) {
    return TRUE;
}

DWORD WINAPI GetLastError() {
    return s_lastError;
}

// On success this returns the length without the NUL. When the buffer is too small, it returns the
// size needed including the NUL. For example, "/a/b" with capacity 4 returns 5 and leaves the
// buffer alone; with capacity 5 it copies 5 bytes and returns 4.
static DWORD CopyPath(const char *path, LPSTR buffer, DWORD capacity) {
    size_t length = strlen(path);
    if (length >= capacity) {
        return (DWORD)length + 1;
    }
    memcpy(buffer, path, length + 1);
    return (DWORD)length;
}

// The path comes back as given; it is not made absolute.
DWORD WINAPI GetFullPathNameA(LPCSTR path, DWORD capacity, LPSTR buffer, LPSTR *) {
    return CopyPath(path, buffer, capacity);
}

DWORD WINAPI GetFinalPathNameByHandleA(HANDLE file, LPSTR buffer, DWORD capacity, DWORD) {
    // realpath resolves the path stored by CreateFileA, and a failure returns 0.
    char *resolved = realpath((const char *)file, nullptr);
    if (resolved == nullptr) {
        return 0;
    }
    DWORD length = CopyPath(resolved, buffer, capacity);
    free(resolved);
    return length;
}

DWORD WINAPI GetFileAttributesA(LPCSTR path) {
    struct stat info;
    // Any path that exists reports only the archive attribute.
    return stat(path, &info) == 0 ? FILE_ATTRIBUTE_ARCHIVE : INVALID_FILE_ATTRIBUTES;
}

BOOL WINAPI SetFileAttributesA(LPCSTR, DWORD) {
    return TRUE;
}

BOOL WINAPI CopyFileA(LPCSTR from, LPCSTR to, BOOL) {
    FILE *in = fopen(from, "rb");
    FILE *out = in ? fopen(to, "wb") : nullptr;
    bool ok = out != nullptr;
    char chunk[4096];
    size_t n;
    // The copy fails on an open failure, a short write, a read error, or a failed close of the
    // output.
    while (ok && (n = fread(chunk, 1, sizeof(chunk), in)) > 0) {
        ok = fwrite(chunk, 1, n, out) == n;
    }
    ok = ok && !ferror(in);
    if (out && fclose(out) != 0) {
        ok = false;
    }
    if (in) {
        fclose(in);
    }
    return ok;
}

BOOL WINAPI DeleteFileA(LPCSTR path) {
    return unlink(path) == 0;
}

BOOL WINAPI MoveFileExA(LPCSTR from, LPCSTR to, DWORD) {
    // POSIX rename replaces an existing target, whatever the flags.
    return rename(from, to) == 0;
}

HANDLE WINAPI CreateMutexA(void *, BOOL, LPCSTR) {
    return (HANDLE)&s_mutex;
}

DWORD WINAPI WaitForSingleObject(HANDLE, DWORD) {
    // Every wait succeeds at once.
    return WAIT_OBJECT_0;
}

BOOL WINAPI ReleaseMutex(HANDLE) {
    return TRUE;
}
