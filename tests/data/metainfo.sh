#!/usr/bin/env bash
# The AppStream metadata passes the pedantic validator with no note beyond the ones accepted here:
#   cid-contains-uppercase-letter  the id org.kestrova.Soccer is the program's one identity
#   unknown-tag developer          AppStream before 1.0 (Debian 12's 0.16) does not know <developer>,
#                                  which 1.0 has in place of the deprecated <developer_name>
#   developer-name-tag-deprecated  and 1.0 notes <developer_name>, kept beside it for 0.16
set -euo pipefail
metainfo="$1"
accepted=("cid-contains-uppercase-letter org.kestrova.Soccer")
version=$(appstreamcli --version | sed -nE 's/.*[^0-9.]([0-9]+)\.[0-9]+(\.[0-9]+)?$/\1/p' | head -n1)
if [ "${version:-0}" -ge 1 ]; then
  accepted+=("developer-name-tag-deprecated")
else
  accepted+=("unknown-tag developer")
fi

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
