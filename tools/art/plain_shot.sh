#!/usr/bin/env bash
# A picture as a blind judge sees it: one entry drawn plain (what a pipe or
# a monochrome terminal shows), white on black, with its captions blanked:
# every non-ASCII character becomes two spaces, as do the "~~" that open or
# close a verse, and the ASCII captions become spaces.
#
#   tools/art/plain_shot.sh ENTRY OUT.png [PROGRAM]
set -euo pipefail
entry=$1
out=$2
program=${3:-build/vellumorascopia}
here=$(cd "$(dirname "$0")" && pwd)
text=$(mktemp)
trap 'rm -f "$text"' EXIT
LANG=C.UTF-8 "$program" "$entry" |
  LANG=C.UTF-8 perl -CSD -pe 's/(~*)([^\x00-\x7f]+)(~*)/" " x (length($1) + 2 * length($2) + length($3))/ge; s/(I LOVE C\+\+|I Love C\+\+|no money, no honey\.)/" " x length($1)/ge' >"$text"
rows=$(($(wc -l <"$text") + 2))
"$here/../../../shared/tools/termshot" "$out" 84 "$rows" --no-cursor -- cat "$text" 2>/dev/null
