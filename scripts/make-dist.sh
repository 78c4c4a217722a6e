#!/usr/bin/env bash
# Builds the release packages from the committed sources and writes them into one folder:
# vantrel-converter-VERSION-win64.zip, vantrel-converter-VERSION-win32.zip,
# converter-cli_VERSION_amd64.deb and SHA256SUMS. Every timestamp comes from the last commit
# (or SOURCE_DATE_EPOCH when set), so two runs from the same commit give the same bytes.
# Usage: make-dist.sh OUTPUT-FOLDER [BUILD-ROOT]
#   BUILD-ROOT: build the release presets in BUILD-ROOT/PRESET instead of their own folders.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$1"
out=$(cd "$1" && pwd)
root=
if [ -n "${2:-}" ]; then
    mkdir -p "$2"
    root=$(cd "$2" && pwd)
fi
# The presets are read from the source folder.
cd "$top"
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git -C "$top" log -1 --format=%ct)}
export SOURCE_DATE_EPOCH TZ=UTC LC_ALL=C
umask 022

# build_preset PRESET TARGET...: configures and builds; prints the build folder.
build_preset() {
    local preset=$1 folder=$top/build/$1
    shift
    [ -n "$root" ] && folder=$root/$preset
    cmake --preset "$preset" -B "$folder" >/dev/null
    cmake --build "$folder" -j "$(nproc)" --target "$@" >/dev/null
    echo "$folder"
}

linux=$(build_preset release-linux all)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$linux/CMakeCache.txt")
win64=$(build_preset release-win64 converter converter-cli)
win32=$(build_preset release-win32 converter converter-cli)

# make_zip BUILD-FOLDER BITS: one folder vantrel-converter-VERSION/, entries in a fixed order,
# with fixed modes and the commit's time, and no extra fields (owner, access times).
make_zip() {
    local build=$1 bits=$2 stage name zip
    name=vantrel-converter-$version
    zip=$out/$name-win$bits.zip
    stage=$(mktemp -d)
    mkdir "$stage/$name"
    cp "$build/app/converter.exe" "$build/cli/converter-cli.exe" "$stage/$name/"
    sed 's/$/\r/' "$top/docs/README.txt" >"$stage/$name/README.txt"
    sed 's/$/\r/' "$top/docs/converter.ini.example" >"$stage/$name/converter.ini.example"
    chmod 755 "$stage/$name"
    chmod 644 "$stage/$name"/*
    touch -h -d "@$SOURCE_DATE_EPOCH" "$stage/$name" "$stage/$name"/*
    rm -f "$zip"
    (cd "$stage" && zip -X -9 -q "$zip" "$name/" "$name/converter.exe" "$name/converter-cli.exe" \
        "$name/README.txt" "$name/converter.ini.example")
    rm -rf "$stage"
}
make_zip "$win64" 64
make_zip "$win32" 32

deb=converter-cli_${version}_amd64.deb
rm -rf "$linux/packages"
if ! cpack --config "$linux/CPackConfig.cmake" -B "$linux/packages" >"$linux/cpack.log" 2>&1; then
    cat "$linux/cpack.log" >&2
    exit 1
fi
cp "$linux/packages/$deb" "$out/$deb"

cd "$out"
sha256sum "vantrel-converter-$version-win64.zip" "vantrel-converter-$version-win32.zip" "$deb" \
    >SHA256SUMS
echo "Packages of version $version in $out:"
ls -l "$out" | sed -n '2,$p'
