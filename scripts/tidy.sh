#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# clang-tidy over the whole tree with the checks of .clang-tidy. Prints what it finds and fails
# then; prints nothing on a clean tree. Arguments go to run-clang-tidy (e.g. a narrower file regex).
# It keeps its own folder (build-tidy/): clang-tidy reads neither GCC's precompiled headers nor the
# combined test units, and only the generated Qt headers are made there, nothing is compiled.
set -euo pipefail
TOP=$(cd "$(dirname "$0")/.." && pwd)
DIR=${TARVO_TIDY_DIR:-$TOP/build-tidy}
JOBS=${TARVO_JOBS:-4}
cmake -S "$TOP" -B "$DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVO_PCH=OFF -DTARVO_TEST_UNITY=OFF -DTARVO_UNITY=OFF \
      -DCMAKE_EXPORT_COMPILE_COMMANDS=ON > /dev/null
find "$DIR" -name AutogenInfo.json -print0 | xargs -0 -P "$JOBS" -I{} cmake -E cmake_autogen {} RelWithDebInfo > /dev/null
filter=("^$TOP/(?!build)")
[ $# -gt 0 ] && filter=("$@")
# Left out of the output: the command line of each file and clang's own count of what it hid.
found=$(run-clang-tidy -p "$DIR" -j "$JOBS" -quiet "${filter[@]}" 2>&1 \
            | sed 's/\x1b\[[0-9;]*m//g' | grep -v -E '^(clang-tidy(-[0-9]+)? |[0-9]+ warnings? generated\.$)' || true)
[ -z "$found" ] && exit 0
printf '%s\n' "$found"
exit 1
