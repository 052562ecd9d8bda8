#!/usr/bin/env bash
# The program in a real window on a virtual X display, with a window manager, driven by xdotool
# clicks and keys as a player would: the opening with a typed name, the building's introduction,
# one tap on each tab, the back key; then the window's close button, which ends the game with its
# saves written. Window screenshots of each step go to OUT/shots.
#   window_run.sh APP SAVEDUMP OUT
# Every wait polls with a time limit. Exits 77 (skipped) only when a virtual X display cannot be
# started here (a tool missing, Xvfb failing).
set -uo pipefail
app=$1
savedump=$2
out=$3

skip() { echo "skipped: $*"; exit 77; }
fail() {
  echo "FAIL: $*" >&2
  [[ -f "$out/game.log" ]] && { echo "--- game log" >&2; tail -n 40 "$out/game.log" >&2; }
  exit 1
}
for tool in Xvfb openbox xdotool xwininfo import; do
  command -v "$tool" >/dev/null || skip "$tool is missing (scripts/install-deps installs it)"
done

rm -rf "$out"
mkdir -p "$out/shots"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null; done
}
trap cleanup EXIT

# within SECONDS WHAT COMMAND...: runs COMMAND every 0.2 s until it succeeds.
within() {
  local limit=$1 what=$2
  shift 2
  local end=$((SECONDS + limit))
  until "$@"; do
    ((SECONDS < end)) || fail "$what did not happen within $limit s"
    sleep 0.2
  done
}

Xvfb -displayfd 3 -screen 0 800x1100x24 -nolisten tcp 3>"$out/display" 2>"$out/xvfb.log" &
pids+=($!)
xvfb=$!
end=$((SECONDS + 20))
until [[ -s "$out/display" ]]; do
  kill -0 "$xvfb" 2>/dev/null || skip "Xvfb cannot run here: $(tail -n 3 "$out/xvfb.log")"
  ((SECONDS < end)) || skip "Xvfb did not start within 20 s"
  sleep 0.1
done
export DISPLAY=":$(head -n 1 "$out/display")"

openbox >"$out/openbox.log" 2>&1 &
pids+=($!)
within 20 "the window manager's start" xdotool search --class Openbox >/dev/null

# Under the sanitizers the window's libraries leak at exit (D-Bus, and the X and GL libraries SDL
# loads and unloads), out of the program's reach: leaks are checked in the headless launches, and
# here every other error still ends the run.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

# Nothing answers on 127.0.0.1:1: the online parts fall back at once.
offline=http://127.0.0.1:1
"$app" --data-dir "$out/data" --set audio=off --set random.seed=7 \
  --set tovaro.api-root=$offline/ --set tovaro.development-root=$offline/ --set tovaro.web-root=$offline/ \
  --set tovaro.web-www-root=$offline/ --set tovaro.content-root=$offline/content/ \
  --set tovaro.content-storage-root=$offline/storage/ --set tovaro.probe-root=$offline/ \
  --set cloudlog.url=$offline --set timeservice.mirror1=$offline --set timeservice.mirror2=$offline \
  >"$out/game.log" 2>&1 &
game=$!
pids+=($game)
find_window() { window=$(xdotool search --onlyvisible --class purrloft 2>/dev/null | head -n 1); [[ -n "$window" ]]; }
within 30 "the game's window" find_window

