#!/bin/sh
# The environment the Windows tests run in, as a CTest fixture:
#
#   ambiente-wine.sh avvia STATE_DIR   an X server (Xvfb) with a window
#                                      manager (openbox) for the whole run, a
#                                      Wine prefix under STATE_DIR (created
#                                      the first time) and its wineserver
#   ambiente-wine.sh ferma STATE_DIR   stops them
#
# Wine's desktop process keeps the X display of the first Wine process of a
# prefix, so the display exists before any of them starts, and every one
# (con-wine.sh) gets the same. The servers are detached from CTest's pipes, or
# it would wait for them to close.
set -eu
azione=$1
stato=$2
. "$stato/ambiente.sh"

case $azione in
avvia)
    rm -f "$stato/display" "$stato/xvfb.pid"
    setsid Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp \
        3>"$stato/display.tmp" </dev/null >"$stato/xvfb.log" 2>&1 &
    echo $! >"$stato/xvfb.pid"
    n=0
    while [ ! -s "$stato/display.tmp" ]; do
        n=$((n + 1))
        [ $n -lt 100 ] || { echo "Xvfb did not start:"; cat "$stato/xvfb.log"; exit 1; }
        sleep 0.1
    done
    DISPLAY=:$(cat "$stato/display.tmp")
    export DISPLAY
    rm -f "$stato/display.tmp"
    # A window manager, as every Windows desktop has one: without it Wine
    # waits out a 2 s limit each time a window is hidden, for the manager to
    # withdraw it (measured: 2012 ms a hide, 4 ms with openbox).
    rm -f "$stato/wm-pronto"
    setsid openbox --startup "touch $stato/wm-pronto" </dev/null >"$stato/openbox.log" 2>&1 &
    echo $! >"$stato/openbox.pid"
    n=0
    while [ ! -f "$stato/wm-pronto" ]; do
        n=$((n + 1))
        [ $n -lt 100 ] || { echo "openbox did not start:"; cat "$stato/openbox.log"; exit 1; }
        sleep 0.1
    done
    echo "$DISPLAY" >"$stato/display"
    # No Mono or Gecko: nothing here uses .NET or HTML, and their installers
    # would ask.
    mkdir -p "$WINEPREFIX"
    WINEDLLOVERRIDES="mscoree,mshtml=" setsid wineserver -p </dev/null >"$stato/wine.log" 2>&1
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        echo "Creating the Wine prefix $WINEPREFIX"
        WINEDLLOVERRIDES="mscoree,mshtml=" wineboot -i </dev/null >>"$stato/wine.log" 2>&1
    else
        wineboot </dev/null >>"$stato/wine.log" 2>&1
    fi
    echo "Wine $(wine --version) on $DISPLAY, prefix $WINEPREFIX"
    ;;
ferma)
    wineserver -k 2>/dev/null || true
    if [ -f "$stato/openbox.pid" ]; then
        kill "$(cat "$stato/openbox.pid")" 2>/dev/null || true
        rm -f "$stato/openbox.pid" "$stato/wm-pronto"
    fi
    if [ -f "$stato/xvfb.pid" ]; then
        kill "$(cat "$stato/xvfb.pid")" 2>/dev/null || true
        rm -f "$stato/xvfb.pid"
    fi
    rm -f "$stato/display"
    ;;
*)
    echo "usage: $0 avvia|ferma STATE_DIR" >&2
    exit 2
    ;;
esac
