#!/usr/bin/env bash
# Runs a command on a headless KWin (KDE Plasma's compositor) of its own, the way Plasma's session
# starts a program: on Wayland (WAYLAND_DISPLAY), with KWin's X server beside it (DISPLAY),
# XDG_SESSION_TYPE=wayland and XDG_CURRENT_DESKTOP=KDE, on a session bus of its own.
# Usage: on_kwin.sh -- COMMAND [ARGUMENT...]; exits 77 where KWin is not installed.
set -euo pipefail
[ "${1:-}" = "--" ] && shift
kwin=$(command -v kwin_wayland) || { echo "SKIP: kwin_wayland is not installed"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
# KWin's binary asks for a capability to raise its limits, which a container may not grant to
# what it starts: a copy of it, without the capability, runs all the same.
cp "$kwin" "$work/kwin_wayland"
export HOME="$work" XDG_RUNTIME_DIR="$work/runtime" SHOTS_DIR="${SHOTS_DIR:-$(mktemp -d)}"
unset DISPLAY WAYLAND_DISPLAY XAUTHORITY QT_QPA_PLATFORM
status=0
# shellcheck disable=SC2016  # expanded by the inner shell
dbus-run-session -- bash -c '
  kwin=$1; shift
  # KWin starts the program named after its options once its X server is up, in the environment
  # it gives what it starts: the one the command is to run in. Its screenshot interface answers
  # the test, which is no program of Plasma.
  KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1 "$kwin" --virtual --width 1280 --height 1024 --xwayland --socket wayland-kwin \
    "sh -c \"env > $HOME/session.env\"" >"$HOME/kwin.log" 2>&1 & server=$!
  trap "kill $server 2>/dev/null; wait $server 2>/dev/null" EXIT
  for _ in $(seq 300); do
    [ -s "$HOME/session.env" ] && break
    kill -0 $server 2>/dev/null || { echo "SKIP: KWin does not run here:"; tail -n 20 "$HOME/kwin.log"; exit 77; }
    sleep 0.1
  done
  WAYLAND_DISPLAY=$(sed -n "s/^WAYLAND_DISPLAY=//p" "$HOME/session.env")
  DISPLAY=$(sed -n "s/^DISPLAY=//p" "$HOME/session.env")
  export WAYLAND_DISPLAY DISPLAY XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=KDE
  "$@"' _ "$work/kwin_wayland" "$@" || status=$?
exit "$status"
