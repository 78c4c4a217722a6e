#!/usr/bin/env bash
# converter-cli end to end: what it prints, its exit status, its errors.
# Usage: cli_test.sh PATH-TO-CONVERTER-CLI [EMULATOR...]
set -u
cli=("${@:2}" "$1")
passed=0 failed=0

# The emulator, if any, runs the Windows build: some checks differ there (noted below). One
# run of the program waits on an empty pipe for the whole script, so the emulator's server does
# not stop and start again between the many short runs below; it is ended by its id.
native=1
if [ $# -gt 1 ]; then
    native=0
    keep_fifo=$(mktemp -u)
    mkfifo "$keep_fifo"
    "${cli[@]}" --each uint8 <>"$keep_fifo" >/dev/null 2>&1 &
    keep_pid=$!
    trap 'kill "$keep_pid" 2>/dev/null; rm -f "$keep_fifo"' EXIT
fi

fail() { echo "FAIL: $*"; failed=$((failed + 1)); }

# expect_line "ARGS" "LINE": the output holds LINE exactly, and the status is 0.
expect_line() {
    local out status
    # shellcheck disable=SC2086
    out=$("${cli[@]}" $1 2>/dev/null | tr -d '\r'); status=${PIPESTATUS[0]}
    if [ "$status" -ne 0 ]; then fail "[$1] exit $status"; return; fi
    if grep -qxF -- "$2" <<<"$out"; then passed=$((passed + 1)); else fail "[$1] no line '$2' in:"$'\n'"$out"; fi
}

# expect_usage_error ARG...: exit 2, one problem line and usage on stderr, nothing on stdout.
expect_usage_error() {
    local out err status
    err=$(mktemp)
    out=$("${cli[@]}" "$@" 2>"$err"); status=$?
    # The emulator may say a word of its own on stderr (a prefix being updated): not ours.
    sed -i '/^wine: /d' "$err"
    if [ "$status" -eq 2 ] && [ -z "$out" ] && grep -q '^usage:' "$err" && head -n1 "$err" | grep -q 'converter-cli:'; then
        passed=$((passed + 1))
    else
        fail "[$*] status $status, stdout '$out', stderr: $(cat "$err")"
    fi
    rm -f "$err"
}

expect_line "uint16 1" "uint8       1"
expect_line "uint16 1" "HEX         0100000000000000"
expect_line "int8 -1" "uint8       255"
expect_line "int8 -1" "int8        -1"
expect_line "INT8 -1" "uint16      255"
expect_line "hex 1A2b" "HEX         1A2b"
expect_line "hex 1A2b" "uint16      11034"
expect_line "uint32 007" "uint32      007"
expect_line "uint32 007" "uint8       7"
# The paste is cut to the box's limit of three characters.
expect_line "uint8 12345" "uint8       123"
# Pairs apply in order; each change starts from zero bytes.
expect_line "hex FFFFFFFFFFFFFFFF uint16 1" "uint64      1"
expect_line "hex 0123456789abcdef" "uint64      17279655951921914625"

# A text with blanks stays one argument.
out=$("${cli[@]}" uint8 " 7" | tr -d '\r')
if grep -qxF "uint8        7" <<<"$out" && grep -qxF "uint16      7" <<<"$out"; then passed=$((passed + 1)); else fail "blank text: $out"; fi

# Thirteen lines at most, one per box, labels in table order.
out=$("${cli[@]}" uint8 1 | tr -d '\r' | cut -c1-12 | tr -d ' ' | tr '\n' ,)
case "$out" in
    uint8,uint16,uint32,uint64,int8,int16,int32,int64,HEX,*) passed=$((passed + 1)) ;;
    *) fail "label order: $out" ;;
esac

if "${cli[@]}" --help | grep -q '^usage:'; then passed=$((passed + 1)); else fail "--help"; fi
expect_usage_error
expect_usage_error bogus 1
expect_usage_error uint8
expect_usage_error uint8 1 int8


# --- Options -------------------------------------------------------------------------------

