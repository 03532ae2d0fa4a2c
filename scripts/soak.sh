#!/usr/bin/env bash
# Random-input soak: every scene, several seeds, each run headless for a while under a script of
# random key presses, mouse moves and clicks, touches and button clicks (on the buttons the scene
# shows). A run fails on a crash, a non-zero exit code or a sanitizer report; its script, seed
# and log are kept for replaying it. Meant for long runs by hand, e.g. on the sanitizer build:
#
#   scripts/soak.sh [-g GAME] [-s SECONDS] [-n RUNS_PER_SCENE] [-o OUT_DIR] [SCENE...]
#   scripts/soak.sh -g build-asan/app/challenge_run -s 120 -n 20
#
# Defaults: build/app/challenge_run, 60 s of game time, 5 runs per scene, every scene, out in
# /tmp/soak-<date>. A run replays with: GAME --headless --scene S --seed N --script FILE.
set -euo pipefail
cd "$(dirname "$0")/.."

game=build/app/challenge_run seconds=60 runs=5 out=/tmp/soak-$(date +%Y%m%d-%H%M%S)
while getopts "g:s:n:o:h" opt; do
  case $opt in
    g) game=$OPTARG ;;
    s) seconds=$OPTARG ;;
    n) runs=$OPTARG ;;
    o) out=$OPTARG ;;
    *) sed -n '2,12p' "$0"; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
[ -x "$game" ] || { echo "soak: no game at $game (make build first)"; exit 2; }
mkdir -p "$out"

scenes=("$@")
if [ ${#scenes[@]} -eq 0 ]; then
  # The game lists its scenes when asked for one it does not have.
  list=$("$game" --headless --scene '?' --data-dir "$out/list" 2>&1 | sed -n 's/.*known scenes: \(.*\))$/\1/p' || true)
  IFS=', ' read -r -a scenes <<< "$list"
fi
[ ${#scenes[@]} -gt 0 ] || { echo "soak: the game named no scenes"; exit 2; }

keys=(W A S D Up Down Left Right Space E C Escape Return "Left Shift")

# Prints a script of random events over `seconds`, clicking among the names in $buttons.
random_script() {
  local t=0 step
  while :; do
    step=$((RANDOM % 900 + 50))                 # 0.05 to 0.95 s to the next event
    t=$((t + step))
    [ $t -lt $((seconds * 1000)) ] || break
    local at
    at=$(printf '%d.%03d' $((t / 1000)) $((t % 1000)))
    case $((RANDOM % 8)) in
      0|1) echo "at $at key down ${keys[RANDOM % ${#keys[@]}]}" ;;
      2)   echo "at $at key up ${keys[RANDOM % ${#keys[@]}]}" ;;
      3)   echo "at $at mouse move $((RANDOM % 1280)) $((RANDOM % 720))" ;;
      4)   echo "at $at mouse $([ $((RANDOM % 2)) = 0 ] && echo down || echo up) $((RANDOM % 2))" ;;
      5)   echo "at $at touch $([ $((RANDOM % 2)) = 0 ] && echo down || echo move) $((RANDOM % 3)) $((RANDOM % 1280)) $((RANDOM % 720))"
           echo "at $at touch up $((RANDOM % 3))" ;;
      *)   if [ ${#buttons[@]} -gt 0 ]; then echo "at $at click ${buttons[RANDOM % ${#buttons[@]}]}"; fi ;;
    esac
  done
  echo "at $seconds quit"
}

failed=0 total=0
for scene in "${scenes[@]}"; do
  # The buttons the scene shows after two seconds, by object name.
  "$game" --headless --scene "$scene" --seconds 2 --data-dir "$out/$scene-probe" \
    --dump-state "$out/$scene-probe.json" > /dev/null 2>&1 || true
  mapfile -t buttons < <(grep '"engine::ui::button"' "$out/$scene-probe.json" 2>/dev/null |
                         sed -n 's/.*"path":"\([^"]*\)".*/\1/p' | sed 's#.*/##' | sort -u)
  for ((i = 1; i <= runs; i++)); do
    seed=$((RANDOM * 32768 + RANDOM))
    RANDOM=$seed
    run="$out/$scene-$seed"
    random_script > "$run.script"
    total=$((total + 1))
    code=0
    ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1} \
      "$game" --headless --scene "$scene" --seed "$seed" --script "$run.script" \
              --data-dir "$run-data" --seconds $((seconds + 5)) > "$run.log" 2>&1 || code=$?
    if [ $code -eq 0 ]; then
      rm -rf "$run.script" "$run.log" "$run-data"
    else
      failed=$((failed + 1))
      echo "soak: FAILED $scene seed $seed (exit $code): $run.script, $run.log"
    fi
  done
  echo "soak: $scene: $runs runs of ${seconds} s, ${#buttons[@]} buttons to click"
done
echo "soak: $((total - failed)) of $total runs passed (kept in $out)"
[ $failed -eq 0 ]
