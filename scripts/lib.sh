# Shared by scripts/run and scripts/test: the checkout, root or sudo, and the Debian packages.

KWERDAL_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Installs whatever of scripts/debian-packages.txt is missing; does nothing when all are there.
ensure_packages() {
  local wanted missing=() pkg
  wanted=$(grep -v '^[[:space:]]*#' "$KWERDAL_ROOT/scripts/debian-packages.txt" | awk 'NF { print $1 }')
  for pkg in $wanted; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  as_root apt-get update -q
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# The embedded web engine refuses to start its sandbox as root.
web_engine_env() {
  if [ "$(id -u)" -eq 0 ]; then
    export QTWEBENGINE_CHROMIUM_FLAGS="${QTWEBENGINE_CHROMIUM_FLAGS:+$QTWEBENGINE_CHROMIUM_FLAGS }--no-sandbox"
  fi
}

# Configures and builds into build/<name> with the given CMake options.
build_tree() {
  local name=$1; shift
  local dir="$KWERDAL_ROOT/build/$name"
  cmake -S "$KWERDAL_ROOT" -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" --parallel "$(nproc)"
}
