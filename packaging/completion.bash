# shellcheck shell=bash
# Bash completion of nonagrid, nonagrid-remote and nonagrid-solve: their options and, for
# nonagrid-remote, its commands and their words; file names where a puzzle goes. Installed once
# under each command's name, as bash-completion looks a completion up by the command's name.

_nonagrid() {
    local cur=${COMP_WORDS[COMP_CWORD]}
    [ "$COMP_CWORD" -eq 1 ] && mapfile -t COMPREPLY < <(compgen -W '--help --version' -- "$cur")
}

_nonagrid_remote() {
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]} verb='' word
    for word in "${COMP_WORDS[@]:1:COMP_CWORD-1}"; do
        case $word in check | type | read | solve | wait | close | list) verb=$word; break ;; esac
    done
    local words
    if [ "$prev" = --pid ]; then
        return # a process id, as nonagrid-remote list prints them
    fi
    case $verb in
    '') words='check type read solve wait close list --pid --help --version' ;;
    solve) words='slow medium fast --wait --close --restart' ;;
    wait) words='--close' ;;
    check | type)
        mapfile -t COMPREPLY < <(compgen -f -- "$cur")
        return
        ;;
    *) return ;;
    esac
    mapfile -t COMPREPLY < <(compgen -W "$words" -- "$cur")
}

_nonagrid_solve() {
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
    case $prev in
    --format) mapfile -t COMPREPLY < <(compgen -W 'text csv' -- "$cur"); return ;;
    --max-steps) return ;;
    esac
    if [[ $cur == -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W '--trace --grids --summary --max-steps --format --replay
            --help --version -' -- "$cur")
    else
        mapfile -t COMPREPLY < <(compgen -f -- "$cur")
    fi
}

complete -F _nonagrid nonagrid
complete -o filenames -F _nonagrid_remote nonagrid-remote
complete -o filenames -F _nonagrid_solve nonagrid-solve
