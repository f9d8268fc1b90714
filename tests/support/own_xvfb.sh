# shellcheck shell=bash
# Sourced by a test script that needs a private Xvfb of its own, first thing:
#   source "$(dirname "$0")/../support/own_xvfb.sh" SCREEN "$@"
# starts the script again on one through on_xvfb.sh, with its arguments, unless it already runs on
# one of that size (WIDTHxHEIGHTxDEPTH); from then on DISPLAY names that server.
if [ "${KESTROVA_ON_XVFB:-}" != "${DISPLAY:-} $1" ]; then
  exec "$(dirname "${BASH_SOURCE[0]}")/on_xvfb.sh" "$1" -- "$BASH" "$(realpath "$0")" "${@:2}"
fi
