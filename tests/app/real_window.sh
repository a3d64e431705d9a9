#!/usr/bin/env bash
# real_window.sh BUILD_FOLDER, under an X server: installs the game into a new prefix, starts it in its window, and
# works it with real mouse and key events.
set -euo pipefail
build=$1
work=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill -KILL $game 2>/dev/null; rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work XDG_DATA_HOME=$work SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null
width=800 height=450

cmake --install "$build" --prefix "$work/prefix" >/dev/null
grep -q "Exec=\"$work/prefix/bin/halcyn\"" "$work/prefix/share/applications/halcyn.desktop"

# The driver leaves a profile that starts in the menu, and tells where the Options button will be.
read -r x y < <(printf '%s\n' veteran 'until MainMenu' 'seconds 2' 'locate Options' |
    "$build/halcyn-drive" --data-dir "$work/halcyn" --size ${width}x$height --now "$(date +%s)" 2>/dev/null |
    awk -F '[:,}]' -v w=$width -v h=$height '/"x"/ { print int($4 * w), int($6 * h) }')

"$work/prefix/bin/halcyn" --size ${width}x$height &
game=$!
window=$(timeout 120 xdotool search --sync --onlyvisible --name '^Halcyn$')

# Only an open panel logs the back key, and only a click opens one: the line proves that both arrived.
deadline=$((SECONDS + 240))
until grep -q "Pressing back button / escape" "$work/halcyn/halcyn.log"; do
    kill -0 $game
    ((SECONDS < deadline)) || { echo "The click and the key never reached the game"; exit 1; }
    xdotool mousemove --window "$window" "$x" "$y" click 1 sleep 1 key Escape sleep 0.5
done

rm "$work/halcyn/mySave.txt"
kill -TERM $game
wait $game
game=
[[ -s $work/halcyn/mySave.txt ]] || { echo "The game did not save as it quit"; exit 1; }
! grep -E '^\[(error|exception)\]' "$work/halcyn/halcyn.log"
