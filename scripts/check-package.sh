#!/usr/bin/env bash
# Builds the program for installation, installs it into a scratch prefix,
# builds the Debian package (left in BUILD_DIR) and unpacks it into a
# scratch root, and checks both hold a binary that runs, a manual page that
# renders cleanly and the bash completion.
# With VELLUM_DPKG_INSTALL=1 the package is also installed into the system
# with dpkg, run, and removed again.
# Usage: check-package.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build-package}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() { echo "check-package: $*" >&2; exit 1; }

# Runs an installed binary on a scripted exit and checks status and farewell.
check_runs() {
  local binary=$1 out
  out=$(printf '24\n\n' | "$binary") || fail "$binary exited with status $?"
  grep -q '~~Bye~~' <<<"$out" || fail "$binary did not say goodbye"
}

check_completion() {
  local file=$1
  [ -f "$file" ] || fail "no bash completion at $file"
  grep -q 'complete -F _vellumorascopia vellumorascopia' "$file" || fail "$file completes nothing"
}

check_manual() {
  local page=$1 warnings
  [ -f "$page" ] || fail "no manual page at $page"
  # A locale that exists everywhere, so that only the page can cause messages.
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l --warnings "$page" 2>&1 >/dev/null) || fail "man cannot render $page"
  [ -z "$warnings" ] || fail "man warns about $page: $warnings"
}

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j "${JOBS:-2}" >/dev/null

cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
[ -x "$scratch/prefix/bin/vellumorascopia" ] || fail "cmake --install put no bin/vellumorascopia"
check_runs "$scratch/prefix/bin/vellumorascopia"
check_manual "$scratch/prefix/share/man/man1/vellumorascopia.1"
check_completion "$scratch/prefix/share/bash-completion/completions/vellumorascopia"

(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/vellumorascopia_*.deb)
[ "$(dpkg-deb -f "$deb" Package)" = vellumorascopia ] || fail "$deb is not named vellumorascopia"
dpkg-deb -x "$deb" "$scratch/root"
[ -x "$scratch/root/usr/bin/vellumorascopia" ] || fail "$deb holds no usr/bin/vellumorascopia"
check_runs "$scratch/root/usr/bin/vellumorascopia"
page=$(ls "$scratch"/root/usr/share/man/man1/vellumorascopia.1* 2>/dev/null | head -n 1)
check_manual "${page:-$scratch/root/usr/share/man/man1/vellumorascopia.1}"
check_completion "$scratch/root/usr/share/bash-completion/completions/vellumorascopia"

if [ "${VELLUM_DPKG_INSTALL:-}" = 1 ]; then
  dpkg -s vellumorascopia >/dev/null 2>&1 && fail "vellumorascopia is already installed; not touching it"
  dpkg -i "$deb" >/dev/null
  check_runs /usr/bin/vellumorascopia
  man -w vellumorascopia >/dev/null || fail "man does not find the installed page"
  dpkg -r vellumorascopia >/dev/null
  left=$(ls /usr/bin/vellumorascopia /usr/share/man/man1/vellumorascopia.1* 2>/dev/null || true)
  [ -z "$left" ] || fail "dpkg -r left files behind: $left"
fi
echo "Package $(basename "$deb"): installs, runs and carries its manual page and bash completion"
