#!/usr/bin/env bash
# Builds the libFuzzer targets in fuzz/ with clang and runs each for a while, as many at once
# as there are cores (or FUZZ_JOBS). Exits non-zero when any target crashed.
#   scripts/fuzz.sh [seconds-per-target] [target...]     (default: 60 s, every target)
# A target is named as in fuzz/ ("retrieval" or "retrieval_fuzz"). The corpora, logs and
# crash inputs go to a scratch folder (FUZZ_WORK, else a new one under /tmp); the repository
# stays as it is.
set -euo pipefail
cd "$(dirname "$0")/.."
top=$(pwd)

seconds=${1:-60}
if ! [[ $seconds =~ ^[0-9]+$ ]] || [ "$seconds" -eq 0 ]; then
  echo "fuzz: the seconds per target must be a whole number above 0, not '$seconds'" >&2
  exit 2
fi
shift || true

"$top/scripts/install-deps.sh"

# clang and its libFuzzer runtime are needed only here.
fuzz_packages=(clang libclang-rt-14-dev)
missing=()
for p in "${fuzz_packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  as_root=()
  [ "$(id -u)" -eq 0 ] || as_root=(sudo --)
  "${as_root[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -q --no-install-recommends \
    "${missing[@]}"
fi

build_dir=${FUZZ_BUILD_DIR:-build-fuzz}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTIRVO_FUZZ=ON \
  -DTIRVO_WERROR=ON -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build_dir" --parallel --target fuzz

targets=()
if [ $# -eq 0 ]; then
  for source in fuzz/*_fuzz.cpp; do
    targets+=("$(basename "$source" .cpp)")
  done
else
  for name in "$@"; do
    name=${name%_fuzz}_fuzz
    if [ ! -x "$build_dir/fuzz/$name" ]; then
      echo "fuzz: no target '$name' (see fuzz/*_fuzz.cpp)" >&2
      exit 2
    fi
    targets+=("$name")
  done
fi

work=${FUZZ_WORK:-$(mktemp -d /tmp/tirvo-fuzz.XXXXXX)}
mkdir -p "$work"
work=$(cd "$work" && pwd)
echo "fuzz: ${#targets[@]} targets, ${seconds} s each, scratch folder $work"

# Every run writes its input and reads it back; on tmpfs the program's synced writes cost
# microseconds instead of milliseconds.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  inputs=$(mktemp -d /dev/shm/tirvo-fuzz.XXXXXX)
else
  inputs="$work/inputs"
fi
trap 'rm -rf "$inputs"' EXIT

run_target() {
  local target=$1
  local corpus="$work/corpus/$target" artifacts="$work/artifacts/$target/"
  mkdir -p "$corpus" "$artifacts" "$inputs/$target"
  if [ -d "fuzz/corpus/$target" ]; then
    cp -r "fuzz/corpus/$target/." "$corpus/"
  fi
  # Each process makes its own input folder under TMPDIR.
  local rc=0
  TMPDIR="$inputs/$target" "$build_dir/fuzz/$target" "$corpus" \
    -max_total_time="$seconds" -timeout=25 -print_final_stats=1 \
    -artifact_prefix="$artifacts" >"$work/$target.log" 2>&1 || rc=$?
  echo "$rc" >"$work/$target.rc"
}

jobs_at_once=${FUZZ_JOBS:-$(nproc)}
for target in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs_at_once" ]; do
    wait -n || true
  done
  run_target "$target" &
done
wait

crashed=0
printf '%-24s %14s %12s  %s\n' target executions "per minute" result
for target in "${targets[@]}"; do
  log="$work/$target.log"
  runs=$(sed -n 's/^stat::number_of_executed_units: *\([0-9]*\).*/\1/p' "$log" | tail -n 1)
  if [ -z "$runs" ]; then
    runs=$(sed -n 's/^Done \([0-9]*\) runs.*/\1/p' "$log" | tail -n 1)
  fi
  runs=${runs:-0}
  rc=$(cat "$work/$target.rc" 2>/dev/null || echo "none")
  found=$(find "$work/artifacts/$target" -type f | head -n 1)
  if [ "$rc" != 0 ] || [ -n "$found" ]; then
    crashed=1
    result="CRASHED (exit $rc) ${found:-see $log}"
  else
    result="no crash"
  fi
  printf '%-24s %14s %12s  %s\n' "$target" "$runs" "$((runs * 60 / seconds))" "$result"
done

if [ "$crashed" -ne 0 ]; then
  echo "fuzz: a target crashed; its input and log are in $work" >&2
  exit 1
fi
