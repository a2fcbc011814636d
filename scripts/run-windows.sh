#!/usr/bin/env bash
# Starts the Windows build under Wine in this terminal, with the tests'
# private prefix.  Usage: run-windows.sh EXE STATE_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=../tests/windows/wine_env.sh
. "$here/../tests/windows/wine_env.sh"
vellum_wine_setup "$2"
trap vellum_wine_stop EXIT
# No timeout here: it would take Wine out of the terminal's foreground
# process group, and the console's reads would stop it.
wine "$1"
