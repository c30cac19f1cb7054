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

# Waits up to 10 s until `test OPTION FILE` holds (the server NAME has
# started), or fails showing the server's log.
aspetta() {
    n=0
    while ! test "$1" "$2"; do
        n=$((n + 1))
        [ $n -lt 100 ] || { echo "$3 did not start:"; cat "$4"; exit 1; }
        sleep 0.1
    done
}

# Stops the server whose process number is in the file $1, if it runs.
ferma_server() {
    if [ -f "$1" ]; then
        kill "$(cat "$1")" 2>/dev/null || true
        rm -f "$1"
    fi
}

case $azione in
avvia)
    rm -f "$stato/display" "$stato/xvfb.pid"
    setsid Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp \
        3>"$stato/display.tmp" </dev/null >"$stato/xvfb.log" 2>&1 &
    echo $! >"$stato/xvfb.pid"
    aspetta -s "$stato/display.tmp" Xvfb "$stato/xvfb.log"
    DISPLAY=:$(cat "$stato/display.tmp")
    export DISPLAY
    rm -f "$stato/display.tmp"
    # A window manager, as every Windows desktop has one: without it Wine
    # waits out a 2 s limit each time a window is hidden, for the manager to
    # withdraw it (measured: 2012 ms a hide, 4 ms with openbox).
    rm -f "$stato/wm-pronto"
    setsid openbox --startup "touch $stato/wm-pronto" </dev/null >"$stato/openbox.log" 2>&1 &
    echo $! >"$stato/openbox.pid"
    aspetta -f "$stato/wm-pronto" openbox "$stato/openbox.log"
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
    ferma_server "$stato/openbox.pid"
    ferma_server "$stato/xvfb.pid"
    rm -f "$stato/display" "$stato/wm-pronto"
    ;;
*)
    echo "usage: $0 avvia|ferma STATE_DIR" >&2
    exit 2
    ;;
esac
