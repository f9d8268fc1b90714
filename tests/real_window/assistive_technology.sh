#!/usr/bin/env bash
# The program through AT-SPI, as a screen reader sees it: on its own session bus and accessibility
# bus, in a real X window under Xvfb. Usage: assistive_technology.sh BINARY
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# Debian's python3, which has the AT-SPI bindings (python3-pyatspi).
exec dbus-run-session -- xvfb-run -a -s "-screen 0 1280x1024x24" bash -c \
  '/usr/libexec/at-spi-bus-launcher --launch-immediately & launcher=$!; trap "kill $launcher" EXIT; /usr/bin/python3 "$0" "$1"' \
  "$here/assistive_technology.py" "$1"
