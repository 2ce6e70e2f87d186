# shellcheck shell=bash
# What the test scripts share, as tools/lib.sh is what the tools share (and this sources it):
# sourced once the script knows the project's root, . "$root/tests/lib.sh". It only defines
# functions and the count of failed checks: it sets no shell option and runs nothing.

# shellcheck source=tools/lib.sh
. "${BASH_SOURCE[0]%/*}/../tools/lib.sh"

# fail MESSAGE...: the end of a check that cannot go on: "NAME: MESSAGE" on standard error (NAME
# is $me, or the script's name), and exit status 1. A script with more to show first (what a
# program it ran said) defines on_fail, which runs before.
fail() {
    if declare -F on_fail >/dev/null; then
        on_fail
    fi
    echo "${me:-${0##*/}}: $*" >&2
    exit 1
}

# The checks that have failed so far: flaw and expect count them and go on, so that one run
# shows every failure; the script ends with passed.
failures=0

# flaw MESSAGE...: a failed check: "FAIL: MESSAGE" on standard output, counted in failures.
flaw() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# expect WHAT STATUS EXPECTED COMMAND...: the command's output, without the CRs of Windows' line
# ends, must be EXPECTED and its status STATUS; otherwise a flaw that shows both.
expect() {
    local what=$1 status=$2 expected=$3 seen rc=0
    shift 3
    seen=$("$@" | tr -d '\r') || rc=$?
    if [ "$seen" != "$expected" ] || [ "$rc" -ne "$status" ]; then
        flaw "$what: expected status $status and"
        printf '    %s\n' "${expected//$'\n'/$'\n'    }"
        echo "  saw status $rc and"
        printf '    %s\n' "${seen//$'\n'/$'\n'    }"
    fi
}

# passed MESSAGE...: the end of a script of counted checks: exit status 1 after any flaw, or else
# MESSAGE on standard output.
passed() {
    [ "$failures" -eq 0 ] || exit 1
    echo "$*"
}

# puzzle NAME: the cells of the line NAME of the project's puzzle file, tests/data/puzzles.txt,
# as they stand there ('0' for an empty cell); fails when there is no such line.
puzzle() {
    awk -v name="$1" '$1 == name { print $2; found = 1; exit } END { exit !found }' \
        "${BASH_SOURCE[0]%/*}/data/puzzles.txt" || fail "tests/data/puzzles.txt has no puzzle \"$1\""
}
