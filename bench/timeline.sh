#!/usr/bin/env bash
# Where the time of a key press goes: builds this tree with the trace marks compiled in
# (-DKESTROVA_TRACE=ON, in a build folder of its own), then on each screen has timeline.py play a
# two-player match while window_probe times presses, and prints each step's share, press by press.
#
#   bench/timeline.sh     PRESSES=300, BLOCK=50, SCREENS="xvfb dummy-60", SLOWEST=10,
#                         BENCH_DIR=build-bench
set -euo pipefail
# shellcheck source=bench/common.sh
source "$(dirname "$0")/common.sh"

echo "building this tree with its trace marks" >&2
cmake -S "$repo" -B "$work/traced" -DCMAKE_BUILD_TYPE=Release -DKESTROVA_BUILD_TESTS=OFF -DKESTROVA_BUILD_BENCH=ON \
  -DKESTROVA_TRACE=ON >/dev/null
cmake --build "$work/traced" -j 2 --target kestrova-soccer window_probe >/dev/null

measure=(python3 "$repo/bench/timeline.py" --probe "$work/traced/bench/window_probe" --presses "${PRESSES:-300}"
  --block "${BLOCK:-50}" --slowest "${SLOWEST:-10}" "$work/traced/kestrova-soccer")
on_each_screen "${SCREENS:-xvfb dummy-60}" "${measure[@]}"
