#!/bin/sh
# Times whole processes side by side: the render example against the plain
# OCCT program (render_plain) on the same files, a new process per run,
# alternating the two in pairs, and prints per model the median wall times and
# the median of the pairs' ratios (library / plain OCCT). Pictures go to a
# temporary folder.
#
#   compare_processes.sh [-b BUILD_DIR] [-n PAIRS] [-s WxH] [-m MODE] [-g CELLS] [MODEL...]
#
# -g CELLS: the STL row, a binary STL grid of CELLS x CELLS cells (two
# triangles each) written by make_stl_grid into the temporary folder, against
# what a plain OCCT user writes for it (render_plain --triangulation); 2237
# cells (10 million triangles, 500 MB) by default, 0 leaves the row out, a few
# hundred make a quick run. The row runs at most 3 pairs, tells the peak
# memory of both sides and splits their wall times by step.
#
# Needs an X server: run under xvfb-run -a -s "-screen 0 1920x1080x24" when
# there is none. Without models it takes the occt-misc samples, then the
# scenes of many parts (see the end).
set -eu

BUILD=build
PAIRS=15
SIZE=1920x1080
MODE=
GRID=2237
while getopts b:n:s:m:g: OPT; do
  case $OPT in
    b) BUILD=$OPTARG ;;
    n) PAIRS=$OPTARG ;;
    s) SIZE=$OPTARG ;;
    m) MODE=$OPTARG ;;
    g) GRID=$OPTARG ;;
    *) echo "usage: $0 [-b BUILD_DIR] [-n PAIRS] [-s WxH] [-m shaded|edges|wireframe] [-g CELLS] [MODEL...]" >&2; exit 2 ;;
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

# ---- the STL grid row --------------------------------------------------------
# Steps of the library from its progress lines (read, build: scene graph,
# presentations and camera, render: drawing and read-back, encode); of the
# plain program from its --times line; rest: the wall time outside the steps
# (starting, the OpenGL driver, letting go at the end).
if [ "$GRID" -gt 0 ]; then
  MAKE="$BUILD/bench/render/make_stl_grid"
  [ -x "$MAKE" ] || { echo "$0: $MAKE not built" >&2; exit 1; }
  "$MAKE" "$GRID" "$OUT/grid.stl"
  # One timed run: wall ms, peak kB, and the steps' ms, on one line of $2.
  grid_run() {
    SIDE=$1; shift
    START=$(date +%s%N)
    /usr/bin/time -f %M -o "$OUT/peak" "$@" >/dev/null 2>"$OUT/log" || { echo "$0: failed: $*" >&2; cat "$OUT/log" >&2; exit 1; }
    WALL=$(( ($(date +%s%N) - START) / 1000000 ))
    if [ "$SIDE" = lib ]; then
      awk -v wall="$WALL" -F'[][]' '/^render: \[/ { split ($2, t, " "); s = $3
            if (s ~ /^ reading /) r0 = t[1]; else if (s ~ /^ building the scene/) b0 = t[1]
            else if (s ~ /^ rendering /) d0 = t[1]; else if (s ~ /^ writing /) w0 = t[1]; else if (s ~ /^ wrote /) w1 = t[1] }
          END { printf "read %d build %d render %d encode %d rest %d\n", 1e3 * (b0 - r0), 1e3 * (d0 - b0), 1e3 * (w0 - d0),
                       1e3 * (w1 - w0), wall - 1e3 * w1 }' "$OUT/log" > "$OUT/steps"
    else
      awk -v wall="$WALL" '/^render_plain: ms/ { printf "read %d normals %d view %d prs %d render %d encode %d rest %d\n", $6, $8, $10,
            $12, $16, $18, wall - ($4 + $6 + $8 + $10 + $12 + $14 + $16 + $18) }' "$OUT/log" > "$OUT/steps"
    fi
    echo "$WALL $(tail -1 "$OUT/peak") $(cat "$OUT/steps")" >> "$OUT/grid_$SIDE"
  }
  : > "$OUT/grid_lib"; : > "$OUT/grid_plain"
  GRID_PAIRS=$(( PAIRS < 3 ? PAIRS : 3 ))
  i=0
  while [ $i -lt "$GRID_PAIRS" ]; do
    grid_run lib "$LIB" --size "$SIZE" ${MODE:+--mode "$MODE"} --out "$OUT/lib.png" "$OUT/grid.stl"
    grid_run plain "$PLAIN" --times --triangulation --size "$SIZE" --out "$OUT/plain.png" "$OUT/grid.stl"
    i=$((i + 1))
  done
  rm -f "$OUT/grid.stl"
  LMED=$(cut -d' ' -f1 "$OUT/grid_lib" | median)
  PMED=$(cut -d' ' -f1 "$OUT/grid_plain" | median)
  cut -d' ' -f1 "$OUT/grid_lib" > "$OUT/walls_lib"
  cut -d' ' -f1 "$OUT/grid_plain" > "$OUT/walls_plain"
  RATIO=$(paste -d' ' "$OUT/walls_lib" "$OUT/walls_plain" | awk '{ printf "%.4f\n", $1 / $2 }' | median)
  printf '%-22s %10.1f %10.1f %8.2f\n' "grid${GRID}.stl" "$LMED" "$PMED" "$RATIO"
  for SIDE in lib plain; do
    # Medians of the peak and of each step over the runs.
    awk -v side="$SIDE" '{ for (k = 2; k <= NF; ++k) v[k, NR] = $k; n = NF; for (k = 3; k <= NF; k += 2) name[k + 1] = $k }
         END { printf "  %-6s peak %d MB ms:", side, med(2) / 1024; for (k = 4; k <= n; k += 2) printf " %s %d", name[k], med(k); print "" }
         function med(k,   i, j, c, t, a) { c = 0; for (i = 1; i <= NR; ++i) a[++c] = v[k, i]
           for (i = 1; i <= c; ++i) for (j = i + 1; j <= c; ++j) if (a[j] < a[i]) { t = a[i]; a[i] = a[j]; a[j] = t }
           return c % 2 ? a[(c + 1) / 2] : (a[c / 2] + a[c / 2 + 1]) / 2 }' "$OUT/grid_$SIDE"
  done
fi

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
    timed_run "$LIB" --size "$SIZE" ${MODE:+--mode "$MODE"} --out "$OUT/lib.png" "$MODEL" >/dev/null
    timed_run "$PLAIN" $PLAIN_OPTION --times --size "$SIZE" --out "$OUT/plain.png" "$MODEL" >/dev/null
    : > "$OUT/lib_runs"; : > "$OUT/plain_runs"
    i=0
    while [ $i -lt "$PAIRS" ]; do
      timed_run "$LIB" --size "$SIZE" ${MODE:+--mode "$MODE"} --out "$OUT/lib.png" "$MODEL" >> "$OUT/lib_runs"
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
