#!/usr/bin/env bash
# converter.exe in a Wine virtual desktop, started as make run starts it (scripts/wine-desktop.sh),
# hidden and shown by real X key events: Caps Lock pressed with xdotool on a virtual display, the
# window's visibility checked after each press through e2e_driver.exe's visibility log.
# Usage: run_toggle_xkeys.sh CONVERTER-EXE DRIVER-EXE PREFIX-DIRECTORY
set -u
top=$(cd "$(dirname "$0")/../.." && pwd)
if [ -z "${TOGGLE_ON_XVFB:-}" ]; then
    # Every wait inside is bounded; this bounds the whole run as well.
    TOGGLE_ON_XVFB=1 exec timeout 300 "$top/scripts/with-xvfb.sh" bash "$0" "$@"
fi
absolute() { echo "$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"; }
exe=$(absolute "$1") driver=$(absolute "$2") prefix=$3
scratch=$(mktemp -d)
log=$scratch/visibility.log
trap 'WINEPREFIX="$prefix" wineserver -k 2>/dev/null; rm -rf "$scratch"' EXIT
windows_path() { printf 'Z:%s' "$1" | tr / '\\'; }
passed=0 failed=0
check() { # check WHAT COMMAND...
    local what=$1
    shift
    if "$@"; then passed=$((passed + 1)); echo "ok   $what"; else failed=$((failed + 1)); echo "FAIL $what"; fi
}
# Waits up to SECONDS (ten unless given) for the log's line LINE and prints it.
log_line() {
    for _ in $(seq $((${2:-10} * 10))); do
        if [ -f "$log" ] && [ "$(wc -l <"$log")" -ge "$1" ]; then
            sed -n "$1p" "$log"
            return
        fi
        sleep 0.1
    done
    echo "(no line $1)"
}

# Waits up to five seconds for the desktop's X window to hold the keyboard focus.
desktop_has_focus() {
    for _ in $(seq 50); do
        [ "$(xdotool getwindowfocus 2>/dev/null)" = "$desktop" ] && return 0
        sleep 0.1
    done
    return 1
}

"$top/scripts/wine-desktop.sh" "$prefix" "$driver" --visibility-log "$(windows_path "$exe")" \
    "$(windows_path "$scratch")" "$(windows_path "$log")" 4 &
driverPid=$!
# The first start in a new Wine prefix makes the prefix first (about 15 s, more under load).
check "the window is shown at start" [ "$(log_line 1 90)" = shown ]
desktop=
for _ in $(seq 100); do
    desktop=$(xdotool search --name '^Vantrel - Wine desktop$' 2>/dev/null | head -n1)
    [ -n "$desktop" ] && break
    sleep 0.1
done
check "the virtual desktop's X window exists" [ -n "$desktop" ]
# The user clicks into the desktop once; from then on its X window keeps the keyboard.
[ -n "$desktop" ] && xdotool windowfocus --sync "$desktop"
line=2
for expected in hidden shown hidden shown; do
    xdotool key Caps_Lock
    check "Caps Lock press $((line - 1)): window $expected" [ "$(log_line $line)" = "$expected" ]
    # With the window hidden, the key can only come back through the desktop's X window. Wine
    # may hand the focus about for a moment while it hides the window, so wait for it to settle.
    if [ "$expected" = hidden ]; then
        check "hidden, the desktop keeps the X keyboard focus" desktop_has_focus
    fi
    line=$((line + 1))
done
wait "$driverPid"
check "the program closes with exit code 0" [ $? -eq 0 ]
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
