#!/usr/bin/env bash
# Runs a command on a headless GNOME Shell of its own, the way GNOME's default session starts a
# program: on Wayland (WAYLAND_DISPLAY), with the desktop's X server beside it (DISPLAY,
# XAUTHORITY), XDG_SESSION_TYPE=wayland and XDG_CURRENT_DESKTOP=GNOME. The Shell has a session
# bus, runtime folder and home of its own, and a system bus of its own too, where it looks for
# the login manager; the test's extension (gnome/) is enabled in it, which tells the command what
# the Shell knows of the windows, takes pictures and presses keys (org.kestrova.DesktopTest).
# Usage: on_gnome.sh [WIDTHxHEIGHT] -- COMMAND [ARGUMENT...]; exits 77 where GNOME Shell is not
# installed.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
monitor=1280x1024
if [ "${1:-}" != "--" ]; then monitor=$1; shift; fi
[ "${1:-}" = "--" ] && shift
command -v gnome-shell >/dev/null || { echo "SKIP: gnome-shell is not installed"; exit 77; }

work=$(mktemp -d)
bus=""
trap 'set +e; [ -z "$bus" ] || kill "$bus" 2>/dev/null; rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
mkdir -p "$work/home/.local/share/gnome-shell/extensions" "$work/home/.config/glib-2.0/settings"
# The test's extension, in the form of extension this Shell loads.
extension="$work/home/.local/share/gnome-shell/extensions/kestrova-test@kestrova.org"
mkdir -p "$extension"
cp "$here/gnome/metadata.json" "$extension/"
major=$(gnome-shell --version | sed -n 's/^GNOME Shell \([0-9]*\).*/\1/p')
form=modules.js
[ "${major:-0}" -ge 45 ] || form=legacy.js
sed -e "/@@DESKTOP_TEST@@/r $here/gnome/desktop_test.js" -e "/@@DESKTOP_TEST@@/d" "$here/gnome/$form" \
  >"$extension/extension.js"
printf "[org/gnome/shell]\nenabled-extensions=['kestrova-test@kestrova.org']\ndisable-user-extensions=false\n" \
  >"$work/home/.config/glib-2.0/settings/keyfile"
cat >"$work/system-bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
  "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path=$work/system_bus_socket</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/><allow eavesdrop="true"/><allow own="*"/><allow user="*"/>
  </policy>
</busconfig>
CONF
bus=$(dbus-daemon --config-file="$work/system-bus.conf" --fork --print-pid)

# Pictures of the screen stay in SHOTS_DIR, a new temporary folder unless it is set.
export SHOTS_DIR="${SHOTS_DIR:-$(mktemp -d)}"
export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" GSETTINGS_BACKEND=keyfile
export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$work/system_bus_socket" NO_AT_BRIDGE=1
unset DISPLAY WAYLAND_DISPLAY XAUTHORITY QT_QPA_PLATFORM
status=0
# shellcheck disable=SC2016  # expanded by the inner shell
dbus-run-session -- bash -c '
  monitor=$1; log=$2; shift 2
  gnome-shell --headless --wayland --virtual-monitor "$monitor" >"$log" 2>&1 & shell=$!
  trap "kill $shell 2>/dev/null; wait $shell 2>/dev/null" EXIT
  for _ in $(seq 300); do
    gdbus introspect --session --dest org.kestrova.DesktopTest --object-path /org/kestrova/DesktopTest \
      >/dev/null 2>&1 && break
    kill -0 $shell 2>/dev/null || { echo "SKIP: GNOME Shell does not run here:"; tail -n 20 "$log"; exit 77; }
    sleep 0.1
  done
  export WAYLAND_DISPLAY=wayland-0 XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=GNOME
  DISPLAY=$(sed -n "s/.*Using public X11 display \(:[0-9]*\).*/\1/p" "$log" | head -n 1)
  XAUTHORITY=$(ls "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.* 2>/dev/null | head -n 1)
  export DISPLAY XAUTHORITY
  "$@"' _ "$monitor" "$work/shell.log" "$@" || status=$?
exit "$status"
