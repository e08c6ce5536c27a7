# Shared by the scripts: the checkout, root or sudo, and the Debian packages.

KWERDAL_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Installs whatever of scripts/debian-packages.txt is missing; does nothing when all are there.
ensure_packages() {
  local wanted=()
  mapfile -t wanted < <(grep -v '^[[:space:]]*#' "$KWERDAL_ROOT/scripts/debian-packages.txt" | awk 'NF { print $1 }')
  install_missing "${wanted[@]}"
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

# The user data folder the program uses (src/data/userdata.cpp): $APPDATA/QRV, or QRV in the
# user's data location when APPDATA is unset or empty. An empty variable must not count as set
# here or there, or the two would part ways and every write of the program would fail.
user_data_folder() {
  if [ -n "${APPDATA:-}" ]; then
    printf '%s\n' "$APPDATA/QRV"
  else
    printf '%s\n' "${XDG_DATA_HOME:-$HOME/.local/share}/QRV"
  fi
}

# Points the program at the user data of the installation in the given folder (an absolute path
# without symbolic links). Positions, repeat lists and statistics are kept as question numbers, which
# name other questions in another bank: so every installation but the sample gets a folder of its
# own, named after the installation's folder and a hash of its path, exported as APPDATA (the program
# then uses $APPDATA/QRV). The sample installation keeps the folder user_data_folder gives.
use_installation_user_data() {
  local installation=$1 sample name hash
  sample=$(cd "$KWERDAL_ROOT/content" && pwd -P)
  [ "$installation" = "$sample" ] && return 0
  name=$(basename "$installation")
  hash=$(printf '%s' "$installation" | sha256sum | cut -c1-12)
  export APPDATA="${XDG_DATA_HOME:-$HOME/.local/share}/kwerdal/installations/$name-$hash"
}

# Configures and builds into build/<name> with the given CMake options.
build_tree() {
  local name=$1; shift
  local dir="$KWERDAL_ROOT/build/$name"
  cmake -S "$KWERDAL_ROOT" -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" --parallel "$(nproc)"
}

# The print queue the tests print to: CUPS with a cups-pdf printer whose PDFs land in one folder,
# exported to the tests as KWERDAL_PRINT_OUTPUT. The tests see the queue as their default printer
# through PRINTER; it becomes the system default only where the machine has none. Quick and quiet
# when everything is already in place. Returns non-zero, with the reason, when it cannot be set up.
KWERDAL_PRINT_QUEUE=KwerdalPDF
KWERDAL_PRINT_FOLDER=/var/spool/cups-pdf/kwerdal

scheduler_running() {
  lpstat -r 2>/dev/null | grep -qx 'scheduler is running'
}

ensure_print_queue() {
  local queue=$KWERDAL_PRINT_QUEUE folder=$KWERDAL_PRINT_FOLDER
  local conf=/etc/cups/cups-pdf-$queue.conf ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
  local tries settings output

  if ! scheduler_running; then
    echo "Starting the CUPS scheduler"
    if [ -d /run/systemd/system ]; then
      as_root systemctl start cups.service || true
    fi
    scheduler_running || as_root cupsd || true
    tries=0
    until scheduler_running; do
      tries=$((tries + 1))
      if [ "$tries" -gt 150 ]; then
        echo "error: the CUPS scheduler does not answer (see /var/log/cups/error_log)" >&2
        return 1
      fi
      sleep 0.2
    done
  fi

  # cups-pdf reads cups-pdf-<name>.conf for a device URI cups-pdf:/<name>, so this queue has its
  # own output folder and the system's own cups-pdf printers keep theirs. Label 2 puts the job
  # number into every file name: a new print never overwrites an older one.
  settings=$(printf '%s\n' "# The queue scripts/test prints to (scripts/lib.sh writes this file)." \
    "Out $folder" "Label 2")
  if [ ! -d "$folder" ]; then
    as_root install -d -m 1777 "$folder" || return 1
  fi
  if [ "$(cat "$conf" 2>/dev/null)" != "$settings" ]; then
    printf '%s\n' "$settings" | as_root tee "$conf" >/dev/null || return 1
  fi

  # Qt hands CUPS a PDF with CID fonts; the default Ghostscript renderer that turns it into
  # PostScript for cups-pdf loses their text, poppler's cairo renderer keeps it readable.
  output=$(lpoptions -p "$queue" 2>/dev/null || true)
  if [[ " $output " != *" device-uri=cups-pdf:/$queue "* || " $output " != *" pdftops-renderer=pdftocairo "* ]]; then
    echo "Setting up the print queue $queue"
    if [ ! -f "$ppd" ]; then
      echo "error: $ppd is missing (package printer-driver-cups-pdf)" >&2
      return 1
    fi
    if ! output=$(as_root lpadmin -p "$queue" -E -v "cups-pdf:/$queue" -P "$ppd" \
      -o pdftops-renderer-default=pdftocairo -o printer-is-shared=false 2>&1); then
      echo "error: lpadmin could not create the queue $queue: $output" >&2
      return 1
    fi
  fi
  if ! lpstat -d 2>/dev/null | grep -q 'system default destination:'; then
    as_root lpadmin -d "$queue" || return 1
  fi

  export PRINTER=$queue
  export KWERDAL_PRINT_OUTPUT=$folder
}
