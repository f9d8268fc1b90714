#!/usr/bin/env bash
# Starting the program from a shell: --help and --version with no graphical session, arguments it
# refuses, Qt's own options that it leaves to Qt, starts where no display can be reached, and a
# platform plugin Qt does not have, asked for beside a display that works: a private Xvfb of
# 640x480, on which the script starts itself again (support/own_xvfb.sh) unless it is already on
# one of that size.
# Each case runs with a clean environment, so nothing of the caller's session leaks in; those that
# need the display name it themselves.
# Usage: launch.sh BINARY VERSION
set -uo pipefail
[ $# = 2 ] || { echo "Usage: launch.sh BINARY VERSION" >&2; exit 2; }
source "$(dirname "$0")/../support/own_xvfb.sh" 640x480x24 "$@"
display=$DISPLAY
binary=$(realpath "$1")
version="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
cd "$work"  # where a core dump would land

failures=0
passes=0
# The sanitizers' settings (their suppressions of libraries' leaks), when the suite runs under them.
sanitizers=()
for name in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do
  [ -z "${!name:-}" ] || sanitizers+=("$name=${!name}")
done

# expect NAME STATUS STDOUT-REGEX STDERR-REGEX STDERR-LINES [VAR=VALUE...] -- [ARGUMENT...]
# The regexes are extended, matched against the whole of the first line ("" = no output);
# STDERR-LINES "any" skips the count.
expect() {
  local name=$1 status=$2 out_re=$3 err_re=$4 err_lines=$5
  shift 5
  local environment=()
  while [ "$1" != "--" ]; do environment+=("$1"); shift; done
  shift
  env -i PATH="$PATH" HOME="$work" XDG_RUNTIME_DIR="$work/runtime" "${sanitizers[@]}" "${environment[@]}" \
    "$binary" "$@" >out 2>err </dev/null
  local got=$? problems=()
  [ "$got" = "$status" ] || problems+=("exit status $got, expected $status")
  head -n1 out | grep -qxE "$out_re" || [ -z "$out_re$(cat out)" ] || problems+=("stdout does not start with /$out_re/")
  head -n1 err | grep -qxE "$err_re" || [ -z "$err_re$(cat err)" ] || problems+=("stderr does not start with /$err_re/")
  if [ "$err_lines" != any ] && [ "$(wc -l <err)" != "$err_lines" ]; then
    problems+=("$(wc -l <err) lines on stderr, expected $err_lines")
  fi
  if compgen -G 'core*' >/dev/null; then problems+=("left a core dump"); rm -f core*; fi
  if [ ${#problems[@]} -eq 0 ]; then
    passes=$((passes + 1))
    echo "PASS $name"
  else
    failures=$((failures + 1))
    echo "FAIL $name: $(IFS=';'; echo "${problems[*]}")"
    sed 's/^/  stdout: /' out; sed 's/^/  stderr: /' err
  fi
}

ulimit -c unlimited 2>/dev/null
usage="Usage: .*kestrova-soccer \[options\]"
no_session="kestrova-soccer: no graphical session to open a window in \(neither DISPLAY nor WAYLAND_DISPLAY is set\); start it from a desktop session, or on a virtual screen with: xvfb-run kestrova-soccer"
unreachable="kestrova-soccer: cannot reach the graphical session at"
unknown="kestrova-soccer: unknown Qt platform plugin"
no_compositor="kestrova-soccer: no Wayland compositor could be reached"
available="; the available ones are: ([a-z0-9-]+, )*xcb(, [a-z0-9-]+)*"

#      name                              status stdout                         stderr                                 lines  environment                                    -- arguments
expect "version"                         0 "Kestrova Soccer $version"          ""                                     0      --   --version
expect "version, short"                  0 "Kestrova Soccer $version"          ""                                     0      --   -v
expect "version beside Qt's options"     0 "Kestrova Soccer $version"          ""                                     0      --   -platform xcb -reverse --version
expect "help"                            0 "$usage"                            ""                                     0      --   --help
expect "help, short"                     0 "$usage"                            ""                                     0      --   -h
# Under the C locale, with no locale set at all (as above), or one that is not installed, the
# character type is not UTF-8: Qt's notice of it is not the player's business.
expect "help, C locale"                  0 "$usage"                            ""                                     0      LC_ALL=C                                       --   --help
expect "help, locale not installed"      0 "$usage"                            ""                                     0      LANG=en_ZZ.UTF-8                               --   --help
expect "help, Latin-1 locale"            0 "$usage"                            ""                                     0      LC_ALL=en_US.ISO-8859-1                        --   --help
expect "refused, C locale"               2 ""                                  "kestrova-soccer: Unknown option 'bogus'\\."  any  LC_ALL=C QT_QPA_PLATFORM=offscreen  --   --bogus
expect "unknown option"                  2 ""                                  "kestrova-soccer: Unknown option 'bogus'\\."  any  QT_QPA_PLATFORM=offscreen    --   --bogus
expect "unknown single-dash option"      2 ""                                  "kestrova-soccer: Unknown option 'x'\\."      any  QT_QPA_PLATFORM=offscreen    --   -x
expect "an argument"                     2 ""                                  "kestrova-soccer: Unexpected argument 'match'\\."  any  QT_QPA_PLATFORM=offscreen  -- match
expect "Qt's options are Qt's"           2 ""                                  "kestrova-soccer: Unknown option 'bogus'\\."  any  --  -platform offscreen -style Fusion -reverse -qwindowgeometry 200x100+5+5 --bogus
expect "no display variable"             1 ""                                  "$no_session"                          1      --
expect "X display unreachable"           1 ""                                  "$unreachable DISPLAY=:4242;.*"        1      DISPLAY=:4242                                  --
expect "Wayland display unreachable"     1 ""                                  "$no_compositor at WAYLAND_DISPLAY=$work/none;.*"  1  WAYLAND_DISPLAY="$work/none" QT_QPA_PLATFORM=wayland  --
expect "-platform wayland, no compositor" 1 ""                                 "$no_compositor \(WAYLAND_DISPLAY is not set\);.*"  1  DISPLAY="$display"  --  -platform wayland
expect "the same, no runtime folder"     1 ""                                  "$no_compositor \(WAYLAND_DISPLAY is not set\);.*"  1  DISPLAY="$display" XDG_RUNTIME_DIR=  --  -platform wayland
# What -display names is what failed, whatever DISPLAY says.
expect "-display unreachable beside one" 1 ""                                  "kestrova-soccer: cannot reach the X display :4242 \(-display\);.*"  1  DISPLAY="$display"  --  -display :4242
expect "-display unreachable, no DISPLAY" 1 ""                                 "kestrova-soccer: cannot reach the X display :4242 \(-display\);.*"  1  --  -display :4242
# A wrong argument is named as such, and gives status 2, whether or not a display can be reached.
expect "unknown option, no display"      2 ""                                  "kestrova-soccer: Unknown option 'bogus'\\."  any  --   --bogus
expect "unknown option, display unreachable" 2 ""                              "kestrova-soccer: Unknown option 'bogus'\\."  any  DISPLAY=:4242  --   --bogus
expect "-style without its value"        2 ""                                  "kestrova-soccer: Missing value after '-style'\\."  any  DISPLAY="$display"  --   -style
expect "-style without its value, no display" 2 ""                             "kestrova-soccer: Missing value after '-style'\\."  any  --   -style
expect "X display reachable"             2 ""                                  "kestrova-soccer: Unknown option 'bogus'\\."  any  DISPLAY="$display"      --   -platform xcb --bogus
expect "unknown plugin beside a display" 1 ""                                  "$unknown \"nosuch\"$available"          1      DISPLAY="$display"                             --   -platform nosuch
expect "unknown plugin from the variable" 1 ""                                 "$unknown \"nosuch\"$available"          1      DISPLAY="$display" QT_QPA_PLATFORM=nosuch      --
expect "unknown plugins, none known"     1 ""                                  "kestrova-soccer: unknown Qt platform plugins \"nosuch\", \"other\"$available"  1  DISPLAY="$display"  --  -platform "nosuch;other"
expect "unknown plugin, no display"      1 ""                                  "$unknown \"nosuch\"$available"          1      --   -platform nosuch
# A known plugin that fails after an unknown one: the session is what is missing.
expect "unknown, then unreachable"       1 ""                                  "$unreachable DISPLAY=:4242;.*"        1      DISPLAY=:4242                                  --   -platform "nosuch;xcb"

# starts NAME [VAR=VALUE...] -- [ARGUMENT...]: the program starts beside the display, shows its
# start-up screen, prints nothing and ends with status 0 at Esc.
starts() {
  local name=$1 environment=()
  shift
  while [ "$1" != "--" ]; do environment+=("$1"); shift; done
  shift
  env -i PATH="$PATH" HOME="$work" XDG_RUNTIME_DIR="$work/runtime" DISPLAY="$display" "${sanitizers[@]}" \
    "${environment[@]}" "$binary" "$@" >out 2>err </dev/null &
  local game=$! problems=() tries=0
  until xdotool search --onlyvisible --name '^Kestrova Soccer$' >/dev/null 2>&1; do
    tries=$((tries + 1))
    [ $tries -lt 150 ] && kill -0 $game 2>/dev/null || { problems+=("no start-up screen"); break; }
    sleep 0.1
  done
  for ((tries = 0; tries < 20; ++tries)); do
    kill -0 $game 2>/dev/null || break
    xdotool key Escape 2>/dev/null; sleep 0.25
  done
  kill -KILL $game 2>/dev/null && problems+=("did not end at Esc")
  wait $game; local status=$?
  [ "$status" = 0 ] || problems+=("exit status $status")
  [ ! -s err ] || problems+=("printed on stderr")
  [ ! -s out ] || problems+=("printed on stdout")
  if [ ${#problems[@]} -eq 0 ]; then
    passes=$((passes + 1)); echo "PASS $name"
  else
    failures=$((failures + 1)); echo "FAIL $name: $(IFS=';'; echo "${problems[*]}")"; sed 's/^/  stderr: /' err
  fi
}
# A Wayland session left over beside a working X display: the game goes through X, quietly.
starts "a stale WAYLAND_DISPLAY"           WAYLAND_DISPLAY=stale --
starts "a stale WAYLAND_DISPLAY, no runtime folder" WAYLAND_DISPLAY=stale XDG_RUNTIME_DIR= --
starts "XDG_SESSION_TYPE=wayland, no compositor" XDG_SESSION_TYPE=wayland --
# Wayland asked for first, then X: Qt's words about the plugin it left are not the player's business.
starts "Wayland, then X"                   WAYLAND_DISPLAY=stale -- -platform "wayland;xcb"

# The usage follows a refused argument on stderr.
env -i PATH="$PATH" HOME="$work" XDG_RUNTIME_DIR="$work/runtime" "${sanitizers[@]}" QT_QPA_PLATFORM=offscreen \
  "$binary" --bogus 2>err >/dev/null
if grep -qE "^$usage$" err; then
  passes=$((passes + 1)); echo "PASS usage after a refused argument"
else
  failures=$((failures + 1)); echo "FAIL usage after a refused argument"
fi

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
