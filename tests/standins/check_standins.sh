#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# No test or benchmark creates, re-creates or redefines an object of the name db/main creates: a
# stand-in would be tested in place of the real table, view or procedure. A statement naming its
# object by a placeholder (%1) cannot be checked and is refused as well. Nor does a test replace a
# procedure call of the program (AppIF->Procs.InsOvr, or the procedure table reached another way) or
# make its own trigger on a table of db/main or db/bin, outside the short list below.
# Usage: check_standins.sh <top of the source tree>
set -euo pipefail
top=$1
[ -d "$top/db/main" ] || { echo "no db/main/ under $top"; exit 2; }
names=$(mktemp)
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
# The few tests still replacing a procedure call of the program (AppIF->Procs.InsOvr, or the table
# reached another way, as through Zastepca) or making a trigger of their own on a table of db/main,
# by file, each with its reason. Any other is refused: a test makes the real procedure answer with
# real data, or injects a fault at the connection.
substituted='
tests/appbase_log/LogTestSupport.h the framework test procedures (P_TST_*), registered, not standing in for one of db/main
tests/appbase_log/sql/020_failing_commit.sql a commit failing after its statements succeeded, which no data of the program makes
tests/appforms_analizy/AnalizyTestSupport.h registers the real P_ERZ_ROZLICZ_PRZEDZIALY itself, its plug-in not being loaded in this program
tests/modules/pkgDic/rates/tst_kursy_nbp.cpp another workstation saving the same rate meanwhile, made by a trigger in an autonomous transaction
tests/modules/pkgDoc/sales/tst_sprzedaz.cpp the approval of an invoice of a receipt refused by a test procedure (P_TST_DEW_1TO2_ODMOWA), which no data makes P_DEW_1TO2 do once the invoice is made
'
tables=$(mktemp)
trap 'rm -f "$names" "$tables"' EXIT
# The tables of the binaries database (db/bin) are the program's too.
find "$top/db/main" "$top/db/bin" -name '*.sql' -print0 | xargs -0 perl -0777 -ne '
    while (/\b(?:RECREATE|CREATE)\s+TABLE\s+"?([A-Za-z_][A-Za-z0-9_\$]*)/g) { print uc($1), "\n"; }' | sort -u > "$tables"
export SUBSTITUTED=$substituted
replaced=$(cd "$top" && find tests bench \( -name '*.cpp' -o -name '*.h' -o -name '*.sql' \) -print0 | sort -z \
    | xargs -0 perl -0777 -ne '
    BEGIN {
        open my $f, "<", shift @ARGV or die; $t{$_} = 1 for split /\n/, do { local $/; <$f> };
        $ok{$1} = 1 while $ENV{SUBSTITUTED} =~ /^(\S+) \S/mg;
    }
    next if $ok{$ARGV} || $ARGV =~ m{^(?:'"$others"')$};
    # Adjacent string literals joined, so that a statement split over lines reads as one.
    (my $text = $_) =~ s/"\s*\n\s*(?:QStringLiteral\(|QLatin1String\()?"/ /g;
    my @at = ();
    while ($text =~ /\bProcs\s*\.\s*(InsOvr|Del|Clr)\b/g) { push @at, "AppIF->Procs.$1 (a replaced procedure call)" }
    # Any other route to the entries of the procedure table: its type named outside a const (a helper
    # such as Zastepca<decltype(AppIF->Procs), ...>, a reference to it), its address taken, a macro
    # naming it, or the table handed to a function that the file does not declare taking it const.
    my $tablica = qr/(?:->|\.|::|\b)Procs\b/;
    while ($text =~ /(?<!const )\bdecltype\s*\(\s*[\w:>.\-]*$tablica\s*\)/g) {
        push @at, "decltype(AppIF->Procs) outside a const (a replaced procedure call)";
    }
    while ($text =~ /(?<!const )\bTAppTablica\s*<\s*(?:const\s+)?TvynStoredProc\b/g) {
        push @at, "TAppTablica<TvynStoredProc *> outside a const (a replaced procedure call)";
    }
    while ($text =~ /(?<!const )\bauto\s*[&*]+\s*\w+\s*[=({]\s*&?\s*[\w:>.\-]*$tablica(?!\s*\.)/g) {
        push @at, "a reference to AppIF->Procs (a replaced procedure call)";
    }
    while ($text =~ /&\s*(?:\w+\s*(?:->|\.|::)\s*)*Procs\b(?!\s*\.)/g) {
        push @at, "the address of AppIF->Procs (a replaced procedure call)";
    }
    while ($text =~ /^\s*#\s*define\b[^\n]*$tablica/mg) { push @at, "a macro naming AppIF->Procs" }
    while ($text =~ /\b(\w+)\s*(?:<[^<>;]*>)?\s*[({]\s*(?:[^(){};]*,\s*)?(?:\w+\s*(?:->|\.)\s*)*Procs\s*[,)}]/g) {
        my $f = $1;
        next if $f =~ /^(?:decltype|sizeof|alignof)$/;
        push @at, "AppIF->Procs handed to $f (a replaced procedure call)"
            unless $text =~ /\b\Q$f\E\s*\([^()]*\bconst\s+TAppTablica\b/;
    }
    # A trigger "FOR <table> [ACTIVE] BEFORE|AFTER …" or "TRIGGER <name> BEFORE|AFTER … ON <table>".
    for my $on (qr/\bFOR\s+"?([A-Za-z_][A-Za-z0-9_\$]*)"?\s+(?:(?:ACTIVE|INACTIVE)\s+)?(?:BEFORE|AFTER)\s+(?:INSERT|UPDATE|DELETE)\b/i,
                qr/\bTRIGGER\s+\S+\s+(?:(?:ACTIVE|INACTIVE)\s+)?(?:BEFORE|AFTER)\s+[A-Za-z ]+?\s+ON\s+"?([A-Za-z_][A-Za-z0-9_\$]*)/i) {
        while ($text =~ /$on/g) { push @at, "a trigger of its own on " . uc($1) if $t{uc $1} }
    }
    my %seen;
    print "$ARGV: $_\n" for grep { !$seen{$_}++ } @at;' "$tables")
if [ -n "$found" ] || [ -n "$replaced" ]; then
    [ -z "$found" ] || { echo "Tests that stand in for an object of db/main (use the real one):"; echo "$found"; }
    [ -z "$replaced" ] || { echo "Tests that replace the real answer of db/main (make real data answer, or fault the connection):"; echo "$replaced"; }
    exit 1
fi
echo "No test stands in for an object of db/main ($(wc -l < "$names") names, $(grep -c . <<< "$substituted") files listed)"
