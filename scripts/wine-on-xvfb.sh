#!/usr/bin/env bash
# Runs a Windows program under Wine on a virtual display of its own, bounded in time, and stops
# that prefix's Wine afterwards; exits with the program's status.
# Usage: wine-on-xvfb.sh SECONDS PREFIX-DIRECTORY PROGRAM [ARGUMENT...]
# windows_path (below) gives the Windows name of a Unix path for the arguments: Wine sees the
# Unix root as drive Z:. Sourcing this file defines only that function.
set -u

windows_path() { printf 'Z:%s' "$1" | tr / '\\'; }

if [ "${BASH_SOURCE[0]}" != "$0" ]; then
    return 0
fi
seconds=$1 prefix=$2
shift 2
scripts=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# Every wait inside the program is bounded; the timeout bounds the whole run as well.
timeout "$seconds" "$scripts/with-xvfb.sh" bash -c '
    prefix=$1
    shift
    WINE_DESKTOP=1 "$0/wine-run.sh" "$prefix" "$@"
    status=$?
    WINEPREFIX="$prefix" wineserver -k 2>/dev/null
    exit $status' "$scripts" "$prefix" "$@"
