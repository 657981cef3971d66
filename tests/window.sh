#!/usr/bin/env bash
# Plays the real game on the current X display (1280 x 768) with real clicks and keys, and holds what its window
# shows against the puppet's picture of the same screen.
set -euo pipefail
build=$(readlink -f "$1")
# shellcheck source=hold.sh
source "$(dirname "$(readlink -f "$0")")/hold.sh"
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
export LC_ALL=en_GB.UTF-8 SDL_AUDIODRIVER=none 2>/dev/null
cd "$work"

fail() { echo "window test: $*" >&2; exit 1; }
# Far longer than anything here takes, even on a busy machine: only what hangs runs out of it.
hang_s=120
# ended PID: whether the process ends before that.
ended() { timeout "$hang_s" tail --pid="$1" -f /dev/null; }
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
  local until=$((SECONDS + hang_s))
  while ((SECONDS < until)); do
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
# The window carries the game's icon, which a task bar shows where no menu entry names one: 128 pixels a side,
# clear in the rounded corner and the icon's teal beside the cone.
icon=$(xprop -id "$(xdotool search --name '^Sugar Swirl$' | head -n 1)" -notype 32c _NET_WM_ICON)
[[ $icon == "_NET_WM_ICON = 128, 128, "* ]] || fail "the window has no icon of 128 pixels: ${icon:0:40}"
read -r -a icon <<<"${icon//,/ }"
((icon[4] >> 24 == 0 && icon[4 + 64 * 128 + 10] == 0xff63d2c6)) || fail "the window's icon is not the game's"
click "$(place_of play_btn "${title[@]}")"
expect_screen "the mode select" "${modes[@]}"
xdotool key Escape
expect_screen "the leave dialog" "${modes[@]}" "key back" "wait 1000"
click "$(place_of leave_ui.leaveui_yes "${modes[@]}" "key back" "wait 1000")"
ended $game || fail "yes did not quit"
wait $game || fail "the game ended with status $?: $(cat log)"
# What a player reads there says what it means: the pieces' tags are left to the debug log.
if grep -q '^\[' log; then fail "a game played and left wrote its tags on standard error: $(cat log)"; fi
grep -q '"loc"' data/stores/localization.json || fail "the language was not stored"

# A script's background jobs start with SIGINT ignored; the game is started as a terminal would start it.
for signal in TERM INT; do
  env --default-signal=INT "$build/sugarswirl" --data-dir data --windowed 2>log &
  # The window comes a moment before the game hears signals.
  timeout "$hang_s" xdotool search --sync --name '^Sugar Swirl$' >/dev/null || fail "no window came up"
  sleep 1
  kill -"$signal" $!
  ended $! || fail "SIG$signal did not end the game"
  wait $! || fail "SIG$signal gave status $?"
done

# A second game on a data folder that another game holds says so in a window and on standard error, touches no
# store, and ends; with no display it only says so.
hold "$build/puppet" held
before=$(contents held)
"$build/sugarswirl" --data-dir held 2>said &
second=$!
box=$(timeout "$hang_s" xdotool search --sync --name '^Sugar Swirl$' | head -n 1) || fail "no window came up"
[[ $(cat said) == "Sugar Swirl is already running" ]] || fail "a second game on one folder said: $(cat said)"
xdotool mousemove --window "$box" 5 5 key Return
ended $second || fail "the message window did not close"
if wait $second; then fail "a second game on one folder ended with status 0"; fi
if env -u DISPLAY "$build/sugarswirl" --data-dir held 2>said; then fail "a second game without a display succeeded"; fi
[[ $(cat said) == "Sugar Swirl is already running" ]] || fail "a second game without a display said: $(cat said)"
[[ $(contents held) == "$before" ]] || fail "a second game changed the first one's stores"
exec 3>&-
wait "$holder"

# A game started from a menu by a user with no home folder says so in a window too. Only the superuser can start it
# as a user whom the password database does not know.
homeless=(setpriv --reuid=54321 --regid=54321 --clear-groups)
if ((EUID == 0)) && ! getent passwd 54321 >/dev/null && "${homeless[@]}" test -x "$build/sugarswirl"; then
  # The user reaches the display by a copy of its key.
  chmod 755 "$work"
  touch key && chmod 644 key
  xauth extract key "$DISPLAY" 2>/dev/null || true
  env -u HOME -u XDG_DATA_HOME XAUTHORITY="$work/key" "${homeless[@]}" "$build/sugarswirl" 2>said &
  second=$!
  box=$(timeout "$hang_s" xdotool search --sync --name '^Sugar Swirl$' | head -n 1) || fail "a user without a home saw no window"
  xdotool mousemove --window "$box" 5 5 key Return
  ended $second || fail "the message window for a user without a home did not close"
  if wait $second; then fail "a user without a home ran the game"; fi
  grep -q "password database" said || fail "a user without a home was told: $(cat said)"
fi

# pick_german DISPLAY: picks a language as a player does, once the list shows, 150 ms before the game must end, well
# before it would save of itself. The game reads the click when the ending wakes it, however slow the machine.
languages=("${title[@]}" "move 200 680" "wait 500")
german=$(puppet "${languages[@]}" "tree de" | tail -n 1 | grep -oE '"bounds":\[[^]]*' |
  sed -nE '1s/.*\[([0-9.]+),([0-9.]+),([0-9.]+),([0-9.]+)/\1 \2 \3 \4/p' | awk '{printf "%d %d", $1 + $3 / 2, $2 + $4 / 2}')
pick_german() {
  DISPLAY=$1 xdotool mousemove 200 680
  DISPLAY=$1 expect_screen "the list of languages" "${languages[@]}"
  # shellcheck disable=SC2086
  DISPLAY=$1 xdotool mousemove $german click 1 sleep 0.15
}
german_kept() { grep -q '"loc": "DE"' "$1/stores/localization.json"; }

# A hang-up saves and ends as SIGTERM does. Started by nohup the game goes on, so it is started with the hang-up
# heard, however the tests were started. The serving game stores its coins as it starts, but writes them only half a
# second later: the hang-up comes well before that, and the game reads the click when the ending wakes it.
env --default-signal=HUP "$build/sugarswirl" --data-dir hung 2>log &
game=$!
expect_screen "the title" "${title[@]}"
click "$(place_of play_btn "${title[@]}")"
expect_screen "the mode select" "${modes[@]}"
click "$(place_of serving "${modes[@]}")"
kill -HUP $game
ended $game || fail "SIGHUP did not end the game"
wait $game || fail "SIGHUP gave status $?: $(cat log)"
grep -q '"scCount"' hung/stores/levels.json || fail "the coins stored just before SIGHUP were lost"

# So does a display that goes away.
Xvfb -displayfd 4 -screen 0 1280x768x24 -nolisten tcp 4>number 2>/dev/null &
server=$!
for _ in $(seq $((hang_s * 10))); do [[ -s number ]] && break; sleep 0.1; done
DISPLAY=:$(cat number) "$build/sugarswirl" --data-dir lost 2>log &
game=$!
DISPLAY=:$(cat number) expect_screen "the title on a second display" "${title[@]}"
pick_german ":$(cat number)"
kill $server
ended $game || fail "losing the display did not end the game"
wait $game || fail "losing the display gave status $?: $(cat log)"
german_kept lost || fail "the language picked just before the display went away was lost"
echo "window test: passed"
