#!/usr/bin/env bash
# Runs a command on a headless sway of its own, the way sway's session starts a program: on
# Wayland (WAYLAND_DISPLAY), with sway's X server beside it (DISPLAY), XDG_SESSION_TYPE=wayland and
# XDG_CURRENT_DESKTOP=sway; SWAYSOCK names sway's IPC socket, for swaymsg. sway refuses to run as
# root: there, sway and the command run as the user nobody, in a folder of their own.
# Usage: on_sway.sh [WIDTHxHEIGHT[@SCALE]] -- COMMAND [ARGUMENT...]; exits 77 where sway, wtype or
# grim is not installed.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
output=1280x1024
if [ "${1:-}" != "--" ]; then output=$1; shift; fi
[ "${1:-}" = "--" ] && shift
for tool in sway swaymsg wtype grim; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
size=${output%@*}
scale=1
[ "$size" = "$output" ] || scale=${output#*@}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
export SHOTS_DIR="${SHOTS_DIR:-$(mktemp -d)}"
as=()
python_path="$here"
if [ "$(id -u)" = 0 ]; then
  chown nobody "$work" "$work/runtime" "$SHOTS_DIR"
  chmod 755 "$work"
  as=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  # The command's files, where they lie in a folder the user nobody cannot enter (a clone in
  # root's home): copies of them in the work folder, readable.
  readable() { "${as[@]}" test -r "$1"; }
  mkdir -m 755 "$work/files"
  cp "$here"/*.py "$work/files/"
  python_path="$work/files"
  arguments=()
  for argument in "$@"; do
    if [ -f "$argument" ] && ! readable "$argument"; then
      cp -p "$argument" "$work/files/"
      argument="$work/files/${argument##*/}"
    fi
    arguments+=("$argument")
  done
  set -- "${arguments[@]}"
  if [[ "${LSAN_OPTIONS:-}" =~ suppressions=([^:]+) ]] && ! readable "${BASH_REMATCH[1]}"; then
    cp "${BASH_REMATCH[1]}" "$work/files/leaks.supp"
    LSAN_OPTIONS=${LSAN_OPTIONS/${BASH_REMATCH[1]}/$work/files/leaks.supp}
  fi
  chmod -R a+rX "$work/files"
fi
printf 'output HEADLESS-1 resolution %s scale %s\n' "$size" "$scale" >"$work/config"
chmod 644 "$work/config"

# The sanitizers' settings (their suppressions of libraries' leaks), when the suite runs under them.
sanitizers=()
for name in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do
  [ -z "${!name:-}" ] || sanitizers+=("$name=${!name}")
done
status=0
# shellcheck disable=SC2016  # expanded by the inner shell
"${as[@]}" env -i PATH="$PATH" HOME="$work" XDG_RUNTIME_DIR="$work/runtime" SHOTS_DIR="$SHOTS_DIR" "${sanitizers[@]}" \
  WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman PYTHONPATH="$python_path" \
  bash -c '
  config=$1; shift
  sway -c "$config" >"$HOME/sway.log" 2>&1 & sway=$!
  trap "kill $sway 2>/dev/null; wait $sway 2>/dev/null" EXIT
  for _ in $(seq 300); do
    SWAYSOCK=$(ls "$XDG_RUNTIME_DIR"/sway-ipc.*.sock 2>/dev/null | head -n 1)
    [ -n "$SWAYSOCK" ] && swaymsg -s "$SWAYSOCK" -t get_version >/dev/null 2>&1 && break
    kill -0 $sway 2>/dev/null || { echo "SKIP: sway does not run here:"; tail -n 20 "$HOME/sway.log"; exit 77; }
    sleep 0.1
  done
  export SWAYSOCK
  # What sway hands the programs it starts.
  swaymsg exec "env > $HOME/session.env" >/dev/null
  for _ in $(seq 50); do [ -s "$HOME/session.env" ] && break; sleep 0.1; done
  WAYLAND_DISPLAY=$(sed -n "s/^WAYLAND_DISPLAY=//p" "$HOME/session.env")
  DISPLAY=$(sed -n "s/^DISPLAY=//p" "$HOME/session.env")
  export WAYLAND_DISPLAY DISPLAY XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=sway
  "$@"' _ "$work/config" "$@" || status=$?
exit "$status"
