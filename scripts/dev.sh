#!/usr/bin/env bash
# Sets up, builds and starts Nefelio, or runs its tests, on Debian 12.
#
#   ./scripts/dev.sh run    install what is missing, build, start the program
#   ./scripts/dev.sh test   install what is missing, build, run every test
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
# What the tests need besides: GoogleTest; an X server for the real window, with the
# X client library its tests use to ask a window to close as a desktop does; what
# drives the program from outside: xdotool for the pointer and keys, faketime for
# today's date; a sound server of their own; and what reads the program as a screen
# reader does: a private D-Bus session, the accessibility bus and its registry, and
# the AT-SPI client library for Python.
test_packages=(
    libgtest-dev libgmock-dev
    xvfb xauth libxcb1-dev
    xdotool faketime
    pulseaudio
    dbus-daemon dbus-bin dbus-session-bus-common at-spi2-core python3-pyatspi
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

# Builds a preset (default, or debug with AddressSanitizer and UBSan) with or
# without the tests (ON or OFF).
build() {
    cmake --preset "$1" -DNEFELIO_BUILD_TESTS="$2"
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
        # Every test on the release build, then again on the sanitizer build.
        build default ON
        ./scripts/run-tests.sh build
        build debug ON
        exec ./scripts/run-tests.sh build-debug
        ;;
    *)
        echo "usage: $0 run|test" >&2
        exit 2
        ;;
esac
