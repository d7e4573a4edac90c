#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails on every product unit (a .cpp or .h of the platform, the deliverables or the plug-ins; tests,
# benchmarks, tools and generated files aside) longer than the unit limit, and on every function of
# them longer than the function limit: such a unit or function is split along its own sections. A
# function that is one table may stay long when the comment above it says "Long on purpose: <why>".
# Usage: check_sizes.sh <top of the source tree> <most lines of a unit> <most lines of a function>
set -euo pipefail
top=$1
limit=$2
function_limit=$3
here=$(cd "$(dirname "$0")" && pwd)
cd "$top"
units=$("$here/product_units.sh")
over=$(printf '%s\n' "$units" | xargs -d '\n' wc -l |
       awk -v limit="$limit" '$2 != "total" && $1 > limit { printf "%s: %d lines\n", $2, $1 }' | sort)
long=$(printf '%s\n' "$units" | xargs -d '\n' awk -v limit="$function_limit" -f "$here/long_functions.awk" | sort)
status=0
if [ -n "$over" ]; then
    echo "Units with more than $limit lines (split them along their sections):"
    echo "$over"
    status=1
fi
if [ -n "$long" ]; then
    echo "Functions with more than $function_limit lines (split them along their sections, or say above a table"
    echo "\"Long on purpose:\" and why):"
    echo "$long"
    status=1
fi
[ "$status" -ne 0 ] || echo "No product unit holds more than $limit lines, nor a function more than $function_limit"
exit "$status"