# expect_run STATUS EXPECTED ARG...: stdout is EXPECTED and a line end, byte for byte (nothing at
# all for an empty EXPECTED), and the status is STATUS. The Windows build writes its standard
# output in text mode: there every line ends in CR LF, and no other CR is written. Standard
# input is $stdin when that is set, else empty.
expect_run() {
    local want_status=$1 want=$2 out status file expected
    shift 2
    file=$(mktemp) expected=$(mktemp)
    printf '%s' "${stdin-}" | "${cli[@]}" "$@" >"$file" 2>/dev/null
    status=${PIPESTATUS[1]}
    if [ -n "$want" ]; then
        if [ "$native" -eq 1 ]; then printf '%s\n' "$want"; else printf '%s\n' "$want" | sed 's/$/\r/'; fi >"$expected"
    fi
    if [ "$status" -eq "$want_status" ] && cmp -s "$file" "$expected"; then
        passed=$((passed + 1))
    else
        out=$(od -c "$file" | head -n 20)
        fail "[${stdin+stdin $(printf '%q' "$stdin") }$*] status $status (want $want_status), stdout:"$'\n'"$out"$'\n'"want:"$'\n'"$want"
    fi
    rm -f "$file" "$expected"
}

# expect_stderr STATUS LINES ARG...: stderr (emulator notices and carriage returns removed) is
# LINES exactly, and the status is STATUS.
expect_stderr() {
    local want_status=$1 want=$2 err status
    shift 2
    err=$(mktemp)
    printf '%s' "${stdin-}" | "${cli[@]}" "$@" >/dev/null 2>"$err"
    status=${PIPESTATUS[1]}
    local got
    got=$(sed '/^wine: /d' "$err" | tr -d '\r')
    rm -f "$err"
    if [ "$status" -eq "$want_status" ] && [ "$got" = "$want" ]; then
        passed=$((passed + 1))
    else
        fail "[$*] status $status (want $want_status), stderr:"$'\n'"$got"$'\n'"want:"$'\n'"$want"
    fi
}

# --each: TEXTs as arguments; one view in a table is the bare text; cut to the box's limit.
expect_run 0 $'0000C03F00000000\n0000004000000000' --each float --only hex 1.5 2
expect_run 0 $'uint8       1\nuint16      1\n\nuint8       2\nuint16      2' \
    --each uint8 --only uint8,uint16 1 2
expect_run 0 $'123\n-7' --each uint8 --only uint8 12345 -7
expect_run 0 $'116444736000000000\n0' --each 'Win32 time' --only uint64 --only=UINT64 1.1.1970 bogus
expect_run 0 $'C time      01.01.1970 00:00:01\nHEX         0100000000000000\nWin32 time  01.01.1601 00:00:00' \
    --only ctime,HEX,'win32 time' uint8 1
# Standard input: LF and CRLF line ends, an empty line, a final line without a line end.
stdin=$'7\r\n8\n\n9' expect_run 0 $'7\n8\n\n9' --each uint16 --only uint16
stdin=$'1\n2\n' expect_run 0 $'1\n2' --each int8 --only=INT8
stdin='' expect_run 0 "" --each int8 --only int8
# A lone carriage return inside a line is part of its text.
stdin=$'1\r2\n' expect_run 0 $'input\tuint8\n1\\r2\t1' --each uint16 --only uint8 --format tsv
# A line longer than any box is cut where the reader stops keeping it (4096 characters).
long=$(printf '%05000d' 1)
stdin="$long" expect_run 0 $'input\tuint8\n'"${long:0:4096}"$'\t000' --format tsv --each uint8 --only uint8

# --format: tsv keys and rows, json objects; the key forms work as FIELD names.
expect_run 0 $'input\tint8\thex\n-1\t-1\tFF00000000000000\n5\t5\t0500000000000000' \
    --format tsv --each int8 --only int8,hex -1 5
expect_run 0 '{"input":"1","uint16":"1","hex":"0100000000000000"}' --format=json --only uint16,hex uint16 1
expect_run 0 '{"input":"01.01.2020","win32_time":"01.01.2020","uint64":"132223104000000000"}' \
    --format json --only win32_time,uint64 WIN32_TIME 01.01.2020
expect_run 0 $'input\tuint8\tuint16\tuint32\tuint64\tint8\tint16\tint32\tint64\thex\tfloat\tdouble\twin32_time\tc_time\n1\t1\t1\t1\t1\t1\t1\t1\t1\t0100000000000000\t0.000000\t4.940656e-324\t01.01.1601 00:00:00\t01.01.1970 00:00:01' \
    --format tsv --each uint8 1
