#!/usr/bin/env bash
# Builds the program for installation and checks what people install: the
# files of "cmake --install" in a scratch prefix, the Debian package and the
# RPM (both left in BUILD_DIR), each with a binary that runs, a manual page
# that renders cleanly and the bash, zsh and fish completions; and, given
# the MinGW build's folder, the Windows zip (left there), unpacked and run
# under Wine.
# With VELLUM_DPKG_INSTALL=1 the Debian package is also installed into the
# system with dpkg, run, and removed again.
# Usage: check-package.sh [BUILD_DIR [WINDOWS_BUILD_DIR]]
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build-package}
windows_build=${2:-}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

summary="picture viewer for the text console"

fail() { echo "check-package: $*" >&2; exit 1; }

# Runs an installed binary on a scripted exit and checks status and farewell.
check_runs() {
  local binary=$1 out
  out=$(printf '24\n\n' | "$binary") || fail "$binary exited with status $?"
  grep -q '~~Bye~~' <<<"$out" || fail "$binary did not say goodbye"
}

check_manual() {
  local page=$1 warnings
  [ -f "$page" ] || fail "no manual page at $page"
  # A locale that exists everywhere, so that only the page can cause messages.
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l --warnings "$page" 2>&1 >/dev/null) || fail "man cannot render $page"
  [ -z "$warnings" ] || fail "man warns about $page: $warnings"
}

# The completions installed are the repository's, where each shell looks
# under the prefix.
check_completions() {
  local share=$1 zsh_folder=$2 file
  for file in "bash-completion/completions/vellumorascopia" "$zsh_folder/_vellumorascopia" \
              "fish/vendor_completions.d/vellumorascopia.fish"; do
    [ -f "$share/$file" ] || fail "no completion at $share/$file"
    cmp -s "$share/$file" "completion/$(basename "$file")" || fail "$share/$file is not completion/$(basename "$file")"
  done
}

# An installed tree: PREFIX holds bin/ and share/.
check_tree() {
  local prefix=$1 zsh_folder=$2 page
  [ -x "$prefix/bin/vellumorascopia" ] || fail "no $prefix/bin/vellumorascopia"
  check_runs "$prefix/bin/vellumorascopia"
  page=$(ls "$prefix"/share/man/man1/vellumorascopia.1* 2>/dev/null | head -n 1)
  check_manual "${page:-$prefix/share/man/man1/vellumorascopia.1}"
  check_completions "$prefix/share" "$zsh_folder"
}

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j "${JOBS:-2}" >/dev/null
version=$("$build/vellumorascopia" --version | sed 's/^vellumorascopia //')

cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
check_tree "$scratch/prefix" zsh/site-functions

rm -f "$build"/vellumorascopia_*.deb "$build"/vellumorascopia-*.rpm
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/vellumorascopia_*.deb)
[ "$(dpkg-deb -f "$deb" Package)" = vellumorascopia ] || fail "$deb is not named vellumorascopia"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "$deb is not version $version"
dpkg-deb -x "$deb" "$scratch/deb"
# Debian's zsh reads the completions of packages from vendor-completions.
check_tree "$scratch/deb/usr" zsh/vendor-completions
[ ! -e "$scratch/deb/usr/share/zsh/site-functions" ] || fail "$deb has a zsh completion Debian's zsh does not read"

(cd "$build" && cpack -G RPM >/dev/null 2>&1) || fail "cpack -G RPM failed; run it in $build to see why"
rpm=$(ls "$build"/vellumorascopia-*.rpm)
files=$(rpm -qlp "$rpm" | sed 's/\.gz$//' | sort)
expected=$(printf '%s\n' /usr/bin/vellumorascopia /usr/share/man/man1/vellumorascopia.1 \
  /usr/share/bash-completion/completions/vellumorascopia /usr/share/zsh/site-functions/_vellumorascopia \
  /usr/share/fish/vendor_completions.d/vellumorascopia.fish | sort)
