# Shared by the scripts: the checkout, root or sudo, the machine set-up, the build trees.

KWERDAL_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Readies the machine with scripts/setup, given its options: packages and the print queue. Returns 0
# when all is ready and 3 when only the print queue is missing (scripts/setup said why); stops the
# calling script on anything else.
setup_machine() {
  local status=0
  "$KWERDAL_ROOT/scripts/setup" "$@" || status=$?
  if [ "$status" -ne 0 ] && [ "$status" -ne 3 ]; then
    exit "$status"
  fi
  return "$status"
}

# Installs those of the given Debian packages that are missing.
install_missing() {
  local missing=() pkg
  for pkg in "$@"; do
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

# The print queue scripts/setup makes: CUPS with a cups-pdf printer whose PDFs land in one folder.
KWERDAL_PRINT_QUEUE=KwerdalPDF
KWERDAL_PRINT_FOLDER=/var/spool/cups-pdf/kwerdal

# Points the tests at that queue: their default printer through PRINTER, and KWERDAL_PRINT_OUTPUT
# the folder where the printed PDFs land.
print_queue_env() {
  export PRINTER=$KWERDAL_PRINT_QUEUE
  export KWERDAL_PRINT_OUTPUT=$KWERDAL_PRINT_FOLDER
}
