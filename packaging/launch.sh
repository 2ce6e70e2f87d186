# shellcheck shell=bash
# What the installed launchers nonagrid and nonagrid-remote share, sourced by them with $me set
# to their name: the check for 32-bit Wine, the Wine prefix both run in and the virtual display
# they share when no display is set. It sets no shell option; launch_wine_prefix and
# launch_display_acquire exit with a message when Wine or the display cannot run.
#
# The prefix is the user's own Nonagrid prefix, $XDG_DATA_HOME/nonagrid/wine-prefix (by default
# ~/.local/share/nonagrid/wine-prefix), made on first use by the project's tools/wine-prefix as
# the project's own prefix is (Wine's theme off, Wine's fonts where Windows keeps them), or the
# one WINEPREFIX names, which is used as it is and never changed. No other prefix is touched.

lib=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")
# shellcheck source=tools/lib.sh
. "$lib/lib.sh"

# The two commands that bring 32-bit Wine, and the architecture it needs first.
launch_need_wine32() {
    local enable=
    if ! dpkg --print-foreign-architectures 2>/dev/null | grep -qx i386; then
        enable="  sudo dpkg --add-architecture i386 && sudo apt-get update
"
    fi
    cat >&2 <<END
$me: Nonagrid is a 32-bit Windows program and needs 32-bit Wine (Debian's wine32:i386), which
  is not installed. As root, or with sudo:
$enable  sudo apt-get install wine32:i386
END
    exit 1
}

# A login that sets no HOME (cron, env -i) still has a home folder, the one the user database
# names; Wine needs it too.
launch_home() {
    [ -z "${HOME:-}" ] || return 0
    HOME=$(getent passwd "$(id -u)" | cut -d: -f6)
    if [ -z "$HOME" ]; then
        echo "$me: HOME is not set, and the user database names no home folder for user" \
            "$(id -un): set HOME" >&2
        exit 1
    fi
    export HOME
}

# Nonagrid's folder in the user's data, where the prefix and the display's files live. The XDG
# rules ignore a relative XDG_DATA_HOME.
launch_data_folder() {
    case ${XDG_DATA_HOME:-} in
    /*) printf '%s/nonagrid' "$XDG_DATA_HOME" ;;
    *) printf '%s/.local/share/nonagrid' "$HOME" ;;
    esac
}

# Wine cannot load even its own kernel32.dll from a prefix whose path holds a character that
# Windows refuses in a file name (it exits 53 and says nothing): that is said instead.
launch_check_prefix_path() {
    case $WINEPREFIX in
    *['"*\<>?|']*)
        echo "$me: Wine cannot run in a prefix whose path holds any of the characters" \
            "\" * \\ < > ? |, as $WINEPREFIX does; set XDG_DATA_HOME (or WINEPREFIX) to a folder" \
            "whose path holds none of them" >&2
        exit 1
        ;;
    esac
}

# Exports WINEPREFIX and Wine's environment, making the user's Nonagrid prefix on first use, and
# sets launch_data, Nonagrid's data folder.
launch_wine_prefix() {
    dpkg-query -W -f='${Status}' wine32:i386 2>/dev/null | grep -q 'install ok installed' ||
        launch_need_wine32
    launch_home
    launch_data=$(launch_data_folder)
    export WINEDEBUG=${WINEDEBUG:--all}
    # Without a runtime folder (a login without a session: su, a container) Wine says
    # "XDG_RUNTIME_DIR is invalid or not set" now and then; it gets one of the user's own.
    if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
        XDG_RUNTIME_DIR=${TMPDIR:-/tmp}/nonagrid-runtime-$(id -u)
        mkdir -m 700 "$XDG_RUNTIME_DIR" 2>/dev/null || true
        [ -O "$XDG_RUNTIME_DIR" ] || XDG_RUNTIME_DIR=$(mktemp -d "${TMPDIR:-/tmp}/nonagrid-runtime.XXXXXX")
        export XDG_RUNTIME_DIR
    fi
    if [ -n "${WINEPREFIX:-}" ]; then
        # Wine would offer to install Mono and Gecko, which the program does not need.
        export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
        launch_check_prefix_path
        return
    fi
    # In the program's own prefix Wine's menu builder stays off too: it would leave empty menu
    # folders in the user's home (~/.config/menus, ~/.local/share/applications, ...) for a
    # program that installs nothing.
    export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=;winemenubuilder.exe=d}
    export WINEPREFIX=$launch_data/wine-prefix WINEARCH=win32
    launch_check_prefix_path
    [ -f "$(prefix_ready_mark "$WINEPREFIX")" ] && return
    mkdir -p "$launch_data"
    # Two first starts at once: one makes the prefix, the other waits for it.
    (
        flock 9
        if [ ! -f "$(prefix_ready_mark "$WINEPREFIX")" ]; then
            echo "$me: making Nonagrid's Wine prefix in $WINEPREFIX (this happens once, in about" \
                "20 seconds)" >&2
            "$lib/wine-prefix"
        fi
    ) 9>"$launch_data/wine-prefix.lock"
}

# With no display set, nonagrid and nonagrid-remote share one virtual display (Xvfb) of the
# user's, which stays while any of them runs on it, and after the last, while Wine's server of
# its prefix does: each window stays reachable until it closes, whichever nonagrid started the
# display, and no program of the prefix ever starts Wine's server without a display (which
# leaves the server's desktop without one, so that a window that joins it later cannot open).
# Its files, in Nonagrid's data folder, change only under the lock display.lock:
#   display        "DISPLAY XVFB_PID"
#   display.auth   its cookie (start_xvfb), which XAUTHORITY names for its clients
#   display-users  a file for each launcher on it, named by the launcher's process id

# Whether no launcher uses the display; those gone without a word are struck off.
launch_display_unused() {
    local user
    for user in "$launch_data/display-users"/*; do
        [ -e "$user" ] || continue
        if kill -0 "${user##*/}" 2>/dev/null; then
            return 1
        fi
        rm -f "$user"
    done
}

