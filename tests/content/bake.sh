#!/usr/bin/env bash
# The art cache hands out a picture only to the tools that made it: once rsvg-convert or cwebp is another version, the
# picture is baked anew, and with the same tools again it comes from the cache.
set -euo pipefail
bake_script=$(realpath "$(dirname "$0")/../../cmake/BakePicture.cmake")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/dot.svg" <<'END'
<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><circle cx="4" cy="4" r="3" fill="#f80"/></svg>
END
# Each tool as it is, and the same tool after an upgrade: it bakes alike but tells another version.
for tool in rsvg-convert cwebp; do
    ln -s "$(command -v "$tool")" "$work/$tool"
    cat >"$work/upgraded-$tool" <<END
#!/bin/sh
case "\$1" in
--version | -version) echo "$tool 99.0" ;;
*) exec "$work/$tool" "\$@" ;;
esac
END
    chmod +x "$work/upgraded-$tool"
done

# rsvg-convert, cwebp, and how many pictures the cache then holds.
cases=(
    "rsvg-convert cwebp 1"
    "upgraded-rsvg-convert cwebp 2"
    "rsvg-convert upgraded-cwebp 3"
    "rsvg-convert cwebp 3"
)
for case in "${cases[@]}"; do
    read -r rsvg_convert cwebp expected <<<"$case"
    rm -f "$work/dot.webp"
    cmake "-DSVG=$work/dot.svg" "-DWEBP=$work/dot.webp" "-DCACHE_DIR=$work/cache" "-DRSVG_CONVERT=$work/$rsvg_convert" \
        "-DCWEBP=$work/$cwebp" -P "$bake_script"
    test -s "$work/dot.webp"
    cached=$(find "$work/cache" -name '*.webp' | wc -l)
    ((cached == expected)) ||
        { echo "With $rsvg_convert and $cwebp the cache holds $cached pictures, not $expected"; exit 1; }
done
