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

# A virtual screen of the given size (WIDTHxHEIGHT) on a free display: exports DISPLAY and sets
# xvfb_pid for the caller to end.
start_virtual_screen() {
  local number=99
  while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do
    number=$((number + 1))
  done
  export DISPLAY=":$number"
  Xvfb "$DISPLAY" -screen 0 "${1}x24" -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
}

# Waits up to the given seconds for the main window ("Kwerdal 2013 ..." its title) while the process
# with the given id lives; returns non-zero when it never appears.
wait_for_main_window() {
  local pid=$1 tries=$(($2 * 10))
  while [ "$tries" -gt 0 ]; do
    xwininfo -root -tree 2>/dev/null | grep -q '"Kwerdal 2013' && return 0
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.1
    tries=$((tries - 1))
  done
  return 1
}

# Clicks the point X Y of the main window's main panel, which the window centres
# (src/ui/mainlayout.cpp: half the window less half the 1089x650 panel, rounded half to even as
# Python rounds, and 35 pixels higher), and gives the program a second to answer.
click_main_panel() {
  local x y width height title
  title=$(xwininfo -root -tree | grep -o '"Kwerdal 2013[^"]*"' | head -1 | tr -d '"')
  read -r x y width height < <(xwininfo -name "$title" |
    awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} /Width:/ {w=$NF} /Height:/ {h=$NF}
         END {print x, y, w, h}')
  xdotool mousemove "$(python3 -c "print($x + round($width / 2 - 1089 / 2) + $1)")" \
    "$(python3 -c "print($y + round($height / 2 - 650 / 2) - 35 + $2)")" click 1
  sleep 1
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
