#!/bin/sh
# Installs what is needed, builds, and runs the main job: renders a model to
# an image. Usage: scripts/run.sh [model.brep|model.stl] [out.png] [render options...]
# Without a model file (or with "") the built-in demo assembly is rendered;
# options after the image name go to the render example (--size, --view,
# --mode, --background).
set -eu
cd "$(dirname "$0")/.."
BUILD=build

./scripts/setup.sh
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$BUILD" --parallel "$(nproc)" --target render

MODEL="${1:-}"
OUT="${2:-movri.png}"
[ $# -gt 0 ] && shift
[ $# -gt 0 ] && shift
[ -n "$MODEL" ] && set -- "$@" "$MODEL"
if [ -n "${DISPLAY:-}" ]; then
  "$BUILD/examples/render/render" --out "$OUT" "$@"
else
  xvfb-run -a -s "-screen 0 1280x1024x24" "$BUILD/examples/render/render" --out "$OUT" "$@"
fi
echo "image written to $OUT"
