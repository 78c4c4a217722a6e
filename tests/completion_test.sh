#!/usr/bin/env bash
# converter-cli's bash completion: it offers exactly the program's views, groups, options and
# formats, where each may stand.
# Usage: completion_test.sh COMPLETION-SCRIPT CONVERTER-CLI
set -u
script=$1 cli=$2
passed=0 failed=0
fail() { echo "FAIL: $*"; failed=$((failed + 1)); }
# shellcheck disable=SC1090
source "$script"

# complete WORD...: the completions offered for the last word, sorted, one line.
complete_words() {
    COMP_WORDS=("$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _converter_cli
    if [ "${#COMPREPLY[@]}" -gt 0 ]; then printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' '; fi
}
expect() { # expect "WANT" WORD...
    local want=$1 got
    shift
    got=$(complete_words "$@")
    if [ "$got" = "$want" ]; then passed=$((passed + 1)); else fail "[$*] offers '$got', want '$want'"; fi
}

# The program's own list of views: the tsv header of --only all.
views=$("$cli" --format tsv --only all --each uint8 </dev/null | head -n 1 | cut -f2- | tr '\t' '\n' | sort | tr '\n' ' ')
[ -n "$views" ] || fail "no views from $cli"
expect "$views" converter-cli ''
expect "$views" converter-cli --each ''
expect "$views" converter-cli uint8 1 --strict ''
expect "$(printf '%s\n' $views all extra window | sort | tr '\n' ' ')" converter-cli --only ''
# Every option of --help, and only those.
options=$("$cli" --help | grep -oE '^  --[a-z-]+' | sed 's/^ *//' | sort | tr '\n' ' ')
expect "$options" converter-cli --
expect "$options" converter-cli --each int8 --
expect "json table tsv " converter-cli --format ''
expect "tsv " converter-cli --format = ts
expect "uint8,half uint8,hex " converter-cli --only uint8,h
expect "double double_shortest " converter-cli --only = doub
expect "win32_time win32_time_iso " converter-cli --each win32
# A TEXT gets nothing: after a FIELD, and every positional argument of --each.
expect "" converter-cli uint8 ''
expect "" converter-cli uint8 --
expect "" converter-cli --each half 1 ''
expect "uint24 " converter-cli uint8 1 uint8 2 uint2
expect "" converter-cli -- uint8 --
expect "c_time c_time_iso " converter-cli --format tsv --only = hex uint8 1 c_

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
