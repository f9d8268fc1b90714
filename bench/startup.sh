#!/usr/bin/env bash
# How long the game takes from its launch to its first window, against an empty Qt window
# started the same way and, if a commit is named, the game built at that commit: builds each
# (Release; the commit in a temporary git worktree), then startup.py starts them in turn under
# Xvfb and reports the median of RUNS starts of each.
#
#   bench/startup.sh [BASE_COMMIT]    RUNS=9, WARM_UP=1, STRACE=1 to count system calls and files
#                                     opened before the first window, BENCH_DIR=build-bench,
#                                     WINDOW_MANAGER=xfwm4 (or another) to measure under one
set -euo pipefail
# shellcheck source=bench/common.sh
source "$(dirname "$0")/common.sh"

builds=()
if [ $# -gt 0 ]; then
  echo "building $1" >&2
  folder="$(build_commit "$1")"
  builds+=("$(basename "$folder")=$folder/kestrova-soccer")
fi
echo "building this tree" >&2
build_this_tree kestrova-soccer qt_floor window_probe
builds+=("this tree $(git -C "$repo" rev-parse --short HEAD)$(git -C "$repo" diff --quiet HEAD -- src || echo '+')=$work/current/kestrova-soccer")

echo "load before: $(uptime)"
on_xvfb python3 "$repo/bench/startup.py" --probe "$work/current/bench/window_probe" \
  --floor "$work/current/bench/qt_floor" --runs "${RUNS:-9}" --warm-up "${WARM_UP:-1}" --screen Xvfb \
  ${STRACE:+--strace} ${WINDOW_MANAGER:+--window-manager "$WINDOW_MANAGER"} "${builds[@]}"
echo "load after: $(uptime)"
