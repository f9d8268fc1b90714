#!/usr/bin/env bash
# Resident memory (and, with HEAPTRACK=1, heap in use) of the real game over a long session of
# two-player matches under X, before and after a change: builds the game (Release) at a base
# commit, by default the merge base of HEAD and main, in a temporary git worktree, and from this
# tree, then plays both at once, each on an Xvfb server of its own, with memory_soak.py.
#
#   bench/memory_soak.sh [BASE_COMMIT]      MINUTES=25 EVERY=30 HEAPTRACK=1 BENCH_DIR=build-bench
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
base="${1:-$(git -C "$repo" merge-base HEAD main)}"
work="${BENCH_DIR:-$repo/build-bench}"
tree="$work/base-src"

build() {
  cmake -S "$1" -B "$2" -DCMAKE_BUILD_TYPE=Release -DKESTROVA_BUILD_TESTS=OFF -DKESTROVA_BUILD_BENCH=OFF >/dev/null
  cmake --build "$2" --target kestrova-soccer -j 2 >/dev/null
}

mkdir -p "$work"
git -C "$repo" worktree remove --force "$tree" 2>/dev/null || rm -rf "$tree"
git -C "$repo" worktree add --detach "$tree" "$base" >/dev/null
trap 'git -C "$repo" worktree remove --force "$tree"' EXIT
echo "base $(git -C "$repo" rev-parse --short "$base"), this tree $(git -C "$repo" rev-parse --short HEAD)"
build "$tree" "$work/base"
build "$repo" "$work/current"

echo "load before: $(uptime)"
python3 "$repo/bench/memory_soak.py" --minutes "${MINUTES:-25}" --every "${EVERY:-30}" \
  ${HEAPTRACK:+--heaptrack "$work/heaptrack"} \
  before="$work/base/kestrova-soccer" after="$work/current/kestrova-soccer"
echo "load after: $(uptime)"
