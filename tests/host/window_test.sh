#!/usr/bin/env bash
# Plays the real window on a virtual display with a real mouse. Usage: window_test.sh PROGRAM
set -euo pipefail
folder=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$folder"' EXIT

fail() {
  echo "FAILED: $*"
  exit 1
}

# Repeats a command until it succeeds. The limit is generous, since the machine may be busy.
eventually() {
  local what=$1 deadline=$((SECONDS + 180))
  shift
  until "$@" >/dev/null 2>&1; do
    ((SECONDS < deadline)) || fail "$what"
    sleep 0.25
  done
}

saved() { python3 -c "import json, sys; s = json.load(open('$folder/data/SaveData')); sys.exit(not ($1))"; }
processor_ticks() { awk '{ print $14 + $15 }' "/proc/$game/stat"; }
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

Xvfb -noreset -displayfd 3 -screen 0 1400x900x24 3>"$folder/display" 2>/dev/null &
eventually "the display starts" test -s "$folder/display"
DISPLAY=:$(<"$folder/display")
export DISPLAY ALSOFT_DRIVERS=null
unset WAYLAND_DISPLAY
HOME=$folder openbox 2>/dev/null &
eventually "the window manager starts" xdotool get_desktop

"$1" --data "$folder/data" &
game=$!
eventually "the window opens" xdotool search --onlyvisible --name '^Ludrel$'
window=$(xdotool search --onlyvisible --name '^Ludrel$')

# Past the loading screen, the first click closes the welcome and a later one builds the first plant, which saves.
unlock() { click 200 232 && saved "len(s['IncomeMakers']) > 0"; }
eventually "clicks build the first plant" unlock

rm "$folder/data/SaveData"
xdotool windowminimize --sync "$window"
eventually "minimising saves" saved "s['Paused']"
sleep 1
before=$(processor_ticks)
sleep 2
(($(processor_ticks) - before <= 10)) || fail "the game is busy while minimised"

xdotool windowactivate --sync "$window"
sleep 1
rm "$folder/data/SaveData"
kill -STOP $game
sleep 3
kill -CONT $game
eventually "a long gap between frames pauses, which saves" test -f "$folder/data/SaveData"

kill -TERM $game
wait $game || fail "SIGTERM ends the game with status $?"
saved "not s['FirstLaunch']" || fail "SIGTERM quits properly"
