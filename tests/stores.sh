#!/usr/bin/env bash
# Runs the headless game as a process on data folders such as a player's machine holds: one that another game holds,
# a store that the game may not read, a user without a home, and a save cut off by a power failure.
set -euo pipefail
puppet=$(readlink -f "$1")
# shellcheck source=hold.sh
source "$(dirname "$(readlink -f "$0")")/hold.sh"
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
# Another user reads the program and the folder.
chmod 755 "$work"
cd "$work"

fail() { echo "stores test: $*" >&2; exit 1; }
# The serving game stores its coins as soon as it starts.
to_serving=("wait 8000" "tap play_btn" "wait 2000" "tap serving" "wait 3000")

# One game per data folder: a second one says so, touches nothing and ends; a killed game holds nothing.
hold "$puppet" held
before=$(contents held)
if printf '%s\n' "${to_serving[@]}" | "$puppet" --data-dir held >/dev/null 2>said; then
  fail "a second game ran on a folder that another one holds"
fi
[[ $(cat said) == "Sugar Swirl is already running" ]] || fail "the second game said: $(cat said)"
[[ $(contents held) == "$before" ]] || fail "the second game changed the stores of the first"
kill -KILL "$holder"
wait "$holder" 2>/dev/null || true
exec 3>&-
echo state | "$puppet" --data-dir held >/dev/null 2>said || fail "the folder of a killed game stayed held: $(cat said)"

# runs_as UID GID: whether that user can reach the program and its assets from where they lie.
runs_as() {
  setpriv --reuid="$1" --regid="$2" --clear-groups test -x "$puppet" -a -r "$(dirname "$puppet")/assets/clips" 2>/dev/null
}

# A store that is there but cannot be read keeps what it holds, and the game says which file and why.
# unreadable FOLDER REASON [COMMAND...]: plays to the serving game, which stores its coins, on that folder.
unreadable() {
  printf '%s\n' "${to_serving[@]}" "state" | "${@:3}" "$puppet" --data-dir "$work/$1" >answers 2>said
  grep -q '"page":"servingPage"' answers || fail "the game did not play on: $(tail -n 1 answers)"
  local line="The store $work/$1/stores/levels.json cannot be read ($2)"
  (($(grep -cF "$line" said) == 1)) || fail "the game did not say once why it left the store alone: $(cat said)"
}
progress='{"thatlevel": 7, "scCount": 345, "recipe2loc2": 2, "recipe3loc3": 2}'
mkdir -p hidden/stores
echo "$progress" >hidden/stores/levels.json
chmod 600 hidden/stores/levels.json
# The superuser reads any file whatever its mode, so then the game runs as the user nobody on a store of the
# superuser's, where nobody may run the program.
if ((EUID != 0)); then
  chmod 000 hidden/stores/levels.json
  unreadable hidden "Permission denied"
elif runs_as nobody nogroup; then
  chown -R nobody: hidden
  chown root: hidden/stores/levels.json
  unreadable hidden "Permission denied" setpriv --reuid=nobody --regid=nogroup --clear-groups
else
  echo "stores test: the user nobody cannot reach the program, so a store it may not read goes unchecked" >&2
fi
[[ $(cat hidden/stores/levels.json) == "$progress" ]] || fail "an unreadable store was written over"
# A failing disk, as every user meets it: the first page of a process's memory is never mapped.
mkdir -p failing/stores
ln -s /proc/self/mem failing/stores/levels.json
unreadable failing "Input/output error"
[[ $(readlink failing/stores/levels.json) == /proc/self/mem ]] || fail "a store that fails to read was written over"

# With neither HOME nor XDG_DATA_HOME the home comes from the password database; without an entry there, the game
# says so and ends.
if ((EUID == 0)) && ! getent passwd 54321 >/dev/null && runs_as 54321 54321; then
  if echo state | setpriv --reuid=54321 --regid=54321 --clear-groups env -u HOME -u XDG_DATA_HOME "$puppet" \
    >/dev/null 2>said; then
    fail "a user without a home ran the game"
  fi
  grep -q "password database" said || fail "a user without a home was told: $(cat said)"
fi

# A save syncs the folder after the rename, or a power failure may take the file's new name with it.
if command -v strace >/dev/null && strace -o /dev/null true 2>/dev/null; then
  echo "wait 8000" | ASAN_OPTIONS=detect_leaks=0 strace -f -y -e trace=rename,renameat,renameat2,fsync -o trace \
    "$puppet" --data-dir synced >/dev/null 2>&1
  grep -A 1 "localization.json\")" trace | tail -n 1 | grep -qE "fsync\([0-9]+<$work/synced/stores>\)" ||
    fail "the stores folder was not synced after a save: $(grep -A 1 localization.json trace)"
else
  echo "stores test: no strace here, so the folder's sync goes unchecked" >&2
fi
echo "stores test: passed"
