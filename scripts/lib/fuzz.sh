# Builds the libFuzzer targets with clang in build/fuzz and runs each for a bounded number of
# inputs from the committed seed corpus. Fails on a crash, a sanitizer report, a leak or an input
# that runs past the time limit. Sourced by scripts/test.
BRICKVALE_ROOT="${BRICKVALE_ROOT:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)}"

# The readers of outside input besides the save reader and Base64, each with its share of the runs
# in percent (of BRICKVALE_READER_FUZZ_RUNS, by default 25000: their build and runs together cost about
# a CPU-minute) and its seed directories: its own under tests/fuzz/corpus first, then the game's own
# files of that kind.
BRICKVALE_READER_FUZZ_TARGETS=(
  "json_codec 20 tests/fuzz/corpus/json"
  "design_data 25 tests/fuzz/corpus/design-data assets/data"
  "city_map 20 tests/fuzz/corpus/city-map assets/scenes"
  "scenario 15 tests/fuzz/corpus/scenario tests/scenarios"
  "save_import 20 tests/fuzz/corpus/base64"
)

# brickvale_fuzz_run TARGET RUNS SEED_DIR...: one bounded run of build/fuzz's TARGET_fuzz.
brickvale_fuzz_run() {
  local target="$1" runs="$2" dir="${BRICKVALE_FUZZ_BUILD_DIR:-$BRICKVALE_ROOT/build/fuzz}"
  shift 2
  local seeds=() seed work status=0
  for seed in "$@"; do seeds+=("$BRICKVALE_ROOT/$seed"); done
  # New inputs go to a scratch directory first in the list, so the committed seeds stay as they are.
  work="$(mktemp -d)"
  echo "== fuzz $target: $runs runs from $*"
  (cd "$work" && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$dir/tests/fuzz/${target}_fuzz" -runs="$runs" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -print_final_stats=1 "$work" "${seeds[@]}") || status=$?
  if [ "$status" -ne 0 ]; then
    echo "fuzz $target failed (status $status); the input that failed is kept in $work" >&2
    return "$status"
  fi
  rm -rf "$work"
}

# brickvale_fuzz [runs [reader_runs]]   (defaults: BRICKVALE_FUZZ_RUNS, or 20000 per target for the save
# reader and Base64; BRICKVALE_READER_FUZZ_RUNS, or 25000 shared by the other readers; the build goes to
# BRICKVALE_FUZZ_BUILD_DIR, or build/fuzz)
brickvale_fuzz() {
  local runs="${1:-${BRICKVALE_FUZZ_RUNS:-20000}}"
  local readerRuns="${2:-${BRICKVALE_READER_FUZZ_RUNS:-25000}}"
  local dir="${BRICKVALE_FUZZ_BUILD_DIR:-$BRICKVALE_ROOT/build/fuzz}"
  if [ ! -f "$dir/build.ninja" ]; then
    # -O1 with line tables: a quarter cheaper to build than -O2 -g, and reports keep their lines.
    cmake -S "$BRICKVALE_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" \
      -DCMAKE_CXX_COMPILER=clang++ -DBRICKVALE_FUZZ=ON
  fi
  local entry targets=(nrbf_reader_fuzz base64_fuzz)
  for entry in "${BRICKVALE_READER_FUZZ_TARGETS[@]}"; do targets+=("${entry%% *}_fuzz"); done
  # The fuzz targets only: nothing else in the tree needs a clang build.
  cmake --build "$dir" ${BRICKVALE_JOBS:+--parallel "$BRICKVALE_JOBS"} --target "${targets[@]}"

  brickvale_fuzz_run nrbf_reader "$runs" tests/fuzz/corpus/nrbf || return
  brickvale_fuzz_run base64 "$runs" tests/fuzz/corpus/base64 || return
  local fields
  for entry in "${BRICKVALE_READER_FUZZ_TARGETS[@]}"; do
    read -r -a fields <<<"$entry"
    brickvale_fuzz_run "${fields[0]}" $((readerRuns * fields[1] / 100)) "${fields[@]:2}" || return
  done
}
