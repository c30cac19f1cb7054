#!/bin/sh
# Runs a command as a native Wayland client: starts Weston's headless backend
# (a 1024x768 output, no screen needed) on a socket of its own in a private
# runtime directory, waits until it takes clients, runs the command there with
# Qt's Wayland platform plugin, stops Weston and returns the command's exit
# code. Weston logs the protocol requests too (a test reads the app id the
# window sent), in the file VOLTERNA_WESTON_LOG names.
#
#   con-weston.sh COMMAND [ARGUMENTS...]
set -u
runtime=$(mktemp -d "${TMPDIR:-/tmp}/volterna-weston.XXXXXX")
chmod 700 "$runtime"
XDG_RUNTIME_DIR=$runtime
export XDG_RUNTIME_DIR
weston --backend=headless-backend.so --socket=wayland-volterna --width=1024 --height=768 \
       --idle-time=0 --logger-scopes=log,proto --log="$runtime/weston.log" >/dev/null 2>&1 &
compositor=$!
trap 'kill "$compositor" 2>/dev/null; wait "$compositor" 2>/dev/null; rm -rf "$runtime"' EXIT
tries=0
until [ -S "$runtime/wayland-volterna" ] && grep -q "launching '.*weston-desktop-shell'" "$runtime/weston.log" 2>/dev/null; do
    tries=$((tries + 1))
    if [ "$tries" -gt 200 ] || ! kill -0 "$compositor" 2>/dev/null; then
        echo "weston did not start:" >&2
        cat "$runtime/weston.log" >&2
        exit 1
    fi
    sleep 0.05
done
unset DISPLAY
# The headless backend has no seat (no keyboard, no pointer): the tests send
# their keys through Qt, and Qt's Wayland text-input context, which needs a
# seat, would dereference the missing one. The compose context (Qt's own, as
# on X11 without an input method) handles the keys instead.
VOLTERNA_WESTON_LOG=$runtime/weston.log
export VOLTERNA_WESTON_LOG
WAYLAND_DISPLAY=wayland-volterna QT_QPA_PLATFORM=wayland QT_IM_MODULE=compose "$@"
