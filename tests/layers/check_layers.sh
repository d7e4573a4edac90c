#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# check_layers.sh <layers.txt> <bin folder>
# Each line of layers.txt: <layer> <folder> <target> <file> <direct links, comma-separated>, the layer
# being platform, deliverable, plugin or classes (a plug-in's class library). Fails, by the CMake
# link lists or by the built files' NEEDED entries, when a platform library links a deliverable, a
# plug-in or a class library; a plug-in links another plug-in or another plug-in's class library; a
# deliverable links a class library; or a class library links a plug-in or another class library.
set -euo pipefail
list=$1
bin=$2
declare -A layer_of_target layer_of_file folder_of_target folder_of_file
while read -r layer folder target file links; do
    layer_of_target[$target]=$layer
    layer_of_file[$file]=$layer
    folder_of_target[$target]=$folder
    folder_of_file[$file]=$folder
done < "$list"

failures=0
fail() {
    echo "LAYER VIOLATION: $*"
    failures=$((failures + 1))
}
forbidden() {   # <layer of the linking library> <its folder> <layer of what it links> <that one's folder>
    case "$1:$3" in
        platform:deliverable | platform:plugin | platform:classes | plugin:plugin) return 0 ;;
        deliverable:classes | classes:plugin | classes:classes) return 0 ;;
        plugin:classes) [ "$2" != "$4" ] ;;
        *) return 1 ;;
    esac
}

checked=0
while read -r layer folder target file links; do
    for dep in ${links//,/ }; do
        if forbidden "$layer" "$folder" "${layer_of_target[$dep]:-}" "${folder_of_target[$dep]:-}"; then
            fail "$target ($layer, $folder) links $dep (${layer_of_target[$dep]}, ${folder_of_target[$dep]}) in CMake"
        fi
    done
    if [ ! -f "$bin/$file" ]; then
        fail "$bin/$file was not built"
        continue
    fi
    while read -r needed; do
        if forbidden "$layer" "$folder" "${layer_of_file[$needed]:-}" "${folder_of_file[$needed]:-}"; then
            fail "$file ($layer, $folder) needs $needed (${layer_of_file[$needed]}, ${folder_of_file[$needed]})"
        fi
    done < <(readelf -d "$bin/$file" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
    checked=$((checked + 1))
done < "$list"

echo "$checked libraries checked, $failures violations"
[ "$checked" -gt 0 ] && [ "$failures" -eq 0 ]
