#!/usr/bin/env bash
# qap-lecture as a whole process, on a virtual X server at 1920x1080 and at 3840x2160:
#   start-up   from starting `qap-lecture --first-frame` to its exit once its first frame is
#              painted, over RUNS runs (median and fastest);
#   idle CPU   the processor time it uses in IDLE seconds with a slide open and nothing to do.
# Usage: bench/process.sh [BUILD_DIR]; writes BUILD_DIR/bench-process.json and prints a table.
set -euo pipefail
build=${1:-build}
lecture=$build/qap-lecture
runs=${RUNS:-11}
idle=${IDLE:-10}

if [ ! -x "$lecture" ]; then
  echo "bench/process.sh: $lecture: no such program (build it first)" >&2
  exit 2
fi
for tool in xvfb-run xdotool; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "bench/process.sh: $tool is missing (make setup installs it)" >&2
    exit 2
  fi
done

# One size, inside its own virtual X server: prints "size startup_median startup_min idle_cpu".
if [ -n "${BENCH_PROCESS_SIZE:-}" ]; then
  times=()
  for ((i = 1; i <= runs; i++)); do
    start=$(date +%s%N)
    "$lecture" --first-frame
    times+=($(( ($(date +%s%N) - start) / 1000 )))
    printf '\r  %s: start-up %d of %d' "$BENCH_PROCESS_SIZE" "$i" "$runs" >&2
  done
  sorted=($(printf '%s\n' "${times[@]}" | sort -n))
  median=${sorted[$((runs / 2))]}
  fastest=${sorted[0]}

  printf '\r  %s: idle for %d s with a slide open        ' "$BENCH_PROCESS_SIZE" "$idle" >&2
  "$lecture" &
  pid=$!
  sleep 2
  xdotool mousemove 600 700 key Next  # opens slide 1
  sleep 3                              # its zoom is over
  ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
  before=$(ticks)
  sleep "$idle"
  after=$(ticks)
  kill -TERM "$pid"
  wait "$pid" || true
  hz=$(getconf CLK_TCK)
  printf '\r%60s\r' '' >&2
  echo "$BENCH_PROCESS_SIZE $median $fastest $(( (after - before) * 1000 / hz ))"
  exit 0
fi

out=$build/bench-process.json
results=()
for size in 1920x1080 3840x2160; do
  results+=("$(BENCH_PROCESS_SIZE=$size xvfb-run -a -s "-screen 0 ${size}x24" "$0" "$build" | tail -n 1)")
done

{
  echo '{'
  echo "  \"runs\": $runs, \"idle_seconds\": $idle,"
  echo '  "sizes": {'
  for i in "${!results[@]}"; do
    read -r size median fastest cpu <<<"${results[$i]}"
    sep=$([ "$i" -lt $((${#results[@]} - 1)) ] && echo , || true)
    printf '    "%s": {"startup_median_ms": %d.%03d, "startup_fastest_ms": %d.%03d, "idle_cpu_ms": %d}%s\n' \
      "$size" $((median / 1000)) $((median % 1000)) $((fastest / 1000)) $((fastest % 1000)) "$cpu" "$sep"
  done
  echo '  }'
  echo '}'
} >"$out"

echo "| size | start-up to the first frame, median (fastest) | CPU while idle for ${idle} s with a slide open |"
echo "|---|---|---|"
for r in "${results[@]}"; do
  read -r size median fastest cpu <<<"$r"
  printf '| %s | %d ms (%d ms) | %d ms |\n' "$size" $((median / 1000)) $((fastest / 1000)) "$cpu"
done
echo "(written to $out)"
