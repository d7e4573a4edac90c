#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# No test or benchmark creates, re-creates or redefines an object of the name db/main creates: a
# stand-in would be tested in place of the real table, view or procedure. A statement naming its
# object by a placeholder (%1) cannot be checked and is refused as well.
# Usage: check_standins.sh <top of the source tree>
set -euo pipefail
top=$1
[ -d "$top/db/main" ] || { echo "no db/main/ under $top"; exit 2; }
names=$(mktemp)
trap 'rm -f "$names"' EXIT
find "$top/db/main" -name '*.sql' -print0 | xargs -0 perl -0777 -ne '
    while (/\b(?:RECREATE|CREATE(?:\s+OR\s+ALTER)?)\s+(?:(?:UNIQUE|ASCENDING|DESCENDING)\s+)*
            (?:TABLE|VIEW|PROCEDURE|TRIGGER|EXCEPTION|SEQUENCE|GENERATOR|DOMAIN|FUNCTION|PACKAGE|INDEX)\s+
            "?([A-Za-z_][A-Za-z0-9_\$]*)/gx) { print uc($1), "\n"; }' | sort -u > "$names"
[ -s "$names" ] || { echo "no object found in db/main"; exit 2; }
# The collector's own SQLite file is another database: its tables may share names with the program's.
others='tests/modules/pkgOrd/collector/KolektorTestSupport.h|tests/modules/pkgWhs/exports/tst_eksport_kolektor.cpp'
# Statements allowed by file and name: the login test shows the program's role refused a redefinition.
allowed='
tests/appbase_login/tst_login.cpp P_LGW_AKTYWNY
'
export ALLOWED=$allowed
found=$(cd "$top" && find tests bench \( -name '*.cpp' -o -name '*.h' -o -name '*.sql' \) -print0 | sort -z \
    | xargs -0 perl -ne '
    BEGIN {
        open my $f, "<", shift @ARGV or die; while (<$f>) { chomp; $n{$_} = 1 }
        $ok{"$1 $2"} = 1 while $ENV{ALLOWED} =~ /^(\S+) (\S+)$/mg;
    }
    next if $ARGV =~ m{^(?:'"$others"')$};
    while (/\b(RECREATE|CREATE\s+OR\s+ALTER|CREATE|ALTER)\s+(TABLE|VIEW|PROCEDURE|TRIGGER|EXCEPTION|SEQUENCE|
              GENERATOR|DOMAIN|FUNCTION|PACKAGE)\s+("?[A-Za-z_%][A-Za-z0-9_\$]*)/gx) {
        my ($verb, $kind, $name) = (uc $1, uc $2, uc $3);
        $name =~ s/"//g;
        next if $ok{"$ARGV $name"};
        # ALTER switches a trigger, moves a sequence or adds to a table: the object stays the real one.
        next if $verb eq "ALTER" && $kind =~ /^(TRIGGER|SEQUENCE|GENERATOR|TABLE|DOMAIN)$/;
        if ($name =~ /^%\d/) {
            next if $kind =~ /^(TABLE|SEQUENCE|GENERATOR|EXCEPTION)$/ && $verb ne "ALTER";
            print "$ARGV:$.: $verb $kind $name (a name the check cannot see)\n";
        } elsif ($n{$name}) {
            print "$ARGV:$.: $verb $kind $name\n";
        }
    }
    close ARGV if eof;' "$names")
if [ -n "$found" ]; then
    echo "Tests that stand in for an object of db/main (use the real one):"
    echo "$found"
    exit 1
fi
echo "No test stands in for an object of db/main ($(wc -l < "$names") names)"
