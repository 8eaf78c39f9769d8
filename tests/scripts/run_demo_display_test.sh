#!/usr/bin/env bash
# scripts/run-demo.sh without a display says which command starts it on a virtual display,
# with the arguments it was given and none it was not, and stops before it installs or builds.
#   run_demo_display_test.sh SCRIPT
set -euo pipefail
script="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}
suggests() { # the suggested command's arguments after the script, then the script's own
  local expected="$1" status=0
  shift
  env -u DISPLAY -u QT_QPA_PLATFORM "$script" "$@" >"$work/out" 2>"$work/err" || status=$?
  [ "$status" -eq 1 ] || fail "status $status, not 1, for: $*"
  [ ! -s "$work/out" ] || fail "it wrote to its output for: $*"
  grep -qxF "Start it on a virtual display instead:  xvfb-run -a $script$expected" "$work/err" ||
    fail "for: $* it says: $(cat "$work/err")"
}

suggests ""
suggests " $work/my\\ demo" "$work/my demo"
suggests " ''" ""
[ ! -e "$work/my demo" ] || fail "the demo folder was made"

[ "$failures" -eq 0 ]
