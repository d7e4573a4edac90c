#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that the ctest entries of a test program run per capability cover its tests exactly once.
# Input: lines "<program> <gtest filter>", one per entry.
set -euo pipefail
list="$1"
[ -s "$list" ] || { echo "no program is run per capability: $list is empty"; exit 1; }

# The full names (Suite.Name) of the tests a program lists with the given arguments.
names() {
    "$@" --gtest_list_tests | awk '/^[^ ]/ { suite = $1; next } /^  / { print suite $1 }'
}

status=0
while read -r program _; do
    all=$(names "$program" | sort)
    covered=$(grep -F "$program " "$list" | while read -r _ filter; do names "$program" --gtest_filter="$filter"; done | sort)
    missing=$(comm -23 <(echo "$all") <(echo "$covered" | uniq))
    twice=$(echo "$covered" | uniq -d)
    if [ -n "$missing" ]; then
        echo "$program: tests in no capability's entry:"; echo "$missing"; status=1
    fi
    if [ -n "$twice" ]; then
        echo "$program: tests in two capabilities' entries:"; echo "$twice"; status=1
    fi
done < <(awk '{ print $1 }' "$list" | sort -u)
[ $status -eq 0 ] && echo "$(awk '{ print $1 }' "$list" | sort -u | wc -l) programs, $(wc -l < "$list") entries: every test in one entry"
exit $status
