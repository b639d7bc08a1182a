#!/usr/bin/env bash
# The installed game finds its content under its prefix, carries what a Debian package must, and its desktop files are
# valid.
set -euo pipefail
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

# The modes are the install's own, not the umask's: folders and the program 755, other files 644.
(umask 002 && cmake --install "$1" --prefix "$prefix" >/dev/null)
program="$prefix/games/zibbo"
wrong=$(find "$prefix" -mindepth 1 \( \( -type d ! -perm 755 \) -o \( -type f ! -path "$program" ! -perm 644 \) -o \
    \( -path "$program" ! -perm 755 \) \) -printf '%m %P\n')
[[ -z $wrong ]] || { echo "Modes that follow the umask:"; echo "$wrong"; exit 1; }
desktop-file-validate "$prefix"/share/applications/*
appstreamcli validate --no-net --pedantic "$prefix"/share/metainfo/*

# A game lives in games/, and its desktop entry starts that very program.
test -x "$prefix/games/zibbo"
test ! -e "$prefix/bin/zibbo"
# It links only the libraries that it calls, so that its package depends on no other. The sanitizers' runtime, which
# no package holds, links libraries of its own whether it calls them or not.
if ! grep -q ' __asan_init$' <(nm -D --defined-only "$prefix/games/zibbo"); then
    ldd -u "$prefix/games/zibbo"
fi
grep -qx "Exec=$prefix/games/zibbo" "$prefix/share/applications/org.zibbo.zibbo.desktop"
# The icon that the desktop entry and the desktop notifications name, the game's identifier, is where the desktop
# looks for it.
grep -qx "Icon=org.zibbo.zibbo" "$prefix/share/applications/org.zibbo.zibbo.desktop"
test -f "$prefix/share/icons/hicolor/scalable/apps/org.zibbo.zibbo.svg"
# The font is the system's, reached through a link that resolves.
test -L "$prefix/share/zibbo/baked/font.ttf" && test -f "$prefix/share/zibbo/baked/font.ttf"

# The licence in the machine-readable form, and the compressed changelog.
head -n 1 "$prefix/share/doc/zibbo/copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/'
grep -q '^License: GPL-3+' "$prefix/share/doc/zibbo/copyright"
gzip -t "$prefix/share/doc/zibbo/changelog.gz"

# The manual page reads without a warning and names every option that --help lists.
manual="$prefix/share/man/man6/zibbo.6.gz"
warnings=$(zcat "$manual" | MANWIDTH=80 man --warnings -l - 2>&1 >/dev/null)
[[ -z $warnings ]] || { echo "$warnings"; exit 1; }
page=$(zcat "$manual" | MANWIDTH=200 man -l - 2>/dev/null)
for option in $("$prefix/games/zibbo" --help | grep -o -- '--[a-z-]*'); do
    grep -qw -- "$option" <<<"$page" || { echo "The manual page does not name $option"; exit 1; }
done

# The playtest tool is the same game, and can say what it sees.
mkdir "$prefix/bin"
cp "$1/zibbo-playtest" "$prefix/bin/"
cd /
"$prefix/bin/zibbo-playtest" /dev/stdin <<END
until shown UiPopUpUserAge
shot $prefix/first.png
END
