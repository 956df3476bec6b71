#!/usr/bin/env bash
# Runs the libFuzzer targets of tests/fuzz, each for a given time or number of executions
# (both given: whichever comes first; neither: 10 minutes).
#   tools/fuzz/run-fuzzers.sh [--time SECONDS] [--runs N] [--jobs J] [TARGET...]
# TARGET is a name such as png or document (default: every target), run J at a time
# (default 2: the machine is shared). Installs clang 19 and its runtimes when missing
# (tools/fuzz/debian-packages.txt), builds the fuzz preset, seeds each corpus from the
# project's content, the debug build's generated content and tests/fuzz/seeds, and keeps
# every failing input under build/fuzz/findings/<target>; copy one to
# tests/fuzz/regressions/<target> once fixed so its ctest entry replays it for good.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."

limit=()
jobs=2
targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    --time) limit+=(-max_total_time="$2"); shift 2 ;;
    --runs) limit+=(-runs="$2"); shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    -h|--help) sed -n '2,11p' "$0"; exit 0 ;;
    *) targets+=("$1"); shift ;;
  esac
done
[ ${#limit[@]} -gt 0 ] || limit=(-max_total_time=600)
if [ ${#targets[@]} -eq 0 ]; then
  targets=($(sed -n 's/^game_fuzz_target(\([a-z_]*\).*/\1/p' tests/fuzz/CMakeLists.txt))
fi

tools/setup/install-packages.sh tools/fuzz/debian-packages.txt
# The seeds include generated content (packed tables, art, sounds) of the debug build.
cmake --preset debug >/dev/null
cmake --build --preset debug --target pack_tables generated_art generate_sounds >/dev/null
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)" --target "${targets[@]/#/fuzz_}"

bin=build/fuzz/tests/fuzz
work=build/fuzz/runs
mkdir -p "$work"

# Copies the files a target's .seeds list names into its corpus folder.
seed_corpus() {
  local name="$1" corpus="$2" suffixes="" kind dir
  mkdir -p "$corpus"
  while read -r kind dir; do
    case "$kind" in
      suffixes) suffixes="$dir" ;;
      own) find "$dir" -type f -exec cp -n {} "$corpus/" \; ;;
      content)
        [ -d "$dir" ] || continue
        local pattern
        for pattern in ${suffixes//,/ }; do
          find "$dir" -type f -name "*$pattern" -print0 | while IFS= read -r -d '' file; do
            cp -n "$file" "$corpus/$(echo "$file" | md5sum | cut -c1-12)-$(basename "$file")"
          done
        done ;;
    esac
  done < "$bin/fuzz_$name.seeds"
}

run_one() {
  local name="$1"
  local corpus="$work/$name/corpus" findings="build/fuzz/findings/$name"
  seed_corpus "$name" "$corpus"
  mkdir -p "$findings"
  local status=0
  ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    "$bin/fuzz_$name" "$corpus" "${limit[@]}" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$findings/" >"$work/$name/log" 2>&1 || status=$?
  local runs seconds
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$name/log" | tail -1)
  seconds=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$work/$name/log" | tail -1)
  if [ "$status" -eq 0 ]; then
    echo "$name: ${runs:-?} executions in ${seconds:-?} s, no failure"
  else
    echo "$name: FAILED (status $status) after ${runs:-?} executions; see $work/$name/log and $findings"
  fi
  return "$status"
}

failed=0
pids=()
names=()
for name in "${targets[@]}"; do
  run_one "$name" &
  pids+=($!)
  names+=("$name")
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do sleep 1; done
done
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
exit "$failed"
