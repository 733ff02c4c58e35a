#!/usr/bin/env bash
# Builds the fuzz targets of the record readers with clang's libFuzzer and the address and
# undefined-behaviour sanitizers, runs each in turn from its committed seed corpus, and prints one
# line per target: its runs, runs per second, the edges covered and what it found. What a run
# finds is kept in <build>/findings/<target>/ (replay: <build>/fuzz_<target> FILE), the inputs it
# learnt in <build>/corpus/<target>/. Exits non-zero on any finding; exits 77 (skipped) with a
# message when clang or libFuzzer is missing.
#
# Usage: tools/fuzz/run.sh [seconds per target, default 60]
#        tools/fuzz/run.sh --runs N      (a fixed number of runs per target, as CI does)
# The build folder is build-fuzz beside the sources, or $SKARROW_FUZZ_BUILD.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${SKARROW_FUZZ_BUILD:-$root/build-fuzz}
limit=(-max_total_time="${1:-60}")
[ "${1:-}" = --runs ] && limit=(-runs="${2:?--runs needs a number}")
targets=(record_line settings best_players saved_game display controls replay)

# libFuzzer comes with clang (Debian: clang, which brings libclang-rt-*-dev).
probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' \
  >"$probe/probe.cpp"
if ! command -v clang++ >/dev/null ||
   ! clang++ -fsanitize=fuzzer,address,undefined "$probe/probe.cpp" -o "$probe/probe" 2>/dev/null; then
  echo "fuzz: skipped, clang++ with libFuzzer is not installed (Debian: apt-get install clang)"
  exit 77
fi

cmake -S "$here" -B "$build" -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build" -j2 >/dev/null

found=0
for target in "${targets[@]}"; do
  corpus=$build/corpus/$target findings=$build/findings/$target
  mkdir -p "$corpus" "$findings"
  log=$build/$target.log
  before=$(ls "$findings" | wc -l)
  start=$(date +%s.%N)
  # The learnt corpus comes first, so that the committed seeds are only read, never written.
  "$build/fuzz_$target" "${limit[@]}" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$findings/" "$corpus" "$here/corpus/$target" \
    >"$log" 2>&1 || true
  end=$(date +%s.%N)
  crashes=$(( $(ls "$findings" | wc -l) - before ))
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  [ -n "$runs" ] || runs=$(grep -o '^#[0-9]*' "$log" | tail -n 1 | tr -d '#')
  edges=$(grep -o 'cov: [0-9]*' "$log" | tail -n 1 | cut -d' ' -f2)
  awk -v t="$target" -v r="${runs:-0}" -v s="$start" -v e="$end" -v c="${edges:-0}" -v k="$crashes" \
    'BEGIN { printf "fuzz_%s: %d runs in %.1f s (%.0f/s), %d edges, %d crashes\n",
             t, r, e - s, r / (e - s), c, k }'
  if [ "$crashes" -gt 0 ]; then
    found=1
    echo "  kept in $findings/; the report is in $log"
  fi
done
exit $found
