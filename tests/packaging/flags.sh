#!/usr/bin/env bash
# A packager's flags hold over the release preset's: configured with CXXFLAGS of another optimizer and debug level,
# every object of the program is compiled with the packager's (of several -O or -g options, the last one counts).
# Argument: the source folder.
set -euo pipefail
source=$(realpath "$1")
build=$(mktemp -d)
trap 'rm -rf "$build"' EXIT

cd "$source"
CXXFLAGS="-O1 -g" cmake --preset release -B "$build" >/dev/null
python3 - "$build/compile_commands.json" <<'END'
import json, re, sys

wrong = []
for entry in json.load(open(sys.argv[1])):
    if not re.search(r"CMakeFiles/(engine|game|zibbo)\.dir/", entry["command"]):
        continue
    optimizer = re.findall(r"(?<!\S)-O\S*", entry["command"])[-1]
    debug = re.findall(r"(?<!\S)-g\S*", entry["command"])[-1]
    if (optimizer, debug) != ("-O1", "-g"):
        wrong.append(f"{entry['file']}: {optimizer} {debug}")
if wrong:
    sys.exit("Compiled without the packager's flags:\n" + "\n".join(wrong[:5]))
END
