# Bash completion of quorvane-edt. The commands, their options and the values of options with a
# fixed set of values are read from the tool's own --help, so they follow the tool.

# The help of the tool ($1), or of one of its commands ($2).
_quorvane_edt_help()
{
    "$1" ${2:+"$2"} --help 2>/dev/null
}

# The options in a help text: the first column of its option lines.
_quorvane_edt_options()
{
    sed -n 's/^  \(-[a-z],\)\{0,1\}\(--[a-z][a-z-]*\).*/\1\2/p' | tr ',' '\n'
}

# The line of an option ($1) in a help text.
_quorvane_edt_option_line()
{
    grep -E "^  (-[a-z],)?$1( |$)|^  $1,"
}

# The types of the catalogue in use, by number and by name, that begin with $2; a --catalogue
# on the command line names that catalogue.
_quorvane_edt_types()
{
    local catalogue=() i
    for ((i = 1; i < COMP_CWORD - 1; i++)); do
        [[ ${COMP_WORDS[i]} == --catalogue ]] && catalogue=(--catalogue "${COMP_WORDS[i + 1]}")
    done
    mapfile -t COMPREPLY < <("$1" "${catalogue[@]}" types 2>/dev/null |
        awk -F '\t' -v cur="$2" '
            index($1, cur) == 1 { print $1 }
            index($2, cur) == 1 && cur != "" { print $2 }')
}

_quorvane_edt()
{
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
    local tool=${COMP_WORDS[0]} command= i word

    # The command is the first word that is neither an option nor the value of --catalogue.
    for ((i = 1; i < COMP_CWORD; i++)); do
        word=${COMP_WORDS[i]}
        case $word in
        --catalogue) ((i++)) ;;
        -*) ;;
        *)
            command=$word
            break
            ;;
        esac
    done

    local help line
    help=$(_quorvane_edt_help "$tool" "$command")
    if [[ $prev == --type ]]; then
        _quorvane_edt_types "$tool" "$cur"
        return
    fi
    if [[ $prev == -* ]]; then
        line=$(_quorvane_edt_option_line "$prev" <<<"$help")
        # The option's value as the help names it: "json|csv|text" is a fixed set of values.
        local value
        value=$(sed -E 's/^ *(-[a-z],)?--[a-z-]+ ([^ ]*).*/\2/' <<<"$line")
        if [[ $value == *'|'* && $value != *[A-Z]* ]]; then
            mapfile -t COMPREPLY < <(compgen -W "${value//|/ }" -- "$cur")
            return
        fi
        # A file or a folder: completed.
        if [[ $value =~ ^(FILE|PATH|EDT|ORIGINAL|DIR) ]]; then
            mapfile -t COMPREPLY < <(compgen -f -- "$cur")
            return
        fi
        if [[ $line =~ ^\ *(-[a-z],)?--[a-z-]+\ [A-Z] ]]; then
            COMPREPLY=()
            return
        fi
    fi

    if [[ $cur == -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W "$(_quorvane_edt_options <<<"$help")" -- "$cur")
    elif [[ -z $command ]]; then
        local commands
        commands=$(sed -n '/^Subcommands:/,/^$/s/^  \([a-z][a-z-]*\) .*/\1/p' <<<"$help")
        mapfile -t COMPREPLY < <(compgen -W "$commands" -- "$cur")
    else
        mapfile -t COMPREPLY < <(compgen -f -- "$cur")
    fi
}

complete -o filenames -F _quorvane_edt quorvane-edt
