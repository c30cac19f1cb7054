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
log="${TMPDIR:-/tmp}/openbox-$$.log"
wm=""
trap '[ -n "$wm" ] && kill "$wm" 2>/dev/null; [ -n "$wm" ] && wait "$wm" 2>/dev/null; rm -f "$log"' EXIT
# A server just started may turn the first client away on a loaded machine:
# openbox gets three tries.
for tentativo in 1 2 3; do
    openbox --sm-disable >"$log" 2>&1 &
    wm=$!
    tries=0
    while ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
        tries=$((tries + 1))
        if [ "$tries" -gt 200 ] || ! kill -0 "$wm" 2>/dev/null; then
            break
        fi
        sleep 0.05
    done
    if kill -0 "$wm" 2>/dev/null && xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
        "$@"
        exit $?
    fi
    echo "openbox did not start managing the screen (try $tentativo):" >&2
    cat "$log" >&2
    kill "$wm" 2>/dev/null
    wait "$wm" 2>/dev/null
    wm=""
    sleep 0.2
done
exit 1