# The process id of the noted display's Xvfb, if it still runs (an Xvfb of the user's under that
# id, not another process that got the number since).
launch_display_running() {
    local display pid
    [ -f "$launch_data/display" ] && read -r display pid <"$launch_data/display" || return 1
    [ -O "/proc/$pid" ] && [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = Xvfb ] && echo "$pid"
}

# Whether Wine's server runs for no Nonagrid: it outlives its last program by a few seconds, and a
# window that joins one started on another display, or without one, cannot open on this one.
launch_idle_wineserver() {
    ! pgrep -u "$(id -u)" -f 'Nonagrid\.exe' >/dev/null && pgrep -u "$(id -u)" wineserver >/dev/null
}

# Exports DISPLAY and XAUTHORITY of the shared display, starting it if none runs, and notes this
# launcher on it. Sets launch_display_foreign when it started the display while an idle
# wineserver ran, which is then on another display: those that come later join this one.
# shellcheck disable=SC2034 # launch_display_foreign is for the launcher that sourced this
launch_display_acquire() {
    local display _
    mkdir -p "$launch_data/display-users"
    exec 9>"$launch_data/display.lock"
    flock 9
    launch_display_foreign=
    if launch_display_running >/dev/null; then
        read -r display _ <"$launch_data/display"
        export DISPLAY=$display XAUTHORITY=$launch_data/display.auth
    else
        ! launch_idle_wineserver || launch_display_foreign=1
        start_xvfb "$launch_data/display.auth" --detached
        echo "$DISPLAY $xvfb_pid" >"$launch_data/display"
    fi
    : >"$launch_data/display-users/$$"
    launch_display_held=1
    exec 9>&-
}

# Strikes this launcher off the display; the last one leaves behind a watch, in the background
# and deaf to the terminal, that ends the display once Wine's server of the prefix has ended too
# (its processes outlive the last program by a moment, and ended with the display would report
# it as an error) and no launcher has come in meanwhile.
launch_display_release() {
    local pid
    [ -n "${launch_display_held:-}" ] || return 0
    launch_display_held=
    exec 9>"$launch_data/display.lock"
    flock 9
    rm -f "$launch_data/display-users/$$"
    if launch_display_unused && pid=$(launch_display_running); then
        (
            exec 9>&- </dev/null >/dev/null 2>&1
            trap '' INT HUP
            wineserver -w || true
            exec 9>"$launch_data/display.lock"
            flock 9
            if launch_display_unused && [ "$(launch_display_running)" = "$pid" ]; then
                kill "$pid"
                rm -f "$launch_data/display" "$launch_data/display.auth"
            fi
        ) &
    fi
    exec 9>&-
}
