#!/usr/bin/env bash
# The release packages as a user gets them: the zips unpacked into an empty folder and their
# programs run from there under Wine, the Debian package extracted and its program run, lintian
# on the package, and a second build of the packages compared byte for byte.
# Usage: packages_test.sh DIST-FOLDER VERSION REFERENCE-CLI DRIVER-EXE PREFIX-DIRECTORY
#   REFERENCE-CLI: a native converter-cli whose output the packaged programs must match.
set -u
top=$(cd "$(dirname "$0")/../.." && pwd)
if [ -z "${PACKAGES_ON_XVFB:-}" ]; then
    # converter.exe needs a display; every wait inside is bounded, and so is the whole run.
    PACKAGES_ON_XVFB=1 exec timeout 600 "$top/scripts/with-xvfb.sh" bash "$0" "$@"
fi
dist=$1 version=$2 reference=$3 driver=$4 prefix=$5
name=vantrel-converter-$version
deb=converter-cli_${version}_amd64.deb
scratch=$(mktemp -d)
trap 'WINEPREFIX="$prefix" wineserver -k 2>/dev/null; rm -rf "$scratch"' EXIT
passed=0 failed=0
check() { # check WHAT COMMAND...: counts and reports one check.
    local what=$1
    shift
    if "$@"; then
        passed=$((passed + 1)) && echo "ok   $what"
    else
        failed=$((failed + 1)) && echo "FAIL $what"
    fi
}
windows_path() { printf 'Z:%s' "$1" | tr / '\\'; }
wine_run() { WINE_DESKTOP=1 "$top/scripts/wine-run.sh" "$prefix" "$@"; }

# same_output PROGRAM... : for every call in the table, the program writes what the reference
# writes, byte for byte, on stdout and on stderr, and ends with the same status. A Windows
# program (its name ends in .exe) writes in text mode: each line end is CR LF there, and it is
# compared with the reference's output with CR LF line ends. Each call's arguments are separated
# by "|".
calls=("uint16|1" "int8|-1" "hex|0123456789abcdef" "double|1.5" "float|-2.5e3"
    "win32time|01.01.2000 12:34:56" "ctime|17.10.2074 00:49:04" "uint8|12345"
    "int64|-9223372036854775808" "bogus|1"
    "--only|all|--format|json|double|3.141592653589793"
    "--big-endian|--from-bytes|--only|extra|half|65504"
    "--strict|--each|uint8|256|12ab|7"
    "--format|tsv|--only|ole_date,dos_datetime,win32_time_iso|hex|EFBB4D3A00C0E240")
same_output() {
    local call status expectedStatus ok=0 crlf=cat args
    case "$*" in *.exe*) crlf="sed s/\$/\r/" ;; esac
    for call in "${calls[@]}"; do
        IFS='|' read -ra args <<<"$call"
        "$reference" "${args[@]}" >"$scratch/want.out" 2>"$scratch/want.err"
        expectedStatus=$?
        "$@" "${args[@]}" >"$scratch/got.out" 2>"$scratch/got.err"
        status=$?
        sed -i '/^wine: /d' "$scratch/got.err"
        local file
        for file in out err; do
            if [ -s "$scratch/want.$file" ]; then $crlf "$scratch/want.$file" >"$scratch/want.$file.2"; else : >"$scratch/want.$file.2"; fi
            if ! cmp -s "$scratch/got.$file" "$scratch/want.$file.2"; then
                echo "  [$call] std$file differs:"
                od -c "$scratch/got.$file" | head -n 8
                ok=1
            fi
        done
        if [ "$status" -ne "$expectedStatus" ]; then
            echo "  [$call] status $status (expected $expectedStatus)"
            ok=1
        fi
    done
    return $ok
}

# Both zips: one folder with the four files, nothing else; programs that import system DLLs only.
expected_listing="$name/ $name/converter.exe $name/converter-cli.exe $name/README.txt $name/converter.ini.example"
system_dlls=" kernel32.dll user32.dll gdi32.dll shell32.dll comctl32.dll advapi32.dll msvcrt.dll "
imports_only_system_dlls() {
    local dll dlls
    dlls=$(x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^\tDLL Name: //p' | tr 'A-Z' 'a-z')
    [ -n "$dlls" ] || return 1
    for dll in $dlls; do
        case "$system_dlls" in *" $dll "*) ;; *) echo "  $1 imports $dll"; return 1 ;; esac
    done
}
for bits in 64 32; do
    zip=$dist/$name-win$bits.zip
    check "win$bits zip lists one folder with the four files" \
        [ "$(unzip -Z1 "$zip" 2>/dev/null | tr '\n' ' ')" = "$expected_listing " ]
    mkdir "$scratch/win$bits"
    unzip -q "$zip" -d "$scratch/win$bits"
    for exe in converter.exe converter-cli.exe; do
        check "win$bits $exe imports system DLLs only" \
            imports_only_system_dlls "$scratch/win$bits/$name/$exe"
    done
