#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails on every product unit (a .cpp or .h of the platform, the deliverables or the plug-ins; tests,
# benchmarks, tools and generated files aside) longer than the limit: such a unit is split along its
# own sections into units of the same class.
# Usage: check_sizes.sh <top of the source tree> <most lines of a unit>
set -euo pipefail
top=$1
limit=$2
cd "$top"
[ -f CMakeLists.txt ] || { echo "no CMakeLists.txt in $top"; exit 2; }
product='^(platform|core|data|frames|cipher|appbase|domain|views|appforms|localdb|main|modules)/'
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    files=$(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h')
else
    files=$(find . -path ./.git -prune -o -path './build*' -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print |
            sed 's|^\./||')
fi
units=$(printf '%s\n' "$files" | grep -E "$product" | grep -v '/generated/' || true)
[ -n "$units" ] || { echo "no product units found under $top"; exit 2; }
over=$(printf '%s\n' "$units" | xargs -d '\n' wc -l |
       awk -v limit="$limit" '$2 != "total" && $1 > limit { printf "%s: %d lines\n", $2, $1 }' | sort)
if [ -n "$over" ]; then
    echo "Units with more than $limit lines (split them along their sections):"
    echo "$over"
    exit 1
fi
echo "No product unit holds more than $limit lines"
