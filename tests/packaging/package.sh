#!/usr/bin/env bash
# The .deb passes lintian with no error and no warning.
set -euo pipefail
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

cpack --config "$1/CPackConfig.cmake" -B "$out" >/dev/null
lintian --fail-on error,warning --no-tag-display-limit "$out"/zibbo_*.deb
