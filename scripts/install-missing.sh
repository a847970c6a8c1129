#!/usr/bin/env bash
# Installs the Debian packages of the list that are missing; packages already on the machine are left as they
# are. The package manager's own output goes to a log file, one line per step here.
# Usage: scripts/install-missing.sh LABEL PACKAGE...   (LABEL starts this script's lines, e.g. "setup")
set -euo pipefail
label=$1
shift
missing=()
for p in "$@"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -gt 0 ] || exit 0
apt_log=$(mktemp -t vetgame-apt.XXXXXX)
as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
    as_root=(sudo)
  else
    echo "Missing packages. Install them with:" >&2
    echo "  sudo apt-get install --no-upgrade -y ${missing[*]}" >&2
    exit 1
  fi
fi
echo "$label: updating the package lists (log: $apt_log)"
"${as_root[@]}" apt-get update -qq >>"$apt_log" 2>&1 || { tail -20 "$apt_log" >&2; exit 1; }
echo "$label: installing ${missing[*]}"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-upgrade \
  "${missing[@]}" >>"$apt_log" 2>&1 || { tail -20 "$apt_log" >&2; exit 1; }
