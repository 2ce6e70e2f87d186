# shellcheck shell=bash
# What several of the project's scripts share, sourced by them once they know the project's
# root: . "$root/tools/lib.sh". It only defines functions: it sets no shell option and runs
# nothing.

# usage [STATUS]: prints the header comment of the script that sources this ($0), from its second
# line up to its first line that is not a comment, without the leading "# ". Without STATUS it
# prints to standard output and returns (for --help); with one, the answer to a wrong call, it
# prints to standard error and exits with STATUS.
usage() {
    local header='NR > 1 && !/^#/ { exit } NR > 1 { sub(/^# ?/, ""); print }'
    if [ $# -eq 0 ]; then
        awk "$header" "$0"
        return
    fi
    awk "$header" "$0" >&2
    exit "$1"
}

# windows_path PATH: the name under which a program under Wine finds the absolute Unix path PATH.
# Wine maps the whole Unix file system to drive Z: (/tmp/a becomes Z:\tmp\a).
windows_path() { printf 'Z:%s' "${1//\//\\}"; }
