#!/usr/bin/env bash
# Installs the Debian/Ubuntu packages that building (and, with "test",
# testing) needs, asking apt only for what is missing.
set -euo pipefail

packages=(g++ cmake make)
if [ "${1:-}" = test ]; then
  packages+=(libgtest-dev libgmock-dev python3 tmux locales)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}" >&2
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
