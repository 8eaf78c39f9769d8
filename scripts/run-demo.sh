#!/usr/bin/env bash
# Builds the program and starts it on a demo installation: a root folder with the program
# folder prg/ and the project folders cod/, mco/ and res/, and a few short recordings.
# An existing demo installation is kept as it is, codings and all.
#   scripts/run-demo.sh [demo folder]      (default: ./demo)
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
demo="${1:-$top/demo}"
mkdir -p "$demo"
demo="$(cd "$demo" && pwd)"

"$top/scripts/install-deps.sh"

build_dir="${BUILD_DIR:-$top/build}"
cmake -S "$top" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build_dir" --parallel --target tirvo8

mkdir -p "$demo/prg" "$demo/cod" "$demo/mco" "$demo/res"

# Short interviews, spoken by espeak-ng; only made when missing.
record() {
  local file="$demo/$1" voice="$2" text="$3"
  [ -f "$file" ] || espeak-ng -v "$voice" -s 140 -w "$file" "$text"
}
record interview1.wav en "I was really angry when the letter came. Then I called my sister, and we laughed about it."
record interview2.wav en-us "Work has been hard this year. Still, I am proud of what our team has done together."
record interview3.wav en "At first I was afraid of the move. Now I feel at home, and I have made new friends."

# A small ready project, written as the program writes one, so that the coding window opens
# at once. Only made when the installation has no settings file yet.
crlf() { printf '%s\r\n' "$@"; }
if [ ! -f "$demo/prg/tirvo8.ini" ]; then
  r_program=$(command -v R || echo "&")
  crlf interview1.wav interview2.wav interview3.wav > "$demo/cod/Demo.nam"
  crlf 1 Text Demo "$demo" "$demo/cod" "$demo/mco" "$demo/res" "$demo/prg" Demo.nam \
    "$r_program" 'C:\Windows\notepad.exe' > "$demo/prg/tirvo8.ini"
  cp "$demo/prg/tirvo8.ini" "$demo/cod/Demo.prj"
fi

cd "$demo/prg"
exec "$build_dir/ui/tirvo8"
