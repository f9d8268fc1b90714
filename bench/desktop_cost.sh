#!/usr/bin/env bash
# What a match costs on each desktop, before and after a change: builds the game (Release) at a
# base commit, by default the merge base of HEAD and main, and from this tree, then plays a
# two-player match with no key held on Xvfb, on a headless GNOME Shell and on headless sway
# (tests/desktops/), each build in turn, ROUNDS times, and prints the median wake-ups a second and
# CPU of each. Needs the desktops of scripts/install-deps test.
#
#   bench/desktop_cost.sh [BASE_COMMIT]    SECONDS_PER_STATE=8, ROUNDS=3, BENCH_DIR=build-bench
set -euo pipefail
# shellcheck source=bench/common.sh
source "$(dirname "$0")/common.sh"
base="${1:-$(git -C "$repo" merge-base HEAD main)}"
seconds="${SECONDS_PER_STATE:-8}"
rounds="${ROUNDS:-3}"

echo "building $base" >&2
before="$(build_commit "$base")/kestrova-soccer"
echo "building this tree" >&2
build_this_tree kestrova-soccer
after="$work/current/kestrova-soccer"
# sway runs its programs as the user nobody where this runs as root: the builds must be theirs to run.
chmod -R a+rX "$work" 2>/dev/null || true

desktops="$repo/tests/desktops"
measure="$repo/bench/desktop_cost.py"
results=$(mktemp)
trap 'rm -f "$results"' EXIT
echo "load before: $(uptime)"
for round in $(seq "$rounds"); do
  for build in before after; do
    binary=$([ "$build" = before ] && echo "$before" || echo "$after")
    echo "round $round, $build" >&2
    "$repo/tests/support/on_xvfb.sh" -- /usr/bin/python3 "$measure" x "$build" "$binary" "$seconds" >>"$results"
    "$desktops/on_gnome.sh" -- /usr/bin/python3 "$measure" gnome "$build" "$binary" "$seconds" \
      2>/dev/null | grep -E '^gnome ' >>"$results" || true
    "$desktops/on_sway.sh" -- /usr/bin/python3 "$measure" sway "$build" "$binary" "$seconds" \
      2>/dev/null | grep -E '^sway ' >>"$results" || true
  done
done
echo "load after: $(uptime)"
python3 - "$results" <<'PY'
import statistics, sys
rows = {}
for line in open(sys.argv[1]):
    desktop, build, rate, cpu = line.split()
    rows.setdefault((desktop, build), []).append((float(rate), float(cpu)))
print("| desktop | before wake-ups/s | before CPU % | after wake-ups/s | after CPU % |")
print("|---|---|---|---|---|")
for desktop, name in (("x", "Xvfb"), ("gnome", "GNOME Shell (headless)"), ("sway", "sway (headless)")):
    cells = []
    for build in ("before", "after"):
        samples = rows.get((desktop, build), [])
        if samples:
            cells += [f"{statistics.median(r for r, _ in samples):.1f}", f"{statistics.median(c for _, c in samples):.2f}"]
        else:
            cells += ["-", "-"]
    print(f"| {name} | " + " | ".join(cells) + " |")
PY
