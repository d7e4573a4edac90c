#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every slot of a logic object is registered and called by its name (modules/slots/, or TLog's own):
# a bare number there breaks silently when the callee's slots move. Fails on product code that
#  - calls TLog::OperacjaObiektu with a bare number as the slot (its second argument);
#  - calls Operacja or registers UstawOperacje with a bare number as the slot (the first argument);
#  - lists a slot in a registration table by number ({<number>, ..., &Log...::Operacja, ...}).
# Comments and string literals are not read. Usage: check_slots.sh <top of the source tree>
set -euo pipefail
top=$1
here=$(cd "$(dirname "$0")" && pwd)
found=$("$here/../sizes/scan_units.sh" "$top" '
    my $args = sub {   # the top-level arguments of a balanced argument list
        my @parts; my ($depth, $cur) = (0, "");
        for my $c (split //, $_[0]) {
            $depth++ if $c =~ /[(\[{]/;
            $depth-- if $c =~ /[)\]}]/;
            if ($c eq "," && $depth == 0) { push @parts, $cur; $cur = ""; } else { $cur .= $c; }
        }
        push @parts, $cur;
        return @parts;
    };
    while ($text =~ /\b(OperacjaObiektu|Operacja|UstawOperacje)\s*(\(((?:[^()]++|(?2))*)\))/g) {
        my ($name, $list, $pos) = ($1, $3, $-[0]);
        my @parts = $args->($list);
        my $slot = $parts[$name eq "OperacjaObiektu" ? 1 : 0] // "";
        # A declaration names its parameter (int k), a call passes a value.
        next unless $slot =~ /^\s*-?\d+\s*$/;
        $slot =~ s/\s//g;
        push @hits, [$at->($pos), "$name by slot $slot"];
    }
    while ($text =~ /\{\s*(-?\d+)\s*,(?:\s*[^,{}]*,)??\s*&Log\w*::\w+\s*,/g) {
        push @hits, [$at->($-[0]), "slot $1 registered by number in a table"];
    }
')
if [ -n "$found" ]; then
    echo "Slots registered or called by a bare number (name them in modules/slots/):"
    echo "$found"
    exit 1
fi
echo "Every slot is registered and called by its name"