# FIELD TEXT pairs: one set of views, the last TEXT as the input.
expect_run 0 $'input\tuint64\n1\t1' --format tsv hex FFFFFFFFFFFFFFFF uint16 1 --only uint64
# The argument after a FIELD is its TEXT whatever it looks like; -- ends the options, so a TEXT
# of --each may then start with "--".
expect_run 0 '--5' --only int8 int8 --5
expect_run 0 '--e' --only uint8 uint8 --each
expect_run 0 '-h' uint8 -h --only uint8
expect_run 0 '--5' --only int8 -- int8 --5
expect_run 0 '0' --only uint8 -- int8 --5
expect_run 0 $'--5\n-1' --each int8 --only int8 -- --5 -1

# Escaping: tsv and json, from standard input, which passes every byte as it is.
stdin=$'a\tb\\c\rd\n' expect_run 0 $'input\tint64\na\\tb\\\\c\\rd\ta\\tb\\\\c\\rd' \
    --format tsv --each int64 --only int64
# Longer texts are looked at eight bytes at a time: escapes inside the words and after them.
stdin=$'12345678\t0123456\\8901234\r56\n' \
    expect_run 0 $'input\tint64\n12345678\\t0123456\\\\8901234\\r56\t12345678\\t0123456\\\\8901234\\r56' \
    --format tsv --each int64 --only int64
stdin=$'"\\/\b\f\t\x01\x1f\x7f\x80\xe9\xff~\n' \
    expect_run 0 '{"input":"\"\\/\b\f\t\u0001\u001f\u007f\u0080\u00e9\u00ff~","int64":"0"}' \
    --format json --each uint8 --only int64
stdin=$'123456789"1234567\x7f\n' expect_run 0 '{"input":"123456789\"1234567\u007f","int64":"123"}' \
    --format json --each uint8 --only int64
# A text made from the bytes is escaped too where it can hold such a character (ascii), and the
# views around it are written as they are.
expect_run 0 $'input\tascii\tuint16\n5C22\t\\\\"......\t8796' \
    --format tsv --only ascii,uint16 hex 5C22
expect_run 0 '{"input":"5C22","ascii":"\\\"......","uint16":"8796"}' \
    --format json --only ascii,uint16 hex 5C22
expect_run 0 $'ascii       \\"......\nuint16      8796' --only ascii,uint16 hex 5C22
if [ "$native" -eq 1 ] && command -v python3 >/dev/null; then
    # Every byte from 1 to 255 in one line: the json line is valid UTF-8 json and gives back
    # the bytes as the characters of the same numbers.
    if printf "$(printf '\\%03o' $(seq 1 9) $(seq 11 255))" |
        "${cli[@]}" --format json --each int64 --only int64 |
        python3 -c 'import json,sys; d=json.loads(sys.stdin.buffer.read().decode("utf-8")); sys.exit(d["input"] != "".join(map(chr, [*range(1,10), *range(11,256)])))'; then
        passed=$((passed + 1))
    else
        fail "json of every byte"
    fi
fi

# --big-endian: every multi-byte view most significant byte first; uint8 and HEX unchanged.
expect_run 0 '1.500000e+00' --big-endian --only double hex 3FF8000000000000
expect_run 0 '0001000000000000' --big-endian uint16 1 --only hex
expect_run 0 $'HEX         3F80000000000000\nuint32      1065353216\nuint8       63' \
    --big-endian --only hex,uint32,uint8 float 1
expect_run 0 '01.01.1970 00:00:01' --big-endian --only c_time uint32 1
expect_run 0 $'HEX         FFFE000000000000\nuint16      65534\nuint8       255' \
    --big-endian --only hex,uint16,uint8 int16 -2

# The further views, both ways and in both byte orders: TEXT, the bytes, the view's own text.
while IFS='|' read -r view text little big shown; do
    expect_run 0 $'input\thex\t'"$view"$'\n'"$text"$'\t'"$little"$'\t'"$shown" \
        --format tsv --from-bytes --only hex,"$view" "$view" "$text"
    expect_run 0 $'input\thex\t'"$view"$'\n'"$text"$'\t'"$big"$'\t'"$shown" \
        --format tsv --from-bytes --big-endian --only hex,"$view" "$view" "$text"
    expect_run 0 "$shown" --only "$view" hex "$little"
    expect_run 0 "$shown" --big-endian --only "$view" hex "$big"
