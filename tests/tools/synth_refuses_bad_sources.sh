#!/bin/sh
# synth_refuses_bad_sources.sh SYNTH: a mistake in a source fails the build, and its line is named.
synth=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

refuses() { # file, text, complaint
    printf "$2" >"$folder/$1"
    if "$synth" "$folder/$1" "$folder/out" 2>"$folder/said" || ! grep -qF "$3" "$folder/said"; then
        echo "expected '$3', got: $(cat "$folder/said")"
        exit 1
    fi
}

refuses a.score 'track bpm=120\nnotes tune C4:8 D4:4 | E4\n' 'a.score:2: error: the bar before'
refuses b.score 'track bpm=120 signature=11/8\n' 'b.score:1: error: unknown name "11/8"'
refuses c.score 'track bpm=120\nchords c Am\nsection s bars=1 chords=c\nplay lead:tune\n' 'c.score:4: error: unknown name "lead"'
refuses d.sounds 'sound ping\nlayer sine hertz=440\n' 'd.sounds:2: error: unknown option "hertz"'
