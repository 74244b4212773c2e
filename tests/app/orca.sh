#!/usr/bin/env bash
# Has Orca itself read the program as a blind user hears it: starts a virtual X display with a
# window manager, a D-Bus session of its own with the accessibility bus, accessibility on,
# speech-dispatcher speaking through espeak-ng to no sound card, and Orca; then orca-reads.py
# drives the window by keys and checks what Orca said, from its debug log. Skips (status 77)
# where the tools are missing (tools/setup installs them) or Orca cannot start.
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
check="Orca check"
missing=()
command -v openbox >/dev/null || missing+=(openbox)
command -v gdbus >/dev/null || missing+=(libglib2.0-bin)
command -v xprop >/dev/null || missing+=(x11-utils)
command -v speech-dispatcher >/dev/null || missing+=(speech-dispatcher)
/usr/bin/python3 -c 'import orca.orca_platform' 2>/dev/null || missing+=(orca)
source "$here/accessibility-session.sh"

# Orca, speech-dispatcher and their settings live in the check's own folders, so that nothing of
# the user's (or of a check running beside this one) is read or changed.
export HOME=$work XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/run XDG_DATA_HOME=$work/data
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_RUNTIME_DIR" "$XDG_DATA_HOME" "$work/orca"
chmod 700 "$XDG_RUNTIME_DIR"
# Its default sound output waits for a sound card, and Orca stops after its first words.
cat > "$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'CONF'
AudioOutputMethod "libao"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
CONF
# The accessibility bus reads its settings where Orca writes them: it starts after the folders
# are set.
start_display_and_bus

# Orca that has to turn accessibility on itself hears no keys: it is on before Orca starts.
enabled=
for _ in $(seq 300); do
  if gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
      --method org.freedesktop.DBus.Properties.Set org.a11y.Status IsEnabled '<true>' \
      >/dev/null 2>&1; then
    enabled=1
    break
  fi
  sleep 0.1
done
[ -n "$enabled" ] || { echo "skipped: the accessibility bus did not start"; exit 77; }

# Without a window manager no window is active, and Orca follows nothing. It manages the screen
# once it names itself on the root window.
openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 300); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done

/usr/bin/python3 "$here/orca-reads.py" "$program" "$work"
