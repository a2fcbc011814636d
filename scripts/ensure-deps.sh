#!/usr/bin/env bash
# Installs the Debian/Ubuntu packages that a part of the work needs, asking
# apt only for what is missing.  Parts: build (the default), test, fuzz,
# package, bench, windows.
set -euo pipefail

[ $# -gt 0 ] || set -- build
packages=()
for part in "$@"; do
  case "$part" in
    build) packages+=(g++ cmake make) ;;
    test) packages+=(g++ cmake make libgtest-dev libgmock-dev python3 tmux locales) ;;
    fuzz) packages+=(clang libclang-rt-dev locales) ;;
    package) packages+=(cmake g++ make dpkg-dev man-db groff-base) ;;
    bench) packages+=(cmake g++ make python3) ;;
    # posix threads: the C++ runtime then links statically without extra DLLs.
    windows) packages+=(g++-mingw-w64-x86-64-posix cmake make wine wine64 tmux locales python3) ;;
    *) echo "ensure-deps.sh: unknown part '$part' (build, test, fuzz, package, bench, windows)" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}" >&2
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
# Another apt may be running (an unattended upgrade): wait for its lock.
$sudo apt-get -o DPkg::Lock::Timeout=600 update -qq
$sudo apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
