#!/usr/bin/env bash
# Makes the Debian package of a built folder and checks it as a fresh machine would
# see it, without installing anything here: Debian's package checker, its control
# fields and files, its menu entry and AppStream file through the desktop's
# validators, its manual pages through the manual page reader, and the program
# started as its menu entry starts it, from a folder the package is unpacked into.
# Also installs the build under another prefix, whose menu entry and manual pages
# must follow it.
#
#   check_package.sh BUILD_DIR     (on an X display: the program is started)
set -euo pipefail
build_dir=$(realpath "$1")
source_dir=$(realpath "$(dirname "$0")/../..")
app_id=org.nefelio.Nefelio
work=$(mktemp -d)
program=
cleanup() {
    if [ -n "$program" ]; then kill "$program" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The value of a key of the menu entry's [Desktop Entry] group.
desktop_value() {
    sed -n "/^\[Desktop Entry\]/,/^\[/s/^$2=//p" "$1"
}

# The sound module of an installation under PREFIX inside ROOT: the one file of its
# name in a nefelio folder of the installation's libraries (lib or lib/ARCH).
sound_module() {
    local root=$1 prefix=$2
    local modules=("$root$prefix"/lib/nefelio/libnefelio_sound.so
                   "$root$prefix"/lib/*/nefelio/libnefelio_sound.so)
    local found=()
    for module in "${modules[@]}"; do
        if [ -f "$module" ]; then found+=("$module"); fi
    done
    [ ${#found[@]} -eq 1 ] || fail "not one sound module under $root$prefix/lib: ${found[*]}"
    echo "${found[0]}"
}

# The manual page PAGE as the reader shows it, failing on any warning of the reader
# or of groff.
render_page() {
    local page=$1 warnings
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man warns about $page: $warnings"
    LC_ALL=C.UTF-8 MANWIDTH=1000 man -E UTF-8 -l "$page" 2>/dev/null
}

# An installation under PREFIX inside ROOT (the folder the package is unpacked into;
# empty for an installation in place): both validators accept its menu entry and AppStream file,
# the entry's icon is installed, the entry's working folder holds the chime, the
# sound module is installed, and both manual pages render without a warning and name
# the folders of this installation and the version.
check_installed() {
    local root=$1 prefix=$2
    local share=$root$prefix/share
    local entry=$share/applications/$app_id.desktop
    desktop-file-validate "$entry" || fail "desktop-file-validate rejects $entry"
    appstreamcli validate --no-net "$share/metainfo/$app_id.metainfo.xml" ||
        fail "appstreamcli rejects the AppStream file"
    local icon path
    icon=$(desktop_value "$entry" Icon)
    [ -f "$share/icons/hicolor/48x48/apps/$icon.png" ] || fail "no icon named $icon"
    path=$(desktop_value "$entry" Path)
    [ "$path" = "$prefix/share/nefelio" ] || fail "Path=$path is not the chime's folder"
    [ -f "$root$path/llamadat.wav" ] || fail "no llamadat.wav in $root$path"
    local module
    module=$(sound_module "$root" "$prefix")
    local page rendered
    for page in "$share/man/man1/nefelio.1.gz" "$share/man/es/man1/nefelio.1.gz"; do
        rendered=$(render_page "$page")
        for named in "Nefelio $version" "$path/llamadat.wav" "${module#"$root"}"; do
            grep -qF "$named" <<<"$rendered" || fail "$page does not name $named"
        done
    done
}

echo "== making the package"
cpack --config "$build_dir/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" ||
    { cat "$work/cpack.log"; fail "cpack"; }
debs=("$work"/out/nefelio_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "no single nefelio_*.deb: ${debs[*]}"
deb=${debs[0]}
basename "$deb"
version=$(dpkg-deb -f "$deb" Version)

echo "== Debian's package checker"
# Not a tag, at its default levels (errors and warnings), but the missing copyright
# file while the licence is not chosen: packaging/copyright, once written, is installed.
allowed='E: nefelio: no-copyright-file'
if [ -f "$source_dir/packaging/copyright" ]; then allowed=''; fi
lintian --no-cfg --fail-on none "$deb" >"$work/lintian" 2>"$work/lintian.errors" ||
    { cat "$work/lintian.errors"; fail "lintian could not check the package"; }
cat "$work/lintian"
if grep -v -x -F "$allowed" "$work/lintian"; then
    fail "lintian gives the tags above"
fi

echo "== its control fields"
dpkg-deb -I "$deb"
[ "$(dpkg-deb -f "$deb" Package)" = nefelio ] || fail "package name"
depends=$(dpkg-deb -f "$deb" Depends)
# The libraries found by dpkg-shlibdeps (libsndfile and PulseAudio's through the sound
# module, which the program loads itself), and what the program needs besides.
for needed in libqt6widgets6 libqt6gui6 libsndfile1 libpulse0 qt6-qpa-plugins \
              fonts-liberation2 fonts-dejavu-core fonts-dejavu-extra sound-theme-freedesktop; do
    grep -Eq "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed: $depends"
done

echo "== its files"
dpkg-deb -c "$deb" | awk '{print $NF}' >"$work/files"
cat "$work/files"
icons=()
for size in 16 24 32 48 64 128 256; do
    icons+=("./usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
for file in ./usr/bin/nefelio ./usr/share/nefelio/llamadat.wav \
            "./usr/share/applications/$app_id.desktop" \
            "./usr/share/metainfo/$app_id.metainfo.xml" "${icons[@]}" \
            ./usr/share/man/man1/nefelio.1.gz ./usr/share/man/es/man1/nefelio.1.gz \
            ./usr/share/doc/nefelio/changelog.gz; do
    grep -qx "$file" "$work/files" || fail "the package lacks $file"
done
grep -v -e '^\./$' -e '^\./usr/' "$work/files" && fail "files outside /usr"

echo "== unpacked, as installed"
root=$work/root
dpkg -x "$deb" "$root"
check_installed "$root" /usr
# One version everywhere: the package's, its changelog's and the program's own, which
# it tells without a display.
changelog=$(zcat "$root/usr/share/doc/nefelio/changelog.gz")
[ "$(head -n 1 <<<"$changelog")" = "nefelio ($version) unstable; urgency=medium" ] ||
    fail "the changelog is not of version $version: $changelog"
told=$(env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/bin/nefelio" --version) ||
    fail "nefelio --version failed"
[ "$told" = "Nefelio $version" ] || fail "nefelio --version says $told"
entry=$root/usr/share/applications/$app_id.desktop
path=$(desktop_value "$entry" Path)

echo "== started from its menu entry"
# Exec= without field codes, its program found on the unpacked root's PATH, run in
# the folder Path= names, with no sound server; a click on its clear-screen button
# makes it load its sound module, the unpacked one; then Esc on its window ends it
# with status 0. On the sanitizer build the leak check at its exit records whole
# allocation stacks: it ends soon after starting, perhaps while Qt's D-Bus thread
# is still setting up, and only a whole stack shows that such a leak belongs to the
# system's libraries (tests/lsan.supp), which are built without frame pointers.
module=$(realpath "$(sound_module "$root" /usr)")
read -r -a command <<<"$(desktop_value "$entry" Exec | sed 's/ %[a-zA-Z]//g')"
(cd "$root$path" &&
    PATH="$root/usr/bin:$PATH" QT_QPA_PLATFORM=xcb PULSE_SERVER=unix:/nonexistent/native \
        ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0" \
        exec timeout 60 "${command[@]}") &
program=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --class '^nefelio$' | head -n 1) ||
    fail "the program showed no window"
pid=$(xdotool getwindowpid "$window")
grep -qF "$module" "/proc/$pid/maps" && fail "the sound module was loaded at start"
# The centre of the clear-screen button ("limpiatodo" in the main window's table:
# 7290,360 twips and 540x510 in size, at 15 twips a pixel), inside the window's
# one-pixel border.
xdotool mousemove --window "$window" 505 42 click 1
for _ in $(seq 100); do
    grep -qF "$module" "/proc/$pid/maps" && break
    sleep 0.1
done
grep -qF "$module" "/proc/$pid/maps" || fail "the first sound did not load $module"
xdotool windowfocus --sync "$window" key Escape
status=0
wait "$program" || status=$?
program=
[ "$status" -eq 0 ] || fail "the program ended with status $status"

echo "== installed by cmake --install under another prefix"
prefix=$work/prefix
cmake --install "$build_dir" --prefix "$prefix" >/dev/null
check_installed "" "$prefix"
echo "package checked"
