#!/usr/bin/env bash
# The program through AT-SPI, as a screen reader sees it: on its own session bus and accessibility
# bus, in a real X window under Xvfb. Usage: assistive_technology.sh BINARY [SCRIPT.py]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
script="$here/${2:-assistive_technology.py}"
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
  /usr/bin/python3 "$0" "$1"' "$script" "$1"
