#!/bin/sh
# Installs what is needed, builds, and runs the whole test suite under Xvfb.
# Usage: scripts/test.sh [build-dir]   (default: build)
# MOVRI_SANITIZE=address,undefined builds with sanitizers.
set -eu
cd "$(dirname "$0")/.."
BUILD="${1:-build}"
SANITIZE="${MOVRI_SANITIZE:-}"

./scripts/setup.sh

BUILD_TYPE=Release
[ -n "$SANITIZE" ] && BUILD_TYPE=RelWithDebInfo
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE="$BUILD_TYPE" -DMOVRI_SANITIZE="$SANITIZE" \
  -DMOVRI_BUILD_BENCH="$([ -n "$SANITIZE" ] && echo OFF || echo ON)"
cmake --build "$BUILD" --parallel "$(nproc)"

if [ -n "$SANITIZE" ]; then
  # The GL driver leaves a few small blocks in an unloaded module that no
  # suppression can name: leak checks are off for the drawing tests only.
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  xvfb-run -a -s "-screen 0 1280x1024x24" ctest --test-dir "$BUILD" --output-on-failure -j "$(nproc)" -LE gl
  ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s "-screen 0 1280x1024x24" \
    ctest --test-dir "$BUILD" --output-on-failure -j "$(nproc)" -L gl
else
  xvfb-run -a -s "-screen 0 1280x1024x24" ctest --test-dir "$BUILD" --output-on-failure -j "$(nproc)"
fi
