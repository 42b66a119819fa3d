# Configure (once) and build incrementally. Sourced by scripts/play and scripts/test.
BRICKVALE_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"

# BRICKVALE_JOBS caps the parallel jobs of the builds and of the test runs (default: the build
# tool's own choice, and one test per core), for a machine shared with other builds.
if [ -n "${BRICKVALE_JOBS:-}" ] && ! [[ "$BRICKVALE_JOBS" =~ ^[1-9][0-9]*$ ]]; then
  echo "brickvale: BRICKVALE_JOBS must be a positive whole number, not \"$BRICKVALE_JOBS\"" >&2
  exit 2
fi

# brickvale_build DIR [cmake options...]; BRICKVALE_TARGET limits the build to one target.
brickvale_build() {
  local dir="$1"
  shift
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S "$BRICKVALE_ROOT" -B "$dir" -G Ninja "$@"
  fi
  cmake --build "$dir" ${BRICKVALE_JOBS:+--parallel "$BRICKVALE_JOBS"} ${BRICKVALE_TARGET:+--target "$BRICKVALE_TARGET"}
}
