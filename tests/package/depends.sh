#!/usr/bin/env bash
# The package's Depends: every package named once (alternatives included), and every package the
# game loads at run time (scripts/install-deps, purpose "run") among them, whether it was listed by
# hand or found by dpkg-shlibdeps. Usage: depends.sh PACKAGE.deb scripts/install-deps
set -euo pipefail
deb="$1"
install_deps="$2"

depends=$(dpkg-deb --field "$deb" Depends)
# One name a line: split at "," and "|", drop version constraints and architecture qualifiers.
names=$(tr ',|' '\n\n' <<<"$depends" | sed -E 's/\(.*\)//; s/:[a-z0-9]+//; s/[[:space:]]//g' | sed '/^$/d')
failures=0

duplicates=$(sort <<<"$names" | uniq -d)
if [ -n "$duplicates" ]; then
  echo "Depends names these more than once: $(paste -sd " " <<<"$duplicates")"
  failures=1
fi

# The list may run over several lines.
run=$(tr '\n' ' ' <"$install_deps" | sed -n -E 's/.*\[run\]="([^"]*)".*/\1/p')
if [ -z "$run" ]; then
  echo "cannot read the run-time packages from $install_deps"
  exit 1
fi
for package in $run; do
  if ! grep -qxF "$package" <<<"$names"; then
    echo "Depends lacks $package, which the game loads at run time"
    failures=1
  fi
done

if [ "$failures" -ne 0 ]; then
  echo "Depends: $depends"
  exit 1
fi
echo "Depends: $(wc -l <<<"$names") packages, each once, the $(wc -w <<<"$run") run-time ones among them"
