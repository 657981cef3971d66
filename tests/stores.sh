#!/usr/bin/env bash
# Runs the headless game as a process on data folders such as a player's machine holds: one that another game holds or
# takes at the same moment, one whose rights take no lock file, a store that the game may not read, that is damaged,
# that is no regular file or that is far too large, files of the player's beside a store, a user without a home, and a
# save cut off by a power failure; and with its standard error on a pipe that nobody reads.
set -euo pipefail
puppet=$(readlink -f "$1")
# shellcheck source=hold.sh
source "$(dirname "$(readlink -f "$0")")/hold.sh"
work=$(mktemp -d)
# A folder may be left without the right to write into it, which its owner gives back before removing it.
trap 'kill $(jobs -p) 2>/dev/null || true; chmod -R u+w "$work"; rm -rf "$work"' EXIT
# Another user reads the program and the folder.
chmod 755 "$work"
cd "$work"

fail() { echo "stores test: $*" >&2; exit 1; }
# The serving game stores its coins as soon as it starts.
to_serving=("wait 8000" "tap play_btn" "wait 2000" "tap serving" "wait 3000")
# Far longer than a game takes here, even on a busy machine: only one that hangs runs out of it.
hang_s=120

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

# The user that the game runs as where a folder's rights must hold: the superuser's rights hold for none.
if ((EUID != 0)); then
  as_user=()
elif runs_as nobody nogroup; then
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
else
  as_user=(none)
fi

# Folders that take no lock file: the data folder may not be written, but its stores may; a lock file is there but may
# not be opened. One game holds them all the same, and a second one says so and ends.
# A "lock" that is a pipe, which a game that opened it as a file would wait on for good, is left as it is.
mkdir -p unwritable/stores refused/stores piped/stores
touch refused/lock
chmod 000 refused/lock
mkfifo -m 444 piped/lock
if [[ ${as_user[0]:-} == none ]]; then
  echo "stores test: the user nobody cannot reach the program, so folders that take no lock file go unchecked" >&2
else
  ((EUID != 0)) || chown -R nobody: unwritable refused piped
  chmod 555 unwritable
  for folder in unwritable refused piped; do
    hold "$puppet" "$folder" "${as_user[@]}"
    if echo state | "${as_user[@]}" "$puppet" --data-dir "$folder" >/dev/null 2>said; then
      fail "a second game ran on the folder $folder that another one holds"
    fi
    [[ $(cat said) == "Sugar Swirl is already running" ]] || fail "the second game on $folder said: $(cat said)"
    exec 3>&-
    wait "$holder" || fail "the game that held $folder ended with status $?"
  done
  [[ -p piped/lock ]] || fail "a lock file that is a pipe was not left as it is"
fi

# Two games started together, with the order in which they take the folder's locks forced: the first is held up
# once it has taken one, and the second starts then, and is held up after its second lock for longer. Exactly one of
# them runs, and the other says why it ends.
if command -v strace >/dev/null && strace -o /dev/null true 2>/dev/null; then
  mkdir -p raced/stores
  # started N DELAY_US: the game N, held up after its Nth lock.
  started() {
    echo state | ASAN_OPTIONS=detect_leaks=0 strace -o /dev/null -e trace=flock \
      -e inject=flock:delay_exit="$2":when="$1" "$puppet" --data-dir raced >"raced.$1.answers" 2>"raced.$1.said" &
  }
  started 1 2000000
  first=$!
  # The first holds a lock as soon as the folder shows among the system's locks.
  inode=$(stat -c %i raced)
  for _ in $(seq $((hang_s * 10))); do
    grep -qE "FLOCK .*:$inode " /proc/locks && break
    sleep 0.1
  done
  started 2 4000000
  statuses=()
  for game in "$first" $!; do
    status=0
    timeout "$hang_s" tail --pid="$game" -f /dev/null || fail "a game of two started together hung"
    wait "$game" || status=$?
    statuses+=("$status")
  done
  [[ ${statuses[*]} == "0 1" || ${statuses[*]} == "1 0" ]] ||
    fail "of two games started together, not one ran: statuses ${statuses[*]}, $(cat raced.1.said raced.2.said)"
  for n in 1 2; do
    grep -q '"ok":true' "raced.$n.answers" ||
      grep -qx "Sugar Swirl is already running" "raced.$n.said" || fail "the game that ended said: $(cat "raced.$n.said")"
  done
