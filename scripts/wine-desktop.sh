#!/bin/sh
# Runs a Windows program on the display inside a Wine virtual desktop, a window of its own named
# "Vantrel - Wine desktop". That window keeps the keyboard focus while the converter is hidden,
# so the toggle key (seen by Wine's hook only when it reaches a Wine window) brings it back.
# Usage: wine-desktop.sh PREFIX-DIRECTORY PROGRAM [ARGUMENT...]
prefix=$1
shift
WINE_DESKTOP=1 exec "$(dirname "$0")/wine-run.sh" "$prefix" explorer /desktop=Vantrel,800x600 "$@"