done <<'EOF'
uint24|-1|FFFFFF0000000000|FFFFFF0000000000|16777215
int48|-140737488355328|0000000000800000|8000000000000000|-140737488355328
uint32_hex|0xDEADBEEF|EFBEADDE00000000|DEADBEEF00000000|0xDEADBEEF
uint64_hex|3ff8000000000000|000000000000F83F|3FF8000000000000|0x3FF8000000000000
uint64_bin|0b101|0500000000000000|0000000000000005|0000000000000000000000000000000000000000000000000000000000000101
half|0.333251953125|5535000000000000|3555000000000000|0.3333
bfloat16|3.140625|4940000000000000|4049000000000000|3.14
float_shortest|16777217|0000804B00000000|4B80000000000000|16777216
double_shortest|3.141592653589793|182D4454FB210940|400921FB54442D18|3.141592653589793
win32_time_iso|2009-02-13T23:31:30.1234567Z|87CBA932338EC901|01C98E3332A9CB87|2009-02-13T23:31:30.1234567Z
c_time_iso|2009-02-13T23:31:30+01:00|C2F4954900000000|4995F4C200000000|2009-02-13T22:31:30Z
time64|1969-12-31T23:59:59Z|FFFFFFFFFFFFFFFF|FFFFFFFFFFFFFFFF|1969-12-31T23:59:59Z
unix_ms|2009-02-13T23:31:30.123Z|CB04FB711F010000|0000011F71FB04CB|2009-02-13T23:31:30.123Z
dos_datetime|2007-01-01T02:15:30|EF11213600000000|362111EF00000000|2007-01-01 02:15:30
ole_date|1899-12-29 06:00|000000000000F4BF|BFF4000000000000|1899-12-29 06:00:00
uleb128|624485|E58E260000000000|E58E260000000000|624485
sleb128|-123456|C0BB780000000000|C0BB780000000000|-123456
ascii|Hello|48656C6C6F000000|48656C6C6F000000|Hello...
EOF
# A scripter's cases: a double that survives the trip, numeric hexadecimal in and out, sortable
# dates with their fraction, and the view typed into written from the bytes.
expect_run 0 $'double_shortest 3.141592653589793\nuint64_hex      0x400921FB54442D18' \
    --only double_shortest,uint64_hex double 3.141592653589793
expect_run 0 '1.5' --only double_shortest uint64_hex 0x3FF8000000000000
expect_run 0 $'input\twin32_time_iso\tc_time_iso\n1234567890\t1601-01-01T00:02:03.4567890Z\t2009-02-13T23:31:30Z' \
    --format tsv --only win32_time_iso,c_time_iso uint32 1234567890
expect_run 0 '40000' --only int16 int16 40000
expect_run 0 '-25536' --from-bytes --only int16 int16 40000
expect_run 0 $'-25536\n-1' --from-bytes --each int16 --only int16 40000 65535
# A view without a box keeps its TEXT whole, and so does a window box without a text limit.
long=$(printf '1.%0600d' 5)
expect_run 0 "$long" --only double double "$long"
expect_run 0 "$long" --only double_shortest double_shortest "$long"
# Groups: window gives the thirteen (the table without --only), extra the further views, all
# both; a longer label widens the label column for every row.
expect_run 0 "$("${cli[@]}" uint8 7 | tr -d '\r')" --only window uint8 7
expect_run 0 $'input\tuint24\tint24\tuint48\tint48\tuint32_hex\tuint64_hex\tuint64_bin\thalf\tbfloat16\tfloat_shortest\tdouble_shortest\twin32_time_iso\tc_time_iso\ttime64\tunix_ms\tdos_datetime\tole_date\tuleb128\tsleb128\tascii' \
    --format tsv --only extra --each uint8
expect_run 0 $'uint8           1\ndouble_shortest 5e-324\nC time          01.01.1970 00:00:01' \
    --only uint8,double_shortest,ctime uint8 1
out=$("${cli[@]}" --only all,uint8 uint8 1 | tr -d '\r' | cut -c1-16 | tr -d ' ' | tr '\n' ,)
if [ "$out" = "uint8,uint16,uint32,uint64,int8,int16,int32,int64,HEX,float,double,Win32time,Ctime,uint24,int24,uint48,int48,uint32_hex,uint64_hex,uint64_bin,half,bfloat16,float_shortest,double_shortest,win32_time_iso,c_time_iso,time64,unix_ms,dos_datetime,ole_date,uleb128,sleb128,ascii,uint8," ]; then
    passed=$((passed + 1))
