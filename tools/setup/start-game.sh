#!/usr/bin/env bash
# Starts the game from a build folder: the desktop window when there is a display
# and the desktop runner was built, the headless runner otherwise.
set -euo pipefail
build="$1"; shift
if [ -x "$build/app/desktop/volley_knight" ] && { [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; }; then
  exec "$build/app/desktop/volley_knight" "$@"
fi
if [ -x "$build/app/desktop/volley_knight" ]; then
  echo "No display found (DISPLAY and WAYLAND_DISPLAY are unset): running the headless runner instead." >&2
fi
exec "$build/app/headless/volley_knight_headless" "$@"
