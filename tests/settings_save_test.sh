#!/usr/bin/env bash
# Runs settings_save_tests under the emulator in a scratch folder that holds what a Windows
# program cannot make under Wine: settings files that are links (one to a missing file), a
# folder that takes no new file, files with Unix permissions and owners of their own, and a
# small file system to fill. Where the machine cannot make one, NAME.skipped says why and the
# tests that need it are skipped with that reason. Afterwards it checks with stat what Wine
# cannot show: the permissions and owners kept, the links still links.
# Usage: settings_save_test.sh TEST-PROGRAM [EMULATOR...]
set -u
program=$1
shift
scratch=$(mktemp -d)
unseal() { chattr -i "$scratch/sealed" 2>/dev/null; chmod 755 "$scratch/sealed" 2>/dev/null; }
cleanup() {
    unseal
    if mountpoint -q "$scratch/full" 2>/dev/null; then umount "$scratch/full"; fi
    rm -rf "$scratch"
}
trap cleanup EXIT

skip() { # NAME REASON
    rm -rf "${scratch:?}/$1"
    printf '%s' "$2" >"$scratch/$1.skipped"
    echo "settings_save_test.sh: $1 not prepared, its test is skipped: $2"
}

mkdir "$scratch/links" "$scratch/dangling" "$scratch/targets"
ln -s ../targets/settings.ini "$scratch/links/converter.ini"
ln -s ../targets/missing.ini "$scratch/dangling/converter.ini"

mkdir "$scratch/sealed"
printf '[main]\r\nxpos=5\r\nypos=6\r\n' >"$scratch/sealed/converter.ini"
# Root writes into any folder whose permissions forbid it; the immutable flag stops root too.
if [ "$(id -u)" = 0 ]; then chattr +i "$scratch/sealed" 2>/dev/null; else chmod 555 "$scratch/sealed"; fi
if touch "$scratch/sealed/probe" 2>/dev/null; then
    unseal
    skip sealed "this file system cannot refuse new files in a folder"
fi

# Permissions (and an owner) that a new file in the folder would not have.
for folder in private owned groupread; do
    mkdir "$scratch/$folder"
    printf '[main]\r\nkey=0x7B\r\n' >"$scratch/$folder/converter.ini"
done
chmod 600 "$scratch/private/converter.ini" "$scratch/owned/converter.ini"
chmod 640 "$scratch/groupread/converter.ini"
if ! chown 12345:12345 "$scratch/owned/converter.ini" 2>/dev/null; then
    skip owned "only root can give a file to another user"
fi

mkdir "$scratch/full"
if ! mount -t tmpfs -o size=64k tmpfs "$scratch/full" 2>/dev/null; then
    skip full "mounting a 64 KiB tmpfs needs root with the right to mount"
fi

(cd "$scratch" && "$@" "$program")
status=$?

# What the tests left, as Unix sees it.
check() { # WHAT COMMAND...
    local what=$1
    shift
    if "$@"; then echo "settings_save_test.sh: ok   $what"; else
        echo "settings_save_test.sh: FAIL $what"
        status=1
    fi
}
holds_position() { grep -q 'xpos=' "$1"; }
mode_owner() { [ "$(stat -c '%a %u:%g' "$1")" = "$2" ]; }
check "private: saved" holds_position "$scratch/private/converter.ini"
check "private: mode and owner" mode_owner "$scratch/private/converter.ini" "600 $(id -u):$(id -g)"
check "groupread: saved" holds_position "$scratch/groupread/converter.ini"
check "groupread: mode and owner" mode_owner "$scratch/groupread/converter.ini" "640 $(id -u):$(id -g)"
if [ ! -e "$scratch/owned.skipped" ]; then
    check "owned: saved" holds_position "$scratch/owned/converter.ini"
    check "owned: mode and owner" mode_owner "$scratch/owned/converter.ini" "600 12345:12345"
fi
check "links: converter.ini is still a link" test -L "$scratch/links/converter.ini"
check "dangling: converter.ini is still a link" test -L "$scratch/dangling/converter.ini"
check "dangling: its target was made with the position" holds_position "$scratch/targets/missing.ini"
exit $status