else
    fail "--only all,uint8: $out"
fi
expect_run 0 '{"input":"1.5","half":"1.5","bfloat16":"0.125","ascii":".>......"}' \
    --format json --only half,bfloat16,ascii half 1.5
# -h is help only where an option may stand: not as the TEXT of a pair, nor among --each's TEXTs.
expect_run 0 $'-1\n-h' --each float --only float -1 -h
expect_run 0 $'0\n-0' --each half --only half --from-bytes -h -0
if "${cli[@]}" -h --each uint8 1 | grep -q '^usage:'; then passed=$((passed + 1)); else fail "-h before --each"; fi

# --strict: exit 1 after all output, each TEXT named on stderr (with its line on stdin).
stdin=$'7\n12ab\n\n0x1F\n' expect_run 1 $'7\n12ab\n\n0x1F' --strict --each uint32 --only uint32
stdin=$'7\n12ab\n\n0x1F\n' expect_stderr 1 $'converter-cli: line 2: not read entirely as uint32: "12ab"\nconverter-cli: line 3: not read entirely as uint32: ""\nconverter-cli: line 4: not read entirely as uint32: "0x1F"' \
    --strict --each uint32 --only uint32
expect_stderr 1 'converter-cli: not read entirely as hex: "1A2"' --strict --each hex 1A2b 1A2
expect_stderr 1 'converter-cli: not read entirely as uint8: "1234"' --strict uint16 1 uint8 1234
expect_stderr 0 '' --strict --each int32 ' 7' +7 -2147483648
expect_stderr 0 '' --strict --each double 1.5 -inf 0x1p-2 'nan(x)'
expect_stderr 0 '' --strict --each win32_time 29.02.2024 '01.01.2020 00:00:00'
expect_stderr 1 'converter-cli: not read entirely as win32_time: "29.02.2023"' --strict --each win32_time 29.02.2023
expect_stderr 1 'converter-cli: not read entirely as c_time: "15.03"' --strict c_time 15.03
# A value the view cannot hold: an integer that wraps or saturates, a finite number that
# overflows to infinity, a date outside the view's range.
expect_stderr 1 'converter-cli: out of range for int16: "40000"' --strict --only int16 int16 40000
stdin=$'255\n256\n-1\n-0\n' expect_stderr 1 $'converter-cli: line 2: out of range for uint8: "256"\nconverter-cli: line 3: out of range for uint8: "-1"' \
    --strict --each uint8
expect_stderr 1 'converter-cli: out of range for float: "1e39"' --strict float 1e39
expect_stderr 1 'converter-cli: out of range for uint64: "18446744073709551616"' \
    --strict uint64 18446744073709551616
expect_stderr 1 'converter-cli: out of range for c_time_iso: "2106-02-07T06:28:16Z"' \
    --strict c_time_iso 2106-02-07T06:28:16Z
expect_stderr 1 'converter-cli: out of range for dos_datetime: "2009-02-13 23:31:31"' \
    --strict dos_datetime '2009-02-13 23:31:31'
expect_stderr 1 'converter-cli: not read entirely as uint64_hex: "0x12G"' --strict uint64_hex 0x12G
expect_stderr 0 '' --strict --each half 65504 -inf 'nan(0x1)' 1e-10
expect_stderr 0 '' --strict --each uint24 16777215 -0
# In UTC the C time field holds 1970 to 2106.
TZ=UTC0 expect_stderr 1 'converter-cli: out of range for c_time: "31.12.1969 23:59:59"' \
    --strict --each c_time '01.01.1970 00:00:00' '31.12.1969 23:59:59' '07.02.2106 06:28:15'
# Without --strict a TEXT is read as the window reads it, and the run exits 0.
expect_run 0 $'12\n0' --each uint32 --only uint8 12ab 0x1F

