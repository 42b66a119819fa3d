# Builds the libFuzzer targets with clang in build/fuzz and runs each for a bounded number of
# inputs from the committed seed corpus. Fails on a crash, a sanitizer report, a leak or an input
# that runs past the time limit. Sourced by scripts/test.
BRICKVALE_ROOT="${BRICKVALE_ROOT:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)}"

# brickvale_fuzz [runs]   (default: BRICKVALE_FUZZ_RUNS, or 20000 per target; the build goes to
# BRICKVALE_FUZZ_BUILD_DIR, or build/fuzz)
brickvale_fuzz() {
  local runs="${1:-${BRICKVALE_FUZZ_RUNS:-20000}}"
  local dir="${BRICKVALE_FUZZ_BUILD_DIR:-$BRICKVALE_ROOT/build/fuzz}"
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S "$BRICKVALE_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_COMPILER=clang++ -DBRICKVALE_FUZZ=ON
  fi
  # The fuzz targets only: nothing else in the tree needs a clang build.
  cmake --build "$dir" ${BRICKVALE_JOBS:+--parallel "$BRICKVALE_JOBS"} --target nrbf_reader_fuzz base64_fuzz

  local target corpus work status
  for target in nrbf_reader:nrbf base64:base64; do
    corpus="$BRICKVALE_ROOT/tests/fuzz/corpus/${target#*:}"
    # New inputs go to a scratch directory first in the list, so the committed seeds stay as they are.
    work="$(mktemp -d)"
    echo "== fuzz ${target%%:*}: $runs runs from $corpus"
    status=0
    (cd "$work" && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
      "$dir/tests/fuzz/${target%%:*}_fuzz" -runs="$runs" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
      -print_final_stats=1 "$work" "$corpus") || status=$?
    if [ "$status" -ne 0 ]; then
      echo "fuzz ${target%%:*} failed (status $status); the input that failed is kept in $work" >&2
      return "$status"
    fi
    rm -rf "$work"
  done
}
