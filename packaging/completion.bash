# shellcheck shell=bash
# Bash completion of nonagrid, nonagrid-remote and nonagrid-solve: their options, the words an
# option or a command of nonagrid-remote takes, and file names where a puzzle goes. The words
# come from the table above, which packaging/make-completion reads from each command's --help.
# Installed once under each command's name, as bash-completion looks a completion up by the
# command's name.

_nonagrid_complete() {
    local command=${1##*/} cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
    local context=$command word words
    # The first word that is one of the command's commands (nonagrid-remote solve) says what
    # follows it.
    for word in "${COMP_WORDS[@]:1:COMP_CWORD-1}"; do
        if [[ $word != -* ]] && [ -n "${_nonagrid_words["$command $word"]+set}" ]; then
            context="$command $word"
            break
        fi
    done
    if [ "$COMP_CWORD" -gt 1 ] && [[ $prev == -* ]] && [ -n "${_nonagrid_words["$command $prev"]+set}" ]; then
        words=${_nonagrid_words["$command $prev"]}
    else
        words=${_nonagrid_words[$context]-}
    fi
    COMPREPLY=()
    case " $words " in
    " # ") return ;;
    *" @ "*)
        # An option is typed with its dash; anything else where a puzzle goes is a file's name.
        if [[ $cur == -* ]]; then
            words=${words/ @/}
        else
            mapfile -t COMPREPLY < <(compgen -f -- "$cur")
            return
        fi
        ;;
    esac
    mapfile -t COMPREPLY < <(compgen -W "$words" -- "$cur")
}

complete -F _nonagrid_complete nonagrid
complete -o filenames -F _nonagrid_complete nonagrid-remote
complete -o filenames -F _nonagrid_complete nonagrid-solve
