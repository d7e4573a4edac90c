#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails on every folder of the project's own files (the build folders aside) that holds more files
# than the limit, its own files only, not those of its sub-folders.
# Usage: check_folders.sh <top of the source tree> <most files of a folder>
set -euo pipefail
top=$1
limit=$2
cd "$top"
[ -f CMakeLists.txt ] || { echo "no CMakeLists.txt in $top"; exit 2; }
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    files=$(git ls-files)
else
    files=$(find . -path ./.git -prune -o -path './build*' -prune -o -type f -print | sed 's|^\./||')
fi
[ -n "$files" ] || { echo "no files found under $top"; exit 2; }
over=$(printf '%s\n' "$files" | awk -F/ -v limit="$limit" '
    { folder = NF > 1 ? substr($0, 1, length($0) - length($NF) - 1) : "."; count[folder]++ }
    END { for (f in count) if (count[f] > limit) printf "%s: %d files\n", f, count[f] }' | sort)
if [ -n "$over" ]; then
    echo "Folders with more than $limit files (split them by capability):"
    echo "$over"
    exit 1
fi
echo "No folder holds more than $limit files"
