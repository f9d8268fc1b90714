#!/usr/bin/env bash
# The package's Depends: every package named once (alternatives included), and every package the
# game loads at run time (scripts/install-deps, purpose "run") among them, whether it was listed by
# hand or found by dpkg-shlibdeps; and its Recommends: the faces install-deps lists as recommended
# at run time. Usage: depends.sh PACKAGE.deb scripts/install-deps
set -euo pipefail
deb="$1"
install_deps="$2"
failures=0

# The packages a field of the package names, one a line: split at "," and "|", version constraints
# and architecture qualifiers dropped.
names_of() {
  dpkg-deb --field "$deb" "$1" | tr ',|' '\n\n' | sed -E 's/\(.*\)//; s/:[a-z0-9]+//; s/[[:space:]]//g' | sed '/^$/d'
}

# A list of install-deps by what stands before its opening quote; it may run over several lines.
list_of() {
  local list
  list=$(tr '\n' ' ' <"$install_deps" | sed -n -E "s/.*$1=\"([^\"]*)\".*/\\1/p")
  if [ -z "$list" ]; then
    echo "cannot read $2 from $install_deps" >&2
    exit 1
  fi
  echo "$list"
}

# Says which of the packages ($1) a field ($3) lacks among its names ($2), and why each belongs there ($4).
each_in() {
  local package
  for package in $1; do
    if ! grep -qxF "$package" <<<"$2"; then
      echo "$3 lacks $package, $4"
      failures=1
    fi
  done
}

names=$(names_of Depends)
recommended_names=$(names_of Recommends)
run=$(list_of '\[run\]' "the run-time packages")
recommended_run=$(list_of recommended_run "the recommended run-time packages")

duplicates=$(sort <<<"$names" | uniq -d)
if [ -n "$duplicates" ]; then
  echo "Depends names these more than once: $(paste -sd " " <<<"$duplicates")"
  failures=1
fi
each_in "$run" "$names" Depends "which the game loads at run time"
each_in "$recommended_run" "$recommended_names" Recommends "which install-deps installs to run the game"
for package in $recommended_run; do
  if grep -qxF "$package" <<<"$names"; then
    echo "Depends names $package, which the package only recommends"
    failures=1
  fi
done

if [ "$failures" -ne 0 ]; then
  echo "Depends: $(dpkg-deb --field "$deb" Depends)"
  echo "Recommends: $(dpkg-deb --field "$deb" Recommends)"
  exit 1
fi
echo "Depends: $(wc -l <<<"$names") packages, each once, the $(wc -w <<<"$run") run-time ones among them;" \
  "Recommends: the $(wc -w <<<"$recommended_run") recommended faces"
