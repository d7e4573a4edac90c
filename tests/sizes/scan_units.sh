#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Perl finder over each product unit of the tree, its comments and literals blanked (line
# breaks kept). The finder reads $text and adds [line, what] to @hits, the line by $at->(offset);
# prints "unit:line: what" for each, sorted. Usage: scan_units.sh <top of the source tree> <finder>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cd "$1"
units=$("$here/product_units.sh")
printf '%s\n' "$units" | xargs -d '\n' perl -0777 -ne '
    s{(//[^\n]*|/\*.*?\*/|"(?:[^"\\\n]|\\.)*"|'"'"'(?:[^'"'"'\\\n]|\\.)*'"'"')}{ (my $t = $1) =~ s/[^\n]/ /g; $t }gse;
    my $text = $_;
    my @hits;
    my $at = sub { 1 + (substr($text, 0, $_[0]) =~ tr/\n//) };
    '"$2"'
    print "$ARGV:$_->[0]: $_->[1]\n" for sort { $a->[0] <=> $b->[0] } @hits;
' | sort -t: -k1,1 -k2,2n
