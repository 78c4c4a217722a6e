#!/usr/bin/env bash
# Runs settings_save_tests under the emulator in a scratch folder that holds what a Windows
# program cannot make under Wine: a settings file that is a link, and a folder that takes no
# new file.
# Usage: settings_save_test.sh TEST-PROGRAM [EMULATOR...]
set -u
program=$1
shift
scratch=$(mktemp -d)
unseal() { chattr -i "$scratch/sealed" 2>/dev/null; chmod 755 "$scratch/sealed" 2>/dev/null; }
trap 'unseal; rm -rf "$scratch"' EXIT

mkdir "$scratch/links" "$scratch/targets" "$scratch/sealed"
ln -s ../targets/settings.ini "$scratch/links/converter.ini"
printf '[main]\r\nxpos=5\r\nypos=6\r\n' >"$scratch/sealed/converter.ini"
# Root writes into any folder whose permissions forbid it; the immutable flag stops root too.
if [ "$(id -u)" = 0 ]; then chattr +i "$scratch/sealed" 2>/dev/null; else chmod 555 "$scratch/sealed"; fi
if touch "$scratch/sealed/probe" 2>/dev/null; then
    # Neither works on this file system: the test that needs the folder says it was skipped.
    unseal
    rm -rf "$scratch/sealed"
fi

cd "$scratch" && "$@" "$program"
