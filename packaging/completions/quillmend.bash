# bash completion for quillmend: its commands, each command's options, the --format choices and
# the files and folders the operands and --to name.
# The commands and options follow `quillmend --help` and `quillmend COMMAND --help`
# (cli/commandline.cpp): change both together.

# The words offered are file names: bash quotes them and marks folders with "/".
_quillmend_filenames()
{
    compopt -o filenames 2>/dev/null
    return 0
}

_quillmend()
{
    local cur prev cmd i
    COMPREPLY=()
    cur=${COMP_WORDS[COMP_CWORD]}
    prev=${COMP_WORDS[COMP_CWORD - 1]}

    # The command is the first word after the program name.
    cmd=""
    if [[ $COMP_CWORD -gt 1 ]]; then
        cmd=${COMP_WORDS[1]}
    fi

    # --option=value: bash splits the words at "=" (COMP_WORDBREAKS) unless told otherwise.
    if [[ $cur == = ]]; then
        cur=""
    elif [[ $prev == = && $COMP_CWORD -gt 2 ]]; then
        prev=${COMP_WORDS[COMP_CWORD - 2]}
    elif [[ $cur == --*=* ]]; then
        prev=${cur%%=*}
        cur=${cur#*=}
    fi

    case $prev in
        --format)
            mapfile -t COMPREPLY < <(compgen -W "tsv csv json" -- "$cur")
            return 0
            ;;
        --to)
            if [[ $cmd == restore ]]; then
                mapfile -t COMPREPLY < <(compgen -f -- "$cur")
            else
                mapfile -t COMPREPLY < <(compgen -d -- "$cur")
            fi
            _quillmend_filenames
            return 0
            ;;
        --mail-file | --restore-to)
            mapfile -t COMPREPLY < <(compgen -f -- "$cur")
            _quillmend_filenames
            return 0
            ;;
        --profile)
            # Its folder may be left out: an option may come next instead.
            if [[ $cur != -* ]]; then
                mapfile -t COMPREPLY < <(compgen -d -- "$cur")
                _quillmend_filenames
                return 0
            fi
            ;;
        --numbers | --keyword)
            return 0
            ;;
    esac

    if [[ $COMP_CWORD -eq 1 ]]; then
        if [[ $cur == -* ]]; then
            mapfile -t COMPREPLY < <(compgen -W "--help --version" -- "$cur")
        else
            # A command, or a mail file to open in the window.
            mapfile -t COMPREPLY < <(compgen -W "list search export restore scan carve" -- "$cur")
            local files
            mapfile -t files < <(compgen -f -- "$cur")
            COMPREPLY+=("${files[@]}")
            _quillmend_filenames
        fi
        return 0
    fi

    # Options already given are not offered again, except after "--", where all are files.
    local options=""
    case $cmd in
        list) options="--profile --deleted --keyword --decoded --format --help" ;;
        search) options="--profile --deleted --decoded --format --help" ;;
        export | restore) options="--profile --to --deleted --numbers --all --keyword --decoded --help" ;;
        carve) options="--mail-file --format --to --restore-to --deleted --numbers --all --keyword --help" ;;
        scan) options="--help" ;;
        *) return 0 ;;
    esac
    for ((i = 2; i < COMP_CWORD; i++)); do
        if [[ ${COMP_WORDS[i]} == -- ]]; then
            options=""
            break
        fi
        options=" $options "
        options=${options/ ${COMP_WORDS[i]%%=*} / }
    done

    if [[ $cur == -* && -n $options ]]; then
        mapfile -t COMPREPLY < <(compgen -W "$options" -- "$cur")
        return 0
    fi
    if [[ $cmd == scan ]]; then
        mapfile -t COMPREPLY < <(compgen -d -- "$cur")
    elif [[ $cmd == search && $COMP_CWORD -eq 2 ]]; then
        return 0 # the keyword
    else
        mapfile -t COMPREPLY < <(compgen -f -- "$cur")
    fi
    _quillmend_filenames
    return 0
}
complete -F _quillmend quillmend