[ "$files" = "$expected" ] || fail "$rpm holds other files than expected:"$'\n'"$files"
info=$(rpm -qip "$rpm")
grep -qx "Version *: $version" <<<"$info" || fail "rpm -qip does not show version $version: $info"
grep -qx "Summary *: $summary" <<<"$info" || fail "rpm -qip does not show the summary: $info"
mkdir "$scratch/rpm"
rpm2cpio "$rpm" >"$scratch/rpm.cpio"
(cd "$scratch/rpm" && cmake -E tar xf ../rpm.cpio)
check_tree "$scratch/rpm/usr" zsh/site-functions

if [ "${VELLUM_DPKG_INSTALL:-}" = 1 ]; then
  dpkg -s vellumorascopia >/dev/null 2>&1 && fail "vellumorascopia is already installed; not touching it"
  dpkg -i "$deb" >/dev/null
  check_runs /usr/bin/vellumorascopia
  man -w vellumorascopia >/dev/null || fail "man does not find the installed page"
  dpkg -r vellumorascopia >/dev/null
  left=$(ls /usr/bin/vellumorascopia /usr/share/man/man1/vellumorascopia.1* 2>/dev/null || true)
  [ -z "$left" ] || fail "dpkg -r left files behind: $left"
fi
echo "Packages $(basename "$deb") and $(basename "$rpm"): install, run and carry the manual page and the completions"

[ -n "$windows_build" ] || exit 0

# The zip: one folder with the program, the README and the manual page as
# Windows text (CR LF).
rm -f "$windows_build"/vellumorascopia-*.zip
(cd "$windows_build" && cpack -G ZIP >/dev/null)
zip=$(realpath "$(ls "$windows_build"/vellumorascopia-*-windows-x64.zip)")
folder=$(basename "$zip" .zip)
mkdir "$scratch/zip"
(cd "$scratch/zip" && cmake -E tar xf "$zip")
contents=$(cd "$scratch/zip" && find . -type f | sort)
[ "$contents" = "$(printf "./$folder/%s\n" README.txt vellumorascopia.exe vellumorascopia.txt)" ] ||
  fail "$zip holds other files than expected:"$'\n'"$contents"
unpacked="$scratch/zip/$folder"
cmp -s <(sed 's/$/\r/' README.md) "$unpacked/README.txt" || fail "README.txt in $zip is not README.md with CR LF"
grep -q $'^NAME\r$' "$unpacked/vellumorascopia.txt" || fail "vellumorascopia.txt in $zip is no manual page as text"
! grep -q $'[\b\033]' "$unpacked/vellumorascopia.txt" || fail "vellumorascopia.txt in $zip has formatting codes"
[ "$(grep -c $'\r$' "$unpacked/vellumorascopia.txt")" = "$(wc -l <"$unpacked/vellumorascopia.txt")" ] ||
  fail "vellumorascopia.txt in $zip has lines without CR LF"

# shellcheck source=../tests/windows/wine_env.sh
. tests/windows/wine_env.sh
vellum_wine_setup "$windows_build/wine"
trap 'vellum_wine_stop; rm -rf "$scratch"' EXIT
out=$(timeout 300 wine "$unpacked/vellumorascopia.exe" --version </dev/null) || fail "the zip's program under Wine: status $?"
[ "$out" = "vellumorascopia $version" ] || fail "the zip's program under Wine says '$out' for --version"
# An entry draws what the POSIX build draws for a GBK terminal.
timeout 300 wine "$unpacked/vellumorascopia.exe" 9 </dev/null >"$scratch/entry.windows" ||
  fail "the zip's program under Wine: status $? for entry 9"
LANG=zh_CN.GBK LC_ALL=zh_CN.GBK "$build/vellumorascopia" 9 >"$scratch/entry.posix"
grep -q '520' "$scratch/entry.posix" || fail "the POSIX build drew no heart"
cmp "$scratch/entry.posix" "$scratch/entry.windows" >&2 || fail "the zip's program draws entry 9 otherwise than the POSIX build"
echo "Zip $(basename "$zip"): the program runs under Wine, with its README and manual page as text"