done
is_format() { x86_64-w64-mingw32-objdump -f "$1" | grep -q "file format $2\$"; }
for exe in converter.exe converter-cli.exe; do
    check "win64 $exe is x86-64, win32 $exe is i386" \
        eval 'is_format "$scratch/win64/$name/$exe" pei-x86-64 && is_format "$scratch/win32/$name/$exe" pei-i386'
done
unpacked=$scratch/win64/$name
crlf_only() { [ -s "$1" ] && ! grep -qv $'\r$' "$1"; }
check "README.txt has CRLF line ends only" crlf_only "$unpacked/README.txt"
check "converter.ini.example has CRLF line ends only" crlf_only "$unpacked/converter.ini.example"
check "converter.ini.example has the section [main]" grep -qxF $'[main]\r' "$unpacked/converter.ini.example"

# The 64-bit programs from the unpacked folder.
check "converter-cli.exe from the zip prints what the native converter-cli prints, byte for byte" \
    same_output wine_run "$unpacked/converter-cli.exe"
# prints_version PROGRAM...: the program names the packages' version.
prints_version() { [ "$("$@" --version 2>/dev/null | tr -d '\r')" = "converter-cli $version" ]; }
check "converter-cli.exe from the zip prints the packages' version" \
    prints_version wine_run "$unpacked/converter-cli.exe"
before=$(cd "$unpacked" && ls -A | sort | tr '\n' ' ')
echo "--- converter.exe started from the unpacked folder:"
wine_run "$driver" --first-start "$(windows_path "$unpacked/converter.exe")" "$(windows_path "$unpacked")"
check "converter.exe shows its window, takes a value and writes converter.ini on close" [ $? -eq 0 ]
check "converter.exe writes converter.ini beside itself and nothing else" \
    [ "$(cd "$unpacked" && ls -A | sort | tr '\n' ' ')" = "$(printf '%s\n' $before converter.ini | sort | tr '\n' ' ')" ]
WINEPREFIX="$prefix" wineserver -k 2>/dev/null

# The Debian package, extracted as dpkg would install it.
debroot=$scratch/deb
dpkg-deb -x "$dist/$deb" "$debroot"
check "the .deb's converter-cli prints what the native converter-cli prints, byte for byte" \
    same_output "$debroot/usr/bin/converter-cli"
check "the .deb holds the program, the gzipped manual page, the bash completion and the copyright" \
    [ "$(cd "$debroot" && find . -type f | sort | tr '\n' ' ')" = "./usr/bin/converter-cli ./usr/share/bash-completion/completions/converter-cli ./usr/share/doc/converter-cli/README ./usr/share/doc/converter-cli/changelog.gz ./usr/share/doc/converter-cli/copyright ./usr/share/man/man1/converter-cli.1.gz " ]
check "the .deb's converter-cli prints the package's version" \
    prints_version "$debroot/usr/bin/converter-cli"
renders_quietly() { [ -z "$(zcat "$1" | groff -man -ww -z 2>&1)" ]; }
check "the manual page renders without warnings" \
    renders_quietly "$debroot/usr/share/man/man1/converter-cli.1.gz"
check "the .deb's version is the project's" [ "$(dpkg-deb -f "$dist/$deb" Version)" = "$version" ]
lintian_out=$(lintian --allow-root "$dist/$deb" 2>&1)
[ -n "$lintian_out" ] && echo "$lintian_out"
check "lintian reports no errors" eval '! grep -q "^E:" <<<"$lintian_out"'
sums_match() { [ "$(wc -l <"$dist/SHA256SUMS")" -eq 3 ] && (cd "$dist" && sha256sum --quiet -c SHA256SUMS); }
check "SHA256SUMS holds the three packages' sums" sums_match
# The same commit built again, in other folders, gives the same bytes.
echo "--- building the packages again:"
"$top/scripts/make-dist.sh" "$scratch/again" "$scratch/build" >"$scratch/again.log" 2>&1 ||
    cat "$scratch/again.log"
for file in "$name-win64.zip" "$name-win32.zip" "$deb" SHA256SUMS; do
    check "$file rebuilt is byte-identical" cmp "$dist/$file" "$scratch/again/$file"
done

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
