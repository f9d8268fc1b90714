#!/usr/bin/env bash
# A staged install (DESTDIR) puts exactly the program's files on disk, and the binary carries no
# RUNPATH or RPATH: Qt comes from the system's library folders.
set -euo pipefail
build="$1"
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null

expected=$(sort <<'EOF_FILES'
/usr/bin/kestrova-soccer
/usr/share/applications/org.kestrova.Soccer.desktop
/usr/share/metainfo/org.kestrova.Soccer.metainfo.xml
/usr/share/icons/hicolor/scalable/apps/org.kestrova.Soccer.svg
/usr/share/icons/hicolor/16x16/apps/org.kestrova.Soccer.png
/usr/share/icons/hicolor/32x32/apps/org.kestrova.Soccer.png
/usr/share/icons/hicolor/48x48/apps/org.kestrova.Soccer.png
/usr/share/icons/hicolor/64x64/apps/org.kestrova.Soccer.png
/usr/share/icons/hicolor/128x128/apps/org.kestrova.Soccer.png
/usr/share/icons/hicolor/256x256/apps/org.kestrova.Soccer.png
/usr/share/man/man6/kestrova-soccer.6.gz
/usr/share/doc/kestrova-soccer/LICENSE
EOF_FILES
)
installed=$(cd "$stage" && find . ! -type d | sed 's/^\.//' | sort)
if [ "$installed" != "$expected" ]; then
  echo "installed files differ from the expected ones (< expected, > installed):"
  diff <(echo "$expected") <(echo "$installed") || true
  exit 1
fi

for size in 16 32 48 64 128 256; do
  png="$stage/usr/share/icons/hicolor/${size}x${size}/apps/org.kestrova.Soccer.png"
  got=$(identify -format '%m %wx%h' "$png")
  [ "$got" = "PNG ${size}x${size}" ] || { echo "$png is $got, not a $size px PNG"; exit 1; }
done
gzip -t "$stage/usr/share/man/man6/kestrova-soccer.6.gz"

if readelf -d "$stage/usr/bin/kestrova-soccer" | grep -Ei 'rpath|runpath'; then
  echo "the installed binary has a run-time search path"
  exit 1
fi
echo "staged install: the $(wc -l <<<"$expected") expected files, PNG icons of the right sizes, no RUNPATH"
