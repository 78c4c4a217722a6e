#!/usr/bin/env bash
# Start-up of converter.exe under Wine, on a virtual display, against the minimal dialog program
# of the same build and against converter.exe's own dialog with nothing behind it; and
# converter.exe's size.
# Usage: startup_bench.sh BUILD-DIRECTORY [RUNS]
set -u
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
runs=${2:-15}
exe=$build/app/converter.exe
baseline=$build/bench/minimal_dialog.exe
bare=$build/bench/bare_converter_dialog.exe
timer=$build/bench/startup_timer.exe
prefix=$build/wine-bench
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

size=$(stat -c %s "$exe")
echo "converter.exe (x86_64, stripped) size: $size bytes = $(awk "BEGIN{printf \"%.2f\", $size/65536}") of 64 KiB (target at most 1.00)"

. "$top/scripts/wine-on-xvfb.sh"
"$top/scripts/wine-on-xvfb.sh" 600 "$prefix" "$timer" "$runs" "$(windows_path "$scratch")" \
    "$(windows_path "$exe")" "Vantrel Converter" "$(windows_path "$baseline")" "Minimal Dialog" \
    "$(windows_path "$bare")" "Vantrel Converter"
