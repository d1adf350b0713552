#!/usr/bin/env bash
# Sets up, builds and starts Nefelio, or runs its tests, on Debian 12.
#
#   ./scripts/dev.sh run          install what is missing, build, start the program
#   ./scripts/dev.sh test         install what is missing, build, run every test
#   ./scripts/dev.sh bench        install what is missing, build in build-bench/, run every
#                                 benchmark, and check that two builds give the same
#                                 bytes (the executable and its sound module)
#   ./scripts/dev.sh package      install what is missing, build a release, make the
#                                 Debian package and print its path
#   ./scripts/dev.sh screenshots  install what is missing, build, take the README's
#                                 screenshots into docs/screenshots
#   ./scripts/dev.sh fuzz [SECS]  install what is missing, build, and run the sound
#                                 reader's fuzzer for SECS seconds (300 by default)
#
# Run it as root or as a user who may use sudo: only the package installation
# needs root, and it is skipped when nothing is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

# What building and running need; the clear-screen sound is read by libsndfile and
# played through PulseAudio's simple API, with the freedesktop theme's bell as fallback.
build_packages=(
    build-essential cmake ninja-build pkgconf
    qt6-base-dev
    libsndfile1-dev libpulse-dev sound-theme-freedesktop
    fonts-liberation2 fonts-dejavu-core fonts-dejavu-extra
)
# What making the Debian package needs besides: dpkg-shlibdeps finds the packages of
# the libraries the program and its sound module link, and CPack asks `file` which of
# the package's files are executables to hand it.
package_packages=(dpkg-dev file)
# What hears the program as a blind user does: the screen reader with its speech
# server and a voice, a small window manager (without one the screen reader hears no
# window come to the front), and the locales package for the Spanish it speaks in.
screen_reader_packages=(
    orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng openbox locales
)
# The sound reader's fuzzer: clang with libFuzzer and the sanitizers' runtimes.
fuzz_packages=(clang libclang-rt-14-dev)

# What the tests need besides: GoogleTest; an X server for the real window, with the
# X client library its tests use to ask a window to close as a desktop does; what
# drives the program from outside: xdotool for the pointer and keys, faketime for
# today's date; sound servers of their own, PulseAudio and, as a GNOME desktop plays
# sound, PipeWire with its session manager and PulseAudio server, set up with
# pactl (whose package also has parec); to check the Debian package, what
# makes it, the desktop's validators of menu entries and AppStream files, Debian's
# package checker and the manual page reader; and
# what reads the program as a screen reader does: a private D-Bus session, the
# accessibility bus and its registry, and the AT-SPI client library for Python; and
# what checks that the C++ is laid out as .clang-format says.
test_packages=(
    libgtest-dev libgmock-dev
    xvfb xauth libxcb1-dev
    xdotool faketime
    pulseaudio pipewire pipewire-pulse wireplumber pulseaudio-utils
    dbus-daemon dbus-bin dbus-session-bus-common at-spi2-core python3-pyatspi
    "${package_packages[@]}" desktop-file-utils appstream lintian man-db
    "${screen_reader_packages[@]}"
    clang-format
    "${fuzz_packages[@]}"
)
# The screenshots: an X server, xdotool to drive the program, ImageMagick to capture.
screenshot_packages=(xvfb xauth xdotool imagemagick)

# What the benchmarks need besides: Google Benchmark; an X server and the X client
# libraries that watch the program's window for its first painted frame.
bench_packages=(
    libbenchmark-dev
    xvfb libxcb1-dev libxcb-damage0-dev pkg-config
)

install_missing() {
    local missing=()
    for package in "$@"; do
        if ! dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null | grep -qx installed; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local as_root=()
    if [ "$(id -u)" -ne 0 ]; then
        as_root=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Generates a locale (such as es_ES.UTF-8) unless the machine has it already.
ensure_locale() {
    local name=$1
    local normalised
    normalised=$(echo "$name" | sed 's/UTF-8/utf8/')
    if locale -a 2>/dev/null | grep -qx "$normalised"; then
        return 0
    fi
    local as_root=()
    if [ "$(id -u)" -ne 0 ]; then
        as_root=(sudo)
    fi
    echo "Generating the locale $name"
    "${as_root[@]}" sed -i "s/^# *\($name .*\)/\1/" /etc/locale.gen
    if ! grep -q "^$name " /etc/locale.gen; then
        echo "$name UTF-8" | "${as_root[@]}" tee -a /etc/locale.gen >/dev/null
    fi
    "${as_root[@]}" locale-gen >/dev/null
}

# Builds a preset (default; debug, with AddressSanitizer and UBSan; package; bench)
# with or without the tests (ON or OFF). Every option a command sets is passed every
# time, so that a command never builds with what another left in the cache.
build() {
    local benchmarks=OFF
    [ "$1" = bench ] && benchmarks=ON
    cmake --preset "$1" -DNEFELIO_BUILD_TESTS="$2" -DNEFELIO_BUILD_BENCHMARKS="$benchmarks"
    cmake --build --preset "$1" --parallel "$(nproc)"
}

case "${1:-}" in
    run)
        install_missing "${build_packages[@]}"
        build default OFF
        # The program plays llamadat.wav from the folder it is started in.
        cd build/app
        exec ./nefelio
        ;;
    test)
        install_missing "${build_packages[@]}" "${test_packages[@]}"
        # The screen reader speaks Spanish.
        ensure_locale es_ES.UTF-8
        ./scripts/check-format.sh
        # Every test on the release build, then again on the sanitizer build.
        build default ON
        ./scripts/run-tests.sh build
        # A short run of the sound reader's fuzzer, from the seeds the build wrote.
        ./scripts/fuzz.sh 30 build
        build debug ON
        exec ./scripts/run-tests.sh build-debug
        ;;
    bench)
        install_missing "${build_packages[@]}" "${bench_packages[@]}"
        # In a folder of its own, beside the builds that run and test use.
        build bench OFF
        status=0
        ./scripts/run-benchmarks.sh build-bench || status=1
        echo
        ./scripts/check-reproducible.sh || status=1
        exit "$status"
        ;;
    package)
        install_missing "${build_packages[@]}" "${package_packages[@]}"
        build package OFF
        rm -rf build-package/dist
        cpack --config build-package/CPackConfig.cmake -B build-package/dist >/dev/null
        echo "$PWD/$(ls build-package/dist/nefelio_*.deb)"
        ;;
    screenshots)
        install_missing "${build_packages[@]}" "${screenshot_packages[@]}"
        build default OFF
        exec ./scripts/screenshots.sh build
        ;;
    fuzz)
        install_missing "${build_packages[@]}" "${test_packages[@]}"
        build default ON
        exec ./scripts/fuzz.sh "${2:-300}" build
        ;;
    *)
        echo "usage: $0 run|test|bench|package|screenshots|fuzz" >&2
        exit 2
        ;;
esac
