#!/usr/bin/env bash
# A whole session of the game writes nothing to disk: started with no XDG_RUNTIME_DIR, an empty
# temporary folder and an empty home, played with the keyboard through a two-player match and a
# one-player match and ended, it leaves both folders empty. Usage: writes_nothing.sh BINARY
set -euo pipefail
binary=$(realpath "$1")
work=$(mktemp -d)
trap 'kill "$server" 2>/dev/null; rm -rf "$work"' EXIT
mkdir "$work/tmp" "$work/home"

# The X server keeps its own files out of the game's folders.
exec 3<> <(:)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
server=$!
read -r -t 10 display <&3
export DISPLAY=":$display"

# A clean environment, but for the sanitizers' settings when the suite runs under them.
sanitizers=()
for name in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do
  [ -z "${!name:-}" ] || sanitizers+=("$name=${!name}")
done
env -i PATH="$PATH" HOME="$work/home" TMPDIR="$work/tmp" DISPLAY="$DISPLAY" "${sanitizers[@]}" timeout 60 "$binary" 2>"$work/stderr" &
game=$!
# Waits until the visible windows are the screens named, by their captions.
screens() {
  local want="$*" got="" tries=0
  while [ $tries -lt 200 ]; do
    got=$(for w in $(xdotool search --onlyvisible --name . 2>/dev/null); do xdotool getwindowname "$w"; done | sort | paste -sd,)
    [ "$got" = "$want" ] && return 0
    tries=$((tries + 1)); sleep 0.05
  done
  echo "FAIL screens: $got, expected $want"; exit 1
}
# Two players: 2 Player Game, Start Game, a few steps, Esc. One player: 1 Player Game, the first
# portrait, Start Game, a few steps, Esc. Esc on the start-up screen ends the program.
screens "Kestrova Soccer"
xdotool key Down Return
screens "Kestrova Soccer,Two Player Controls"
xdotool key Return
screens "Kestrova Soccer"
xdotool key Right Left Up Escape
screens "Kestrova Soccer"
xdotool key Return
screens "Select Opponent"
xdotool key Right Return
screens "One Player Controls"
xdotool key Return
screens "Kestrova Soccer"
xdotool key Left Escape
screens "Kestrova Soccer"
xdotool key Escape
status=0
wait "$game" || status=$?

failures=0
[ "$status" = 0 ] || { echo "FAIL the game ended with status $status"; failures=1; }
for folder in tmp home; do
  if [ -n "$(ls -A "$work/$folder")" ]; then
    echo "FAIL written into the $folder folder:"; find "$work/$folder" -mindepth 1 | sed 's/^/  /'
    failures=1
  fi
done
if [ -s "$work/stderr" ]; then echo "stderr:"; sed 's/^/  /' "$work/stderr"; fi
[ "$failures" = 0 ] && echo "PASS nothing written"
exit "$failures"
