#!/usr/bin/env bash
# With standard input and output redirected, the Windows build writes
# exactly the bytes of the POSIX build in a GBK locale: every scripted
# session in tests/sessions gives the same output, nothing on standard
# error, and exit status 0, whatever bytes the input holds.  "\r\n" line
# ends read as "\n" does.  Output that cannot be written gives status 1.
# Usage: piped_sessions.sh POSIX_EXE WINDOWS_EXE STATE_DIR
set -euo pipefail

posix_exe=$(realpath "$1")
windows_exe=$(realpath "$2")
state=$3
here=$(cd "$(dirname "$0")" && pwd)
sessions="$here/../sessions"

# shellcheck source-path=SCRIPTDIR source=wine_env.sh
. "$here/wine_env.sh"
vellum_wine_setup "$state"
trap vellum_wine_stop EXIT

out="$state/piped"
rm -rf "$out"
mkdir -p "$out"

failures=0
fail() {
  echo "FAIL $1: $2" >&2
  failures=$((failures + 1))
}

for session in "$sessions"/*.in; do
  name=$(basename "$session" .in)
  posix_status=0
  env -u NO_COLOR LANG=zh_CN.GBK LC_ALL=zh_CN.GBK \
    timeout 60 "$posix_exe" <"$session" >"$out/$name.posix" || posix_status=$?
  windows_status=0
  env -u NO_COLOR timeout 300 wine "$windows_exe" \
    <"$session" >"$out/$name.windows" 2>"$out/$name.stderr" || windows_status=$?

  # Two empty outputs would compare equal; every session shows the menu.
  if ! grep -q 'Please choose:' "$out/$name.posix"; then
    fail "$name" "the POSIX build wrote no menu (status $posix_status)"
    continue
  fi
  [ "$posix_status" -eq 0 ] || fail "$name" "POSIX build exited with $posix_status"
  [ "$windows_status" -eq 0 ] || fail "$name" "Windows build exited with $windows_status"
  # Neither the program nor its colour commands report anything.
  [ ! -s "$out/$name.stderr" ] || fail "$name" "Windows build wrote to stderr: $(head -c 300 "$out/$name.stderr")"
  if ! cmp "$out/$name.posix" "$out/$name.windows" >&2; then
    fail "$name" "outputs differ; see $out/$name.posix and $out/$name.windows"
  else
    echo "ok   $name ($(wc -c <"$out/$name.windows") bytes)"
  fi
done

# Windows line ends: a session typed with "\r\n" draws what it draws
# with "\n" alone (the choice, the pause's line, the exit).
tr -d '\r' <"$sessions/crlf-line-ends.in" >"$out/lf-line-ends.in"
env -u NO_COLOR timeout 300 wine "$windows_exe" <"$out/lf-line-ends.in" >"$out/lf-line-ends.windows" 2>/dev/null || true
if ! grep -q 'Thank you!' "$out/lf-line-ends.windows"; then
  fail "crlf-line-ends" "the session with \\n line ends said no farewell"
elif ! cmp "$out/lf-line-ends.windows" "$out/crlf-line-ends.windows" >&2; then
  fail "crlf-line-ends" "\\r\\n line ends draw other bytes than \\n; see $out/crlf-line-ends.windows"
else
  echo "ok   crlf-line-ends: the same bytes as with \\n line ends"
fi

# The command line: an entry by number or name, the list, the version, the
# colour wishes and wrong arguments give the POSIX build's bytes and exit
# status.
for arguments in 9 24 --list --version --help 25 --foo horse +3 "--color=always 9" "--color=never 9" c; do
  read -ra words <<<"$arguments"
  name="args${arguments// /_}"
  posix_status=0
  env -u NO_COLOR LANG=zh_CN.GBK LC_ALL=zh_CN.GBK \
    timeout 60 "$posix_exe" "${words[@]}" </dev/null >"$out/$name.posix" 2>/dev/null || posix_status=$?
  windows_status=0
  env -u NO_COLOR timeout 300 wine "$windows_exe" "${words[@]}" \
    </dev/null >"$out/$name.windows" 2>"$out/$name.stderr" || windows_status=$?
  if [ "$posix_status" -ne "$windows_status" ]; then
    fail "$name" "exit status $windows_status, the POSIX build's is $posix_status"
  elif ! cmp "$out/$name.posix" "$out/$name.windows" >&2; then
    fail "$name" "outputs differ; see $out/$name.posix and $out/$name.windows"
  elif [ "$windows_status" -eq 2 ] && ! grep -q '^vellumorascopia: ' "$out/$name.stderr"; then
    fail "$name" "no usage error on standard error: $(head -c 300 "$out/$name.stderr")"
  else
    echo "ok   $arguments: status $windows_status, $(wc -c <"$out/$name.windows") bytes"
  fi
done

# --random draws an entry from 1 to 23, a different one now and then.
for entry in $(seq 1 23); do
  LANG=zh_CN.GBK LC_ALL=zh_CN.GBK "$posix_exe" "$entry" >"$out/entry$entry.posix"
done
drawn=""
for run in 1 2 3 4 5 6; do
  env -u NO_COLOR timeout 300 wine "$windows_exe" --random </dev/null >"$out/random.windows" 2>&1 || true
  for entry in $(seq 1 23); do
    cmp -s "$out/entry$entry.posix" "$out/random.windows" && drawn="$drawn $entry" && break
  done
  [ "$(wc -w <<<"$drawn")" -eq "$run" ] || { fail "--random" "run $run drew no entry from 1 to 23"; break; }
done
if [ "$(tr ' ' '\n' <<<"$drawn" | sort -u | grep -c .)" -gt 1 ]; then
  echo "ok   --random:$drawn"
else
  fail "--random" "six runs all drew entry$drawn"
fi

# Lost output is never success: a full disk ends the session with one
# line on standard error and status 1.
full_status=0
env -u NO_COLOR timeout 300 wine "$windows_exe" <"$sessions/every-entry.in" >/dev/full 2>"$out/full.stderr" ||
  full_status=$?
if [ "$full_status" -ne 1 ] || [ "$(wc -l <"$out/full.stderr")" -ne 1 ] ||
  ! grep -q '^vellumorascopia: write error: ' "$out/full.stderr"; then
  fail "full disk" "status $full_status, standard error: $(head -c 300 "$out/full.stderr")"
else
  echo "ok   full disk: $(cat "$out/full.stderr")"
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures piped session(s) failed" >&2
  exit 1
fi
