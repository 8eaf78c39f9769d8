#!/usr/bin/env bash
# Times the program's start against a bare Qt window with a menu bar: from exec to the X
# server's map of the first top-level window, over many runs of each (interleaved, after a
# warm-up), and prints the medians and their ratio. Runs itself under xvfb-run when there
# is no display.
#   scripts/startup-time.sh [runs] [demo folder]     (defaults: 20, /tmp/tirvo-startup-demo)
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
runs="${1:-20}"
demo="${2:-/tmp/tirvo-startup-demo}"
build_dir="${BUILD_DIR:-$top/build}"

# shellcheck source=scripts/build-settings.sh
source "$top/scripts/build-settings.sh"
cmake -S "$top" -B "$build_dir" "${build_options[@]}" >/dev/null
cmake --build "$build_dir" --parallel "$build_jobs" --target tirvo8 bare_window map_timer >/dev/null
# The program is started from its demo folder: the build folder named whole.
build_dir="$(cd "$build_dir" && pwd)"
timer="$build_dir/bench/startup/map_timer"
bare="$build_dir/bench/startup/bare_window"
program="$build_dir/ui/tirvo8"

# run-demo.sh lays the demo out and then starts the program, which only the layout is
# wanted of here: it runs off screen and is stopped.
if [ ! -f "$demo/prg/tirvo8.ini" ]; then
  BUILD_DIR="$build_dir" QT_QPA_PLATFORM=offscreen timeout 60 "$top/scripts/run-demo.sh" "$demo" \
    >/dev/null 2>&1 || true
  [ -f "$demo/prg/tirvo8.ini" ] || { echo "startup-time: no demo in $demo" >&2; exit 1; }
fi

export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
# What the programs print is left out; a run that fails says so and ends the script.
time_program() {
  "$timer" -C "$demo/prg" "$program" 2>/dev/null ||
    { echo "startup-time: $program did not show a window" >&2; return 1; }
}
time_bare() {
  "$timer" "$bare" 2>/dev/null || { echo "startup-time: $bare did not show a window" >&2; return 1; }
}

for _ in 1 2; do time_program >/dev/null; time_bare >/dev/null; done
program_times=() program_cpu=() bare_times=() bare_cpu=()
for _ in $(seq "$runs"); do
  read -r wall cpu < <(time_program)
  program_times+=("$wall") program_cpu+=("$cpu")
  read -r wall cpu < <(time_bare)
  bare_times+=("$wall") bare_cpu+=("$cpu")
done

median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END {
  print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ratio() { awk -v p="$1" -v b="$2" 'BEGIN { printf "%.2f", p / b }'; }
program_median=$(median "${program_times[@]}")
bare_median=$(median "${bare_times[@]}")
program_cpu_median=$(median "${program_cpu[@]}")
bare_cpu_median=$(median "${bare_cpu[@]}")
echo "runs: $runs each, exec to the map of the first window (ms)"
echo "tirvo8:          ${program_times[*]}"
echo "bare Qt window:  ${bare_times[*]}"
echo "median tirvo8:   $program_median ms   (processor $program_cpu_median ms)"
echo "median bare:     $bare_median ms   (processor $bare_cpu_median ms)"
echo "ratio:           $(ratio "$program_median" "$bare_median")   (processor $(ratio "$program_cpu_median" "$bare_cpu_median"))"
