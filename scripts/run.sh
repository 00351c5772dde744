#!/bin/sh
# Installs what is needed, builds, and runs the main job: renders a model to
# an image. Usage: scripts/run.sh [model.brep|model.stl] [out.png]
# Without a model file the built-in demo assembly is rendered.
set -eu
cd "$(dirname "$0")/.."
BUILD=build

./scripts/setup.sh
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$BUILD" --parallel "$(nproc)" --target render

MODEL="${1:-}"
OUT="${2:-movri.png}"
set -- --out "$OUT"
[ -n "$MODEL" ] && set -- "$@" "$MODEL"
if [ -n "${DISPLAY:-}" ]; then
  "$BUILD/examples/render/render" "$@"
else
  xvfb-run -a -s "-screen 0 1280x1024x24" "$BUILD/examples/render/render" "$@"
fi
echo "image written to $OUT"
