#!/bin/sh
# Times whole processes side by side: the render example against the plain
# OCCT program (render_plain) on the same files, a new process per run,
# alternating the two in pairs, and prints per model the median wall times and
# the median of the pairs' ratios (library / plain OCCT). Pictures go to a
# temporary folder.
#
#   compare_processes.sh [-b BUILD_DIR] [-n PAIRS] [-s WxH] [-m MODE] [MODEL...]
#
# Needs an X server: run under xvfb-run -a -s "-screen 0 1920x1080x24" when
# there is none. Without models it takes the occt-misc samples.
set -eu

BUILD=build
PAIRS=15
SIZE=1920x1080
MODE=
while getopts b:n:s:m: OPT; do
  case $OPT in
    b) BUILD=$OPTARG ;;
    n) PAIRS=$OPTARG ;;
    s) SIZE=$OPTARG ;;
    m) MODE=$OPTARG ;;
    *) echo "usage: $0 [-b BUILD_DIR] [-n PAIRS] [-s WxH] [-m shaded|edges|wireframe] [MODEL...]" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))

DATA=/usr/share/opencascade/data
if [ $# -eq 0 ]; then
  set -- "$DATA/occ/Motor-c.brep" "$DATA/occ/Room.brep" "$DATA/occ/Bottom.brep" "$DATA/occ/CrankArm.brep" \
         "$DATA/occ/Top.brep" "$DATA/stl/TR12J_OCC64K.stl"
fi
LIB="$BUILD/examples/render/render"
PLAIN="$BUILD/bench/render/render_plain"
for EXE in "$LIB" "$PLAIN"; do
  [ -x "$EXE" ] || { echo "$0: $EXE not built" >&2; exit 1; }
done
OUT=$(mktemp -d)
trap 'rm -rf "$OUT"' EXIT

# Wall milliseconds of one run of the command line.
wall_ms() {
  START=$(date +%s%N)
  "$@" >/dev/null 2>&1 || { echo "$0: failed: $*" >&2; exit 1; }
  END=$(date +%s%N)
  echo $(( (END - START) / 1000 ))
}

median() {
  sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

printf '%-22s %10s %10s %8s\n' model library_ms plain_ms ratio
for MODEL in "$@"; do
  NAME=$(basename "$MODEL")
  # One warm-up pair: file cache, shader cache.
  wall_ms "$LIB" --size "$SIZE" ${MODE:+--mode "$MODE"} --out "$OUT/lib.png" "$MODEL" >/dev/null
  wall_ms "$PLAIN" --size "$SIZE" --out "$OUT/plain.png" "$MODEL" >/dev/null
  : > "$OUT/pairs"
  i=0
  while [ $i -lt "$PAIRS" ]; do
    L=$(wall_ms "$LIB" --size "$SIZE" ${MODE:+--mode "$MODE"} --out "$OUT/lib.png" "$MODEL")
    P=$(wall_ms "$PLAIN" --size "$SIZE" --out "$OUT/plain.png" "$MODEL")
    echo "$L $P" >> "$OUT/pairs"
    i=$((i + 1))
  done
  LMED=$(cut -d' ' -f1 "$OUT/pairs" | median)
  PMED=$(cut -d' ' -f2 "$OUT/pairs" | median)
  RATIO=$(awk '{ printf "%.4f\n", $1 / $2 }' "$OUT/pairs" | median)
  printf '%-22s %10.1f %10.1f %8.2f\n' "$NAME" "$(echo "$LMED" | awk '{ print $1 / 1000 }')" \
         "$(echo "$PMED" | awk '{ print $1 / 1000 }')" "$RATIO"
done