# Usage errors: one line naming the problem, the usage, exit 2, nothing on stdout.
expect_usage_error --bogus
expect_usage_error --format xml uint8 1
expect_usage_error uint8 1 --format
expect_usage_error --only bogus uint8 1
expect_usage_error --only uint8,,hex uint8 1
expect_usage_error --only= uint8 1
expect_usage_error --strict=yes uint8 1
expect_usage_error --each
expect_usage_error --each bogus 1
expect_usage_error --each= 1
expect_usage_error --big-endian
# The first line names the problem.
for row in "unknown option: --bogus|--bogus" \
    "unknown format 'xml' (table, tsv or json)|--format xml uint8 1" \
    "option --format needs a value|uint8 1 --format" \
    "unknown view 'bogus' in --only|--only uint8,bogus uint8 1" \
    "option --strict takes no value|--strict=yes uint8 1" \
    "unknown field: bogus|--each bogus 1"; do
    want=${row%%|*}
    # shellcheck disable=SC2086
    first=$("${cli[@]}" ${row#*|} 2>&1 >/dev/null | sed '/^wine: /d' | head -n 1 | tr -d '\r')
    if [ "$first" = "converter-cli: $want" ]; then passed=$((passed + 1)); else fail "[${row#*|}] first line: $first"; fi
done

# A name with a line end or another control character stays on the problem's one line.
err=$("${cli[@]}" $'bad\nname\x01' 1 2>&1 >/dev/null | sed '/^wine: /d' | tr -d '\r' | head -n 2)
if [ "$err" = 'converter-cli: unknown field: bad\nname\u0001'$'\n''usage: converter-cli [OPTION...] FIELD TEXT [FIELD TEXT ...]' ]; then
    passed=$((passed + 1))
else
    fail "a control character in a name: $err"
fi

# --help names every option with an example of it; --version the project's version.
help=$("${cli[@]}" --help 2>/dev/null | tr -d '\r')
for option in --each --format --only --strict --from-bytes --big-endian --help --version; do
    if grep -q -- "^  $option" <<<"$help" && grep -qE -- "^ +converter-cli .*$option( |$)" <<<"$help"; then
        passed=$((passed + 1))
    else
        fail "--help has no line or no example for $option"
    fi
done
expect_run 0 "converter-cli ${CONVERTER_EXPECTED_VERSION:-?}" --version

# Output that cannot be written: exit 1 and one line on stderr.
if [ -w /dev/full ]; then
    out_err=$("${cli[@]}" uint8 1 2>&1 >/dev/full | sed '/^wine: /d' | tr -d '\r'; echo "${PIPESTATUS[0]}")
    case "$out_err" in
        "converter-cli: cannot write standard output"*$'\n'1) passed=$((passed + 1)) ;;
        *) fail "stdout full: $out_err" ;;
    esac
fi
if [ "$native" -eq 1 ]; then
    out_err=$("${cli[@]}" --each uint8 1 2 2>&1 >&-; echo "status $?")
    case "$out_err" in
        "converter-cli: cannot write standard output"*$'\n'"status 1") passed=$((passed + 1)) ;;
        *) fail "stdout closed: $out_err" ;;
    esac
    # A reader that stops early ends the run quietly.
    err=$(yes 1 | head -n 200000 | "${cli[@]}" --each uint8 2>&1 >/dev/null | head -n 1)
    out=$(yes 1 | head -n 200000 | "${cli[@]}" --each uint8 2>/dev/null | head -n 1)
    if [ -z "$err" ] && [ "$out" = "uint8       1" ]; then passed=$((passed + 1)); else fail "head -n 1: '$out' '$err'"; fi
fi

if [ "$native" -eq 1 ]; then
    # Standard input that cannot be read: exit 2 after what was converted.
    err=$("${cli[@]}" --each uint8 2>&1 >/dev/null </; echo "status $?")
    if [ "$err" = $'converter-cli: cannot read standard input: Is a directory\nstatus 2' ]; then
        passed=$((passed + 1))
    else
        fail "unreadable stdin: $err"
    fi
fi

# Each value is written before the next line is waited for, so a script can talk to it.
coproc CONVERTER { "${cli[@]}" --each uint8 --only hex 2>/dev/null; }
echo 1 >&"${CONVERTER[1]}"
answer=""
read -r -t 30 answer <&"${CONVERTER[0]}"
exec {CONVERTER[1]}>&-
wait "$CONVERTER_PID" 2>/dev/null
if [ "${answer%$'\r'}" = "0100000000000000" ]; then passed=$((passed + 1)); else fail "answer before the end of input: '$answer'"; fi

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
