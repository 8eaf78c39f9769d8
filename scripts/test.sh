#!/usr/bin/env bash
# Builds the program and runs every test. Exits non-zero on any failure.
#   SANITIZE=1   builds in build-asan with AddressSanitizer and UndefinedBehaviorSanitizer
#   CXX=clang++  builds with that compiler, in a build folder of its own (build-clang++)
#   BUILD_DIR=d  builds in d instead
set -euo pipefail
cd "$(dirname "$0")/.."
top=$(pwd)

# shellcheck source=scripts/build-settings.sh
source "$top/scripts/build-settings.sh"

build_dir=build
cmake_args=("${build_options[@]}")
extra_packages=()
clang=0
if [ -n "${CXX:-}" ]; then
  build_dir+=-$(basename "$CXX")
  cmake_args+=("-DCMAKE_CXX_COMPILER=$CXX")
  case $(basename "$CXX") in
    clang*)
      clang=1
      extra_packages+=(clang)
      ;;
  esac
fi
if [ "${SANITIZE:-0}" != 0 ]; then
  build_dir+=-asan
  cmake_args+=(-DTIRVO_SANITIZE=ON)
  # clang's sanitizer runtimes are only recommended by clang, not pulled in.
  [ "$clang" -eq 0 ] || extra_packages+=(libclang-rt-dev)
  # The test discovery runs the binaries during the build, so these hold from here on.
  # fast_unwind_on_malloc=0 lets the suppressions in tests/lsan.supp see libvlc's frames.
  export ASAN_OPTIONS=detect_leaks=1:fast_unwind_on_malloc=0:detect_stack_use_after_return=1
  ASAN_OPTIONS+=:check_initialization_order=1:strict_init_order=1
  export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
  export LSAN_OPTIONS=suppressions=$top/tests/lsan.supp:print_suppressions=0
fi
build_dir=${BUILD_DIR:-$build_dir}

"$top/scripts/install-deps.sh" "${extra_packages[@]}"

cmake -S . -B "$build_dir" "${cmake_args[@]}"
cmake --build "$build_dir" --parallel "$build_jobs"

# Window tests run without a display.
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build_dir" --output-on-failure --parallel "$build_jobs" --timeout 300
