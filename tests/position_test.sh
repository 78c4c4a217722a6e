#!/usr/bin/env bash
# The real converter.exe under Wine, driven by position_driver.exe: the default position on
# Wine desktops of several sizes (the desktop's size is the program's screen; the smallest gives
# a position left of and above the screen), a close after the working directory was removed
# (from outside: Wine itself keeps a program's working directory from being removed), and a
# close while another copy hangs holding the save lock, and the process ended at many moments
# while its save writes a file in place.
# Usage: position_test.sh CONVERTER-EXE DRIVER-EXE PREFIX-DIRECTORY
set -u
scripts=$(cd "$(dirname "$0")/../scripts" && pwd)
. "$scripts/wine-on-xvfb.sh"
exe=$1 driver=$2 prefix=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0
run() { # DESKTOP-SIZE CHECK [ARGUMENT...]
    local size=$1
    shift
    echo "position_test.sh: $* on a $size desktop"
    WINE_VIRTUAL_DESKTOP=$size "$scripts/wine-on-xvfb.sh" 300 "$prefix" "$driver" \
        "$(windows_path "$exe")" "$(windows_path "$scratch")" "$@"
}

for size in 1920x1080 1366x768 100x100; do
    run "$size" screen "${size%x*}" "${size#*x}" || status=1
done

# The driver says when the program runs in scratch/gone; the folder is then removed here.
run 1366x768 gone &
gone=$!
for _ in $(seq 600); do
    [ -e "$scratch/ready" ] && break
    sleep 0.1
done
if [ -e "$scratch/ready" ]; then rm -rf "$scratch/gone"; else echo "position_test.sh: the program never ran in gone"; fi
wait "$gone" || status=1

run 1366x768 hung || status=1
run 1366x768 ended || status=1
exit $status
