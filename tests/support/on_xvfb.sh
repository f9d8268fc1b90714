#!/usr/bin/env bash
# Runs a command on a private Xvfb: on_xvfb.sh [SCREEN] -- COMMAND [ARGUMENT...]. Xvfb picks a free
# display number itself (-displayfd) and writes it once it accepts connections, so tests started
# side by side never share a server (xvfb-run -a can hand two of them the same number). SCREEN is
# WIDTHxHEIGHTxDEPTH, 1280x1024x24 unless given.
# The command finds the server in DISPLAY, and KESTROVA_ON_XVFB holds "DISPLAY SCREEN": a script
# that needs a server of its own starts itself again through here unless that names the server it
# is on (own_xvfb.sh, which the scripts of launch/ source). The server stays up when its last
# client goes (-noreset), for commands that start one program after another, and ends with the
# command: a TERM or HUP sent here is passed on to the command, which ends first, and an INT from
# the terminal (Ctrl-C), which the command has from the terminal too, waits for it to end.
set -euo pipefail
screen="1280x1024x24"
if [ "${1:-}" != "--" ]; then screen=$1; shift; fi
[ "${1:-}" = "--" ] && shift
work=$(mktemp -d)
server=""
# The server may have gone already (Ctrl-C reaches it too): the folder goes all the same.
trap 'set +e; [ -z "$server" ] || { kill "$server" && wait "$server"; } 2>/dev/null; rm -rf "$work"' EXIT
mkfifo "$work/display"
Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 "$screen" 3>"$work/display" >/dev/null 2>&1 &
server=$!
read -r -t 60 number <"$work/display" || { echo "FAIL Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$number"
export KESTROVA_ON_XVFB="$DISPLAY $screen"
unset XAUTHORITY WAYLAND_DISPLAY
# The command runs beside this shell, which can then pass signals on while it waits; it keeps
# this shell's standard input and the default handling of INT and QUIT.
( trap - INT QUIT; exec "$@" ) <&0 &
command=$!
trap 'kill -TERM "$command" 2>/dev/null || true' TERM HUP
trap : INT
status=0
# A signal caught here ends a wait early: wait again until the command itself has ended.
while :; do
  wait "$command" && status=0 || status=$?
  kill -0 "$command" 2>/dev/null || break
done
exit "$status"
