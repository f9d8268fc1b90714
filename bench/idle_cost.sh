#!/usr/bin/env bash
# What the game costs while it sits in each of its states, before and after a change: builds the
# game (Release) at a base commit, by default the merge base of HEAD and main, in a temporary git
# worktree, and from this tree, then measures both in one run under Xvfb with idle_cost.py, with
# an empty Qt window (qt_floor) as the floor.
#
#   bench/idle_cost.sh [BASE_COMMIT]      SECONDS_PER_STATE=8, ROUNDS=1, BENCH_DIR=build-bench,
#                                         WINDOW_MANAGER=openbox to measure under one
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
base="${1:-$(git -C "$repo" merge-base HEAD main)}"
work="${BENCH_DIR:-$repo/build-bench}"
tree="$work/base-src"

build() {
  cmake -S "$1" -B "$2" -DCMAKE_BUILD_TYPE=Release -DKESTROVA_BUILD_TESTS=OFF -DKESTROVA_BUILD_BENCH="$3" >/dev/null
  # shellcheck disable=SC2086  # the targets are split on purpose
  cmake --build "$2" --target kestrova-soccer ${4:-} -j 2 >/dev/null
}

mkdir -p "$work"
git -C "$repo" worktree remove --force "$tree" 2>/dev/null || rm -rf "$tree"
git -C "$repo" worktree add --detach "$tree" "$base" >/dev/null
trap 'git -C "$repo" worktree remove --force "$tree"' EXIT
echo "base $(git -C "$repo" rev-parse --short "$base"), this tree $(git -C "$repo" rev-parse --short HEAD)"
build "$tree" "$work/base" OFF
build "$repo" "$work/current" ON "qt_floor window_probe"

echo "load before: $(uptime)"
xvfb-run -a -s "-screen 0 1280x1024x24" python3 "$repo/bench/idle_cost.py" --seconds "${SECONDS_PER_STATE:-8}" \
  --rounds "${ROUNDS:-1}" --probe "$work/current/bench/window_probe" \
  ${WINDOW_MANAGER:+--window-manager "$WINDOW_MANAGER"} \
  --floor "$work/current/bench/qt_floor" \
  before="$work/base/kestrova-soccer" after="$work/current/kestrova-soccer"
echo "load after: $(uptime)"
