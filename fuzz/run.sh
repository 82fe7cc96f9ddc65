#!/usr/bin/env bash
# Runs the fuzzers side by side, each for the given number of seconds
# (default 60) on a corpus in the fuzz build folder, seeded with the
# committed layouts and pictures and with the inputs in fuzz/regressions/
# that once found a fault. Names after the seconds (layout_fuzzer,
# picture_fuzzer) run only those.
# Fails on the first crash, hang, leak or out-of-memory; the input that
# caused it is left in the build folder as crash-*, timeout-*, leak-* or oom-*.
# An input that runs longer than TIMEOUT seconds (default 10) is a hang: the
# clock is the wall's, so a long run on a busy machine wants more.
set -euo pipefail
# shellcheck source=SCRIPTDIR/../scripts/packages.sh
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/packages.sh"
fuzz_build="$project_root/build-fuzz"
seconds=${1:-60}
only=("${@:2}")
for name in "${only[@]}"; do
  case $name in
    layout_fuzzer | picture_fuzzer) ;;
    *) echo "fuzz/run.sh: no fuzzer $name (layout_fuzzer, picture_fuzzer)" >&2; exit 2 ;;
  esac
done
timeout=${TIMEOUT:-10}

export LSAN_OPTIONS="suppressions=$project_root/tests/leaks/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"

run() {
  local fuzzer=$1 corpus="$fuzz_build/corpus/$1" seed
  shift
  [ ${#only[@]} -eq 0 ] || [[ " ${only[*]} " == *" $fuzzer "* ]] || return 0
  mkdir -p "$corpus"
  for seed in "${@:2}"; do cp -n "$seed" "$corpus/"; done
  echo "$fuzzer: ${seconds}s"
  "$fuzz_build/fuzz/$fuzzer" -max_total_time="$seconds" -timeout="$timeout" -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$fuzz_build/" "$1" "$corpus" >"$fuzz_build/$fuzzer.log" 2>&1 ||
    { tail -n 60 "$fuzz_build/$fuzzer.log" >&2; return 1; }
  grep -E '^(stat::number_of_executed_units|stat::new_units_added|Done)' "$fuzz_build/$fuzzer.log" | sed "s/^/$fuzzer: /"
}

pids=()
run layout_fuzzer -dict="$project_root/fuzz/layout.dict" "$project_root"/windows/*.layout "$project_root"/tests/layouts/*.layout \
  "$project_root"/fuzz/regressions/*.layout &
pids+=($!)
run picture_fuzzer -dict="$project_root/fuzz/jpeg.dict" "$project_root"/pictures/q[0-9][0-9].jpg "$project_root"/fuzz/regressions/*.jpg &
pids+=($!)
failed=0
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
exit "$failed"
