#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every call of a logic object's operation in the plug-ins names its slot (modules/slots/ or the
# logic's own constant): a bare number there breaks silently when the callee's slots move.
# Usage: check_slots.sh <top of the source tree>
set -euo pipefail
top=$1
[ -d "$top/modules" ] || { echo "no modules/ under $top"; exit 2; }
found=$(find "$top/modules" -name '*.cpp' -o -name '*.h' | sort | xargs perl -0777 -ne '
    # The call with its balanced argument list; the slot is the second argument.
    while (/OperacjaObiektu\s*(\(((?:[^()]++|(?1))*)\))/g) {
        my ($args, $at) = ($2, $-[0]);
        my @parts; my ($depth, $cur) = (0, "");
        for my $c (split //, $args) {
            $depth++ if $c =~ /[(\[{]/;
            $depth-- if $c =~ /[)\]}]/;
            if ($c eq "," && $depth == 0) { push @parts, $cur; $cur = ""; } else { $cur .= $c; }
        }
        push @parts, $cur;
        next unless @parts > 1 && $parts[1] =~ /^\s*-?\d+\s*$/;
        my $line = 1 + (substr($_, 0, $at) =~ tr/\n//);
        (my $slot = $parts[1]) =~ s/\s//g;
        print "$ARGV:$line: slot $slot\n";
    }')
if [ -n "$found" ]; then
    echo "Operations called by a bare slot number (name it in modules/slots/):"
    echo "${found//$top\//}"
    exit 1
fi
echo "Every operation call names its slot"
