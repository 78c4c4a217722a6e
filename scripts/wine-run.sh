#!/bin/sh
# Runs a Windows program under Wine in a private, quiet prefix, made on first use and reused.
# Usage: wine-run.sh PREFIX-DIRECTORY PROGRAM [ARGUMENT...]
# Console programs run without a display. With WINE_DESKTOP=1 the program keeps DISPLAY and
# may open windows; give such runs a prefix of their own, apart from the console ones. With
# WINE_VIRTUAL_DESKTOP=WIDTHxHEIGHT as well, the prefix shows every window inside one Wine
# desktop window of that size: no window manager is asked anything, so showing, hiding and
# destroying a window take no waits, and the desktop keeps the keyboard focus. Such a prefix
# keeps that setting.
set -eu
mkdir -p "$1"
WINEPREFIX=$(cd "$1" && pwd)
shift
export WINEPREFIX WINEARCH=win64 WINEDEBUG=-all
# No Mono or Gecko installers and no menu entries.
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=d"
if [ "${WINE_DESKTOP:-0}" != 1 ]; then
    unset DISPLAY WAYLAND_DISPLAY
fi

# Making a prefix takes a while. Tests may start in parallel: the first makes it, the rest wait.
(
    flock 9
    if [ ! -f "$WINEPREFIX/.ready" ]; then
        wineboot --init >/dev/null 2>&1
        wineserver --wait
        touch "$WINEPREFIX/.ready"
    fi
    # Dialogs ask for Tahoma, which Wine leaves to fontconfig: DejaVu Sans on Debian, wide enough
    # to cut the label "Win32 time" short (so does Wine's own Tahoma from fonts-wine). Liberation
    # Sans (Arial's metrics) fits every label; the end-to-end driver checks that it does.
    if [ ! -f "$WINEPREFIX/.fonts" ]; then
        wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Tahoma /t REG_SZ \
            /d 'Liberation Sans' /f >/dev/null 2>&1
        wineserver --wait
        touch "$WINEPREFIX/.fonts"
    fi
    # Wine draws the caption's buttons in the Marlett font; without it the close button shows the
    # letter "r". Debian's Wine keeps Marlett with its other fonts in /usr/share/wine/fonts
    # (fonts-wine) but reads only the prefix's Fonts folder and fontconfig's fonts: the prefix
    # gets Marlett, and only Marlett (Wine's own Tahoma would cut the labels short, see above).
    fonts=$WINEPREFIX/drive_c/windows/Fonts
    if [ ! -f "$fonts/marlett.ttf" ] && [ -f /usr/share/wine/fonts/marlett.ttf ]; then
        mkdir -p "$fonts"
        cp /usr/share/wine/fonts/marlett.ttf "$fonts/"
    fi
    if [ -n "${WINE_VIRTUAL_DESKTOP:-}" ] &&
        [ "$(cat "$WINEPREFIX/.virtual-desktop" 2>/dev/null)" != "$WINE_VIRTUAL_DESKTOP" ]; then
        wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Tests /f >/dev/null 2>&1
        wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Tests \
            /d "$WINE_VIRTUAL_DESKTOP" /f >/dev/null 2>&1
        wineserver --wait
        echo "$WINE_VIRTUAL_DESKTOP" >"$WINEPREFIX/.virtual-desktop"
    fi
) 9>"$WINEPREFIX/.lock"
exec wine "$@"
