#!/usr/bin/env bash
# Two builds of the program draw the same bytes: a tour of every entry,
# piped, on a UTF-8 terminal and on a GBK one.
# Usage: same_tour.sh REFERENCE_EXE OTHER_EXE
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: $0 REFERENCE_EXE OTHER_EXE" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
tour="$here/sessions/every-entry.in"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# A GBK locale of our own, without touching the system's.
localedef -i zh_CN -f GBK "$scratch/zh_CN.GBK" </dev/null >/dev/null 2>&1 || true
[ -d "$scratch/zh_CN.GBK" ] || { echo "same_tour: localedef could not make zh_CN.GBK" >&2; exit 1; }

status=0
for locale in C.UTF-8 zh_CN.GBK; do
  for build in reference other; do
    exe=$1
    [ "$build" = other ] && exe=$2
    env -u NO_COLOR LOCPATH="$scratch" LC_ALL="$locale" "$exe" <"$tour" >"$scratch/$build.$locale" ||
      { echo "FAIL $locale: $exe exited with $?" >&2; status=1; }
  done
  # Two empty outputs would compare equal; a tour ends with the farewell.
  grep -q 'Thank you!' "$scratch/reference.$locale" || { echo "FAIL $locale: $1 said no farewell" >&2; status=1; }
  if cmp "$scratch/reference.$locale" "$scratch/other.$locale" >&2; then
    echo "ok   $locale: $(wc -c <"$scratch/other.$locale") bytes, the same from $2"
  else
    echo "FAIL $locale: $2 draws other bytes than $1" >&2
    status=1
  fi
done
exit $status
