#!/usr/bin/env bash
# Runs the plain test suite (every label: x11 rows, wayland, reader,
# packaging, memcheck) ROUNDS times in a row (3 unless given), each round
# with every core it may use kept busy by stress-ng, and stops at the first
# round that fails; no test is retried. Prints each round's summary.
#   bash scripts/load-rounds.sh [--cpus 0,1] [--debian13] [ROUNDS]
# --cpus pins the suite and the load to those cores (taskset); --debian13
# runs the rounds in the Debian 13 root of scripts/debian13.sh instead.
set -euo pipefail
# shellcheck source=SCRIPTDIR/packages.sh
source "$(dirname "${BASH_SOURCE[0]}")/packages.sh"

cpus="" debian13=false rounds=3
while [ $# -gt 0 ]; do
  case $1 in
    --cpus) cpus=$2; shift 2 ;;
    --debian13) debian13=true; shift ;;
    "" | 0* | *[!0-9]*) echo "load-rounds: '$1' is neither --cpus, --debian13 nor a number of rounds" >&2; exit 2 ;;
    *) rounds=$1; shift ;;
  esac
done

if $debian13; then
  pinned=()
  [ -z "$cpus" ] || pinned=(--cpus "$cpus")
  bash "$project_root/scripts/debian13.sh" bash -c "source scripts/packages.sh && ensure_test_packages"
  exec bash "$project_root/scripts/debian13.sh" --offline bash scripts/load-rounds.sh "${pinned[@]}" "$rounds"
fi

ensure_test_packages
build dev
pin=()
[ -z "$cpus" ] || pin=(taskset -c "$cpus")
cores=$("${pin[@]}" nproc)
source /etc/os-release
echo "Debian ${VERSION_ID:-?}, $(nproc --all) cores, the suite and the load on $cores${cpus:+ ($cpus)}"

stress=""
stop_load() { [ -z "$stress" ] || { kill "$stress" 2>/dev/null || true; wait "$stress" 2>/dev/null || true; }; stress=""; }
trap stop_load EXIT
for round in $(seq "$rounds"); do
  "${pin[@]}" stress-ng --cpu "$cores" --quiet &
  stress=$!
  started=$SECONDS
  status=0
  (cd "$project_root/build" && "${pin[@]}" ctest --output-on-failure -j "$cores") >"$project_root/build/load-round-$round.log" 2>&1 ||
    status=$?
  stop_load
  summary=$(grep -E '^[0-9]+% tests passed' "$project_root/build/load-round-$round.log" || echo "no summary")
  echo "round $round: $summary, $((SECONDS - started)) s under load (build/load-round-$round.log)"
  if [ "$status" -ne 0 ]; then
    tail -n 300 "$project_root/build/load-round-$round.log" >&2
    exit 1
  fi
done
