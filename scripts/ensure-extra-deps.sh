#!/usr/bin/env bash
# Installs the Debian/Ubuntu packages that fuzzing ("fuzz"), the package
# and man page checks ("package") and the benchmark ("bench") need, asking
# apt only for what is missing.
set -euo pipefail

packages=()
for part in "$@"; do
  case "$part" in
    fuzz) packages+=(clang libclang-rt-dev locales) ;;
    package) packages+=(cmake g++ make dpkg-dev man-db groff-base) ;;
    bench) packages+=(cmake g++ make python3) ;;
    *) echo "ensure-extra-deps.sh: unknown part '$part' (fuzz, package, bench)" >&2; exit 2 ;;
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
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
