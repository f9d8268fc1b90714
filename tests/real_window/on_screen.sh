#!/usr/bin/env bash
# Runs a script that plays the game in a real X window under a private Xvfb, as a user would: keys
# and clicks from xdotool, results read off screenshots (kept in SHOTS_DIR, a new temporary
# folder unless it is set). Usage: on_screen.sh [--screen WIDTHxHEIGHTxDEPTH] SCRIPT.py BINARY
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
screen=1280x1024x24
if [ "${1:-}" = --screen ]; then screen=$2; shift 2; fi
script="$1"
binary="$2"
export SHOTS_DIR="${SHOTS_DIR:-$(mktemp -d)}"
exec "$here/../support/on_xvfb.sh" "$screen" -- python3 "$here/$script" "$binary"
