#!/usr/bin/env bash
# The real converter.exe under Wine on a virtual display, driven by e2e_driver.exe.
# Usage: run_e2e.sh CONVERTER-EXE DRIVER-EXE PREFIX-DIRECTORY [DRIVER-ARGUMENT...]
set -u
scripts=$(cd "$(dirname "$0")/../../scripts" && pwd)
. "$scripts/wine-on-xvfb.sh"
exe=$1 driver=$2 prefix=$3
shift 3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$scripts/wine-on-xvfb.sh" 300 "$prefix" "$driver" "$(windows_path "$exe")" "$(windows_path "$scratch")" "$@"
