#!/usr/bin/env bash
# Fails when a file of the conversion core includes anything but another core header or a C or
# C++ standard header: the core stands alone on every platform.
# Usage: check-core-includes.sh CORE-DIRECTORY
set -u
core=$1
standard=" assert.h ctype.h errno.h float.h inttypes.h limits.h locale.h math.h stdarg.h stdbool.h
 stddef.h stdint.h stdio.h stdlib.h string.h time.h wchar.h wctype.h algorithm array cassert
 cctype cerrno cfloat cinttypes climits cmath cstdarg cstddef cstdint cstdio cstdlib cstring
 ctime charconv limits type_traits utility "
status=0
files=$(find "$core" -name '*.h' -o -name '*.cpp')
[ -n "$files" ] || { echo "no core files in $core" >&2; exit 1; }
while IFS=: read -r file line text; do
    name=$(printf '%s' "$text" | sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]([^>"]*)[>"].*/\1/')
    case "$text" in
        *'"'*) [[ $name == core/* && -f "$core/${name#core/}" ]] && continue ;;
        *'<'*) [[ $standard == *" $name "* ]] && continue ;;
    esac
    echo "$file:$line: includes '$name', which is neither a core header nor a standard one"
    status=1
done < <(grep -HnE '^[[:space:]]*#[[:space:]]*include' $files)
exit $status
