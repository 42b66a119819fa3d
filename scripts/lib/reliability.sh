# The reliability suite (tests/reliability): the game killed while it saves and while it imports, started
# on damaged stores, played on a disk that fills up, and soaked for hours of game time. Sourced by
# scripts/test (the short form) and scripts/soak (the long form).
BRICKVALE_ROOT="${BRICKVALE_ROOT:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)}"

# brickvale_reliability BUILD_DIR short|long: runs the suite's executable of BUILD_DIR, on a small
# filesystem of its own for the full disk where the machine lets us mount one (as root, or in a user
# namespace of our own); elsewhere that test says it is skipped. Prints the suite's figures.
brickvale_reliability() {
  local dir="$1" form="$2"
  local exe="$dir/tests/reliability/brickvale_reliability"
  local small
  small="$(mktemp -d)"
  local run=(env BRICKVALE_RELIABILITY="$form" "$exe" --gtest_brief=1)
  local status=0
  echo "== Reliability suite ($form form)"
  if [ "$(id -u)" = 0 ] && mount -t tmpfs -o size=4m brickvale-small "$small" 2>/dev/null; then
    BRICKVALE_SMALL_FS="$small" "${run[@]}" || status=$?
    umount "$small"
  elif unshare --user --map-root-user --mount true 2>/dev/null; then
    # shellcheck disable=SC2016
    unshare --user --map-root-user --mount bash -c \
      'mount -t tmpfs -o size=4m brickvale-small "$0" && BRICKVALE_SMALL_FS="$0" exec "${@}"' \
      "$small" "${run[@]}" || status=$?
  else
    "${run[@]}" || status=$?
  fi
  rmdir "$small" 2>/dev/null || true
  return "$status"
}
