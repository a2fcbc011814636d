#!/usr/bin/env bash
# Installs what the Windows build and its tests under Wine need on
# Debian: the MinGW-w64 cross compiler (posix threads, so the C++ runtime
# links statically without extra DLLs), Wine, tmux and the locale tools.
# Asks apt only for what is missing.
set -euo pipefail

packages=(g++-mingw-w64-x86-64-posix cmake make wine wine64 tmux locales python3)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}" >&2
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get -o DPkg::Lock::Timeout=600 update -qq
$sudo apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
