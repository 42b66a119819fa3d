# Debian packages the build needs. Sourced by scripts/play and scripts/test.
BRICKVALE_PACKAGES=(
  cmake ninja-build g++ pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libcli11-dev nlohmann-json3-dev libsqlite3-dev
  clang libclang-rt-14-dev
  libsdl2-dev libgl-dev libegl-dev libgl1-mesa-dri libegl1 libegl-mesa0 libpng-dev zlib1g-dev
  libfreetype-dev fonts-dejavu-core fonts-material-design-icons-iconfont fonts-noto-color-emoji
)

# Installs whatever is missing when we are root; otherwise prints the one line to run and stops.
brickvale_ensure_packages() {
  local missing=()
  local pkg
  for pkg in "${BRICKVALE_PACKAGES[@]}"; do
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
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${missing[@]}"
}
