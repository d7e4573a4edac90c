#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints the product units (a .cpp or .h of the platform, the deliverables or the plug-ins; tests,
# benchmarks, tools and generated files aside) of the tree in the current folder, one a line.
# Usage: product_units.sh (from the top of the source tree)
set -euo pipefail
[ -f CMakeLists.txt ] || { echo "no CMakeLists.txt in $(pwd)" >&2; exit 2; }
product='^(platform|core|data|frames|cipher|appbase|domain|views|appforms|localdb|main|modules)/'
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    files=$(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h')
else
    files=$(find . -path ./.git -prune -o -path './build*' -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print |
            sed 's|^\./||')
fi
units=$(printf '%s\n' "$files" | grep -E "$product" | grep -v '/generated/' || true)
[ -n "$units" ] || { echo "no product units found under $(pwd)" >&2; exit 2; }
printf '%s\n' "$units"
