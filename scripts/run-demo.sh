#!/usr/bin/env bash
# Builds the program and starts it on a demo installation: a root folder with the program
# folder prg/ and the project folders cod/, mco/ and res/, three short recordings and a
# project "Demo" already coded (speaker and profile codes, a memo, a code catalog).
# Running it again writes only the demo files that are missing: codings are never replaced.
#   scripts/run-demo.sh [demo folder]      (default: ./demo)
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"

# Before the build: without a display the program could not show its window at the end.
# (The video goes into an X11 window, so an X display it is; QT_QPA_PLATFORM set by hand
# chooses another platform.)
if [ -z "${DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  {
    echo "run-demo: there is no display to show the program on (DISPLAY is not set)."
    printf 'Start it on a virtual display instead:  xvfb-run -a %q' "$0"
    [ "$#" -eq 0 ] || printf ' %q' "$@"
    echo
    command -v xvfb-run >/dev/null 2>&1 ||
      echo "xvfb-run is not installed yet: $top/scripts/install-deps.sh installs it."
  } >&2
  exit 1
fi
demo="${1:-$top/demo}"
mkdir -p "$demo"
demo="$(cd "$demo" && pwd)"

"$top/scripts/install-deps.sh"

# The build scripts/test.sh makes too, configured alike: neither builds again what the
# other built.
# shellcheck source=scripts/build-settings.sh
source "$top/scripts/build-settings.sh"
build_dir="${BUILD_DIR:-$top/build}"
cmake -S "$top" -B "$build_dir" "${build_options[@]}" >/dev/null
cmake --build "$build_dir" --parallel "$build_jobs" --target tirvo8

mkdir -p "$demo/prg" "$demo/cod" "$demo/mco" "$demo/res"

# The program's manual and about text, from the build; a copy older than the build's is
# updated.
cp -u "$build_dir/ui/help.txt" "$build_dir/ui/about.txt" "$demo/prg/"

# Short interviews, spoken by espeak-ng; only made when missing.
record() {
  local file="$demo/$1" voice="$2" text="$3"
  [ -f "$file" ] || espeak-ng -v "$voice" -s 140 -w "$file" "$text"
}
record interview1.wav en "I was really angry when the letter came. Then I called my sister, and we laughed about it."
record interview2.wav en-us "Work has been hard this year. Still, I am proud of what our team has done together."
record interview3.wav en "At first I was afraid of the move. Now I feel at home, and I have made new friends."

# Each demo file is written only when missing (names match without regard to case, as in
# the program), so that nothing the user made is ever replaced.
crlf() { printf '%s\r\n' "$@"; }
missing() { [ -z "$(find "$1" -maxdepth 1 -type f -iname "$2" -print -quit)" ]; }

# A small ready project, written as the program writes one, so that the coding window opens
# at once.
project_lines() {
  crlf 1 Text Demo "$demo" "$demo/cod" "$demo/mco" "$demo/res" "$demo/prg" Demo.nam \
    "$(command -v R || echo "&")" 'C:\Windows\notepad.exe'
}
missing "$demo/cod" Demo.nam && crlf interview1.wav interview2.wav interview3.wav > "$demo/cod/Demo.nam"
missing "$demo/prg" tirvo8.ini && project_lines > "$demo/prg/tirvo8.ini"
missing "$demo/cod" Demo.prj && project_lines > "$demo/cod/Demo.prj"

# The length of a WAV recording in whole tenths of a second, from its chunks.
wav_tenths() {
  local file="$1" size offset=12 id length rate=0
  size=$(stat -c %s "$file")
  while [ $((offset + 8)) -le "$size" ]; do
    id=$(dd if="$file" bs=1 skip="$offset" count=4 status=none)
    length=$(od -An -t u4 --endian=little -j $((offset + 4)) -N 4 "$file" | tr -d ' ')
    case "$id" in
      "fmt ") rate=$(od -An -t u4 --endian=little -j $((offset + 16)) -N 4 "$file" | tr -d ' ') ;;
      data)
        # A writer that streamed may leave the size unset.
        [ $((offset + 8 + length)) -le "$size" ] || length=$((size - offset - 8))
        [ "$rate" -gt 0 ] && echo $((length * 10 / rate))
        return
        ;;
    esac
    offset=$((offset + 8 + length + length % 2))
  done
}

# A code file from codings "start end code" (tenths of a second) on stdin, laid out and
# sorted as the program saves one. The codings fit the recordings espeak-ng 1.51 speaks; a
# recording that came out shorter gets every position scaled into its length.
write_code_file() {
  local wav="$1" tco="$2" length
  length=$(wav_tenths "$wav" || true)
  awk -v length_="${length:-0}" '
    { sub(/\r$/, ""); start[NR] = $1; end_[NR] = $2; code = $0
      sub(/^ *[0-9]+ +[0-9]+ /, "", code); codes[NR] = code
      if ($2 > last) last = $2 }
    END { for (i = 1; i <= NR; i++) {
            s = start[i]; e = end_[i]
            if (length_ > 0 && last > length_) { s = int(s * length_ / last); e = int(e * length_ / last) }
            printf "%5d%5d%s\n", s, e, codes[i] } }' |
    # For these ASCII codes the program's collation is a case-insensitive byte order.
    LC_ALL=C sort -f | sed 's/$/\r/' > "$tco"
}

