# shellcheck shell=bash
# Shared by the benchmarks' scripts (sourced): builds of the game at given commits, and the X
# servers the measurements run on.
#
#   build_this_tree TARGETS...    builds this tree (Release, benchmarks on) in $work/current
#   build_commit COMMIT           builds the game at COMMIT (Release) in $work/<short id>, from a
#                                 temporary git worktree that is removed again; prints the folder
#   build_this_tree_with_tests TARGETS...
#   build_commit_with_tests COMMIT TARGETS...
#                                 the same two with the tests configured too, so that TARGETS may
#                                 name test executables (<area>_tst_<name>, in tests/); only the
#                                 targets named are built, in the same folders as above
#   on_xvfb CMD...                runs CMD under Xvfb (1280x1024, 24 bits; Qt reads 60 Hz there)
#   on_dummy HZ CMD...            runs CMD under Xorg with the dummy video driver, in a 1280x1024
#                                 mode of HZ refresh; returns 3 without running it when that
#                                 server cannot be had here, after saying why
#   on_each_screen SCREENS CMD... runs CMD on each screen of SCREENS (xvfb, dummy-HZ), adding
#                                 --screen and its description
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
work="${BENCH_DIR:-$repo/build-bench}"
mkdir -p "$work"

configure_and_build() {  # SOURCE BUILD BENCH TESTS TARGETS...
  local source="$1" build="$2" bench="$3" tests="$4"
  shift 4
  cmake -S "$source" -B "$build" -DCMAKE_BUILD_TYPE=Release -DKESTROVA_BUILD_TESTS="$tests" \
    -DKESTROVA_BUILD_BENCH="$bench" >/dev/null
  cmake --build "$build" -j 2 --target "$@" >/dev/null
}

build_this_tree() {
  configure_and_build "$repo" "$work/current" ON OFF "$@"
}

build_this_tree_with_tests() {
  configure_and_build "$repo" "$work/current" ON ON "$@"
}

build_at_commit() {  # TESTS COMMIT TARGETS...
  local tests="$1" id tree
  id="$(git -C "$repo" rev-parse --short "$2^{commit}")"
  shift 2
  tree="$work/src-$id"
  git -C "$repo" worktree remove --force "$tree" 2>/dev/null || rm -rf "$tree"
  git -C "$repo" worktree add --detach "$tree" "$id" >/dev/null
  if ! configure_and_build "$tree" "$work/$id" OFF "$tests" "$@"; then
    git -C "$repo" worktree remove --force "$tree"
    return 1
  fi
  git -C "$repo" worktree remove --force "$tree"
  echo "$work/$id"
}

build_commit() {
  build_at_commit OFF "$1" kestrova-soccer
}

build_commit_with_tests() {
  local commit="$1"
  shift
  build_at_commit ON "$commit" "$@"
}

on_xvfb() {
  # -noreset: the server would otherwise reset each time its last client goes, and refuse the
  # next program that connects meanwhile.
  xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp -noreset" "$@"
}

on_dummy() {
  local hz="$1"
  shift
  if ! command -v Xorg >/dev/null || ! command -v gtf >/dev/null; then
    echo "dummy driver at $hz Hz: skipped, no Xorg here (scripts/install-deps bench)" >&2
    return 3
  fi
  if ! ls /usr/lib/xorg/modules/drivers/dummy_drv.so >/dev/null 2>&1; then
    echo "dummy driver at $hz Hz: skipped, xserver-xorg-video-dummy is not installed" >&2
    return 3
  fi
  local dir modeline name display=90 server status=0
  dir="$(mktemp -d)"
  modeline="$(gtf 1280 1024 "$hz" | sed -n 's/^ *Modeline *//p')"
  name="$(echo "$modeline" | awk '{print $1}')"
  cat >"$dir/xorg.conf" <<EOF
Section "ServerFlags"
  Option "AutoAddDevices" "false"
  Option "AutoEnableDevices" "false"
  Option "DontVTSwitch" "true"
EndSection
Section "Device"
  Identifier "dummy"
  Driver "dummy"
  VideoRam 65536
EndSection
Section "Monitor"
  Identifier "monitor"
  HorizSync 5.0 - 1000.0
  VertRefresh 5.0 - 1000.0
  Modeline $modeline
EndSection
Section "Screen"
  Identifier "screen"
  Device "dummy"
  Monitor "monitor"
  DefaultDepth 24
  SubSection "Display"
    Depth 24
    Modes $name
  EndSubSection
EndSection
EOF
  while [ -e "/tmp/.X$display-lock" ] || [ -e "/tmp/.X11-unix/X$display" ]; do display=$((display + 1)); done
  Xorg ":$display" -config "$dir/xorg.conf" -logfile "$dir/Xorg.log" -nolisten tcp -noreset \
    -novtswitch -sharevts >"$dir/out" 2>&1 &
  server=$!
  for _ in $(seq 100); do
    DISPLAY=":$display" xdpyinfo >/dev/null 2>&1 && break
    kill -0 "$server" 2>/dev/null || break
    sleep 0.1
  done
  if ! DISPLAY=":$display" xdpyinfo >/dev/null 2>&1; then
    echo "dummy driver at $hz Hz: skipped, Xorg did not start:" >&2
    grep -E '\(EE\)|Fatal' "$dir/out" "$dir/Xorg.log" 2>/dev/null | head -5 >&2
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
    rm -rf "$dir"
    return 3
  fi
  DISPLAY=":$display" "$@" || status=$?
  kill "$server"
  wait "$server" 2>/dev/null || true
  rm -rf "$dir"
  return "$status"
}

# Runs COMMAND... on each screen named in SCREENS (xvfb, or dummy-HZ for the dummy driver at HZ),
# with --screen and the screen's description added; a dummy screen this machine cannot make is
# skipped. Load is printed before and after.
on_each_screen() {  # SCREENS COMMAND...
  local screens="$1" screen hz
  shift
  echo "load before: $(uptime)"
  for screen in $screens; do
    echo
    case "$screen" in
      xvfb) on_xvfb "$@" --screen Xvfb ;;
      dummy-*)
        hz="${screen#dummy-}"
        on_dummy "$hz" "$@" --screen "Xorg dummy driver, ${hz} Hz mode" || [ $? -eq 3 ] ;;
      *) echo "unknown screen '$screen' (xvfb, dummy-HZ)" >&2; exit 2 ;;
    esac
  done
  echo
  echo "load after: $(uptime)"
}
