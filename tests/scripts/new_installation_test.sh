#!/usr/bin/env bash
# scripts/new-installation.sh lays out an installation beside a folder of recordings and
# never overwrites anything that is there.
#   new_installation_test.sh SCRIPT PROGRAM_FOLDER_FILES
set -euo pipefail
script="$1"
delivered="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}
# Every file under a folder with its checksum, to compare before and after.
tree() { (cd "$1" && find . -type d | sort && find . -type f -exec md5sum {} + | sort); }
runs() { # expected status, then the arguments
  local expected="$1" status=0
  shift
  "$script" "$@" >"$work/out" 2>&1 || status=$?
  [ "$status" -eq "$expected" ] || fail "status $status, not $expected, for: $* ($(cat "$work/out"))"
}

# Without a folder, or with one that is not there: a usage line, and nothing is made.
runs 2
runs 1 "$work/missing"
[ ! -e "$work/missing" ] || fail "a missing folder was made"

# A folder of recordings, its name with a blank: the four folders and the manual beside them.
root="$work/my study"
mkdir -p "$root"
printf 'RIFF' >"$root/interview 1.wav"
printf 'ID3' >"$root/talk.mp3"
runs 0 "$root"
for folder in prg cod mco res; do
  [ -d "$root/$folder" ] || fail "no $folder/"
done
cmp -s "$root/prg/help.txt" "$delivered/help.txt" || fail "prg/help.txt is not the manual"
cmp -s "$root/prg/about.txt" "$delivered/about.txt" || fail "prg/about.txt is not the about text"
[ "$(cat "$root/interview 1.wav")" = RIFF ] || fail "a recording changed"
expected_entries=$'about.txt\nhelp.txt'
[ "$(ls "$root/prg")" = "$expected_entries" ] || fail "prg/ holds $(ls "$root/prg")"
[ -z "$(ls "$root/cod" "$root/mco" "$root/res" | grep -v ':$' | grep -v '^$')" ] ||
  fail "the project folders are not empty"
grep -q "cd \"$root/prg\"" "$work/out" || fail "it does not say where to start the program"

# Run again: nothing changes.
before="$(tree "$root")"
runs 0 "$root"
[ "$(tree "$root")" = "$before" ] || fail "a second run changed the installation"

# An installation in use: its files are kept byte for byte, a missing about text is added.
used="$work/used"
mkdir -p "$used/prg" "$used/cod"
printf 'my own manual\r\n' >"$used/prg/help.txt"
printf '1\r\nText\r\np\r\n' >"$used/prg/tirvo8.ini"
printf 'Joy|3\r\n' >"$used/cod/p.tmc"
runs 0 "$used"
[ "$(cat "$used/prg/help.txt")" = $'my own manual\r' ] || fail "prg/help.txt was overwritten"
[ "$(cat "$used/prg/tirvo8.ini")" = $'1\r\nText\r\np\r' ] || fail "the settings file changed"
[ "$(cat "$used/cod/p.tmc")" = $'Joy|3\r' ] || fail "the master code file changed"
cmp -s "$used/prg/about.txt" "$delivered/about.txt" || fail "the missing about text was not added"
grep -q "kept $used/prg/help.txt" "$work/out" || fail "it does not say which file it kept"

# A file where a folder belongs: refused before anything is made.
clash="$work/clash"
mkdir -p "$clash"
printf 'x' >"$clash/res"
runs 1 "$clash"
[ ! -e "$clash/prg" ] || fail "folders were made beside a file named res"
[ "$(cat "$clash/res")" = x ] || fail "the file named res changed"

if [ "$failures" -ne 0 ]; then
  exit 1
fi
echo "new-installation: all cases passed"
