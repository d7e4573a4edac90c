#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# After test_fbserver: no process of its private Firebird server is left and nothing listens on its
# port. The state file holds the server's folder and port (written by each start of the server).
set -u
state=$1
if [ ! -f "$state" ]; then
    echo "no server was started (no $state)"
    exit 0
fi
read -r folder port < "$state"
failed=0
# Firebird processes (the server, isql) started with the server's folder as their FIREBIRD.
for comm in /proc/[0-9]*/comm; do
    read -r name < "$comm" 2>/dev/null || continue
    case $name in firebird|isql-fb|fbguard) ;; *) continue ;; esac
    pid=${comm#/proc/}
    pid=${pid%/comm}
    if tr '\0' '\n' < "/proc/$pid/environ" 2>/dev/null | grep -qxF "FIREBIRD=$folder"; then
        echo "left running: process $pid ($(tr '\0' ' ' < "/proc/$pid/cmdline" 2>/dev/null))"
        failed=1
    fi
done
hex=$(printf '%04X' "$port")
# Listening sockets (state 0A) on that port, IPv4 and IPv6.
if awk -v p=":$hex" '$2 ~ p"$" && $4 == "0A" { found = 1 } END { exit !found }' /proc/net/tcp /proc/net/tcp6 2>/dev/null; then
    echo "port $port is still listening"
    failed=1
fi
rm -f "$state"
[ "$failed" -eq 0 ] && echo "server $folder (port $port) left nothing behind"
exit "$failed"
