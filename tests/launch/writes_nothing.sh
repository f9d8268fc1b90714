#!/usr/bin/env bash
# The game writes nothing, leaves nothing running and prints nothing of its own accord, in each of
# the sessions a desktop can start it in: a whole session played with the keyboard (a two-player
# match, a one-player match, then the end) with an empty temporary folder and home
#   - with no runtime folder and no session bus named (where dbus-x11 is installed, libdbus would
#     start a bus of its own, which outlives the game and writes into the home folder),
#   - with a runtime folder named that does not exist, and with one that is another user's,
#   - on a session bus of its own,
#   - with no font at all: then one line names the fonts that are missing,
#   - under a tight address-space limit (ulimit -v): it plays, or it says in one line that memory
#     is short and ends with status 1 (not under the sanitizers, which need the address space).
# After each, both folders must be empty and no process started by the game may be running.
# The sessions play on a private Xvfb of 1280x1024, one after another: the script starts itself
# again on one (support/own_xvfb.sh) unless it is already on one of that size. The server is
# up before the game's folders are made, and not with them as its home or temporary folder, so
# none of its files are taken for the game's.
# Usage: writes_nothing.sh BINARY
set -euo pipefail
[ $# = 1 ] || { echo "Usage: writes_nothing.sh BINARY" >&2; exit 2; }
source "$(dirname "$0")/../support/own_xvfb.sh" 1280x1024x24 "$@"
binary=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"  # where a core dump would land

# The sanitizers' settings, when the suite runs under them.
sanitizers=()
for name in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do
  [ -z "${!name:-}" ] || sanitizers+=("$name=${!name}")
done
printf '<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "fonts.dtd">\n<fontconfig></fontconfig>\n' >"$work/no-fonts.conf"
if [ "$(id -u)" = 0 ]; then
  mkdir -m 700 "$work/others"
  chown 65534 "$work/others"
  others="$work/others"
else
  others=/  # root's
fi

# Waits until the visible windows are the screens named, by their captions.
screens() {
  local want="$*" got="" tries=0
  while [ $tries -lt 200 ]; do
    got=$(for w in $(xdotool search --onlyvisible --name . 2>/dev/null); do xdotool getwindowname "$w"; done | sort | paste -sd,)
    [ "$got" = "$want" ] && return 0
    tries=$((tries + 1)); sleep 0.05
  done
  echo "  screens: $got, expected $want"; return 1
}
# Two players: 2 Player Game, Start Game, a few steps, Esc. One player: 1 Player Game, the first
# portrait, Start Game, a few steps, Esc. Esc on the start-up screen ends the program.
play() {
  screens "Kestrova Soccer" && xdotool key Down Return &&
    screens "Kestrova Soccer,Two Player Controls" && xdotool key Return &&
    screens "Kestrova Soccer" && xdotool key Right Left Up Escape &&
    screens "Kestrova Soccer" && xdotool key Return &&
    screens "Select Opponent" && xdotool key Right Return &&
    screens "One Player Controls" && xdotool key Return &&
    screens "Kestrova Soccer" && xdotool key Left Escape &&
    screens "Kestrova Soccer" && xdotool key Escape
}

failures=0
# session NAME STDERR [VAR=VALUE...] [-- WRAPPER...]: plays a whole session in a clean environment
# with the variables given, started through the wrapper if any. STDERR is an extended regex that
# the one line on stderr must match, or "" for none. A wrapper of "ulimit-v N" sets that limit.
session() {
  local name=$1 stderr_re=$2
  shift 2
  local environment=() wrapper=() limit=""
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do environment+=("$1"); shift; done
  [ $# -gt 0 ] && shift
  if [ "${1:-}" = "ulimit-v" ]; then limit=$2; else wrapper=("$@"); fi
  rm -rf "$work/tmp" "$work/home" core*
  mkdir "$work/tmp" "$work/home"
  # Every process that comes from the game carries this mark in its environment.
  local mark="KESTROVA_WRITES_NOTHING=$name-$$-$RANDOM"
  (
    [ -z "$limit" ] || ulimit -v "$limit"
    # Only the game's own stderr is judged (a session bus has its say on the test's).
    exec env -i PATH="$PATH" HOME="$work/home" TMPDIR="$work/tmp" DISPLAY="$DISPLAY" "${sanitizers[@]}" \
      "${environment[@]}" timeout 60 "${wrapper[@]}" env "$mark" sh -c 'exec "$0" 2>"$1"' "$binary" "$work/stderr"
  ) &
  local game=$! problems=() status=0
  if [ -n "$limit" ]; then
    # Either the start-up screen comes up, and the session is played, or the game ends at once.
    if screens "Kestrova Soccer" >/dev/null; then play || problems+=("the session could not be played"); fi
  else
    play || problems+=("the session could not be played")
  fi
  wait "$game" || status=$?
  if [ -n "$limit" ] && [ "$status" = 1 ]; then
    stderr_re="kestrova-soccer: not enough memory.*"
  elif [ "$status" != 0 ]; then
    problems+=("ended with status $status")
  fi
  local folder
  for folder in tmp home; do
    [ -z "$(ls -A "$work/$folder")" ] ||
      problems+=("wrote into the $folder folder: $(cd "$work/$folder" && find . -mindepth 1 | paste -sd' ')")
  done
  [ "$others" = / ] || [ -z "$(ls -A "$others")" ] || problems+=("wrote into the other user's runtime folder")
  [ ! -e "$work/none" ] || problems+=("made the runtime folder that did not exist")
  if compgen -G 'core*' >/dev/null; then problems+=("left a core dump"); fi
  local lines
  lines=$(wc -l <"$work/stderr")
  if [ -z "$stderr_re" ]; then
    [ "$lines" = 0 ] || problems+=("printed on stderr")
  elif [ "$lines" != 1 ] || ! grep -qxE "$stderr_re" "$work/stderr"; then
    problems+=("stderr is not the one line /$stderr_re/")
  fi
  local left=()
  for environ in /proc/[0-9]*/environ; do
    if grep -qzxF "$mark" "$environ" 2>/dev/null; then
      local pid=${environ#/proc/}
      pid=${pid%/environ}
      left+=("$pid $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)")
      kill "$pid" 2>/dev/null || true
    fi
  done
  [ ${#left[@]} -eq 0 ] || problems+=("left running: $(printf '[%s] ' "${left[@]}")")
  rm -rf "${work:?}/none"
  if [ ${#problems[@]} -eq 0 ]; then
    echo "PASS $name"
  else
    failures=$((failures + 1))
    echo "FAIL $name: $(IFS=';'; echo "${problems[*]}")"
    sed 's/^/  stderr: /' "$work/stderr"
  fi
}

missing_fonts="kestrova-soccer: the fonts Comic Neue and DejaVu Sans are not installed \(Debian: apt install fonts-comic-neue fonts-dejavu-core\); no font is installed at all, so no text can be shown"
#       name                        stderr            environment                               -- wrapper
session "no runtime folder, no bus" ""
session "runtime folder missing"    ""                XDG_RUNTIME_DIR="$work/none"
session "another user's runtime"    ""                XDG_RUNTIME_DIR="$others"
session "a session bus"             ""                                                          -- dbus-run-session --
session "no font at all"            "$missing_fonts"  FONTCONFIG_FILE="$work/no-fonts.conf"
if [ ${#sanitizers[@]} -eq 0 ]; then
  session "address space of 80 MB" ""                                                           -- ulimit-v 80000
fi
[ "$failures" = 0 ]
