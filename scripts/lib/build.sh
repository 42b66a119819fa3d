# Configure (once) and build incrementally. Sourced by scripts/play and scripts/test.
BRICKVALE_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"

# brickvale_build DIR [cmake options...]; BRICKVALE_TARGET limits the build to one target.
brickvale_build() {
  local dir="$1"
  shift
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S "$BRICKVALE_ROOT" -B "$dir" -G Ninja "$@"
  fi
  cmake --build "$dir" ${BRICKVALE_TARGET:+--target "$BRICKVALE_TARGET"}
}
