#!/usr/bin/env bash
# Runs a command on a private Xvfb: on_xvfb.sh [SCREEN] -- COMMAND [ARGUMENT...]. Xvfb picks a free
# display number itself (-displayfd) and writes it once it accepts connections, so tests started
# side by side never share a server (xvfb-run -a can hand two of them the same number).
set -euo pipefail
screen="1280x1024x24"
if [ "${1:-}" != "--" ]; then screen=$1; shift; fi
[ "${1:-}" = "--" ] && shift
work=$(mktemp -d)
server=""
trap '[ -z "$server" ] || { kill "$server"; wait "$server"; } 2>/dev/null; rm -rf "$work"' EXIT
mkfifo "$work/display"
Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 "$screen" 3>"$work/display" >/dev/null 2>&1 &
server=$!
read -r -t 60 number <"$work/display" || { echo "FAIL Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$number"
unset XAUTHORITY WAYLAND_DISPLAY
status=0
"$@" || status=$?
exit "$status"
