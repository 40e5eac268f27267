#!/usr/bin/env bash
# Starts the program on a display; without one, runs the batch tool on the example data.
set -euo pipefail
build=${1:-build}
if [ -x "$build/src/app/zalen" ] && { [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; }; then
    exec "$build/src/app/zalen"
fi
echo "No display (or no window program yet): running the batch demo, zalen-fit on examples/cooling.dat"
exec "$build/src/cli/zalen-fit" examples/cooling.dat
