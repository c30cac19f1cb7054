#!/bin/sh
# Runs a command on the X server of $DISPLAY under a real window manager:
# starts openbox, waits until it manages the screen (it then names itself on
# the root window, _NET_SUPPORTING_WM_CHECK), runs the command, stops openbox
# and returns the command's exit code.
#
#   con-openbox.sh COMMAND [ARGUMENTS...]
#
# Run it inside xvfb-run (or any X server without a window manager).
set -u
openbox --sm-disable >"${TMPDIR:-/tmp}/openbox-$$.log" 2>&1 &
wm=$!
trap 'kill "$wm" 2>/dev/null; wait "$wm" 2>/dev/null; rm -f "${TMPDIR:-/tmp}/openbox-$$.log"' EXIT
tries=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    tries=$((tries + 1))
    if [ "$tries" -gt 200 ] || ! kill -0 "$wm" 2>/dev/null; then
        echo "openbox did not start managing the screen:" >&2
        cat "${TMPDIR:-/tmp}/openbox-$$.log" >&2
        exit 1
    fi
    sleep 0.05
done
"$@"