else
  echo "stores test: no strace here, so two games started together go unchecked" >&2
fi

# plays_on FOLDER [COMMAND...]: plays to the serving game, which stores its coins, on that folder.
plays_on() {
  local status=0
  printf '%s\n' "${to_serving[@]}" "state" | timeout "$hang_s" "${@:2}" "$puppet" --data-dir "$work/$1" >answers \
    2>said || status=$?
  ((status == 0)) || fail "the game on $1 ended with status $status: $(tail -n 2 said)"
  grep -q '"page":"servingPage"' answers || fail "the game on $1 did not play on: $(tail -n 1 answers)"
}

# A store that is there but cannot be read keeps what it holds, and the game says which file and why.
# unreadable FOLDER STORE REASON [COMMAND...]: plays on that folder, whose store cannot be read.
unreadable() {
  plays_on "$1" "${@:4}"
  local line="The store $work/$1/stores/$2 cannot be read ($3)"
  (($(grep -cF "$line" said) == 1)) || fail "the game did not say once why it left $2 alone: $(cat said)"
}
progress='{"thatlevel": 7, "scCount": 345, "recipe2loc2": 2, "recipe3loc3": 2}'
mkdir -p hidden/stores
echo "$progress" >hidden/stores/levels.json
chmod 600 hidden/stores/levels.json
# The superuser reads any file whatever its mode, so then the game runs as the user nobody on a store of the
# superuser's, where nobody may run the program.
if ((EUID != 0)); then
  chmod 000 hidden/stores/levels.json
  unreadable hidden levels.json "Permission denied"
elif runs_as nobody nogroup; then
  chown -R nobody: hidden
  chown root: hidden/stores/levels.json
  unreadable hidden levels.json "Permission denied" setpriv --reuid=nobody --regid=nogroup --clear-groups
else
  echo "stores test: the user nobody cannot reach the program, so a store it may not read goes unchecked" >&2
fi
[[ $(cat hidden/stores/levels.json) == "$progress" ]] || fail "an unreadable store was written over"
# A failing disk, as every user meets it: the first page of a process's memory is never mapped.
mkdir -p failing/stores
ln -s /proc/self/mem failing/stores/levels.json
unreadable failing levels.json "Input/output error"
[[ $(readlink failing/stores/levels.json) == /proc/self/mem ]] || fail "a store that fails to read was written over"

# Pipes in place of the files that the game reads and writes, which a game that opened them as files would wait on
# for good, and a store far larger than any that the game writes: each is left as it is.
mkdir -p pipes/stores pipes/documents/kivlantorinstalledList large/stores
for file in stores/levels.json stores/localization.json documents/kivlantorinstalledList/installedGames.str; do
  mkfifo "pipes/$file"
done
truncate -s 65M large/stores/levels.json
unreadable pipes levels.json "not a regular file"
unreadable pipes localization.json "not a regular file"
for file in stores/levels.json stores/localization.json documents/kivlantorinstalledList/installedGames.str; do
  [[ -p pipes/$file ]] || fail "the pipe $file was not left as it is"
done
unreadable large levels.json "larger than 64 MiB"
[[ $(ls large/stores) != *levels.json.* && $(stat -c %s large/stores/levels.json) == 68157440 ]] ||
  fail "a large store was not left as it is: $(ls -l large/stores)"

# Files of the player's whose names begin as those of a store's temporary files do stay; what a cut-off save left
# goes.
mine=(levels.json.tmp-backup levels.json.tmp.bak levels.json.tmpl levels.json.tmp-1- localization.json.tmp-my-notes)
mkdir -p beside/stores
for name in "${mine[@]}"; do echo "$name" >"beside/stores/$name"; done
echo '{"thatle' >beside/stores/levels.json.tmp-123-4
plays_on beside
grep -q scCount beside/stores/levels.json || fail "the game beside the player's files saved nothing"
for name in "${mine[@]}"; do
  [[ $(cat "beside/stores/$name") == "$name" ]] || fail "the player's file $name was not kept"
done
[[ ! -e beside/stores/levels.json.tmp-123-4 ]] || fail "what a cut-off save left stayed"

