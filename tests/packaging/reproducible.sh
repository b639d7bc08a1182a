#!/usr/bin/env bash
# Two runs of the README's package steps from the same commit, each in a clone of its own, in folders of different
# names and depths and under different umasks, give the same packages byte for byte. Each bakes its own art and compiles
# without the compiler's cache, so neither can lend the other what it made. Arguments: the source folder, and optionally
# a commit (the one checked out by default).
set -euo pipefail
source=$(realpath "$1")
commit=$(git -C "$source" rev-parse "${2:-HEAD}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

package() (
    local folder=$1
    umask "$2"
    git clone --quiet --no-checkout "$source" "$folder"
    git -C "$folder" checkout --quiet "$commit"
    cd "$folder"
    export SOURCE_DATE_EPOCH
    SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
    export CCACHE_DISABLE=1 XDG_CACHE_HOME="$folder.cache"
    cmake --preset release >/dev/null
    cmake --build build --target zibbo >/dev/null
    cpack --config build/CPackConfig.cmake >/dev/null
)

first="$work/zibbo"
second="$work/elsewhere/a-longer-folder-name/zibbo"
package "$first" 022
package "$second" 002

same=0
for deb in "$first"/build/*.deb; do
    other="$second/build/${deb##*/}"
    if cmp --quiet "$deb" "$other"; then
        echo "Same: ${deb##*/}"
        continue
    fi
    same=1
    echo "Different: ${deb##*/}"
    # What differs: the control fields, the files' list with their modes and times, and the files themselves.
    for view in "--info" "--contents"; do
        diff <(dpkg-deb "$view" "$deb") <(dpkg-deb "$view" "$other") || true
    done
    mkdir -p "$work/one" "$work/two"
    dpkg-deb --extract "$deb" "$work/one"
    dpkg-deb --extract "$other" "$work/two"
    diff --recursive --brief --no-dereference "$work/one" "$work/two" || true
    rm -rf "$work/one" "$work/two"
done
exit "$same"
