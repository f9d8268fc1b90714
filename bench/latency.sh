#!/usr/bin/env bash
# How long a key press takes to show on the screen, for this tree and for any commits named, in
# one run: builds each (Release; commits in temporary git worktrees), then on each screen has
# latency.py start a two-player match in each build in turn and time key presses to the first
# picture showing Blue moved, with a bare Qt window whose square moves at once as the floor.
#
#   bench/latency.sh [COMMIT ...]     PRESSES=300 per build and screen, BLOCK=50 per turn,
#                                     SCREENS="xvfb dummy-60 dummy-144", BENCH_DIR=build-bench,
#                                     WINDOW_MANAGER=xfwm4 (or another) to measure under one
set -euo pipefail
# shellcheck source=bench/common.sh
source "$(dirname "$0")/common.sh"

builds=()
for commit in "$@"; do
  echo "building $commit" >&2
  folder="$(build_commit "$commit")"
  builds+=("$(basename "$folder")=$folder/kestrova-soccer")
done
echo "building this tree" >&2
build_this_tree kestrova-soccer latency_floor window_probe
builds+=("this tree $(git -C "$repo" rev-parse --short HEAD)$(git -C "$repo" diff --quiet HEAD -- src || echo '+')=$work/current/kestrova-soccer")

measure=(python3 "$repo/bench/latency.py" --probe "$work/current/bench/window_probe"
  --floor "$work/current/bench/latency_floor" --presses "${PRESSES:-300}" --block "${BLOCK:-50}"
  ${WINDOW_MANAGER:+--window-manager "$WINDOW_MANAGER"} "${builds[@]}")

on_each_screen "${SCREENS:-xvfb dummy-60 dummy-144}" "${measure[@]}"
