#!/usr/bin/env bash
# bad_input.sh BUILD_FOLDER: whatever is wrong, the game says so in one line and exits with the right status.
set -u
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work XDG_DATA_HOME=$work XDG_RUNTIME_DIR=$work
unset DISPLAY WAYLAND_DISPLAY
failed=0

# refuses STATUS TEXT COMMAND...
refuses() {
    local status=$1 text=$2 output
    shift 2
    output=$("$@" 2>&1 </dev/null)
    if [[ $? != "$status" || $output != *"$text"* || $output == *$'\n'* ]]; then
        echo "$*: wanted status $status and one line with \"$text\", got: $output"
        failed=1
    fi
}

echo '{"serverAdress": ""}' >"$work/typo.json"
echo '{"developerTools": ' >"$work/cut.json"
touch "$work/file"
mkdir "$work/held" "$work/broken"

refuses 2 "--frobnicate" "$build/halcyn" --frobnicate
refuses 2 "is no size" "$build/halcyn" --size 12x
refuses 2 "serverAdress: unknown key" "$build/halcyn" --settings "$work/typo.json"
refuses 2 "cut.json" "$build/halcyn-drive" --settings "$work/cut.json"
refuses 2 "absent.json" "$build/halcyn" --settings "$work/absent.json"
refuses 1 "$work/file" "$build/halcyn" --data-dir "$work/file/data"
refuses 1 "already running" flock "$work/held/lock" "$build/halcyn" --data-dir "$work/held"
refuses 1 "no display" "$build/halcyn"

cp -RL "$build/halcyn-drive" "$build/assets" "$work/broken"
echo '{"developerTools": "yes"}' >"$work/broken/assets/settings.json"
refuses 1 "settings.json, at /developerTools" "$work/broken/halcyn-drive"
exit $failed
