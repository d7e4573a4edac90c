# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the self-tests of the checks that read product code: a small tree to write units into,
# removed at the end, and the comparison of a check's findings on it with those expected.

# The tree, with the top-level CMakeLists.txt the checks look for, in $tree.
new_tree() {
    tree=$(mktemp -d)
    trap 'rm -rf "$tree"' EXIT
    touch "$tree/CMakeLists.txt"
}

# expect_findings <check> <expected lines>: the check fails the tree with exactly those findings
# (the lines naming a unit of modules/ or views/).
expect_findings() {
    local status=0 out found
    out=$("$1" "$tree") || status=$?
    found=$(printf '%s\n' "$out" | grep -E '^(modules|views)/' || true)
    if [ "$status" -ne 1 ] || [ "$found" != "$2" ]; then
        printf '%s answered %s with:\n%s\nexpected 1 with:\n%s\n' "$(basename "$1")" "$status" "$out" "$2"
        exit 1
    fi
}

# expect_clean <check>: the check passes the tree.
expect_clean() {
    "$1" "$tree" >/dev/null || { echo "$(basename "$1") failed a tree with every number named"; exit 1; }
}
