#!/usr/bin/env bash
# Runs one libFuzzer target for a bounded time, starting from the seed
# corpus in the repository; new inputs go to a scratch corpus beside the
# binary, so the repository's seeds stay as they are.
# Usage: run-fuzz.sh BINARY SEED_DIR SECONDS TIMEOUT [libFuzzer options...]
set -euo pipefail

binary=$1 seeds=$2 seconds=$3 timeout=$4
shift 4
name=$(basename "$binary")
work="$(dirname "$binary")/$name.run"
mkdir -p "$work/corpus" "$work/artifacts"

echo "Fuzzing $name for ${seconds}s"
if ! "$binary" -max_total_time="$seconds" -timeout="$timeout" -print_final_stats=1 \
    -artifact_prefix="$work/artifacts/" "$@" "$work/corpus" "$seeds" >"$work/log" 2>&1; then
  tail -n 60 "$work/log" >&2
  echo "$name failed; the input that did it is in $work/artifacts/" >&2
  exit 1
fi
grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$work/log" || tail -n 3 "$work/log"
