#!/bin/sh
# Runs a command on the X server of $DISPLAY under a real window manager:
# starts it, waits until it manages the screen (it then names itself on the
# root window, _NET_SUPPORTING_WM_CHECK), runs the command, stops the window
# manager and returns the command's exit code.
#
#   con-gestore.sh openbox|metacity COMMAND [ARGUMENTS...]
#
# Run it inside xvfb-run (or any X server without a window manager).
set -u
gestore=$1
shift
case "$gestore" in
    openbox) avvio="openbox --sm-disable" ;;
    metacity) avvio="metacity --sm-disable" ;;
    *) echo "unknown window manager: $gestore" >&2; exit 2 ;;
esac
log="${TMPDIR:-/tmp}/$gestore-$$.log"
wm=""
trap '[ -n "$wm" ] && kill "$wm" 2>/dev/null; [ -n "$wm" ] && wait "$wm" 2>/dev/null; rm -f "$log"' EXIT
gestisce() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}
# A server just started may turn the first client away on a loaded machine:
# the window manager gets three tries.
for tentativo in 1 2 3; do
    $avvio >"$log" 2>&1 &
    wm=$!
    tries=0
    while ! gestisce; do
        tries=$((tries + 1))
        if [ "$tries" -gt 200 ] || ! kill -0 "$wm" 2>/dev/null; then
            break
        fi
        sleep 0.05
    done
    if kill -0 "$wm" 2>/dev/null && gestisce; then
        "$@"
        exit $?
    fi
    echo "$gestore did not start managing the screen (try $tentativo):" >&2
    cat "$log" >&2
    kill "$wm" 2>/dev/null
    wait "$wm" 2>/dev/null
    wm=""
    sleep 0.2
done
exit 1
