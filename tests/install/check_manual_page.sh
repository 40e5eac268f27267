#!/usr/bin/env bash
# Every option that a tool's `--help` names appears in its manual page, so that the page grows
# with the tool. The page may say more than the usage (aliases, environment, examples).
set -euo pipefail
program=$1
page=$2

usage=$("$program" --help)
# An option stands at the start of a word: after a blank, a bracket, a comma or a bar.
options=$(grep -oE '(^|[][ ,|])--?[A-Za-z][A-Za-z0-9-]*' <<<"$usage" | sed -E 's/^[][ ,|]//' |
          sort -u)
count=$(wc -w <<<"$options")
if [ "$count" -lt 5 ]; then
    echo "found only $count options in the usage; has its layout changed?" >&2
    exit 1
fi

# The page as a reader sees it: roff's \- is a dash, and font changes are no part of a word.
text=$(sed -e 's/\\-/-/g' -e 's/\\f[BIRP]//g' "$page")
missing=0
for option in $options; do
    if ! grep -qE -- "(^|[^A-Za-z0-9-])${option}([^A-Za-z0-9-]|$)" <<<"$text"; then
        echo "$option is in '$(basename "$program") --help' but not in $(basename "$page")" >&2
        missing=1
    fi
done
[ "$missing" -eq 0 ] && echo "all $count options of the usage are in the manual page"
exit "$missing"
