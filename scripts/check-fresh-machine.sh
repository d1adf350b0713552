#!/usr/bin/env bash
# Runs the README's test command, or another command given after the script's name,
# on a fresh minimal Debian 12 root, as a new contributor's machine or CI's would be:
#
#   sudo ./scripts/check-fresh-machine.sh                            # ./scripts/dev.sh test
#   sudo ./scripts/check-fresh-machine.sh ./scripts/dev.sh package   # any other command
#
# The root is debootstrap's minbase variant plus git, nothing else: every program a
# command needs must come from the project's own install steps. The committed tree
# (HEAD, not the working tree) is cloned into it, with ../shared beside it as CI has
# it. The root's archive is kept between runs in $NEFELIO_FRESH_CACHE (default
# /var/cache/nefelio-fresh); delete it to start from Debian's archive again.
# Prints how long the command took and ends with its status. Needs root; about ten
# minutes on two cores for the test command.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD

if [ "$(id -u)" -ne 0 ]; then
    echo "$0: run it as root (it makes a chroot and mounts into it)" >&2
    exit 2
fi
command=("$@")
[ ${#command[@]} -gt 0 ] || command=(./scripts/dev.sh test)

suite=bookworm
mirror=${NEFELIO_FRESH_MIRROR:-http://deb.debian.org/debian}
cache=${NEFELIO_FRESH_CACHE:-/var/cache/nefelio-fresh}
archive=$cache/$suite-minbase-git.tar.gz

if ! command -v debootstrap >/dev/null; then
    echo "Installing: debootstrap"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap
fi

root=$(mktemp -d /var/tmp/nefelio-fresh.XXXXXX)
mounts=()

# Ends whatever still runs inside the root (a test's X server, a sound server), then
# takes every mount down and removes the root, however the script ends.
cleanup() {
    local status=$?
    trap - EXIT INT TERM
    local pids=() link
    for proc in /proc/[0-9]*; do
        link=$(readlink "$proc/root" 2>/dev/null) || continue
        case "$link" in "$root" | "$root"/*) pids+=("${proc#/proc/}") ;; esac
    done
    if [ ${#pids[@]} -gt 0 ]; then
        kill -KILL "${pids[@]}" 2>/dev/null || true
        sleep 1
    fi
    for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
        umount -R "${mounts[i]}" 2>/dev/null || umount -R -l "${mounts[i]}" 2>/dev/null || true
    done
    # Never remove anything below a mount that did not come down.
    if ! grep -q " $root" /proc/self/mounts; then
        rm -rf --one-file-system "$root"
    else
        echo "$0: $root still has mounts; left in place" >&2
    fi
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

if [ -f "$archive" ]; then
    tar -xzf "$archive" -C "$root"
else
    echo "Making a minimal $suite root (kept in $archive for later runs)"
    debootstrap --variant=minbase --include=git "$suite" "$root" "$mirror" >/dev/null
    mkdir -p "$cache"
    tar -czf "$archive.partial" -C "$root" . && mv "$archive.partial" "$archive"
fi

# The root reaches the same package archive as this machine.
cp /etc/resolv.conf "$root/etc/resolv.conf"

mkdir -p "$root/work"
git clone -q --no-local "$repo" "$root/work/main"
if [ -d "$repo/../shared" ]; then
    cp -r "$repo/../shared" "$root/work/shared"
    chmod -R a-w "$root/work/shared"
fi

bind() {
    mkdir -p "$root$1"
    mount "${@:2}" "$root$1"
    mounts+=("$root$1")
}
bind /proc -t proc proc
bind /sys -t sysfs sysfs
bind /dev --rbind /dev
mount --make-rslave "$root/dev"
bind /dev/pts -t devpts -o newinstance,ptmxmode=0666 devpts
bind /dev/shm -t tmpfs tmpfs

echo "Running in a fresh $suite root: ${command[*]}"
start=$SECONDS
status=0
env -i HOME=/root TERM="${TERM:-dumb}" PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    chroot "$root" /bin/bash -c 'cd /work/main && exec "$@"' command "${command[@]}" || status=$?
elapsed=$((SECONDS - start))
printf 'Fresh machine: "%s" ended with status %d after %d min %02d s\n' \
    "${command[*]}" "$status" $((elapsed / 60)) $((elapsed % 60))
exit "$status"
