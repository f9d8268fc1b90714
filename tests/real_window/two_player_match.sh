#!/usr/bin/env bash
# Plays the game in a real X window under Xvfb, as a user would: keys and clicks from xdotool,
# results read off screenshots. Usage: two_player_match.sh BINARY [SCRIPT.py]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
binary="$1"
script="${2:-play_two_player.py}"
export SHOTS_DIR="${SHOTS_DIR:-$(mktemp -d)}"
exec "$here/../support/on_xvfb.sh" -- python3 "$here/$script" "$binary"
