# SPDX-License-Identifier: GPL-3.0-or-later
# Prints "<file>:<line>: <function> <n> lines" for every function longer than `limit` lines (from its
# signature to its closing brace), unless the comment right above it says "Long on purpose:" and why.
# It reads the project's layout: a function's braces stand alone on their lines, at its indentation.
function indent(s) { match(s, /^ */); return RLENGTH }
FNR == 1 { open = 0; inSig = 0; block = ""; prev = ""; prevStart = "" }
{
    line = $0
    if (open) {
        if (line == closer || line == closer ";") {
            lines = FNR - start + 1
            if (lines > limit && why !~ /Long on purpose:/)
                printf "%s:%d: %s %d lines\n", FILENAME, start, name, lines
            open = 0
        }
        next
    }
    stripped = line
    sub(/^ +/, "", stripped)
    if (stripped ~ /^\/\//) {
        block = block " " stripped
        next
    }
    # A body: a lone brace after a signature, not after a class, struct, union, enum or namespace.
    if (stripped == "{" && prev ~ /(\)|override|noexcept|final|mutable|[)}]) *$/ \
        && prevStart !~ /^(class|struct|union|enum|namespace) /) {
        open = 1
        closer = substr(line, 1, indent(line)) "}"
        start = sigLine; name = sigName; why = sigWhy
        inSig = 0
        next
    }
    if (stripped == "") {
        block = ""; inSig = 0; prev = ""; prevStart = ""
        next
    }
    if (!inSig) {
        inSig = 1
        sigLine = FNR
        sigWhy = block
        sigName = stripped
        sub(/\(.*/, "", sigName)
        n = split(sigName, words, " ")
        sigName = words[n]
        sub(/^[&*]+/, "", sigName)
        prevStart = stripped
    }
    block = ""
    prev = line
    if (stripped ~ /[;{}] *$/ && stripped !~ /^[:,]/)
        inSig = 0
}
