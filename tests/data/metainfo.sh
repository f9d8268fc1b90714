#!/usr/bin/env bash
# The AppStream metadata passes the pedantic validator with no note beyond the ones accepted here:
#   cid-contains-uppercase-letter  the id org.kestrova.Soccer is the program's one identity
#   unknown-tag developer          <developer> is AppStream 1.0's; <developer_name> serves 0.16
set -euo pipefail
metainfo="$1"
accepted=("cid-contains-uppercase-letter org.kestrova.Soccer" "unknown-tag developer")

report=$(appstreamcli validate --no-net --pedantic "$metainfo") || { echo "$report"; exit 1; }
echo "$report"
status=0
while read -r note; do
  if ! printf '%s\n' "${accepted[@]}" | grep -qxF "$note"; then
    echo "not accepted: $note"
    status=1
  fi
done < <(sed -nE 's/^[PIWE]: [^ ]+:[0-9]+: (.*)$/\1/p' <<<"$report")
exit $status
