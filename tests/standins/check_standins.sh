#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# No test or benchmark creates, re-creates or redefines an object of the name db/main creates: a
# stand-in would be tested in place of the real table, view or procedure. A statement naming its
# object by a placeholder (%1) cannot be checked and is refused as well. Nor does a test, outside
# the short list below, replace a procedure call of the program (AppIF->Procs.InsOvr, or the
# procedure table reached another way), make its own trigger on a table of db/main or db/bin or on
# the database's transactions, switch off a trigger of db/main or drop an object of db/main.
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
# The few tests and benchmarks still taking another route than the real answer of db/main, by file
# and route, each with its reason; any other is refused: a test makes the real procedure answer with
# real data, or injects a fault at the connection. Routes: procedure (AppIF->Procs.InsOvr, or the
# table reached another way, as through Zastepca), trigger (its own on a table of db/main), commit
# (its own on the database's transactions), switch (a trigger of db/main made inactive), drop (an
# object of db/main dropped, as through ProcedureAbsent).
substituted='
tests/appbase_login/tst_login.cpp drop the program role refused dropping a table of db/main, nothing dropped
tests/main/aktualizacja/serwis.sql commit the database of the update-information service, not of the program: its connect trigger records who attached
tests/modules/pkgCtc2/email/tst_logeml.cpp drop a key carrying a statement, refused as no number before any query
tests/appbase_log/LogTestSupport.h procedure the framework test procedures (P_TST_*), registered, not standing in for one of db/main
tests/appbase_log/sql/020_failing_commit.sql trigger marks the transaction of one test record, which the commit trigger below refuses
tests/appbase_log/sql/020_failing_commit.sql commit a commit failing after its statements succeeded, which no data of the program makes
tests/appforms_analizy/AnalizyTestSupport.h procedure registers the real P_ERZ_ROZLICZ_PRZEDZIALY itself, its plug-in not being loaded in this program
tests/modules/pkgDic/rates/tst_kursy_nbp.cpp trigger another workstation saving the same rate meanwhile, made by a trigger in an autonomous transaction
tests/modules/pkgDoc/sales/tst_sprzedaz.cpp procedure the approval of an invoice of a receipt refused by a test procedure (P_TST_DEW_1TO2_ODMOWA), which no data makes P_DEW_1TO2 do once the invoice is made
tests/modules/pkgDoc/sales/tst_sprzedaz.cpp drop a database whose part of the schema is not installed yet, each slot meeting its procedure absent
tests/modules/pkgDoc/collector/tst_surowce.cpp drop a database without the raw-material issue procedure, its part of the schema not installed yet
tests/modules/pkgDoc/printing/tst_wyslij.cpp drop a database without the sale-from-receipt procedure, its part of the schema not installed yet
tests/support/db/ProcedureAbsent.h drop the helper dropping one procedure and installing it again from its script; each user is listed by its own file
tests/modules/pkgOrd/eshop/tst_etarvo.cpp commit the commit of an imported order refused after its statements succeeded, which no data of the program makes
tests/modules/pkgOrd/eshop/tst_etarvo_porownanie.cpp commit the commit of a comparison refused after its statements succeeded, which no data of the program makes
bench/valuation/sql_wycena/500_wycena.sql switch the fill writes approved lines, batches and stock as the ledger leaves them; the triggers are on again before any measured step
bench/stock/sql_stock/500_stock.sql switch the fill writes its lines with the header copies and kept values itself; the triggers are on again before any measured step
bench/stock/sql_magazyn/500_magazyn.sql switch the fill writes batches and stock as the ledger leaves them; the triggers are on again before any measured step
bench/documents/sql_document_views/500_documents.sql switch the fill writes its lines with their kept values itself; the triggers are on again before any measured step
bench/maintenance/bench_pwd.cpp switch the previous iteration deleted outside the timing with the schedule triggers off; they are on for the measured generation
bench/documents/bench_document_lines.cpp switch the insert of lines measured with its triggers and without them, the pair of rows its target compares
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
        open my $g, "<", shift @ARGV or die; $n{$_} = 1 for split /\n/, do { local $/; <$g> };
        $ok{"$1 $2"} = 1 while $ENV{SUBSTITUTED} =~ /^(\S+) (\S+) \S/mg;
    }
    next if $ARGV =~ m{^(?:'"$others"')$};
    # Adjacent string literals joined, so that a statement split over lines reads as one.
    (my $text = $_) =~ s/"\s*\n\s*(?:QStringLiteral\(|QLatin1String\()?"/ /g;
    my @at = ();
    # Each finding as "route: what".
    while ($text =~ /\bProcs\s*\.\s*(InsOvr|Del|Clr)\b/g) { push @at, "procedure: AppIF->Procs.$1 (a replaced procedure call)" }
    # Any other route to the entries of the procedure table: its type named outside a const (a helper
    # such as Zastepca<decltype(AppIF->Procs), ...>, a reference to it), its address taken, a macro
    # naming it, or the table handed to a function that the file does not declare taking it const.
    my $tablica = qr/(?:->|\.|::|\b)Procs\b/;
    while ($text =~ /(?<!const )\bdecltype\s*\(\s*[\w:>.\-]*$tablica\s*\)/g) {
        push @at, "procedure: decltype(AppIF->Procs) outside a const (a replaced procedure call)";
    }
    while ($text =~ /(?<!const )\bTAppTablica\s*<\s*(?:const\s+)?TvynStoredProc\b/g) {
        push @at, "procedure: TAppTablica<TvynStoredProc *> outside a const (a replaced procedure call)";
    }
    while ($text =~ /(?<!const )\bauto\s*[&*]+\s*\w+\s*[=({]\s*&?\s*[\w:>.\-]*$tablica(?!\s*\.)/g) {
        push @at, "procedure: a reference to AppIF->Procs (a replaced procedure call)";
    }
    while ($text =~ /&\s*(?:\w+\s*(?:->|\.|::)\s*)*Procs\b(?!\s*\.)/g) {
        push @at, "procedure: the address of AppIF->Procs (a replaced procedure call)";
    }
    while ($text =~ /^\s*#\s*define\b[^\n]*$tablica/mg) { push @at, "procedure: a macro naming AppIF->Procs" }
    while ($text =~ /\b(\w+)\s*(?:<[^<>;]*>)?\s*[({]\s*(?:[^(){};]*,\s*)?(?:\w+\s*(?:->|\.)\s*)*Procs\s*[,)}]/g) {
        my $f = $1;
        next if $f =~ /^(?:decltype|sizeof|alignof)$/;
        push @at, "procedure: AppIF->Procs handed to $f (a replaced procedure call)"
            unless $text =~ /\b\Q$f\E\s*\([^()]*\bconst\s+TAppTablica\b/;
    }
    # A trigger "FOR <table> [ACTIVE] BEFORE|AFTER …" or "TRIGGER <name> BEFORE|AFTER … ON <table>".
    for my $on (qr/\bFOR\s+"?([A-Za-z_][A-Za-z0-9_\$]*)"?\s+(?:(?:ACTIVE|INACTIVE)\s+)?(?:BEFORE|AFTER)\s+(?:INSERT|UPDATE|DELETE)\b/i,
                qr/\bTRIGGER\s+\S+\s+(?:(?:ACTIVE|INACTIVE)\s+)?(?:BEFORE|AFTER)\s+[A-Za-z ]+?\s+ON\s+"?([A-Za-z_][A-Za-z0-9_\$]*)/i) {
        while ($text =~ /$on/g) { push @at, "trigger: a trigger of its own on " . uc($1) if $t{uc $1} }
    }
    # A trigger on the transactions or connections of the database: it answers every commit.
    while ($text =~ /\bON\s+(TRANSACTION\s+(?:COMMIT|ROLLBACK|START)|CONNECT|DISCONNECT)\b/g) {
        push @at, "commit: a trigger of its own ON $1";
    }
    # A trigger of db/main switched off: the real one no longer answers. A placeholder may name any.
    while ($text =~ /\bALTER\s+TRIGGER\s+"?([A-Za-z_%][A-Za-z0-9_\$]*)"?\s+(INACTIVE\b|%\d)/g) {
        my $name = uc $1;
        push @at, "switch: ALTER TRIGGER $name INACTIVE" if $n{$name};
        push @at, "switch: ALTER TRIGGER $name (a trigger the check cannot see)" if $name =~ /^%\d/;
    }
    # An object of db/main dropped, itself or through the helper dropping a procedure.
    while ($text =~ /\bDROP\s+(PROCEDURE|TRIGGER|TABLE|VIEW|EXCEPTION|SEQUENCE|GENERATOR|DOMAIN|FUNCTION|PACKAGE|INDEX)\s+
                     (?:IF\s+EXISTS\s+)?"?([A-Za-z_%][A-Za-z0-9_\$]*)/gx) {
        my ($kind, $name) = ($1, uc $2);
        push @at, "drop: DROP $kind $name" if $n{$name};
        push @at, "drop: DROP $kind $name (an object the check cannot see)" if $name =~ /^%\d/;
    }
    while ($text =~ /\bProcedureAbsent\s+\w+\s*[({]/g) { push @at, "drop: a procedure of db/main dropped (ProcedureAbsent)" }
    my %seen;
    for (grep { !$seen{$_}++ } @at) {
        my ($route) = /^(\w+):/;
        print "$ARGV: $_\n" unless $ok{"$ARGV $route"};
    }' "$tables" "$names")
if [ -n "$found" ] || [ -n "$replaced" ]; then
    [ -z "$found" ] || { echo "Tests that stand in for an object of db/main (use the real one):"; echo "$found"; }
    [ -z "$replaced" ] || { echo "Tests that replace the real answer of db/main (make real data answer, or fault the connection, or list it with its reason):"; echo "$replaced"; }
    exit 1
fi
echo "No test stands in for an object of db/main ($(wc -l < "$names") names, $(grep -c . <<< "$substituted") routes listed by file)"
