#!/usr/bin/env bash
# Plays the real game on the current X display (1280 x 768) with real clicks and keys, and holds what its window
# shows against the puppet's picture of the same screen.
set -euo pipefail
build=$(readlink -f "$1")
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
export LC_ALL=en_GB.UTF-8 SDL_AUDIODRIVER=none 2>/dev/null
cd "$work"

fail() { echo "window test: $*" >&2; exit 1; }
puppet() { printf '%s\n' "$@" | "$build/puppet" --data-dir "$(mktemp -d -p "$work")" 2>/dev/null; }

# place_of NAME COMMAND...: where the puppet finds a named thing after those commands.
place_of() {
  puppet "${@:2}" "tree $1" | tail -n 1 | grep -oE '"origin":\[[^]]*' | sed -nE '1s/.*\[([0-9]+)[^,]*,([0-9]+).*/\1 \2/p'
}

# shellcheck disable=SC2086
click() { xdotool mousemove $1 sleep 0.1 click 1 sleep 0.1 mousemove 2 2; }

# expect_screen WHAT COMMAND...: waits until the window shows what the puppet shows after those commands,
# but for the few pixels of things that never stand still.
expect_screen() {
  puppet "${@:2}" "shot expected.png" >/dev/null
  for _ in $(seq 60); do
    xwd -root -silent | convert xwd:- seen.png
    differing=$(compare -metric AE -fuzz 5% seen.png expected.png null: 2>&1 || true)
    ((${differing%%[!0-9]*} < 30000)) && [[ $differing != *e+* ]] && return
    sleep 0.2
  done
  fail "the window does not show $1 ($differing pixels differ)"
}

one_line_failure() {
  if "$@" 2>said; then fail "'$*' succeeded"; fi
  (($(wc -l <said) == 1)) || fail "'$*' did not end with one line: $(cat said)"
}

one_line_failure env -u DISPLAY "$build/sugarswirl" --data-dir data
one_line_failure "$build/sugarswirl" --ads some
mkdir alone && cp "$build/sugarswirl" alone/
one_line_failure alone/sugarswirl --data-dir data

"$build/sugarswirl" --data-dir data 2>log &
game=$!
title=("wait 8000")
modes=("${title[@]}" "tap play_btn" "move 2 2" "wait 2000")
expect_screen "the title" "${title[@]}"
click "$(place_of play_btn "${title[@]}")"
expect_screen "the mode select" "${modes[@]}"
xdotool key Escape
expect_screen "the leave dialog" "${modes[@]}" "key back" "wait 1000"
click "$(place_of leave_ui.leaveui_yes "${modes[@]}" "key back" "wait 1000")"
timeout 5 tail --pid=$game -f /dev/null || fail "yes did not quit"
wait $game || fail "the game ended with status $?: $(cat log)"
grep -q '"loc"' data/stores/localization.json || fail "the language was not stored"

# A script's background jobs start with SIGINT ignored; the game is started as a terminal would start it.
for signal in TERM INT; do
  env --default-signal=INT "$build/sugarswirl" --data-dir data --windowed 2>log &
  sleep 1
  kill -"$signal" $!
  timeout 5 tail --pid=$! -f /dev/null || fail "SIG$signal did not end the game"
  wait $! || fail "SIG$signal gave status $?"
done
echo "window test: passed"
