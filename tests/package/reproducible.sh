#!/usr/bin/env bash
# Reproducibility of the Debian package: clones the repository's current commit twice, into two
# temporary folders of different names and depths, builds the package in each with `make package`
# (one after the other, with a different umask, time zone and locale; the first in the clone's own
# build-deb, the second in a folder outside its clone, at another depth) and compares the two .debs
# byte for byte. On a difference, diffoscope shows it when it is installed. Only committed work is
# built. Takes minutes. Usage: reproducible.sh [REPOSITORY]   (`make reproducible-check`)
set -euo pipefail
repository=$(git -C "${1:-.}" rev-parse --show-toplevel)
commit=$(git -C "$repository" rev-parse HEAD)
work=$(mktemp -d "${TMPDIR:-/tmp}/kestrova-reproducible.XXXXXX")
trap 'rm -rf "$work"' EXIT

first="$work/a"
second="$work/second-clone-in-a-longer-folder/kestrova-soccer-$commit"
build() {  # FOLDER PACKAGE-FOLDER, then VAR=VALUE... for its environment
  local folder=$1 package=$2 log="$work/build-$(basename "$1").log"
  shift 2
  git clone --quiet --no-checkout "$repository" "$folder"
  git -C "$folder" checkout --quiet --detach "$commit"
  echo "building in $folder"
  # Each build derives SOURCE_DATE_EPOCH from its own clone.
  if ! (cd "$folder" && env -u SOURCE_DATE_EPOCH "$@" make package PACKAGE_DIR="$package" >"$log" 2>&1); then
    tail -n 30 "$log"
    echo "FAIL: make package failed in $folder (log above)"
    exit 1
  fi
}
(umask 022; build "$first" build-deb TZ=UTC LC_ALL=C.UTF-8)
(umask 002; build "$second" "$work/packages/built/elsewhere" TZ=Pacific/Kiritimati LC_ALL=C)

debs=("$first"/build-deb/*.deb "$work"/packages/built/elsewhere/*.deb)
if cmp "${debs[0]}" "${debs[1]}"; then
  echo "PASS: the two builds of $commit give the same package:"
  sha256sum "${debs[0]}" | cut -d' ' -f1
  ls -l "${debs[0]}" | awk '{print $5 " bytes"}'
  exit 0
fi
echo "FAIL: the two builds of $commit differ"
if command -v diffoscope >/dev/null; then
  diffoscope --text - "${debs[0]}" "${debs[1]}" || true
else
  echo "(install diffoscope to see how)"
fi
exit 1
