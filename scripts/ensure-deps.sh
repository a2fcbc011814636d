#!/usr/bin/env bash
# Makes sure that what a part of the work needs is there.  On Debian and
# Ubuntu it asks apt for the packages that are missing.  Anywhere else it
# installs nothing: it checks for the tools, names what is missing, and
# stops.  Parts: build (the default), test, clang, fuzz, package, bench,
# windows, screenshots, golden.
set -euo pipefail

[ $# -gt 0 ] || set -- build
packages=()
tools=()
for part in "$@"; do
  case "$part" in
    build)
      packages+=(g++ cmake make)
      tools+=(cmake make c++) ;;
    # Pillow: the art tools' check runs the generators, some of which draw
    # with it.
    test)
      packages+=(g++ cmake make libgtest-dev libgmock-dev python3 python3-pil tmux zsh fish locales)
      tools+=(cmake make c++ python3 tmux zsh fish localedef) ;;
    # clang with both C++ libraries, and GoogleTest's sources to build it
    # against libc++.
    clang)
      packages+=(clang libc++-dev libc++abi-dev libclang-rt-dev googletest cmake make locales)
      tools+=(clang++ cmake make localedef) ;;
    fuzz)
      packages+=(clang libclang-rt-dev locales)
      tools+=(clang++ localedef) ;;
    # rpm brings rpmbuild and rpm2cpio; the zip's manual page is made with groff.
    package)
      packages+=(cmake g++ make dpkg-dev man-db groff-base rpm)
      tools+=(cmake make c++ dpkg-deb man groff rpmbuild rpm2cpio) ;;
    # The golden files are written in UTF-8 and in a GBK locale made here.
    golden)
      packages+=(python3 locales)
      tools+=(python3 localedef) ;;
    bench)
      packages+=(cmake g++ make python3 strace)
      tools+=(cmake make c++ python3 strace) ;;
    # posix threads: the C++ runtime then links statically without extra DLLs.
    windows)
      packages+=(g++-mingw-w64-x86-64-posix cmake make wine wine64 tmux locales python3)
      tools+=(x86_64-w64-mingw32-g++-posix cmake make wine tmux localedef python3) ;;
    # The screenshots: the program in tmux, drawn with Pillow in the fonts named
    # in scripts/screenshots.py.
    screenshots)
      packages+=(cmake g++ make tmux python3 python3-pil fonts-dejavu-core fonts-wqy-zenhei)
      tools+=(cmake make c++ tmux python3) ;;
    *) echo "ensure-deps.sh: unknown part '$part' (build, test, clang, fuzz, package, bench, windows, screenshots, golden)" >&2; exit 2 ;;
  esac
done

if ! command -v apt-get >/dev/null 2>&1 || ! command -v dpkg-query >/dev/null 2>&1; then
  missing=()
  for tool in "${tools[@]}"; do
    case " ${missing[*]-} " in *" $tool "*) continue ;; esac
    if [ "$tool" = c++ ]; then
      command -v c++ >/dev/null 2>&1 || command -v g++ >/dev/null 2>&1 || command -v clang++ >/dev/null 2>&1 ||
        missing+=("c++")
    else
      command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && exit 0
  named=$(printf '%s, ' "${missing[@]/#c++/a C++17 compiler (c++, g++ or clang++)}")
  {
    echo "Missing: ${named%, }."
    echo "This is not Debian or Ubuntu, so nothing is installed for you; README.md says what to install first:"
    echo "  macOS:  xcode-select --install; brew install cmake"
    echo "  Fedora: sudo dnf install gcc-c++ cmake make"
  } >&2
  exit 1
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
# Another apt may be running (an unattended upgrade): wait for its lock.
$sudo apt-get -o DPkg::Lock::Timeout=600 update -qq
$sudo apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
