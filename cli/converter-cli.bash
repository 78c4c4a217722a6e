# bash completion for converter-cli: options, formats, and the views and groups of --each, --only
# and FIELD. Installed as share/bash-completion/completions/converter-cli.

_converter_cli() {
    local views='uint8 uint16 uint32 uint64 int8 int16 int32 int64 hex float double win32_time
        c_time uint24 int24 uint48 int48 uint32_hex uint64_hex uint64_bin half bfloat16
        float_shortest double_shortest win32_time_iso c_time_iso time64 unix_ms dos_datetime
        ole_date uleb128 sleb128 ascii'
    local groups='window extra all'
    local options='--each --format --only --strict --from-bytes --big-endian --help --version'
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
    local option=$prev
    # bash splits "--only=uint8" at the "=": the option is then the word before it.
    if [ "$cur" = "=" ]; then
        option=$prev cur=''
    elif [ "$prev" = "=" ] && [ "$COMP_CWORD" -ge 2 ]; then
        option=${COMP_WORDS[COMP_CWORD - 2]}
    fi
    COMPREPLY=()
    case $option in
    --each)
        mapfile -t COMPREPLY < <(compgen -W "$views" -- "$cur")
        return
        ;;
    --format)
        mapfile -t COMPREPLY < <(compgen -W 'table tsv json' -- "$cur")
        return
        ;;
    --only)
        # A comma-separated list: complete its last name.
        local done=''
        case $cur in *,*) done=${cur%,*}, ;; esac
        mapfile -t COMPREPLY < <(compgen -P "$done" -W "$views $groups" -- "${cur##*,}")
        compopt -o nospace 2>/dev/null
        return
        ;;
    esac
    # Which positional argument this is: after --each every one is a TEXT; otherwise they come
    # in FIELD TEXT pairs, and the argument after a FIELD is its TEXT whatever it looks like.
    local i word count=0 each=0 ended=0
    for ((i = 1; i < COMP_CWORD; i++)); do
        word=${COMP_WORDS[i]}
        if [ "$ended" -eq 0 ] && { [ "$each" -eq 1 ] || [ $((count % 2)) -eq 0 ]; }; then
            case $word in
            --)
                ended=1
                continue
                ;;
            --each | --format | --only)
                [ "$word" = --each ] && each=1
                if [ "${COMP_WORDS[i + 1]}" = "=" ]; then ((i += 2)); else ((i++)); fi
                continue
                ;;
            --*) continue ;;
            esac
        fi
        ((count++))
    done
    local text_of_pair=$((each == 0 && count % 2 == 1))
    if [ "$ended" -eq 0 ] && [ "$text_of_pair" -eq 0 ] && [[ $cur == -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W "$options" -- "$cur")
    elif [ "$each" -eq 0 ] && [ "$text_of_pair" -eq 0 ]; then
        mapfile -t COMPREPLY < <(compgen -W "$views" -- "$cur")
    fi
}
complete -F _converter_cli converter-cli
