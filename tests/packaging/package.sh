#!/usr/bin/env bash
# The two .deb files pass lintian with no error and no warning, and the program is hardened. Installed with apt and no
# recommended package into a fresh minimal Debian 12, the game starts there for an ordinary user and ends cleanly.
# Needs root (for the fresh system) and Debian's archive, found in apt's own sources.
set -euo pipefail
((EUID == 0)) || { echo "The fresh system needs root"; exit 1; }
build=$(realpath "$1")
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# Made under Debian's umask and under one that lets the group write, the packages are the same byte for byte; the
# second pair is the one checked from here on.
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(date +%s)}
for mask in 022 002; do
    (umask "$mask" && cpack --config "$build/CPackConfig.cmake" -B "$out/$mask" >/dev/null)
done
for deb in "$out"/022/*.deb; do
    cmp "$deb" "$out/002/${deb##*/}" || { echo "The packages follow the umask"; exit 1; }
done
program=$(echo "$out"/002/zibbo_*_amd64.deb)
data=$(echo "$out"/002/zibbo-data_*_all.deb)
test -f "$program"
test -f "$data"
lintian --fail-on error,warning --tag-display-limit 0 "$program" "$data"

# The program needs its very version of the content, which serves every architecture's program.
version=$(dpkg-deb --field "$program" Version)
[[ $(dpkg-deb --field "$program" Depends) == *"zibbo-data (= $version)"* ]]
[[ $(dpkg-deb --field "$data" Architecture) == all && $(dpkg-deb --field "$data" Multi-Arch) == foreign ]]
# Both are compressed with xz; the program's package carries no content, the content's no program.
for package in "$program" "$data"; do
    [[ $(ar t "$package") == *data.tar.xz* ]]
done
if dpkg-deb --contents "$program" | grep ' \./usr/share/zibbo/' >/dev/null ||
    dpkg-deb --contents "$data" | grep ' \./usr/games/' >/dev/null; then
    echo "The program and the content are not apart"
    exit 1
fi

# Debian 12's own start files (crt1.o, crti.o) carry no control-flow marks, so no program linked there is marked as a
# whole; the game's own code is built for it, and begins its functions with the landing mark. hardening-check knows
# only GCC's stack clash probes; Clang touches each page that a large frame takes as it grows down.
dpkg-deb --extract "$program" "$out/program"
hardening-check --nocfprotection "$out/program/usr/games/zibbo"
objdump --disassemble --no-show-raw-insn "$out/program/usr/games/zibbo" >"$out/program.s"
grep endbr64 "$out/program.s" >/dev/null
grep --after-context 1 'sub    $0x1000,%rsp' "$out/program.s" | grep 'movq   $0x0,(%rsp)' >/dev/null

# A fresh minimal system, from the Debian 12 archive that apt on this machine uses.
mirror=$(apt-get indextargets --format '$(REPO_URI)' 'Created-By: Packages' 'Label: Debian' 'Codename: bookworm' |
    head -n 1)
[[ -n $mirror ]] || { echo "apt's sources name no Debian 12 archive (run apt-get update?)"; exit 1; }
root="$out/root"
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$out/debootstrap.log" 2>&1 ||
    { tail -n 20 "$out/debootstrap.log"; exit 1; }
# Its own mounts, which go with it.
inside() {
    unshare --mount --pid --fork --mount-proc="$root/proc" chroot "$root" "$@"
}
cp "$program" "$data" "$root/tmp/"
inside apt-get update -qq
# The display is only for the test.
inside env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    "/tmp/${program##*/}" "/tmp/${data##*/}" xvfb xauth >"$out/apt.log" 2>&1 || { tail -n 20 "$out/apt.log"; exit 1; }

# The icon that the desktop entry and the notifications name is installed where the desktop looks for it.
icon=$(sed -n 's/^Icon=//p' "$root/usr/share/applications/org.zibbo.zibbo.desktop")
[[ $icon == org.zibbo.zibbo ]]
test -f "$root/usr/share/icons/hicolor/scalable/apps/$icon.svg"

# As an ordinary user: the window comes up, the game is still there a moment later, and it ends with status 0 when it
# is asked to.
inside useradd --create-home player
cat >"$root/home/player/start" <<'END'
set -eu
data=$HOME/data
SDL_AUDIODRIVER=none /usr/games/zibbo --data-dir "$data" &
game=$!
tries=0
# With patience, as a busy machine needs: the game's standard error and its log say why it did not come.
until grep -qs 'The window is up' "$data/zibbo.log"; do
    kill -0 "$game" || { echo "The game ended with no window"; exit 1; }
    tries=$((tries + 1))
    [ "$tries" -lt 1200 ] || { echo "The window did not come in two minutes"; exit 1; }
    sleep 0.1
done
sleep 3
kill -TERM "$game"
wait "$game"
if grep -E '\[(error|critical)\]' "$data/zibbo.log"; then exit 1; fi
test -f "$data/settings.db"
test -f "$data/backend.db"
test -d "$data/save"
END
inside runuser -u player -- xvfb-run -a -s "-screen 0 1280x800x24" sh /home/player/start ||
    { cat "$root/home/player/data/zibbo.log" 2>/dev/null; exit 1; }
echo "Both packages pass lintian, the program is hardened, and the game starts on a fresh Debian 12"
