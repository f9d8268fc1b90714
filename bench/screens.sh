#!/usr/bin/env bash
# Whether a change leaves the game's screens as they were, pixel for pixel, before and after it in
# one run: builds the game and its languages and name-contrast tests (Release) at a base commit,
# by default the merge base of HEAD and main, and from this tree. On main itself, where that
# merge base is HEAD, the base is HEAD~1 (what the last commit and any changes not committed do),
# and the script says so. Then, for each build:
#
#   - tst_languages saves every screen in every language (KESTROVA_LANGUAGE_SHOTS), and
#     tst_name_contrast the selection screen at both its zooms, with and without the names
#     (KESTROVA_NAME_SHOTS), at device pixel ratio 1 and again at 2 as CTest runs it: offscreen,
#     on the virtual clock, so the same build draws the same pictures every time;
#   - the game itself on Xvfb, one build after the other, with xdotool as a person would: the
#     start-up screen, Down Return for the two-player controls, Escape back to the start-up
#     screen (its focus still on 2 Player Game), Up Return for the opponent selection, Right for a
#     portrait highlighted, Return for the one-player controls; the root window is taken once each
#     screen has come and holds still. The match screens move in real time: the tests' pictures
#     stand for them.
#
# Every picture of the base is compared with the picture of the same name from this tree
# (ImageMagick's `compare -metric AE`: the pixels that differ at all). The pictures, and for each
# one that differs a picture of where, stay in $BENCH_DIR/screens. The exit status is 1 if a
# picture differs or is missing from either build, or if a test or the tour on Xvfb failed (its
# pictures may then be cut short in both).
#
#   bench/screens.sh [BASE_COMMIT]     BENCH_DIR=build-bench; needs scripts/install-deps test
set -euo pipefail
# shellcheck source=bench/common.sh
source "$(dirname "$0")/common.sh"