# A damaged store is set aside, and a later damage never takes the place of one set aside before.
mkdir -p damaged/stores
damages=('{"icon": "en_' '{"loc": "EN"}}')
for damage in "${damages[@]}"; do
  echo "$damage" >damaged/stores/localization.json
  echo state | "$puppet" --data-dir damaged >/dev/null 2>said || fail "a game on a damaged store said: $(cat said)"
done
[[ $(cat damaged/stores/localization.json.damaged) == "${damages[0]}" ]] ||
  fail "the first damaged store set aside was lost: $(cat damaged/stores/localization.json.damaged)"
[[ $(cat damaged/stores/localization.json.damaged-2) == "${damages[1]}" ]] ||
  fail "the second damaged store was not set aside: $(ls damaged/stores)"

# Standard error on a pipe that nobody reads, from the start or from the middle of play: the game drops its lines,
# plays on and saves. unheard PID FOLDER: the game that played on that folder to the serving game, whose coins are
# stored, ended well.
unheard() {
  local status=0
  wait "$1" || status=$?
  ((status == 0)) || fail "a game whose standard error nobody read ended with status $status"
  grep -q '"page":"servingPage"' "$2.answers" || fail "a game whose standard error nobody read did not play on"
  grep -q scCount "$2/stores/levels.json" || fail "a game whose standard error nobody read saved nothing"
}
# The debug log gives the game lines to write from its start on.
export SUGARSWIRL_DEBUG=1
mkfifo deaf.err
# The one reader opens the pipe so that the writer may, and closes it.
exec 4<>deaf.err
exec 5>deaf.err
exec 4<&-
printf '%s\n' "${to_serving[@]}" state | "$puppet" --data-dir deaf >deaf.answers 2>&5 5>&- &
unheard $! deaf
exec 5>&-
# With standard error closed, no file that the game opens takes its place.
printf '%s\n' "${to_serving[@]}" state | "$puppet" --data-dir closed >closed.answers 2>&- &
unheard $! closed
if grep -rq Localization closed; then fail "the game's lines went into $(grep -rl Localization closed)"; fi
mkfifo gone.err gone.commands gone.fifo
exec 4<>gone.err
"$puppet" --data-dir gone <gone.commands >gone.fifo 2>gone.err 4<&- &
player=$!
exec 6>gone.commands 7<gone.fifo
echo state >&6
read -r _ <&7 || fail "the game whose standard error would go unread did not start"
# The reader goes once the game has started and said its first lines; the next comes as the clock runs.
exec 4<&-
printf '%s\n' "${to_serving[@]}" state >&6
exec 6>&-
cat <&7 >gone.answers
exec 7<&-
unheard "$player" gone

# With neither HOME nor XDG_DATA_HOME the home comes from the password database; without an entry there, the game
# says so and ends.
if ((EUID == 0)) && ! getent passwd 54321 >/dev/null && runs_as 54321 54321; then
  if echo state | setpriv --reuid=54321 --regid=54321 --clear-groups env -u HOME -u XDG_DATA_HOME "$puppet" \
    >/dev/null 2>said; then
    fail "a user without a home ran the game"
  fi
  grep -q "password database" said || fail "a user without a home was told: $(cat said)"
fi

# A save syncs the folder after the rename, and a new folder its parent, or a power failure may take the file's new
# name with it.
if command -v strace >/dev/null && strace -o /dev/null true 2>/dev/null; then
  echo "wait 8000" | ASAN_OPTIONS=detect_leaks=0 strace -f -y -e trace=rename,renameat,renameat2,fsync,mkdir,mkdirat \
    -o trace "$puppet" --data-dir synced >/dev/null 2>&1
  grep -A 1 "localization.json\")" trace | tail -n 1 | grep -qE "fsync\([0-9]+<$work/synced/stores>\)" ||
    fail "the stores folder was not synced after a save: $(grep -A 1 localization.json trace)"
  for made in synced synced/stores; do
    grep -A 1 "mkdir(\"$made\"" trace | tail -n 1 | grep -qE "fsync\([0-9]+<$(dirname "$work/$made")>\)" ||
      fail "the new folder $made was not synced into its parent: $(grep -A 1 "mkdir(\"$made\"" trace)"
  done
else
  echo "stores test: no strace here, so the folder's sync goes unchecked" >&2
fi
echo "stores test: passed"
