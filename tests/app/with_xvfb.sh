#!/usr/bin/env bash
# Runs a command against a private Xvfb server on a free display and stops
# the server afterwards, whatever the command's outcome. With --openbox a
# window manager runs on it too, so windows get frames as on a desktop.
#
#   with_xvfb.sh [--openbox] COMMAND [ARGS...]
set -euo pipefail

wm=
if [[ "${1:-}" == "--openbox" ]]; then
  wm=openbox
  shift
fi

work=$(mktemp -d)
xvfb_pid=
wm_pid=
cleanup() {
  if [[ -n "$wm_pid" ]]; then
    kill "$wm_pid" 2>/dev/null || true
    wait "$wm_pid" 2>/dev/null || true
  fi
  if [[ -n "$xvfb_pid" ]]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

# -displayfd: the server picks a free display number and writes it to us.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 1 100); do
  [[ -s "$work/display" ]] && break
  if ! kill -0 "$xvfb_pid" 2>/dev/null; then
    echo "Xvfb did not start:" >&2
    cat "$work/xvfb.log" >&2
    exit 1
  fi
  sleep 0.1
done
if [[ ! -s "$work/display" ]]; then
  echo "Xvfb did not report a display" >&2
  exit 1
fi

export DISPLAY=":$(head -n1 "$work/display")"
export QT_QPA_PLATFORM=xcb
if [[ -n "$wm" ]]; then
  # A private configuration and session: nothing of the user's is read.
  HOME="$work" XDG_CONFIG_HOME="$work" openbox --sm-disable >"$work/wm.log" 2>&1 &
  wm_pid=$!
  # Running once it has taken the root window's window manager selection. On
  # a machine busy with offices and builds that can take many seconds; a
  # test must never go on without it, or it tests windows without frames.
  managing=
  for _ in $(seq 1 600); do
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; then
      managing=yes
      break
    fi
    if ! kill -0 "$wm_pid" 2>/dev/null; then
      echo "openbox did not start:" >&2
      cat "$work/wm.log" >&2
      exit 1
    fi
    sleep 0.1
  done
  if [[ -z "$managing" ]]; then
    echo "openbox did not take the display within 60 s:" >&2
    cat "$work/wm.log" >&2
    exit 1
  fi
fi
"$@"
