#!/usr/bin/env bash
# Runs a script that reads and presses the program through AT-SPI, as a screen reader does: on a
# session bus and accessibility bus of their own, in a real X window under a private Xvfb.
# Usage: on_at_spi.sh SCRIPT.py BINARY
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
script="$here/$1"
# Debian's python3, which has the AT-SPI bindings (python3-pyatspi). The accessibility bus is up
# before the program starts, as on a desktop.
exec dbus-run-session -- "$here/../support/on_xvfb.sh" -- bash -c '
  /usr/libexec/at-spi-bus-launcher --launch-immediately & launcher=$!
  trap "kill $launcher" EXIT
  for _ in $(seq 100); do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
      string:org.a11y.Bus 2>/dev/null | grep -q "boolean true" && break
    sleep 0.05
  done
  /usr/bin/python3 "$0" "$1"' "$script" "$2"
