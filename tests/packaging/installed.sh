#!/usr/bin/env bash
# The installed game finds its content under its prefix, and its desktop files are valid.
set -euo pipefail
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$1" --prefix "$prefix" >/dev/null
desktop-file-validate "$prefix"/share/applications/*
appstreamcli validate --no-net "$prefix"/share/metainfo/*

# The playtest tool is the same game, and can say what it sees.
cp "$1/zibbo-playtest" "$prefix/bin/"
cd /
"$prefix/bin/zibbo-playtest" /dev/stdin <<END
until shown UiPopUpUserAge
shot $prefix/first.png
END
