#!/usr/bin/env bash
# converter.exe in a Wine virtual desktop, started as make run starts it (scripts/wine-desktop.sh),
# used with real X key events (xdotool on a virtual display) for each of four toggle keys: Caps
# Lock (the default), Num Lock, Scroll Lock and F12. The key hides and shows the window several
# times; after each show, digits typed must reach the focused box with the window staying shown;
# last, Alt+F4 must end the program with exit code 0 and the position saved. What the window
# does comes from e2e_driver.exe's watch log.
# Usage: run_toggle_xkeys.sh CONVERTER-EXE DRIVER-EXE PREFIX-DIRECTORY
set -u
top=$(cd "$(dirname "$0")/../.." && pwd)
if [ -z "${TOGGLE_ON_XVFB:-}" ]; then
    # Every wait inside is bounded; this bounds the whole run as well.
    TOGGLE_ON_XVFB=1 exec timeout 600 "$top/scripts/with-xvfb.sh" bash "$0" "$@"
fi
absolute() { echo "$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"; }
exe=$(absolute "$1") driver=$(absolute "$2") prefix=$3
scratch=$(mktemp -d)
log=$scratch/watch.log
trap 'WINEPREFIX="$prefix" wineserver -k 2>/dev/null; rm -rf "$scratch"' EXIT
windows_path() { printf 'Z:%s' "$1" | tr / '\\'; }
passed=0 failed=0
check() { # check WHAT COMMAND...
    local what=$1
    shift
    if "$@"; then
        passed=$((passed + 1))
        echo "ok   $what"
    else
        failed=$((failed + 1))
        echo "FAIL $what"
        return 1
    fi
}

# The log is read in order: 'cursor' counts the lines already looked at.
cursor=0
# Waits up to SECONDS (ten unless given) for the line LINE after the cursor and moves the cursor
# onto it.
await() {
    local n
    for _ in $(seq $((${2:-10} * 10))); do
        n=$(tail -n +$((cursor + 1)) "$log" 2>/dev/null | grep -n -x -F -m1 -- "$1" | cut -d: -f1)
        if [ -n "$n" ]; then
            cursor=$((cursor + n))
            return 0
        fi
        sleep 0.1
    done
    echo "     no line '$1' after line $cursor of the watch log:"
    tail -n +$((cursor + 1)) "$log" 2>/dev/null | sed 's/^/       /'
    return 1
}
# Whether the log's lines FROM+1 to the cursor leave the window shown all along.
stayed_shown() { ! sed -n "$(($1 + 1)),${cursor}p" "$log" | grep -q -x hidden; }

# Waits up to five seconds for the X window DESKTOP (the Wine desktop) to hold the keyboard
# focus, or, with "not", for another window to hold it.
x_focus() {
    for _ in $(seq 50); do
        if [ "$(xdotool getwindowfocus 2>/dev/null)" = "$desktop" ]; then
            [ "$1" = desktop ] && return 0
        elif [ "$1" = not ]; then
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# The window's position when the settings file holds none: the middle of the 800 by 600 desktop
# less 65 and 92.
position="xpos=335\r\nypos=208\r\n"
cycles=3
first=1
for row in "Caps_Lock:" "Num_Lock:0x90" "Scroll_Lock:0x91" "F12:0x7B"; do
    key=${row%%:*} code=${row#*:}
    folder=$scratch/$key
    mkdir -p "$folder"
    settings="[main]\r\n"
    [ -n "$code" ] && settings="[main]\r\nkey=$code\r\n"
    printf "$settings" >"$folder/converter.ini"
    rm -f "$log"
    cursor=0
    "$top/scripts/wine-desktop.sh" "$prefix" "$driver" --watch "$(windows_path "$exe")" \
        "$(windows_path "$folder")" "$(windows_path "$log")" &
    driverPid=$!
    # The first start in a new Wine prefix makes the prefix first (about 15 s, more under load).
    check "$key: the window is shown at start" await shown $((first ? 90 : 30))
    first=0
    check "$key: the uint8 box has the focus" await "box 4001 0"
    desktop=
    for _ in $(seq 100); do
        desktop=$(xdotool search --name '^Vantrel - Wine desktop$' 2>/dev/null | head -n1)
        [ -n "$desktop" ] && break
        sleep 0.1
    done
    check "$key: the virtual desktop's X window exists" [ -n "$desktop" ]
    # The user clicks into the desktop once; from then on its X windows keep the keyboard.
    [ -n "$desktop" ] && xdotool windowfocus --sync "$desktop"
    for cycle in $(seq $cycles); do
        xdotool key "$key"
        check "$key, cycle $cycle: the key hides the window" await hidden
        # With the window hidden, the key can only come back through the desktop's X window.
        # Wine may hand the focus about for a moment while it hides the window: let it settle.
        check "$key, cycle $cycle: hidden, the desktop keeps the X keyboard focus" x_focus desktop
        xdotool key "$key"
        check "$key, cycle $cycle: the key shows it again" await shown
        shownAt=$cursor
        check "$key, cycle $cycle: shown, the window takes the X keyboard focus" x_focus not
        # The uint8 box holds three characters at most: three BackSpaces clear it.
        xdotool key BackSpace BackSpace BackSpace
        check "$key, cycle $cycle: BackSpace reaches the box" await "box 4001 "
        digits=$((cycle * 11 + 1))
        xdotool type "$digits"
        check "$key, cycle $cycle: typed $digits reaches the box" await "box 4001 $digits"
        check "$key, cycle $cycle: the window stayed shown while typing" stayed_shown "$shownAt"
    done
    xdotool key alt+F4
    if ! check "$key: Alt+F4 ends the program with exit code 0" await "exit 0" 30; then
        WINEPREFIX="$prefix" wineserver -k 2>/dev/null
    fi
    # The Wine desktop's explorer does not hand on the driver's exit status: the log says it.
    wait "$driverPid"
    expected=$(printf "$settings$position" | od -c)
    check "$key: converter.ini holds the position" [ "$(od -c <"$folder/converter.ini")" = "$expected" ]
done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
