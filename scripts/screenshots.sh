#!/usr/bin/env bash
# Takes the README's screenshots of a built program on an X server of its own:
# the main window with a forecast, the main window with a cloud's explanation under
# the pointer, and the help window. Writes them to docs/screenshots/.
#
#   ./scripts/screenshots.sh [BUILD_DIR]     (./scripts/dev.sh screenshots sets up and builds)
#
# Needs xvfb-run, xdotool and ImageMagick's import.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=$(realpath "${1:-build}")
out=$PWD/docs/screenshots

# Start again under a new X server that ends with the script; -noreset keeps it
# from turning away a client that connects just as the previous one leaves.
if [ -z "${NEFELIO_SCREENSHOT_SERVER:-}" ]; then
    exec env NEFELIO_SCREENSHOT_SERVER=1 xvfb-run -a -s "-screen 0 1024x768x24 -noreset" "$0" "$build_dir"
fi

program=
cleanup() {
    if [ -n "$program" ]; then kill "$program" 2>/dev/null || true; fi
}
trap cleanup EXIT

# Control places inside the main window, in pixels: the centres of the controls'
# rectangles in main_window/main_window_layout.cpp (15 twips a pixel) plus the
# window's one-pixel border.
cumulus=(105 330)      # cumus
east=(249 168)         # este
help_link=(91 39)      # titulo
nimbostratus=(409 330) # nimbo
backdrop=(21 251)      # imagenfondo, clear of every control

# Lets the program take the input and draw what it changed.
settle() { sleep 0.5; }

# Moves the pointer to a place in the main window (and clicks there with "click").
pointer_to() {
    xdotool mousemove $((main_x + $1)) $((main_y + $2))
    if [ "${3:-}" = click ]; then xdotool click 1; fi
    settle
}

shoot() {
    import -window "$1" "$out/$2.png"
    echo "$out/$2.png"
}

mkdir -p "$out"
(cd "$build_dir/app" && QT_QPA_PLATFORM=xcb exec ./nefelio) &
program=$!
main=$(timeout 30 xdotool search --sync --onlyvisible --pid "$program" | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$main" | sed 's/^/main_/')"
main_x=$main_X main_y=$main_Y
settle

pointer_to "${nimbostratus[@]}"
shoot "$main" explanation

pointer_to "${cumulus[@]}" click
pointer_to "${east[@]}" click
pointer_to "${backdrop[@]}"
shoot "$main" forecast

pointer_to "${help_link[@]}" click
help=
for _ in $(seq 60); do
    help=$(xdotool search --onlyvisible --pid "$program" | grep -vx "$main" | head -n 1) && break
    settle
done
[ -n "$help" ] || { echo "the help window did not open" >&2; exit 1; }
xdotool mousemove 0 767
settle
shoot "$help" help

xdotool windowfocus --sync "$main" key Escape
wait "$program"
program=
