#!/usr/bin/env bash
# Every test of the Windows build: its imports, then under Wine parts of
# its console on their own, the piped sessions against the POSIX build and
# the console sessions in tmux.
# Usage: run_all.sh POSIX_EXE WINDOWS_EXE STATE_DIR
set -euo pipefail
[ $# -eq 3 ] || { echo "usage: $0 POSIX_EXE WINDOWS_EXE STATE_DIR" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
# The tests type into their own terminals; CI may start them with standard
# input closed, which some tools (localedef) do not survive.
exec </dev/null

# shellcheck source-path=SCRIPTDIR source=wine_env.sh
. "$here/wine_env.sh"
vellum_wine_setup "$3"
trap vellum_wine_stop EXIT

programs="$(dirname "$2")/tests/windows"
status=0
"$here/self_contained.sh" "$2" || status=1
timeout 120 wine "$programs/console_tests.exe" || status=1
"$here/piped_sessions.sh" "$1" "$2" "$3" || status=1
python3 "$here/console_session.py" "$2" "$1" "$programs/long_text.exe" "$programs/console_probe.exe" || status=1
exit $status