base="${1:-$(git -C "$repo" merge-base HEAD main)}"
if [ $# -eq 0 ] && [ "$(git -C "$repo" rev-parse "$base")" = "$(git -C "$repo" rev-parse HEAD)" ]; then
  echo "the merge base of HEAD and main is HEAD itself: comparing with HEAD~1" >&2
  base="$(git -C "$repo" rev-parse HEAD~1)"
fi
base_id="$(git -C "$repo" rev-parse --short "$base^{commit}")"
this_tree="this tree $(git -C "$repo" rev-parse --short HEAD)$(git -C "$repo" diff --quiet HEAD -- src || echo '+')"
for tool in compare identify import xdotool xvfb-run; do
  command -v "$tool" >/dev/null || { echo "no $tool here: scripts/install-deps test" >&2; exit 2; }
done

# The test targets of a tree whose test sources are listed on standard input: tests/<area>/<name>.cpp
# builds as <area>_<name>.
test_targets() {
  sed -n -E 's#^tests/([^/]+)/(tst_languages|tst_name_contrast)\.cpp$#\1_\2#p'
}
read -r -a base_targets <<<"$(git -C "$repo" ls-tree -r --name-only "$base" -- tests | test_targets | xargs)"
read -r -a this_targets <<<"$(cd "$repo" && printf '%s\n' tests/*/*.cpp | test_targets | xargs)"

echo "building $base_id" >&2
declare -A builds
builds[before]="$(build_commit_with_tests "$base" kestrova-soccer "${base_targets[@]}")"
echo "building this tree" >&2
build_this_tree_with_tests kestrova-soccer "${this_targets[@]}"
builds[after]="$work/current"

out="$work/screens"
rm -rf "$out"
mkdir -p "$out/before" "$out/after" "$out/differences"
# The screen CTest gives the test at ratio 2.
echo '{"screens": [{"name": "screen", "width": 1920, "height": 1080}]}' >"$out/screen-1920x1080.json"

# The test executable of BUILD whose name ends in NAME; after a change of layout an older one may
# be left beside it, so the newest.
test_in() {  # BUILD NAME
  local found
  # shellcheck disable=SC2012  # the names are ours: <area>_tst_<name>
  found="$(ls -t "$1"/tests/*"$2" 2>/dev/null | head -1)"
  [ -n "$found" ] || { echo "no tests/*$2 in $1" >&2; return 1; }
  echo "$found"
}

# Part one: the tests' pictures. The six runs are independent (each on the virtual clock), so they
# run at once.
echo "the tests' pictures" >&2
declare -A runs=()
for side in before after; do
  build="${builds[$side]}"
  folder="$out/$side"
  mkdir -p "$folder/languages" "$folder/names"
  languages="$(test_in "$build" tst_languages)"
  names="$(test_in "$build" tst_name_contrast)"
  env -u LANGUAGE LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen KESTROVA_LANGUAGE_SHOTS="$folder/languages" \
    "$languages" >"$folder/tst_languages.log" 2>&1 &
  runs["$side tst_languages"]=$!
  env -u LANGUAGE LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen KESTROVA_NAME_SHOTS="$folder/names" \
    "$names" >"$folder/tst_name_contrast.log" 2>&1 &
  runs["$side tst_name_contrast"]=$!
  env -u LANGUAGE LC_ALL=C.UTF-8 QT_QPA_PLATFORM="offscreen:configfile=$out/screen-1920x1080.json" QT_SCALE_FACTOR=2 \
    KESTROVA_NAME_SHOTS="$folder/names" "$names" >"$folder/tst_name_contrast@2.log" 2>&1 &
  runs["$side tst_name_contrast@2"]=$!
done
failed_tests=()
for run in "${!runs[@]}"; do
  wait "${runs[$run]}" || failed_tests+=("$run (exit $?, ${run%% *}/${run#* }.log)")
done

# Part two: the game on Xvfb, each build on a server of its own (these two run in the shell there).
# shoot NAME TITLE [PREVIOUS]: once a window of that title is shown, takes the root window every
# quarter second until the picture differs from PREVIOUS and three in a row are the same, and
# keeps it as NAME.png; gives up after 15 s.
shoot() {
  local name="$1" title="$2" previous="${3:-}" shown="" held=0
  for _ in $(seq 75); do
    xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1 && { shown=1; break; }
    sleep 0.2
  done
  [ -n "$shown" ] || { echo "$name: no window '$title' shown" >&2; return 1; }
  rm -f "$folder/last.png"
  for _ in $(seq 60); do
    sleep 0.25
    import -window root "$folder/now.png"
    if [ -n "$previous" ] && compare -metric AE "$previous" "$folder/now.png" null: >/dev/null 2>&1; then
      continue  # the screen before is still shown
    fi
    if [ -e "$folder/last.png" ] && compare -metric AE "$folder/last.png" "$folder/now.png" null: >/dev/null 2>&1; then
      held=$((held + 1))
      if [ "$held" -ge 2 ]; then
        mv "$folder/now.png" "$folder/$name.png"
        rm -f "$folder/last.png"
        return 0
      fi
    else
      held=0
    fi
    mv "$folder/now.png" "$folder/last.png"
  done
  echo "$name: the screen did not come or hold still within 15 s" >&2
  rm -f "$folder/now.png" "$folder/last.png"
  return 1
}
tour() {  # BINARY FOLDER
  local game status=0
  folder="$2"
  mkdir -p "$folder"
  env -u LANGUAGE LC_ALL=C.UTF-8 QT_ACCESSIBILITY=0 NO_AT_BRIDGE=1 "$1" >"$folder/game.log" 2>&1 &
  game=$!
  {
    shoot start-up "Kestrova Soccer" &&
      xdotool key Down Return && shoot "two-player controls" "Two Player Controls" "$folder/start-up.png" &&
      xdotool key Escape && shoot "start-up again" "Kestrova Soccer" "$folder/two-player controls.png" &&
      xdotool key Up Return && shoot selection "Select Opponent" "$folder/start-up again.png" &&
      xdotool key Right && shoot "selection, a portrait highlighted" "Select Opponent" "$folder/selection.png" &&
      xdotool key Return &&
      shoot "one-player controls" "One Player Controls" "$folder/selection, a portrait highlighted.png"
  } || status=1
  kill "$game" 2>/dev/null || true
  wait "$game" 2>/dev/null || true
  return "$status"
}
tour_shots=("start-up" "two-player controls" "start-up again" "selection" "selection, a portrait highlighted"
  "one-player controls")
for side in before after; do
  echo "the game on Xvfb: $side" >&2
  # shellcheck disable=SC2016  # expanded by the inner shell
  on_xvfb bash -c "$(declare -f shoot tour)"'; tour "$1/kestrova-soccer" "$2"' _ "${builds[$side]}" "$out/$side/xvfb" ||
    failed_tests+=("the game on Xvfb, $side: did not show every screen (above; $side/xvfb/game.log)")
done

# Compares every picture of out/before/GROUP with its namesake in out/after/GROUP, and counts
# those of EXPECTED... (names without .png) that either lacks as missing; adds a line to the
# table and the differences to the lists below it.
rows=() differences=() missing=()
total_compared=0 total_identical=0 total_different=0 total_missing_before=0 total_missing_after=0
compare_group() {  # GROUP LABEL [EXPECTED...]
  local group="$1" label="$2" name a b size_a size_b status pixels width height
  local compared=0 identical=0 different=0 missing_before=0 missing_after=0
  shift 2
  mkdir -p "$out/differences/$group"
  while IFS= read -r name; do
    a="$out/before/$group/$name" b="$out/after/$group/$name"
    if [ ! -e "$a" ] || [ ! -e "$b" ]; then
      [ -e "$a" ] || missing_before=$((missing_before + 1))
      [ -e "$b" ] || missing_after=$((missing_after + 1))
      if [ -e "$a" ]; then missing+=("$group/$name: only before")
      elif [ -e "$b" ]; then missing+=("$group/$name: only after")
      else missing+=("$group/$name: in neither"); fi
      continue
    fi
    compared=$((compared + 1))
    # Sizes first: given pictures of two sizes, compare looks for the smaller inside the larger.
    size_a="$(identify -format '%w %h' "$a" 2>/dev/null)" || size_a="unreadable"
    size_b="$(identify -format '%w %h' "$b" 2>/dev/null)" || size_b="unreadable"
    if [ "$size_a" != "$size_b" ] || [ "$size_a" = unreadable ]; then
      different=$((different + 1))
      differences+=("$group/$name: ${size_a/ /x} before, ${size_b/ /x} after")
      continue
    fi
    status=0
    pixels="$(compare -metric AE "$a" "$b" null: 2>&1)" || status=$?
    if [ "$status" -eq 0 ]; then
      identical=$((identical + 1))
    elif [ "$status" -eq 1 ]; then
      different=$((different + 1))
      compare "$a" "$b" "$out/differences/$group/$name" 2>/dev/null || true
      read -r width height <<<"$size_a"
      # A large count comes as 1.31072e+06.
      differences+=("$group/$name: $(awk '{ printf "%d", $1 }' <<<"$pixels") of $((width * height)) pixels differ")
    else
      different=$((different + 1))
      differences+=("$group/$name: compare failed: $pixels")
    fi
  done < <( (cd "$out/before/$group" 2>/dev/null && ls -- *.png; cd "$out/after/$group" 2>/dev/null && ls -- *.png
              [ $# -eq 0 ] || printf '%s.png\n' "$@") 2>/dev/null | sort -u)
  rows+=("| $label | $compared | $identical | $different | $missing_before | $missing_after |")
  total_compared=$((total_compared + compared)) total_identical=$((total_identical + identical))
  total_different=$((total_different + different))
  total_missing_before=$((total_missing_before + missing_before))
  total_missing_after=$((total_missing_after + missing_after))
}
compare_group languages "every screen in every language (tst_languages)"
compare_group names "the selection screen's names, ratios 1 and 2 (tst_name_contrast)"
compare_group xvfb "the game on Xvfb, root window" "${tour_shots[@]}"

echo
echo "before: $base_id; after: $this_tree; pictures in $out"
echo
echo "| pictures | compared | identical | different | missing before | missing after |"
echo "|---|---|---|---|---|---|"
printf '%s\n' "${rows[@]}"
echo "| all | $total_compared | $total_identical | $total_different | $total_missing_before | $total_missing_after |"
[ ${#differences[@]} -eq 0 ] || { echo; echo "Different (where: $out/differences):"; printf -- '- %s\n' "${differences[@]}"; }
[ ${#missing[@]} -eq 0 ] || { echo; echo "Missing:"; printf -- '- %s\n' "${missing[@]}"; }
[ ${#failed_tests[@]} -eq 0 ] || { echo; echo "Runs that failed (logs in $out):"; printf -- '- %s\n' "${failed_tests[@]}"; }
[ "$total_compared" -gt 0 ] && [ ${#differences[@]} -eq 0 ] && [ ${#missing[@]} -eq 0 ] && [ ${#failed_tests[@]} -eq 0 ]
