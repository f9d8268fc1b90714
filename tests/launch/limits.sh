#!/usr/bin/env bash
# The real program under tight limits and nonsensical screen settings, each tried over a sweep of
# values rather than at one point: address space (ulimit -v, 60 to 200 MB in steps of 5 MB), data
# (ulimit -d), stack (ulimit -s, from 16 KiB), open files (ulimit -n, from 3), Qt's scale factors
# and a DPI of the X server's resources (Xft.dpi) or of QT_FONT_DPI. Under each, the game either
# shows its start-up screen and ends with status 0 at Esc, or ends at once with status 1 and one
# line on stderr (nothing on stdout); never a signal, a core dump, a hang, or a window that
# ignores its keys. Below about 62 MB the dynamic loader refuses before any code of the game runs
# (status 127, its own one line): that is accepted too.
# Each case runs on a private Xvfb of its own (support/on_xvfb.sh), so that a case's X resources
# are its own and no window takes another case's keys; several run side by side. Under the
# sanitizers, which reserve far more address space and stack than the game, only the open files
# and the screen settings are tried.
# Usage: limits.sh BINARY           (limits.sh --case BINARY NAME LIMIT RESOURCE [VAR=VALUE...]
#                                    runs one case on the server it is on, and prints its verdict)
set -uo pipefail
here=$(dirname "$(realpath "$0")")

if [ "${1:-}" = "--case" ]; then
  binary=$2 name=$3 limit=$4 resource=$5
  shift 5
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  cd "$work"  # where a core dump would land
  [ -z "$resource" ] || printf '%s\n' "$resource" | xrdb -merge -
  (
    # The files first: under ulimit -n 3 the shell could open no more.
    exec >out 2>err </dev/null
    ulimit -c unlimited 2>/dev/null
    # The limit is set last, by the shell that becomes the game: under a stack of 16 KiB, env
    # itself would not start.
    exec env -i PATH="$PATH" HOME="$work" DISPLAY="$DISPLAY" ${KESTROVA_SANITIZERS:-} "$@" \
      "$BASH" -c '[ -z "$1" ] || ulimit $1 || exit 99; exec "$2"' limit "$limit" "$binary"
  ) &
  game=$!
  problems=() shown=""
  # Deadlines: 15 s for the start-up screen or the end, then 5 s for Esc to end it.
  for ((tenth = 0; tenth < 150; ++tenth)); do
    kill -0 "$game" 2>/dev/null || break
    if [ -z "$shown" ] && xdotool search --onlyvisible --name '^Kestrova Soccer$' >/dev/null 2>&1; then
      shown=$tenth
    fi
    # Esc every half second once the screen is up: the first may come before it takes keys.
    if [ -n "$shown" ] && [ $(((tenth - shown) % 5)) = 0 ]; then
      [ $((tenth - shown)) -le 50 ] || break
      xdotool key Escape 2>/dev/null
    fi
    sleep 0.1
  done
  if kill -0 "$game" 2>/dev/null; then
    problems+=("$([ -n "$shown" ] && echo "its window did not end at Esc" || echo "neither a window nor an end")")
    kill -KILL "$game" 2>/dev/null
  fi
  { wait "$game"; } 2>/dev/null
  status=$?
  lines=$(wc -l <err)
  case "$status" in
    0) [ -n "$shown" ] || problems+=("status 0 without a window")
       [ "$lines" = 0 ] || problems+=("printed on stderr") ;;
    1) [ "$lines" = 1 ] || problems+=("status 1 with $lines lines on stderr") ;;
    127) grep -q 'error while loading shared libraries' err && [ "$lines" = 1 ] ||
           problems+=("status 127 but not the loader's one line") ;;
    99) problems+=("the limit could not be set") ;;
    *) problems+=("status $status") ;;
  esac
  [ ! -s out ] || problems+=("printed on stdout")
  if compgen -G 'core*' >/dev/null; then problems+=("left a core dump"); fi
  if [ ${#problems[@]} -eq 0 ]; then
    echo "PASS $name: $([ "$status" = 0 ] && echo "played" || sed 's/^/status '"$status"': /' err)"
  else
    echo "FAIL $name: $(IFS=';'; echo "${problems[*]}")"
    sed 's/^/  stderr: /' err | head -n 20
    exit 1
  fi
  exit 0
fi

[ $# = 1 ] || { echo "Usage: limits.sh BINARY" >&2; exit 2; }
binary=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sanitizers=""
for name in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do
  [ -z "${!name:-}" ] || sanitizers+=" $name=${!name}"
done
export KESTROVA_SANITIZERS=$sanitizers

# NAME|ULIMIT OPTIONS|X RESOURCE|VAR=VALUE ...
cases=()
if [ -z "$sanitizers" ]; then
  for mb in $(seq 60 5 200); do cases+=("ulimit -v ${mb} MB|-v $((mb * 1000))||"); done
  for kib in 5000 10000 20000 25000 30000 40000 60000 100000; do cases+=("ulimit -d $kib|-d $kib||"); done
  for kib in 16 24 32 48 64 96 128 192 256 512 1024; do cases+=("ulimit -s $kib|-s $kib||"); done
fi
for n in $(seq 3 12) 16 20 23 24 32; do cases+=("ulimit -n $n|-n $n||"); done
for value in 0 -1 nan inf 1e-6 0.01 1e6 abc; do
  cases+=("QT_SCALE_FACTOR=$value|||QT_SCALE_FACTOR=$value")
  cases+=("QT_SCREEN_SCALE_FACTORS=$value|||QT_SCREEN_SCALE_FACTORS=$value")
done
cases+=("QT_SCREEN_SCALE_FACTORS=screen=0|||QT_SCREEN_SCALE_FACTORS=screen=0")
for dpi in 0 1 -5 5 100000; do
  cases+=("Xft.dpi: $dpi||Xft.dpi: $dpi|")
  cases+=("QT_FONT_DPI=$dpi|||QT_FONT_DPI=$dpi")
done

jobs=$(nproc 2>/dev/null || echo 2)
[ "$jobs" -le 6 ] || jobs=6
index=0
for case_line in "${cases[@]}"; do
  IFS='|' read -r name limit resource environment <<<"$case_line"
  # shellcheck disable=SC2086  # the variables, word by word
  "$here/../support/on_xvfb.sh" 800x600x24 -- \
    "$BASH" "$here/limits.sh" --case "$binary" "$name" "$limit" "$resource" $environment \
    >"$work/$(printf %03d $index)" 2>&1 &
  index=$((index + 1))
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n; done
done
wait
cat "$work"/*
failures=$(cat "$work"/* | grep -c '^FAIL')
echo "$((${#cases[@]} - failures)) passed, $failures failed"
[ "$failures" = 0 ]
