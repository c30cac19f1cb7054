#!/bin/sh
# Runs a command on the current (private) D-Bus session after telling its
# accessibility bus that a screen reader is on, so that Qt's bridge to
# assistive technology comes up as it would for a user of one.
# Usage: dbus-run-session -- sh con-lettore-schermo.sh COMMAND [ARGUMENT...]
set -eu
dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null
exec "$@"
