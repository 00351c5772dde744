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
# there is none. Without models it takes the occt-misc samples, then the
# scenes of many parts (see the end).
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
MODELS_GIVEN=$#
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

# ---- Scenes of many parts ----------------------------------------------------
# occt-misc asahi.brep (2,828 edges in 501 compounds) against what a plain
# OCCT user writes for the file (render_plain --whole: one AIS_Shape of the
# file's shape), and an assembly of 2,000 solids written by make_assembly
# against render_plain; each side's median split by step (ms) and median peak
# memory follow. Only without models given on the command line.
if [ "$MODELS_GIVEN" -eq 0 ]; then
  MAKE_ASSEMBLY="$BUILD/bench/render/make_assembly"
  [ -x "$MAKE_ASSEMBLY" ] || { echo "$0: $MAKE_ASSEMBLY not built" >&2; exit 1; }
  "$MAKE_ASSEMBLY" "$OUT/assembly.brep"

  # Runs the command line once; prints its wall ms, its peak KB and the step
  # line it printed last on stderr ("...: ms read 1.0 mesh 2.0 ...").
  timed_run() {
    START=$(date +%s%N)
    /usr/bin/time -f "%M" -o "$OUT/peak" "$@" >/dev/null 2>"$OUT/err" || { echo "$0: failed: $*" >&2; cat "$OUT/err" >&2; exit 1; }
    END=$(date +%s%N)
    echo "$(( (END - START) / 1000 )) $(cat "$OUT/peak") $(grep ': ms ' "$OUT/err" | tail -1 | sed 's/^[^:]*: ms //')"
  }

  # Median of each "name value" pair over the lines of a file of step lines.
  step_medians() {
    awk '{ for (i = 1; i < NF; i += 2) { n[i] = $i; v[i, NR] = $(i + 1) } c = NR; f = NF }
         END { for (i = 1; i < f; i += 2) { k = 0; for (r = 1; r <= c; ++r) a[++k] = v[i, r];
                 for (x = 1; x <= k; ++x) for (y = x + 1; y <= k; ++y) if (a[y] < a[x]) { t = a[x]; a[x] = a[y]; a[y] = t }
                 printf " %s %.0f", n[i], (k % 2) ? a[(k + 1) / 2] : (a[k / 2] + a[k / 2 + 1]) / 2 } print "" }' "$1"
  }

  compare_many_parts() {
    NAME=$1 MODEL=$2 PLAIN_OPTION=$3
    timed_run "$LIB" --size "$SIZE" --out "$OUT/lib.png" "$MODEL" >/dev/null
    timed_run "$PLAIN" $PLAIN_OPTION --times --size "$SIZE" --out "$OUT/plain.png" "$MODEL" >/dev/null
    : > "$OUT/lib_runs"; : > "$OUT/plain_runs"
    i=0
    while [ $i -lt "$PAIRS" ]; do
      timed_run "$LIB" --size "$SIZE" --out "$OUT/lib.png" "$MODEL" >> "$OUT/lib_runs"
      timed_run "$PLAIN" $PLAIN_OPTION --times --size "$SIZE" --out "$OUT/plain.png" "$MODEL" >> "$OUT/plain_runs"
      i=$((i + 1))
    done
    LMED=$(cut -d' ' -f1 "$OUT/lib_runs" | median)
    PMED=$(cut -d' ' -f1 "$OUT/plain_runs" | median)
    cut -d' ' -f1 "$OUT/lib_runs" > "$OUT/lib_walls"
    cut -d' ' -f1 "$OUT/plain_runs" > "$OUT/plain_walls"
    RATIO=$(paste -d' ' "$OUT/lib_walls" "$OUT/plain_walls" | awk '{ printf "%.4f\n", $1 / $2 }' | median)
    LPEAK=$(cut -d' ' -f2 "$OUT/lib_runs" | median)
    PPEAK=$(cut -d' ' -f2 "$OUT/plain_runs" | median)
    printf '%-22s %10.1f %10.1f %8.2f   peak MB %.0f / %.0f\n' "$NAME" "$(echo "$LMED" | awk '{ print $1 / 1000 }')" \
           "$(echo "$PMED" | awk '{ print $1 / 1000 }')" "$RATIO" "$(echo "$LPEAK" | awk '{ print $1 / 1024 }')" \
           "$(echo "$PPEAK" | awk '{ print $1 / 1024 }')"
    cut -d' ' -f3- "$OUT/lib_runs" > "$OUT/lib_steps"
    cut -d' ' -f3- "$OUT/plain_runs" > "$OUT/plain_steps"
    echo "    library ms:$(step_medians "$OUT/lib_steps")"
    echo "    plain ms:  $(step_medians "$OUT/plain_steps")"
  }

  compare_many_parts asahi.brep "$DATA/occ/asahi.brep" --whole
  compare_many_parts "2,000 solids" "$OUT/assembly.brep" ""
fi
