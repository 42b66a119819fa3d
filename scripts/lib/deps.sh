# Debian packages the build needs. Sourced by scripts/play, scripts/test and scripts/fresh-machine.
# The list is proven on a minimal Debian 12 by scripts/fresh-machine: run it after changing the list.
BRICKVALE_ROOT="${BRICKVALE_ROOT:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)}"

BRICKVALE_PACKAGES=(
  cmake ninja-build g++ pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libcli11-dev nlohmann-json3-dev libsqlite3-dev
  clang libclang-rt-14-dev clang-format
  libsdl2-dev libgl-dev libopengl-dev libegl-dev libgl1-mesa-dri libegl1 libegl-mesa0 libpng-dev zlib1g-dev
  librecast-dev
  libfreetype-dev fonts-dejavu-core fonts-material-design-icons-iconfont fonts-noto-color-emoji
  libnotify-dev
)

# Only for scripts/bench: a virtual X display, to measure the game in a real window with no screen.
BRICKVALE_BENCH_PACKAGES=(
  xvfb xauth time
)

# apt's own output goes here, so a failure reads as one line that names this file.
BRICKVALE_APT_LOG="${BRICKVALE_APT_LOG:-$BRICKVALE_ROOT/build/apt.log}"

# brickvale_ensure_packages [PKG...] (default: BRICKVALE_PACKAGES). Installs whatever is missing when
# we are root; otherwise prints the one line to run and stops.
brickvale_ensure_packages() {
  local wanted=("$@")
  [ ${#wanted[@]} -eq 0 ] && wanted=("${BRICKVALE_PACKAGES[@]}")
  local missing=()
  local pkg
  for pkg in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages. Run this once, then try again:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
  echo "Installing: ${missing[*]} (apt's output goes to $BRICKVALE_APT_LOG)"
  mkdir -p "$(dirname "$BRICKVALE_APT_LOG")"
  : >"$BRICKVALE_APT_LOG"
  export DEBIAN_FRONTEND=noninteractive
  # Without Error-Mode=any, apt-get update exits 0 when no index could be fetched at all.
  if ! apt-get update -o APT::Update::Error-Mode=any >>"$BRICKVALE_APT_LOG" 2>&1; then
    echo "brickvale: cannot reach the package repositories: apt-get update failed$(brickvale_apt_reason)" \
      "(apt's output is in $BRICKVALE_APT_LOG)" >&2
    exit 1
  fi
  if ! apt-get install -y -q "${missing[@]}" >>"$BRICKVALE_APT_LOG" 2>&1; then
    if grep -qE '^E: (Failed to fetch|Unable to fetch)' "$BRICKVALE_APT_LOG"; then
      echo "brickvale: cannot reach the package repositories: the packages could not be" \
        "downloaded$(brickvale_apt_reason) (apt's output is in $BRICKVALE_APT_LOG)" >&2
    else
      echo "brickvale: apt-get could not install the packages: $(grep -m1 '^E: ' "$BRICKVALE_APT_LOG" | cut -c4-)" \
        "(apt's output is in $BRICKVALE_APT_LOG)" >&2
    fi
    exit 1
  fi
}

# Why the first download failed, as apt words it after the address (", Could not resolve ..."), or
# nothing when the log does not say.
brickvale_apt_reason() {
  local reason
  reason="$(sed -n 's/^E: Failed to fetch [^ ]*  *//p' "$BRICKVALE_APT_LOG" | head -n 1)"
  [ -n "$reason" ] && echo ": $reason"
  return 0
}
