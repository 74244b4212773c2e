# Sourced by the screen-reader checks. Skips (status 77) unless the tools they share, and those
# the check adds to `missing` before, are installed (tools/setup installs them); runs the check
# again inside a D-Bus session of its own, so that neither the program nor the check meets the
# desktop's accessibility bus, if there is one; start_display_and_bus then starts there a virtual
# X display and the accessibility bus. Expects `check` to name the check. Leaves `work`, a folder
# removed on exit, and `pids`, the processes stopped on exit, to which the check adds its own.
launcher=/usr/libexec/at-spi-bus-launcher
command -v Xvfb >/dev/null || missing+=(xvfb)
command -v xdotool >/dev/null || missing+=(xdotool)
command -v dbus-run-session >/dev/null || missing+=(dbus)
[ -x "$launcher" ] || missing+=(at-spi2-core)
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || missing+=(python3-pyatspi)
if [ ${#missing[@]} -gt 0 ]; then
  echo "skipped: the $check needs ${missing[*]} (tools/setup installs them)"
  exit 77
fi

if [ -z "${QUILLET_IN_TEST_SESSION:-}" ]; then
  exec env QUILLET_IN_TEST_SESSION=1 dbus-run-session -- "$0" "$@"
fi

work=$(mktemp -d)
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$work"' EXIT

# Starts the display and the accessibility bus, in the environment the check has set by then.
start_display_and_bus() {
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" \
    >/dev/null 2>&1 &
  pids+=($!)
  for _ in $(seq 300); do [ -s "$work/display" ] && break; sleep 0.1; done
  export DISPLAY=:$(cat "$work/display")
  "$launcher" --launch-immediately >/dev/null 2>&1 &
  pids+=($!)
}
