#!/usr/bin/env bash
# Runs the ctest presets named on the command line, all of them even when one fails, and ends
# with one line that counts every test they ran: "N passed, N failed".
# Usage: run-tests.sh PRESET...
set -u
top=$(cd "$(dirname "$0")/.." && pwd)
results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT
passed=0 failed=0
for preset in "$@"; do
    (cd "$top" && ctest --preset "$preset" --output-junit "$results/$preset.xml")
    status=$?
    # The JUnit report's testsuite element holds the counts, one attribute per line.
    suite=$(tr '\n\t' '  ' 2>/dev/null <"$results/$preset.xml" | grep -o '<testsuite [^>]*>' | head -n1)
    count() { sed -n "s/.* $1=\"\([0-9]*\)\".*/\1/p" <<<"$suite"; }
    tests=$(count tests) failures=$(count failures) skipped=$(count skipped)
    if [ -z "$tests" ] || [ -z "$failures" ]; then
        echo "run-tests: ctest --preset $preset gave no results"
        failed=$((failed + 1))
        continue
    fi
    passed=$((passed + tests - failures - ${skipped:-0}))
    failed=$((failed + failures))
    # A run that failed without a failing test (no tests found, a test not run) still fails.
    if [ "$status" -ne 0 ] && [ "$failures" -eq 0 ]; then
        echo "run-tests: ctest --preset $preset failed (status $status)"
        failed=$((failed + 1))
    fi
done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