shot() { import -window "$window" "$out/shots/$1.png" || fail "no screenshot $1"; }
# The colour at a window pixel, as "R G B".
pixel() {
  import -window "$window" -crop "1x1+$1+$2" +repage -depth 8 txt:- 2>/dev/null |
    sed -n 's/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p' | tail -n 1
}
# is X Y RMIN RMAX GMIN GMAX BMIN BMAX: the pixel's channels lie in those ranges (a window's
# colours are not exactly the offscreen ones).
is() {
  local p
  read -r -a p <<<"$(pixel "$1" "$2")"
  ((${#p[@]} == 3)) || return 1
  ((p[0] >= $3 && p[0] <= $4 && p[1] >= $5 && p[1] <= $6 && p[2] >= $7 && p[2] <= $8))
}
yellow() { is "$1" "$2" 200 255 150 235 60 170; }
white() { is "$1" "$2" 235 255 235 255 235 255; }
not() { ! "$@"; }
pink() { is "$1" "$2" 215 255 100 190 140 220; }
# A tap on a point of the 320 x 480 stage, which the 640 x 960 window shows at twice its size.
tap() { xdotool mousemove --window "$window" $(($1 * 2)) $(($2 * 2)) click 1; }
# tap_until SECONDS WHAT X Y CONDITION...: taps the point every 0.5 s until the condition holds.
tap_until() {
  local limit=$1 what=$2 x=$3 y=$4
  shift 4
  local end=$((SECONDS + limit))
  until "$@"; do
    ((SECONDS < end)) || fail "$what did not happen within $limit s"
    tap "$x" "$y"
    sleep 0.5
  done
}
same_as() { cmp -s "$out/shots/$1.png" "$out/shots/$2.png"; }

sleep 1
shot opening
# The landlord's lines, one a tap, up to the contract's name box (its OK button is yellow).
tap_until 90 "the name entry" 160 100 yellow 300 580
sleep 0.5
tap 190 188
sleep 0.3
xdotool type --delay 150 "たろう"
sleep 0.5
shot name_typed
tap 150 290
sleep 3
# The rest of the opening, up to the building with the tab bar below it.
tap_until 90 "the end of the opening" 160 100 white 64 800
sleep 2
shot building_introduction
# The building's introduction, until the arrow over the job's tab shows that it has been read.
end=$((SECONDS + 60))
until pink 66 750; do
  ((SECONDS < end)) || fail "the end of the building's introduction did not come within 60 s"
  tap 160 200
  sleep 1
done
shot building

# One tap on each tab; every screen differs from the one before it.
previous=building
for tab in 0 1 2 3 4; do
  tap $((64 * tab + 32)) 405
  sleep 3
  name=tab$tab
  shot "$name"
  end=$((SECONDS + 30))
  while same_as "$name" "$previous"; do
    ((SECONDS < end)) || fail "tab $tab did not change the screen within 30 s"
    sleep 0.5
    shot "$name"
  done
  if ((tab == 0)); then
    # The job's introduction: one page in a white bubble, read by a tap.
    within 30 "the job's introduction" white 300 420
    tap_until 30 "the end of the job's introduction" 160 200 not white 300 420
    sleep 1
    shot tab0_read
    name=tab0_read
  fi
  previous=$name
done

# The back key on a main screen saves at once.
xdotool key --window "$window" Escape
saves() { [[ -s "$(find "$out/data" -name USER_DATA -print -quit 2>/dev/null)" ]]; }
within 20 "the save on the back key" saves

# The window's close button: at the right end of the window manager's title bar, above the window.
geometry=$(xwininfo -id "$window")
left=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$geometry")
top=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$geometry")
width=$(sed -n 's/.*Width: *//p' <<<"$geometry")
xdotool mousemove $((left + width - 10)) $((top - 10)) click 1
end=$((SECONDS + 30))
while kill -0 "$game" 2>/dev/null; do
  ((SECONDS < end)) || fail "the game did not end within 30 s of its close button"
  sleep 0.2
done
wait "$game"
status=$?
((status == 0)) || fail "the game ended with status $status"

dump=$("$savedump" --dir "$out/data") || fail "the saves do not read"
grep -q '"playerName":"たろう"' <<<"$dump" || fail "the typed name is not saved: $dump"
grep -q '"apartName":"[^"]*たろう[^"]*"' <<<"$dump" || fail "the building's name is not saved"
grep -q '"lastTime"' <<<"$dump" || fail "the clock is not saved"
echo "window run passed: shots in $out/shots"
