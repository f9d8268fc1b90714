#!/usr/bin/env bash
# Plays the game in a real X window under Xvfb, as a user would: keys and clicks from xdotool,
# results read off screenshots.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
binary="$1"
export SHOTS_DIR="${SHOTS_DIR:-$(mktemp -d)}"
exec xvfb-run -a -s "-screen 0 1280x1024x24" python3 "$here/play_two_player.py" "$binary"
