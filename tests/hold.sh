# shellcheck shell=bash disable=SC2034
# Sourced by the tests that run the game as a process.

# hold PUPPET FOLDER [COMMAND...]: a headless game holds the data folder until file descriptor 3 is closed, and
# $holder is its process. The command, such as setpriv, runs the game. Returns once the game has started.
hold() {
  mkfifo "$2.commands"
  "${@:3}" "$1" --data-dir "$2" <"$2.commands" >"$2.answers" 2>/dev/null &
  holder=$!
  exec 3>"$2.commands"
  echo state >&3
  # As long as only a game that hangs would take.
  for _ in $(seq 1200); do
    [[ -s $2.answers ]] && return
    sleep 0.1
  done
  echo "the game that should hold $2 did not start" >&2
  return 1
}

# contents FOLDER: the files below a folder, with what they hold.
contents() { find "$1" -type f -exec md5sum {} + | sort; }
