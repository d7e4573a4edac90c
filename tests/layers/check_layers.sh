#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# check_layers.sh <layers.txt> <bin folder>
# Each line of layers.txt: <layer> <target> <file> <direct links, comma-separated>, the layer being
# platform, deliverable or plugin. Fails when a platform library links a deliverable or a plug-in,
# or a plug-in links another plug-in, by the CMake link lists or by the built files' NEEDED entries.
set -euo pipefail
list=$1
bin=$2
declare -A layer_of_target layer_of_file
while read -r layer target file links; do
    layer_of_target[$target]=$layer
    layer_of_file[$file]=$layer
done < "$list"

failures=0
fail() {
    echo "LAYER VIOLATION: $*"
    failures=$((failures + 1))
}
forbidden() {   # <layer of the linking library> <layer of what it links>
    case "$1:$2" in
        platform:deliverable | platform:plugin | plugin:plugin) return 0 ;;
        *) return 1 ;;
    esac
}

checked=0
while read -r layer target file links; do
    for dep in ${links//,/ }; do
        if forbidden "$layer" "${layer_of_target[$dep]:-}"; then
            fail "$target ($layer) links $dep (${layer_of_target[$dep]}) in CMake"
        fi
    done
    if [ ! -f "$bin/$file" ]; then
        fail "$bin/$file was not built"
        continue
    fi
    while read -r needed; do
        if forbidden "$layer" "${layer_of_file[$needed]:-}"; then
            fail "$file ($layer) needs $needed (${layer_of_file[$needed]})"
        fi
    done < <(readelf -d "$bin/$file" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
    checked=$((checked + 1))
done < "$list"

echo "$checked libraries checked, $failures violations"
[ "$checked" -gt 0 ] && [ "$failures" -eq 0 ]
