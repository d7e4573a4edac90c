#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs clang-format over the project's C++ sources and fails on any difference from .clang-format.
# Files the generators write (marked "do not edit by hand" at their top) are left to their generator.
#   check_format.sh <clang-format> <source folder>
set -uo pipefail
clang_format=$1
top=$2
cd "$top" || exit 2
if ! command -v "$clang_format" >/dev/null 2>&1; then
    echo "clang-format not found ($clang_format): packages.txt installs it"
    exit 1
fi

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
else
    mapfile -t files < <(find . -path ./build -prune -o -path './build-*' -prune -o \
        \( -name '*.cpp' -o -name '*.h' \) -print | sed 's|^\./||' | sort)
fi

checked=()
for f in "${files[@]}"; do
    [ -f "$f" ] || continue
    head -n 3 "$f" | grep -q 'do not edit by hand' && continue
    checked+=("$f")
done

out=$(printf '%s\0' "${checked[@]}" | xargs -0 -n 100 -P "$(nproc)" "$clang_format" --dry-run --Werror 2>&1)
if [ -n "$out" ]; then
    printf '%s\n' "$out" | grep -E '^[^ ].*: (error|warning):' | cut -d: -f1,2 | uniq | head -n 50
    echo "Sources differ from .clang-format: run clang-format -i on them (git clang-format for a change)."
    exit 1
fi
echo "${#checked[@]} sources match .clang-format."
