# shellcheck shell=bash
# What the installed launchers nonagrid and nonagrid-remote share, sourced by them with $me set
# to their name: the check for 32-bit Wine and the Wine prefix both run in. It sets no shell
# option; launch_wine_prefix exits with a message when Wine cannot run.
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

# Where nonagrid notes the virtual display it started ("DISPLAY XVFB_PID"), for nonagrid-remote:
# a Wine program of the prefix that starts Wine's server without a display, while no program
# of the prefix runs, leaves the desktop of that server without one, and the window that
# nonagrid starts next could not open.
launch_display_note=${XDG_DATA_HOME:-$HOME/.local/share}/nonagrid/display

# Exports the display that nonagrid noted, when none is set and its server still runs.
launch_noted_display() {
    local display pid
    [ -z "${DISPLAY:-}" ] && [ -f "$launch_display_note" ] || return 0
    read -r display pid <"$launch_display_note" || return 0
    if kill -0 "$pid" 2>/dev/null; then
        export DISPLAY=$display
    fi
}

# Exports WINEPREFIX and Wine's environment, making the user's Nonagrid prefix on first use.
launch_wine_prefix() {
    dpkg-query -W -f='${Status}' wine32:i386 2>/dev/null | grep -q 'install ok installed' ||
        launch_need_wine32
    export WINEDEBUG=${WINEDEBUG:--all}
    # Without a runtime folder (a login without a session: su, a container) Wine says
    # "XDG_RUNTIME_DIR is invalid or not set" now and then; it gets one of the user's own.
    if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
        XDG_RUNTIME_DIR=${TMPDIR:-/tmp}/nonagrid-runtime-$(id -u)
        mkdir -m 700 "$XDG_RUNTIME_DIR" 2>/dev/null || true
        [ -O "$XDG_RUNTIME_DIR" ] || XDG_RUNTIME_DIR=$(mktemp -d "${TMPDIR:-/tmp}/nonagrid-runtime.XXXXXX")
        export XDG_RUNTIME_DIR
    fi
    # Wine would offer to install Mono and Gecko, which the program does not need.
    export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
    if [ -n "${WINEPREFIX:-}" ]; then
        return
    fi
    local data=${XDG_DATA_HOME:-$HOME/.local/share}/nonagrid
    export WINEPREFIX=$data/wine-prefix WINEARCH=win32
    [ -f "$(prefix_ready_mark "$WINEPREFIX")" ] && return
    mkdir -p "$data"
    # Two first starts at once: one makes the prefix, the other waits for it.
    (
        flock 9
        if [ ! -f "$(prefix_ready_mark "$WINEPREFIX")" ]; then
            echo "$me: making Nonagrid's Wine prefix in $WINEPREFIX (this happens once, in about" \
                "20 seconds)" >&2
            "$lib/wine-prefix"
        fi
    ) 9>"$data/wine-prefix.lock"
}
