#!/bin/sh
# 10,000 parts in 8 to 10,000 colours, batched and plain, 1920 x 1080 shaded:
# one process per case (the peak RSS is the case's own), each under an address
# space limit, then the table. Usage: run_appearances.sh [bench_batching binary]
# [address-space limit in kB, default 6000000: the peak RSS stays far below it,
# but the threads' malloc arenas reserve address space].
set -u
BIN=${1:-build/bench/batching/bench_batching}
LIMIT=${2:-6000000}
OUT=$(mktemp -d)
for COLOURS in 8 1000 2000 10000; do
  for BATCHED in 1 0; do
    xvfb-run -a -s "-screen 0 1920x1080x24" sh -c "ulimit -v $LIMIT; exec \"$BIN\" \
      --benchmark_filter='BM_Appearances/batched:$BATCHED/colours:$COLOURS/' \
      --benchmark_format=json --benchmark_out=$OUT/$COLOURS-$BATCHED.json >/dev/null 2>$OUT/$COLOURS-$BATCHED.log" \
      || echo "colours $COLOURS batched $BATCHED: failed (see $OUT/$COLOURS-$BATCHED.log)" >&2
  done
done
python3 - "$OUT" <<'PY'
import json, os, sys
out = sys.argv[1]
def case(colours, batched):
    try:
        with open(os.path.join(out, "%d-%d.json" % (colours, batched))) as f:
            return json.load(f)["benchmarks"][0]
    except Exception:
        return None
def pair(on, off, key, fmt):
    cell = lambda b: "-" if b is None else fmt % b[key]
    return "%s / %s" % (cell(on), cell(off))
print("| distinct colours | peak RSS on / off (MB) | Update on / off (s) | first grab on / off (s) | frame on / off (ms) |")
print("|---|---|---|---|---|")
for colours in (8, 1000, 2000, 10000):
    on, off = case(colours, 1), case(colours, 0)
    print("| %d | %s | %s | %s | %s |" % (colours, pair(on, off, "peak_rss_mb", "%.0f"), pair(on, off, "update_s", "%.2f"),
                                          pair(on, off, "first_grab_s", "%.2f"), pair(on, off, "median_ms", "%.0f")))
PY
echo "raw results: $OUT"