# Two speakers in each recording, their profile codes on their segments, and codes that
# nest, overlap, share a segment and follow each other, as the words go.
demo_codes_written=0
demo_codes_kept=0
code_recording() {
  local name="$1" tco="$demo/cod/${1%.wav}.tco"
  if missing "$demo/cod" "${1%.wav}.tco"; then
    write_code_file "$demo/$name" "$tco"
    demo_codes_written=1
  else
    cat >/dev/null
    demo_codes_kept=1
  fi
}
# "I was really angry when the letter came." / "Then I called my sister, and we laughed
# about it."
code_recording interview1.wav <<'CODES'
0 24 /$Anna
0 24 /female
0 24 /age 30-40
5 23 anger
11 23 authorities
26 60 /$Ben
26 60 /male
26 60 /age 30-40
27 59 coping
32 43 family
47 59 joy
47 59 humour
CODES
# "Work has been hard this year." / "Still, I am proud of what our team has done together."
code_recording interview2.wav <<'CODES'
0 22 /$Carl
0 22 /male
0 22 /age 50-60
0 21 work stress
24 61 /$Dana
24 61 /female
24 61 /age 30-40
32 50 pride
44 61 teamwork
CODES
# "At first I was afraid of the move." / "Now I feel at home, and I have made new friends."
code_recording interview3.wav <<'CODES'
0 23 /$Eva
0 23 /female
0 23 /age 50-60
7 22 fear
15 22 relocation
25 60 /$Farid
25 60 /male
25 60 /age 20-30
26 41 belonging
43 60 friendship
43 60 joy
CODES

# The master code file as the program counts it after a save; only true of the demo's own
# codings, so it is left to the program when the user's code files are there.
if missing "$demo/cod" Demo.tmc; then
  if [ "$demo_codes_kept" = 0 ]; then
    crlf '/$Anna|1' '/$Ben|1' '/$Carl|1' '/$Dana|1' '/$Eva|1' '/$Farid|1' \
      '/age 20-30|1' '/age 30-40|3' '/age 50-60|2' '/female|3' '/male|3' \
      'anger|1' 'authorities|1' 'belonging|1' 'coping|1' 'family|1' 'fear|1' 'friendship|1' \
      'humour|1' 'joy|2' 'pride|1' 'relocation|1' 'teamwork|1' 'work stress|1' > "$demo/cod/Demo.tmc"
  else
    echo "run-demo: no master code file; Working on Codes -> Reconstruct the mastercode file counts it" >&2
  fi
elif [ "$demo_codes_written" = 1 ] && [ "$demo_codes_kept" = 1 ]; then
  echo "run-demo: the master code file was kept; the program counts it again at the next save" >&2
fi

# One memo, on the anger coding of the first interview, where that coding is.
first_codes=$(find "$demo/cod" -maxdepth 1 -type f -iname interview1.tco -print -quit)
anger_start=$(awk '{ sub(/\r$/, "") } substr($0, 11) == "anger" { print substr($0, 1, 5); exit }' \
  "${first_codes:-/dev/null}")
if missing "$demo/cod" Demo.tme && [ -n "$anger_start" ]; then
  crlf "interview1.wav|a|$anger_start|b|anger|c|The letter from the authorities sets off the anger.@Ben turns it into laughter: compare coping and humour.@" \
    > "$demo/cod/Demo.tme"
fi

missing "$demo/cod" emotions.cco && crlf anger fear joy pride > "$demo/cod/emotions.cco"
# A table for table analysis: the emotions by sex.
missing "$demo/cod" sexes.tta && crlf 2 0 0 4 /female /male anger fear joy pride > "$demo/cod/sexes.tta"

# For the logical minimization: a data table of counts, and a truth table of eight cases
# with its legend.
missing "$demo/res" survey_DT.csv && crlf ';A;B;C' '1;4;0;2' '2;1;3;0' '3;5;1;3' '4;0;4;1' \
  '5;2;2;4' '6;3;0;1' > "$demo/res/survey_DT.csv"
missing "$demo/res" study_TT.csv && crlf ';A;B;C;D' '1;A;B;C;D' '2;A;B;c;D' '3;a;B;C;D' \
  '4;A;b;c;d' '5;a;b;C;d' '6;a;b;c;d' '7;A;B;C;D' '8;a;B;c;d' > "$demo/res/study_TT.csv"
missing "$demo/res" study_TT.bed && crlf 'A: anger coded' 'B: family named' 'C: humour' \
  'D: coping (the criterion)' > "$demo/res/study_TT.bed"

cd "$demo/prg"
exec "$build_dir/ui/tirvo8"
