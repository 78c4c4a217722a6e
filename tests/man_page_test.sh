#!/usr/bin/env bash
# The manual page renders without warnings, and it and the README show every option and every
# example that converter-cli --help shows, and every view.
# Usage: man_page_test.sh MAN-PAGE README CONVERTER-CLI
set -u
man_page=$1 readme=$2 cli=$3
passed=0 failed=0
fail() { echo "FAIL: $*"; failed=$((failed + 1)); }

warnings=$(groff -man -ww -z "$man_page" 2>&1)
if [ $? -eq 0 ] && [ -z "$warnings" ]; then passed=$((passed + 1)); else fail "groff: $warnings"; fi

# The page as plain text: no bold, underline or overstriking.
page=$(groff -man -Tascii -P-cbou "$man_page" 2>/dev/null)
help=$("$cli" --help)

# Option lines ("  --each FIELD ...") and example lines (indented commands) of --help.
options=$(grep -oE '^  --[a-z-]+' <<<"$help" | sed 's/^ *//')
examples=$(grep -E '^ {20,}(converter-cli|printf) ' <<<"$help" | sed 's/^ *//')
[ -n "$options" ] && [ -n "$examples" ] || fail "no options or examples found in --help"

while IFS= read -r option; do
    if grep -qE -- "(^| )$option( |,|=|$)" <<<"$page"; then passed=$((passed + 1)); else fail "page lacks $option"; fi
    if grep -qE -- "(^| |\`)$option( |,|=|\`|$)" "$readme"; then passed=$((passed + 1)); else fail "README lacks $option"; fi
done <<<"$options"
while IFS= read -r example; do
    if grep -qF -- "$example" <<<"$page"; then passed=$((passed + 1)); else fail "page lacks: $example"; fi
    if grep -qF -- "$example" "$readme"; then passed=$((passed + 1)); else fail "README lacks: $example"; fi
done <<<"$examples"

# Every view by its key, and the groups of --only: the program's own list, the tsv header of
# --only all.
views=$("$cli" --format tsv --only all --each uint8 </dev/null | head -n 1 | cut -f2- | tr '\t' '\n')
[ "$(wc -l <<<"$views")" -gt 13 ] || fail "no further views in --only all"
for name in $views window extra all; do
    if grep -qE -- "(^|[^a-z0-9_])$name([^a-z0-9_]|$)" <<<"$page"; then passed=$((passed + 1)); else fail "page lacks the view $name"; fi
    if grep -qF -- "\`$name\`" "$readme"; then passed=$((passed + 1)); else fail "README lacks the view $name in backquotes"; fi
done

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
