#!/usr/bin/env bash
# Installs the built game into a prefix off the PATH, one with a blank in its name, and holds its menu entry
# against the desktop's rules and the program that it has to start.
set -euo pipefail
build=$(readlink -f "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "install test: $*" >&2; exit 1; }

prefix="$work/a prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
entry="$prefix/share/applications/sugarswirl.desktop"
desktop-file-validate "$entry" || fail "the menu entry breaks the desktop's rules"
[[ -f $prefix/share/icons/hicolor/scalable/apps/sugarswirl.svg ]] || fail "the icon that the entry names is missing"
exec_line=$(grep '^Exec=' "$entry")
[[ $exec_line == "Exec=\"$prefix/bin/sugarswirl\"" ]] || fail "the entry starts $exec_line"
# The entry's program runs from any folder, with the PATH of a menu that knows nothing of the prefix.
cd /
env PATH=/usr/bin:/bin "$prefix/bin/sugarswirl" --help >/dev/null || fail "the installed program does not start"
