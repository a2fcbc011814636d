#!/usr/bin/env bash
# The .exe must run on a bare Windows: it may import only DLLs that every
# Windows has, never the MinGW runtime (libstdc++, libgcc, winpthread).
# Usage: self_contained.sh EXE
set -euo pipefail
exe=$1
objdump=x86_64-w64-mingw32-objdump
command -v "$objdump" >/dev/null || objdump=objdump

imports=$("$objdump" -p "$exe" | sed -n 's/^[[:space:]]*DLL Name: //p')
if [ -z "$imports" ]; then
  echo "FAIL self-contained: no imports found in $exe" >&2
  exit 1
fi
status=0
while read -r dll; do
  case "${dll,,}" in
    kernel32.dll | msvcrt.dll | user32.dll | advapi32.dll | ntdll.dll | api-ms-win-*.dll) ;;
    *)
      echo "FAIL self-contained: $exe needs $dll" >&2
      status=1
      ;;
  esac
done <<<"$imports"
[ $status -eq 0 ] && echo "ok   self-contained: $(paste -sd ' ' <<<"$imports")"
exit $status
