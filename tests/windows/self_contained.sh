#!/usr/bin/env bash
# The .exe must run on a bare Windows: it may import only DLLs that every
# Windows has, never the MinGW runtime (libstdc++, libgcc, winpthread).  It
# starts no command interpreter: nothing that runs a command is imported.
# Usage: self_contained.sh EXE
set -euo pipefail
exe=$1
objdump=x86_64-w64-mingw32-objdump
command -v "$objdump" >/dev/null || objdump=objdump

listing=$("$objdump" -p "$exe")
imports=$(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$listing")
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
# The functions imported, one name per line, from the import tables.
functions=$(awk '/DLL Name:/ { table = 1; next } table && /^[[:space:]]*$/ { table = 0 } table && $1 ~ /^[0-9a-f]+$/ { print $NF }' <<<"$listing")
for runner in system _system _wsystem _popen _wpopen _spawnl _spawnlp _spawnv _spawnvp CreateProcessA CreateProcessW \
  ShellExecuteA ShellExecuteW WinExec; do
  if grep -qx "$runner" <<<"$functions"; then
    echo "FAIL self-contained: $exe imports $runner, which starts other programs" >&2
    status=1
  fi
done
[ -n "$functions" ] || { echo "FAIL self-contained: no imported functions found in $exe" >&2; status=1; }
[ $status -eq 0 ] && echo "ok   self-contained: $(paste -sd ' ' <<<"$imports"), starts no other program"
exit $status
