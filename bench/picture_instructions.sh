#!/usr/bin/env bash
# What a picture of a match costs in instructions, before and after a change: builds the game
# (Release) at a base commit, by default the merge base of HEAD and main, and from this tree,
# then runs each under callgrind on Xvfb, in a two-player match with no key held, the same with
# Left and D held (both pieces running, the keys repeating as X repeats them) and in a one-player
# match against Olbran, counting the instructions of SECONDS_OF_PLAY seconds and the pictures
# made in them (Qt's paint-and-flush of a window). Unlike CPU time, instruction counts
# do not move with the machine's load or its processor's speed: the same build gives the same
# figure within a few per cent, so two builds compare on one run.
#
#   bench/picture_instructions.sh [BASE_COMMIT]     SECONDS_OF_PLAY=15, BENCH_DIR=build-bench
set -euo pipefail
# shellcheck source=bench/common.sh
source "$(dirname "$0")/common.sh"
base="${1:-$(git -C "$repo" merge-base HEAD main)}"
seconds="${SECONDS_OF_PLAY:-15}"

echo "building $base" >&2
before="$(build_commit "$base")/kestrova-soccer"
echo "building this tree" >&2
build_this_tree kestrova-soccer
after="$work/current/kestrova-soccer"

# measure BINARY MATCH: prints "INSTRUCTIONS PICTURES" for `seconds` of the match.
measure() {
  local out
  out=$(mktemp)
  # shellcheck disable=SC2016  # expanded by the inner shell
  QT_ACCESSIBILITY=0 NO_AT_BRIDGE=1 on_xvfb bash -c '
    valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file="$2" "$1" 2>/dev/null & game=$!
    for _ in $(seq 300); do xdotool search --onlyvisible --name "^Kestrova Soccer$" >/dev/null 2>&1 && break; sleep 0.2; done
    sleep 3
    if [ "$3" = one ]; then
      xdotool key Return; sleep 3; xdotool key Right Right Right Right Right Return; sleep 3; xdotool key Return
    else xdotool key Down Return; sleep 3; xdotool key Return; fi
    sleep 5
    [ "$3" != held ] || { xdotool keydown Left keydown d; sleep 2; }
    callgrind_control -i on >/dev/null
    sleep "$4"
    callgrind_control -i off >/dev/null
    [ "$3" != held ] || xdotool keyup Left keyup d
    xdotool key Escape; sleep 3; xdotool key Escape
    wait $game' _ "$1" "$out" "$2" "$seconds" >/dev/null 2>&1
  python3 - "$out" <<'EOF'
import re, sys
names, pictures, total, callee = {}, 0, 0, None
for line in open(sys.argv[1]):
    m = re.match(r"^c?fn=\((\d+)\)(?: (.*))?$", line)
    if m:
        if m.group(2):
            names[m.group(1)] = m.group(2)
        callee = m.group(1) if line.startswith("cfn") else None
        continue
    m = re.match(r"^calls=(\d+)", line)
    if m and callee and "QWidgetRepaintManager::paintAndFlush" in names.get(callee, ""):
        pictures += int(m.group(1))
    m = re.match(r"^totals: (\d+)", line)
    if m:
        total = int(m.group(1))
print(total, pictures)
EOF
  rm -f "$out"
}

echo "load before: $(uptime)"
echo "$seconds s of play under callgrind; instructions of the whole process, and per picture"
echo "| match | before instructions | before pictures | before per picture | after instructions | after pictures | after per picture | after/before |"
echo "|---|---|---|---|---|---|---|---|"
for match in two held one; do
  read -r bi bp <<<"$(measure "$before" "$match")"
  read -r ai ap <<<"$(measure "$after" "$match")"
  case "$match" in
    two) label="two-player, no key held" ;;
    held) label="two-player, Left and D held" ;;
    *) label="one-player against Olbran" ;;
  esac
  python3 -c "
bi, bp, ai, ap = $bi, $bp, $ai, $ap
print(f'| $label | {bi} | {bp} | {bi // max(bp, 1)} | {ai} | {ap} | {ai // max(ap, 1)} | {(ai / max(ap, 1)) / (bi / max(bp, 1)):.3f} |')"
done
echo "load after: $(uptime)"
