# shellcheck shell=bash
# What several of the project's scripts share, sourced by them once they know the project's
# root: . "$root/tools/lib.sh". It only defines functions: it sets no shell option and runs
# nothing. The Debian package installs it, with tools/wine-prefix, for its launchers.

# usage [STATUS]: prints the header comment of the script that sources this ($0), from its second
# line up to its first line that is not a comment, without the leading "# " and without the
# directives for shellcheck that apply to the whole script (those stand right below the first
# line, where shellcheck reads them). Without STATUS it
# prints to standard output and returns (for --help); with one, the answer to a wrong call, it
# prints to standard error and exits with STATUS.
usage() {
    local header='NR > 1 && !/^#/ { exit } /^# shellcheck / { next } NR > 1 { sub(/^# ?/, ""); print }'
    if [ $# -eq 0 ]; then
        awk "$header" "$0"
        return
    fi
    awk "$header" "$0" >&2
    exit "$1"
}

# wrong_call MESSAGE: the answer to a wrong call: "NAME: MESSAGE" (NAME is $me, or the script's
# name), then the usage, on standard error, and exit status 2.
wrong_call() {
    echo "${me:-${0##*/}}: $1" >&2
    usage 2
}

# operands MIN MAX [ARG]...: the argument check of a script that takes no option but --help, run
# before it does anything else: --help or -h prints the usage and exits 0; an option (an
# argument that starts with "-", "-" alone aside), or fewer than MIN or more than MAX arguments
# (an empty MAX: no limit), is a wrong call. A file whose name starts with "-" is named ./-NAME.
operands() {
    local min=$1 max=$2 arg
    shift 2
    for arg in "$@"; do
        case $arg in
        --help | -h) usage; exit 0 ;;
        -) ;;
        -*) wrong_call "there is no option $arg" ;;
        esac
    done
    [ $# -ge "$min" ] || wrong_call "too few arguments"
    [ -z "$max" ] || [ $# -le "$max" ] || wrong_call "too many arguments"
}

# median: the median of the numbers on standard input, one a line (blank lines skipped).
median() {
    sed '/^$/d' | sort -g |
        awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# check_out EXT OUT: refuses, before any work, an OUT that cannot become the .EXT file it names: a
# name that does not end in .EXT, in any case (.PNG as .png), exits 2; a folder that is not there,
# an OUT that is there and is not a file, a name longer than the file system takes, or one that
# cannot be written, exits 1. The messages begin with $me, or the script's name.
check_out() {
    local ext=$1 out=$2 name=${me:-${0##*/}} folder probe most bytes
    case ${out,,} in
    *."$ext") ;;
    *)
        echo "$name: OUT is the .$ext file to write, and its name ends in .$ext: not \"$out\"" >&2
        exit 2
        ;;
    esac
    folder=$(dirname -- "$out")
    [ -d "$folder" ] || { echo "$name: there is no folder $folder to write $out in" >&2; exit 1; }
    if [ -e "$out" ] && [ ! -f "$out" ]; then
        echo "$name: $out is there and is not a file" >&2
        exit 1
    fi
    # The limits are counted in bytes; a name too long would fail only once the work is done.
    most=$(getconf NAME_MAX "$folder" 2>/dev/null || echo 255)
    bytes=$(printf %s "${out##*/}" | wc -c)
    if [ "$bytes" -gt "$most" ]; then
        echo "$name: the name of $out is $bytes bytes long; its folder takes at most $most" >&2
        exit 1
    fi
    most=$(getconf PATH_MAX "$folder" 2>/dev/null || echo 4096)
    bytes=$(printf %s "$out" | wc -c)
    if [ "$bytes" -ge "$most" ]; then
        echo "$name: OUT is $bytes bytes long; a path takes fewer than $most" >&2
        exit 1
    fi
    if ! probe=$(mktemp -p "$folder" ".$name.XXXXXX" 2>/dev/null) ||
        { [ -e "$out" ] && [ ! -w "$out" ]; }; then
        echo "$name: $out cannot be written" >&2
        exit 1
    fi
    rm -f "$probe"
}

# windows_path PATH: the name under which a program under Wine finds the absolute Unix path PATH.
# Wine maps the whole Unix file system to drive Z: (/tmp/a becomes Z:\tmp\a).
windows_path() { printf 'Z:%s' "${1//\//\\}"; }

# start_xvfb AUTH [--detached]: starts Xvfb on a display number that no other X server holds,
# exports DISPLAY and XAUTHORITY and sets xvfb_pid; the caller stops it (kill, wait) and
# removes AUTH. Messages name the caller by $me. Xvfb chooses the number itself (-displayfd) by
# binding its sockets, the abstract one included: a server of another container or chroot that
# shares this network holds that socket while its lock file and socket file are out of sight,
# and two runs starting at once cannot take the same number. Xvfb writes the number once it
# accepts connections. One that fails, or is not ready within 10 s, ends the run with its own
# words.
# Only a client that shows the display's cookie gets in, as with xvfb-run: without one, any user
# of the machine could watch the screen, type into it or close its windows. The cookie is a fresh
# one, in the file AUTH (made anew, mode 600), which XAUTHORITY names. With --detached, Xvfb runs
# in a session of its own, so that a Ctrl+C or a hang-up of the caller's terminal does not end
# it. Xvfb gets neither the caller's standard streams nor its descriptor 9, the one the scripts
# hold a lock on (flock 9): it would hold their pipes open and their lock for as long as it runs.
start_xvfb() {
    local auth=$1 detach=() cookie
    [ "${2:-}" != --detached ] || detach=(setsid)
    command -v Xvfb >/dev/null || { echo "$me: Xvfb is not installed (Debian's package xvfb)" >&2; exit 1; }
    command -v xauth >/dev/null || { echo "$me: xauth is not installed (Debian's package xauth)" >&2; exit 1; }
    local log=${TMPDIR:-/tmp}/nonagrid-xvfb.$$.log number=${TMPDIR:-/tmp}/nonagrid-xvfb.$$.display _
    cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
    rm -f "$auth"
    # The server takes each cookie of the file whatever display it is written for; a client looks
    # its own up by the display's number, written below once Xvfb has chosen one.
    (umask 077 && : >"$auth" && xauth -q -f "$auth" add :0 . "$cookie")
    : >"$number"
    # A background command of a script already ignores SIGINT, but Xvfb sets its own handler.
    "${detach[@]}" Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -auth "$auth" \
        3>"$number" >"$log" 2>&1 </dev/null 9>&- &
    xvfb_pid=$!
    for _ in $(seq 200); do
        grep -q '^[0-9][0-9]*$' "$number" && break
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.05
    done
    if grep -q '^[0-9][0-9]*$' "$number" && kill -0 "$xvfb_pid" 2>/dev/null; then
        DISPLAY=:$(cat "$number")
        xauth -q -f "$auth" add "$DISPLAY" . "$cookie"
        XAUTHORITY=$auth
        export DISPLAY XAUTHORITY
        rm -f "$log" "$number"
        return
    fi
    if kill -0 "$xvfb_pid" 2>/dev/null; then
        echo "$me: Xvfb was not ready within 10 s; it said:" >&2
    else
        wait "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=
        echo "$me: Xvfb could not start; it said:" >&2
    fi
    cat "$log" >&2
    rm -f "$log" "$number"
    exit 1
}

# prefix_ready_mark PREFIX: the file that tells a Wine prefix tools/wine-prefix has finished
# making (and of its current settings: a new setting changes the number, and the prefix is made
# anew).
prefix_ready_mark() { printf '%s/.nonagrid-ready-3' "$1"; }

# nonagrids REMOTE: the process id of every Nonagrid window of this Wine prefix, one a line, as
# nonagrid-remote.exe (at the Unix path REMOTE) lists them.
nonagrids() { wine "$1" list | tr -d '\r' | cut -f1; }
