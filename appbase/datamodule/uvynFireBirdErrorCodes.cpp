// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynFireBirdErrorCodes.h"

#include "DictionaryRecords.h"
#include "FbAttachment.h"
#include "FbTransaction.h"

#include <QRegularExpression>
#include <map>
#include <utility>
#include <QStringList>

using vyn::fb::FbErrorKind;

namespace {

// odmowa tests these two codes with hasCode before it looks at the error's kind, because its
// switch has no case for either.
constexpr qint64 kZaDlugaWartosc = 335544914;   // isc_string_truncation: a value longer than its column
constexpr qint64 kBrakPrawa = 335544352;        // isc_no_priv: the user holds no grant on the object

// Pairs a kind of error with one fixed sentence. komunikatBledu takes the first entry whose kind
// matches; a kind without an entry falls to domyslnyBlad and its bare codes.
struct Komunikat
{
    FbErrorKind rodzaj;
    // UTF-8 bytes with Polish letters, so the text has to be read with QString::fromUtf8; a
    // Latin-1 conversion would garble it.
    const char *tekst;
};

// A record locked by another transaction: Firebird 3 reports it to a no-wait transaction as an
// update conflict (-913/335544336).
const Komunikat kKomunikaty[] = {
    {FbErrorKind::LockConflict,
     "Nie można dokończyć operacji. Inny użytkownik programu TARVO wykonuje operacje na wybranym rekordzie."},
    {FbErrorKind::UpdateConflict,
     "Nie można dokończyć operacji. Inny użytkownik programu TARVO wykonuje operacje na wybranym rekordzie."},
    {FbErrorKind::ForeignKeyOnDelete, "Nie można usunąć rekordu, ponieważ istnieją powiązania w innych ewidencjach."},
    {FbErrorKind::ForeignKeyOnWrite, "Wymagane powiązania nie pozwalają na wykonanie operacji."},
};

// The database's own exceptions that refuse a write, with the sentence the user reads; one that
// answers a stored-procedure code reads that code's message, "[code]" included.
const TvynFireBirdErrorCodes::OdmowaWyjatku kOdmowyWyjatkow[] = {
    {"E_NSR_NA_LISCIE", "Ta jednostka jest już na liście przewozowym."},
    {"E_FNN_RAPORT_ZAMKNIETY", "Nie można zarejestrować operacji kasowej dla zamkniętej kasy. [251]"},
    {"E_DEW_OPERACJE",
     "Nie można usunąć dokumentu, ponieważ zarejestrowano operacje finansowe z nim związane.\r\n"
     "Proszę najpierw usunąć operacje finansowe. [521]"},
    {"E_FNN_NUMERACJA", "Wystąpił błąd systemowy! [110]"},
    {"E_ZPR_NUMERACJA", "Wystąpił błąd systemowy! [110]"},
    {"E_DEW_KSIEGOWANY_USUN", "Nie można usunąć dokumentu, ponieważ został zaksięgowany. [-671]"},
    {"E_DEW_KSIEGOWANY_BUFOR", "Nie można przywrócić dokumentu do bufora, ponieważ został zaksięgowany. [-672]"},
    {"E_GPU_CYKL", "Proszę wybrać inną grupę nadrzędną!"},
    {"E_RKB_OKRES", "Okres raportu pokrywa się z okresem innego raportu tego rejestru."},
    {"E_RKB_OTWARTE", "Rejestr ma już dwa otwarte raporty."},
    {"E_RKB_ZAMKNIETY", "Nie można zmienić ani usunąć zamkniętego raportu."},
    {"E_DEW_FISKALIZACJA",
     "Znacznik fiskalizacji ustawia tylko wydruk paragonu fiskalnego, a usuwa tylko polecenie usunięcia znacznika "
     "fiskalizacji."},
    {"E_DVT_ZATWIERDZONY", "Kwot VAT zatwierdzonego dokumentu nie można zmienić."},
    {"E_ODC_ROZLICZONY",
     "Wybrana data rejstratora zawiera się już w którymś z okresów rozliczeniowych. Dalsza operacja nie jest "
     "możliwa."},
    {"E_RZL_DATY_PUSTE", "Okres rozliczenia musi mieć datę od i datę do."},
    {"E_RZL_DATY", "Data do nie może być mniejsza niż data od."},
    {"E_RZL_OKRES", "W wybranym okresie istnieją już rozliczenia!"},
    {"E_SRC_GRUPY", "Receptura nie może mieć więcej niż 10 składników będących grupą surowców."},
    {"E_INW_MAGAZYN", "Na magazynie trwa już inna inwentaryzacja."},
    {"E_ZSZ_PRODUKCJA", "Nie można usunąć tej pozycji dopóki nie zostanie zakończona produkcja tej partii. [1601]"},
    {"E_W2K_STATUS", "Nieodpowiedni status do tego typu operacji."},
    {"E_W2K_ILOSC_PARTII",
     "Suma ilości asortymentu niedopuszczonego nie może być większa niż ilość w partii asortymentu."},
    {"E_W2K_ILOSC_POZYCJI",
     "Suma ilości asortymentu niedopuszczonego nie może być większa niż ilość wynikająca z "
     "pozycji zlecenia produkcyjnego."},
    {"E_DEW_STATUS_STANY",
     "Dokument można zatwierdzić lub przywrócić do bufora tylko wraz z ruchem jego asortymentu na magazynie."},
    {"E_DPZ_ZATWIERDZONY",
     "Operacja dozwolona tylko dla dokumentów w brudnopisie: pozycji zatwierdzonego dokumentu nie można zmienić."},
    {"E_STN_KSIEGA",
     "Stany magazynowe i partie zmienia tylko zatwierdzenie dokumentu lub jego przywrócenie do "
     "brudnopisu."},
    {"E_OPW_TEN_SAM_ETAP", "Etap produkcji nie może poprzedzać samego siebie."},
    {"E_OPW_INNA_TECHNOLOGIA", "Etap poprzedzający musi należeć do tej samej technologii produkcji."},
    {"E_OPW_CYKL", "Wybrany etap następuje po tym etapie, więc nie może go poprzedzać."},
    {"E_RZR2FNN_KWOTA", "Kwota rozliczenia musi być większa od zera."},
    {"E_RZR2FNN_ZGODNOSC", "Operacja finansowa i rozrachunek muszą mieć tę samą walutę i ten sam kierunek."},
    {"E_DFP_ZATWIERDZONY", "Nie można usunąć pozycji zatwierdzonego dokumentu."},
    {"E_DEW_PODSUMOWANY",
     "Paragon został ujęty w zestawieniu sprzedaży detalicznej, więc nie można zmienić jego pozycji i wartości ani "
     "go usunąć."},
    {"E_ECZ_STOP_PRZED_STARTEM", "Koniec pracy musi być późniejszy niż początek."},
    {"E_ECZ_OTWARTA", "Pracownik ma już rozpoczętą pracę na tym etapie produkcji."},
    {"E_EPR_ILOSC",
     "Ilość zakończona etapu produkcji musi mieścić się między zerem a ilością pozycji zlecenia produkcyjnego. [400]"},
    {"E_EPR_POPRZEDNIK", "Ilość przekazywana na kolejny etap przekracza ilość wyprodukowaną na bieżącym etapie. [402]"},
    {"E_EPR_ZNACZNIKI",
     "Znaczniki rozpoczęcia i zakończenia etapu produkcji nie zgadzają się z ilością zakończoną. [-395]"},
};

// The database's exceptions whose message the database fills (names and amounts of the rows): their
// message, as the engine's text carries it, is the sentence.
const char *const kWyjatkiZTekstem[] = {"E_RZR2FNN_ROZRACHUNEK", "E_RZR2FNN_OPERACJA", "E_ABN_WYSTAW",
                                        "E_IEW_KURS_EURO"};

// The sentence for the database exception the error raised; empty when it is none of them.
QString odmowaWyjatku(const vyn::fb::FbError &blad)
{
    // Only this kind is searched for an exception name. An empty result lets odmowa go on to its
    // other checks.
    if (blad.kind != FbErrorKind::DatabaseException)
        return QString();
    // Group 1 is the exception's name, group 2 the message line after it, if there is one. In
    // "exception 7\n-E_RZL_DATY\n-Some text" the blanks and the dash after 7 are skipped, group 1
    // takes "E_RZL_DATY" and group 2 "Some text". The second group is optional, so an exception
    // without a message is still recognised by name.
    static const QRegularExpression nazwa(
        QStringLiteral("exception \\d+\\s*-?\\s*([A-Za-z0-9_$]+)(?:[ \\t\\r]*\\n-([^\\n]*))?"));
    const QRegularExpressionMatch m = nazwa.match(blad.text);
    const QString wyjatek = m.captured(1).toUpper();
    // The names in both lists must be written in upper case, since the name found is upper-cased
    // before the exact comparison.
    for (const auto &[n, tekst] : kOdmowyWyjatkow)
        if (wyjatek == QLatin1String(n))
            return QString::fromUtf8(tekst);
    // The sentence here is the engine's own message line. When the text carries none, group 2 is
    // empty and the caller sees the same result as for an unknown exception.
    for (const char *n : kWyjatkiZTekstem)
        if (wyjatek == QLatin1String(n))
            return m.captured(2).trimmed();
    return QString();
}

// What the engine's text names: the table (of the constraint, or of the column left empty) and the
// columns of the key or the column.
struct Miejsce
{
    QString tabela;
    // In the order the engine prints the key. Empty when the text names no column, which podpisy
    // passes on as "no names".
    QStringList kolumny;
};

// Reads table and columns out of the engine's English wording, since the sentences need names that
// the numeric codes do not carry. A part that is not found stays empty, and odmowa then picks a
// less specific sentence.
Miejsce miejsceBledu(const QString &tekst)
{
    static const QRegularExpression tabela(QStringLiteral("on (?:view or )?table \"?([A-Za-z0-9_$]+)\"?"));
    // Takes everything up to the last closing bracket on the line, so a bracket inside a key value
    // does not cut the key short.
    static const QRegularExpression klucz(QStringLiteral("Problematic key value is \\((.*)\\)"));
    // Finds each quoted name followed by an equals sign: ("FK_A" = 1, "FK_B" = 2) gives FK_A and
    // FK_B. A key part printed without a quoted name, such as an expression, adds nothing.
    static const QRegularExpression kolumnaKlucza(QStringLiteral("\"([^\"]+)\" ="));
    static const QRegularExpression kolumna(
        QStringLiteral("validation error for column \"?([A-Za-z0-9_$]+)\"?\\.\"?([A-Za-z0-9_$]+)\"?"));
    Miejsce m;
    if (const QRegularExpressionMatch t = tabela.match(tekst); t.hasMatch())
        m.tabela = t.captured(1);
    // A validation error names table and column together, so this table replaces the one found
    // above.
    if (const QRegularExpressionMatch k = kolumna.match(tekst); k.hasMatch()) {
        m.tabela = k.captured(1);
        m.kolumny << k.captured(2);
    }
    if (const QRegularExpressionMatch k = klucz.match(tekst); k.hasMatch())
        for (auto it = kolumnaKlucza.globalMatch(k.captured(1)); it.hasNext();)
            m.kolumny << it.next().captured(1);
    return m;
}

// The caption the dictionary record of the table gives the column; empty when none.
QString podpisSlownika(const QString &tabela, const QString &kolumna)
{
    // The first non-empty caption wins. A matching record or column without a caption does not end
    // the search, so a later record of the same table can still supply one. Names are compared
    // case-sensitively.
    for (std::span<const vyn::dict::Record> plik : vyn::dict::allRecords())
        for (const vyn::dict::Record &r : plik) {
            if (r.kind != vyn::dict::RecordKind::Table || tabela != QLatin1String(r.name))
                continue;
            for (const vyn::dict::Column &c : r.columns)
                if (kolumna == QLatin1String(c.name) && c.caption && *c.caption)
                    return QString::fromUtf8(c.caption);
        }
    return QString();
}

// The source that the one-argument odmowa uses to find the table a foreign key column points to.
// It is one object for the whole program, built at first use, so a setter called during static
// initialisation already finds it. Until it is set it is empty, and podpisKolumny skips that step.
TvynFireBirdErrorCodes::TabelaWskazywana &zrodloCelow()
{
    static TvynFireBirdErrorCodes::TabelaWskazywana zrodlo;
    return zrodlo;
}

// The source of a table's columns with a given length, shared in the same way; zaDluga uses it.
// While it is empty, the sentence for a too long value names no field.
TvynFireBirdErrorCodes::KolumnyODlugosci &zrodloDlugosci()
{
    static TvynFireBirdErrorCodes::KolumnyODlugosci zrodlo;
    return zrodlo;
}

// A table is named as it stands, in lower case with spaces ("TYPY_MASZYN": "typy maszyn").
QString nazwaTabeli(const QString &tabela)
{
    return tabela.toLower().replace(u'_', u' ');
}

// A caption that is only the column's name as the schema writes it ("FK_MSZ", "Fk_knt", "MI"); a word
// such as "Sygnatura" is a caption even where it is the column's name too.
bool surowy(const QString &podpis, const QString &kolumna)
{
    // "Fk_knt" for FK_KNT is raw because of the underscore, and "MI" for MI because it is all
    // capitals. "Sygnatura" for SYGNATURA has neither mark and passes as a caption. A caption that
    // differs from the column name by more than case is not raw, even in capitals.
    return podpis.compare(kolumna, Qt::CaseInsensitive) == 0 && (podpis == podpis.toUpper() || podpis.contains(u'_'));
}

// How a refusal names the column: its caption; where the caption is only the column's own name, the
// table a foreign key points to, "Identyfikator" for the key ID, else nothing (no raw name reaches
// the person).
QString podpisKolumny(const QString &tabela, const QString &kolumna,
                      const TvynFireBirdErrorCodes::TabelaWskazywana &cele)
{
    // The steps go from the most to the least specific name. The dictionary comes first because it
    // needs no call to cele, which may query the database.
    if (const QString podpis = podpisSlownika(tabela, kolumna); !podpis.isEmpty() && !surowy(podpis, kolumna))
        return podpis;
    if (cele)
        if (const QString cel = cele(tabela, kolumna); !cel.isEmpty())
            return nazwaTabeli(cel);
    // Reached by a column ID only when it has no usable caption and cele gives no target table for
    // it.
    if (kolumna.compare(QLatin1String("ID"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Identyfikator");
    return QString();
}

// "„A”" or "„A”, „B”".
QString wCudzyslowach(const QStringList &teksty)
{
    QStringList wynik;
    for (const QString &t : teksty)
        wynik << QStringLiteral("„") + t + QStringLiteral("”");
    return wynik.join(QStringLiteral(", "));
}

// The names of the columns; empty when any of them has none, so that a sentence never names part of a key.
QStringList podpisy(const Miejsce &m, const TvynFireBirdErrorCodes::TabelaWskazywana &cele)
{
    QStringList wynik;
    for (const QString &k : m.kolumny) {
        const QString podpis = podpisKolumny(m.tabela, k, cele);
        // One nameless column discards the whole list. For a key of two columns with one caption,
        // naming just that one would say its value alone is at fault, when it is the pair that was
        // refused.
        if (podpis.isEmpty())
            return QStringList();
        wynik << podpis;
    }
    return wynik;
}

// Sentences registered for single constraints, keyed by the constraint's name in upper case. Both
// the setter and odmowa convert the name before using the map; a new user of it must do the same.
std::map<QString, QString> &odmowyOgraniczen()
{
    static std::map<QString, QString> odmowy;
    return odmowy;
}

// The constraint (or unique index: a unique expression index) the engine's text names; empty when none.
QString ograniczenie(const QString &tekst)
{
    // The first constraint or index in the text is taken, with its case as printed, so the caller
    // upper-cases it before the lookup.
    static const QRegularExpression nazwa(QStringLiteral("(?:constraint|unique index) \"?([A-Za-z0-9_$]+)\"?"));
    const QRegularExpressionMatch m = nazwa.match(tekst);
    return m.hasMatch() ? m.captured(1) : QString();
}

// A value longer than its column: "Wartość pola „Login” jest za długa…", the field named when the
// statement writes exactly one column of the table with the limit the engine gives.
QString zaDluga(const vyn::fb::FbError &blad, const TvynFireBirdErrorCodes::TabelaWskazywana &cele)
{
    static const QRegularExpression limit(QStringLiteral("expected length (\\d+)"));
    // The longer form stands before plain UPDATE: with UPDATE tried first, "UPDATE OR INSERT INTO
    // X" would give "OR" as the table. A statement that starts otherwise, such as EXECUTE
    // PROCEDURE, gives no table and so no field name.
    static const QRegularExpression zapis(
        QStringLiteral("^\\s*(?:INSERT\\s+INTO|UPDATE\\s+OR\\s+INSERT\\s+INTO|UPDATE)\\s+\"?([A-Za-z0-9_$]+)\"?"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch l = limit.match(blad.text);
    // Without a length in the text there is no limit to quote and nothing to look columns up by.
    if (!l.hasMatch())
        return QStringLiteral("Wprowadzona wartość jest za długa.");
    const int dlugosc = l.captured(1).toInt();
    const QString tabela = zapis.match(blad.statement).captured(1).toUpper();
    QStringList pisane;
    // Candidates are the table's columns of exactly this length, kept when the name stands in the
    // statement as a whole word: LOGIN is not found inside LOGIN_2, as an underscore counts as a
    // word character. The name is escaped because a character such as $ has a meaning of its own
    // in a pattern.
    if (!tabela.isEmpty() && zrodloDlugosci())
        for (const QString &k : zrodloDlugosci()(tabela, dlugosc))
            if (blad.statement.contains(
                    QRegularExpression(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(k)),
                                       QRegularExpression::CaseInsensitiveOption)))
                pisane << k;
    // With two candidates left the engine's text does not tell which was too long, so no field is
    // named. Limit 40 with LOGIN and NAZWA both 40 long and both in the statement gives only the
    // sentence with the limit.
    const QString podpis = pisane.size() == 1 ? podpisKolumny(tabela, pisane.front(), cele) : QString();
    if (podpis.isEmpty())
        return QStringLiteral("Wprowadzona wartość jest za długa. Dopuszczalna liczba znaków: %1.").arg(dlugosc);
    return QStringLiteral("Wartość pola „%1” jest za długa. Dopuszczalna liczba znaków: %2.").arg(podpis).arg(dlugosc);
}

}   // namespace

// Replaces the source for the whole program; an empty one switches the naming of fields off.
// Whatever the source refers to must live until it is replaced, since it is called later, when an
// error is put into words.
void TvynFireBirdErrorCodes::UstawKolumnyODlugosci(KolumnyODlugosci zrodlo)
{
    zrodloDlugosci() = std::move(zrodlo);
}

// Asks the system tables, joining each column to the field definition that holds its length in
// characters. It has the table and length arguments that zaDluga passes, so it can serve as the
// body of the source set above.
QStringList TvynFireBirdErrorCodes::kolumnyODlugosci(vyn::fb::FbAttachment &baza, const QString &tabela, int dlugosc)
{
    if (!baza.isAttached())
        return QStringList();
    // A transaction of its own, separate from the one whose statement was refused, and read-only
    // because it just looks up the schema.
    vyn::fb::FbTransaction tr(baza, vyn::fb::FbTransactionMode::ReadOnly);
    const QVariant kolumny =
        baza.selectValue(tr,
                         QStringLiteral("SELECT LIST(TRIM(RF.RDB$FIELD_NAME), ',') FROM RDB$RELATION_FIELDS RF "
                                        "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
                                        "WHERE RF.RDB$RELATION_NAME = ? AND F.RDB$CHARACTER_LENGTH = ?"),
                         {vyn::fb::storedName(tabela), dlugosc});
    tr.commit();
    // LIST joins the names with commas and is null when no column matches. Null turns into an
    // empty string, and SkipEmptyParts makes that an empty list instead of one with an empty name.
    return kolumny.toString().split(u',', Qt::SkipEmptyParts);
}

void TvynFireBirdErrorCodes::UstawTabeleWskazywane(TabelaWskazywana zrodlo)
{
    zrodloCelow() = std::move(zrodlo);
}

// Gives a constraint or unique index its own sentence, which then precedes everything else odmowa
// could say. A second call for the same name replaces the sentence, and an empty text removes it,
// bringing back the general wording.
void TvynFireBirdErrorCodes::UstawOdmoweOgraniczenia(const QString &nazwa, const QString &tekst)
{
    if (tekst.isEmpty())
        odmowyOgraniczen().erase(nazwa.toUpper());
    else
        odmowyOgraniczen()[nazwa.toUpper()] = tekst;
}

// Uses the source set by UstawTabeleWskazywane; the other overload takes the source from its
// caller.
QString TvynFireBirdErrorCodes::odmowa(const vyn::fb::FbError &blad)
{
    return odmowa(blad, zrodloCelow());
}

// Turns an error into a sentence for the user, trying the most specific source first: the
// constraint's own sentence, the database's exception, the two codes tested by number, then the
// kind of error. An empty result means there is no sentence for this error, so the caller must
// handle it; komunikatBledu, in contrast, falls back to the codes.
QString TvynFireBirdErrorCodes::odmowa(const vyn::fb::FbError &blad, const TabelaWskazywana &cele)
{
    // Not limited to a kind of error: one registered sentence serves a foreign key both on delete
    // and on write, so its wording has to fit both.
    if (const auto wlasna = odmowyOgraniczen().find(ograniczenie(blad.text).toUpper());
        wlasna != odmowyOgraniczen().end())
        return wlasna->second;
    if (const QString wyjatek = odmowaWyjatku(blad); !wyjatek.isEmpty())
        return wyjatek;
    if (blad.hasCode(kZaDlugaWartosc))
        return zaDluga(blad, cele);
    if (blad.hasCode(kBrakPrawa))
        return QStringLiteral("Brak uprawnień do wykonania tej operacji.");
    const Miejsce m = miejsceBledu(blad.text);
    // Empty both when the text names no column and when one of them has no presentable name. The
    // cases below treat the two alike, except NotNull, which also looks at m.kolumny.
    const QStringList pola = podpisy(m, cele);
    switch (blad.kind) {
    case FbErrorKind::LockConflict:
    case FbErrorKind::UpdateConflict: return komunikatBledu(blad);
    case FbErrorKind::ForeignKeyOnDelete:
        // On a refused delete the engine names the table that holds the references, not the one
        // being deleted from. TYPY_MASZYN in the text therefore reads as "używany w ewidencji
        // „typy maszyn”".
        if (m.tabela.isEmpty())
            return komunikatBledu(blad);
        return QStringLiteral("Nie można usunąć rekordu, ponieważ jest używany w ewidencji „%1”.")
            .arg(nazwaTabeli(m.tabela));
    case FbErrorKind::ForeignKeyOnWrite:
        // Here the table in the text is the one being written, which the user already knows, so
        // the sentence is built from the fields. wCudzyslowach adds the quotation marks, so the
        // pattern has none around %1.
        if (pola.isEmpty())
            return komunikatBledu(blad);
        return QStringLiteral("Nie można zapisać rekordu, ponieważ wartość pola %1 nie wskazuje istniejącego rekordu.")
            .arg(wCudzyslowach(pola));
    case FbErrorKind::UniqueViolation:
        // A key printed without quoted column names, as for an index on an expression, ends here
        // too.
        if (pola.isEmpty())
            return QStringLiteral("Rekord o takiej wartości już istnieje.");
        if (pola.size() == 1)
            return QStringLiteral("Rekord o takiej wartości pola %1 już istnieje.").arg(wCudzyslowach(pola));
        return QStringLiteral("Rekord o takich wartościach pól %1 już istnieje.").arg(wCudzyslowach(pola));
    case FbErrorKind::NotNull:
        // Four steps, from exact to vague: the field's name; the table, if the column is known but
        // has no presentable name; the table's conditions, if no column is named; and a sentence
        // without any name.
        if (!pola.isEmpty())
            return QStringLiteral("Pole %1 musi mieć wartość.").arg(wCudzyslowach(pola));
        if (!m.kolumny.isEmpty() && !m.tabela.isEmpty())
            return QStringLiteral("Pole ewidencji „%1” musi mieć wartość.").arg(nazwaTabeli(m.tabela));
        if (!m.tabela.isEmpty())
            return QStringLiteral("Wartości rekordu nie spełniają warunków ewidencji „%1”.").arg(nazwaTabeli(m.tabela));
        return QStringLiteral("Wartości rekordu nie spełniają warunków poprawności.");
    // Other kinds, including a database exception found in neither list, give no sentence.
    default: return QString();
    }
}

// Finds the table a foreign key column points to. The path runs from the table's foreign keys
// through the index segments, which hold the key's columns, to the referenced primary or unique
// key and its table. Each column of a composite key leads to the same table.
QString TvynFireBirdErrorCodes::tabelaWskazywana(vyn::fb::FbAttachment &baza, const QString &tabela,
                                                 const QString &kolumna)
{
    if (!baza.isAttached())
        return QString();
    vyn::fb::FbTransaction tr(baza, vyn::fb::FbTransactionMode::ReadOnly);
    // FIRST 1 keeps the result to one value when a column belongs to several foreign keys; without
    // an ORDER BY, which of them is returned is not fixed. A column in no foreign key gives null,
    // hence an empty string, and podpisKolumny tries its next step.
    const QVariant cel = baza.selectValue(
        tr,
        QStringLiteral("SELECT FIRST 1 TRIM(CEL.RDB$RELATION_NAME) FROM RDB$RELATION_CONSTRAINTS RC "
                       "JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = RC.RDB$INDEX_NAME "
                       "JOIN RDB$REF_CONSTRAINTS R ON R.RDB$CONSTRAINT_NAME = RC.RDB$CONSTRAINT_NAME "
                       "JOIN RDB$RELATION_CONSTRAINTS CEL ON CEL.RDB$CONSTRAINT_NAME = R.RDB$CONST_NAME_UQ "
                       "WHERE RC.RDB$CONSTRAINT_TYPE = 'FOREIGN KEY' AND RC.RDB$RELATION_NAME = ? "
                       "AND S.RDB$FIELD_NAME = ?"),
        {vyn::fb::storedName(tabela), vyn::fb::storedName(kolumna)});
    tr.commit();
    return cel.toString();
}

// A view of the static table, valid as long as the program runs; nothing is copied.
std::span<const TvynFireBirdErrorCodes::OdmowaWyjatku> TvynFireBirdErrorCodes::odmowyWyjatkow()
{
    return kOdmowyWyjatkow;
}

std::span<const char *const> TvynFireBirdErrorCodes::wyjatkiZTekstem()
{
    return kWyjatkiZTekstem;
}

// For callers that hold just the two numbers. It builds an error with a one-element code list and
// classifies it, so numbers and full errors go through the same table of sentences. No engine text
// is available here, so no table or field can be named.
QString TvynFireBirdErrorCodes::komunikatBledu(int kodSql, qint64 kodSerwera)
{
    vyn::fb::FbError blad;
    blad.sqlCode = kodSql;
    blad.gdsCode = kodSerwera;
    blad.gdsCodes = {kodSerwera};
    blad.kind = vyn::fb::FbError::classify(kodSql, blad.gdsCodes);
    return komunikatBledu(blad);
}

QString TvynFireBirdErrorCodes::komunikatBledu(const vyn::fb::FbError &blad)
{
    for (const Komunikat &k : kKomunikaty)
        if (k.rodzaj == blad.kind)
            return QString::fromUtf8(k.tekst);
    // Reached when no entry has this kind, so a message is returned for every error.
    return domyslnyBlad(blad.sqlCode, blad.gdsCode);
}

// Puts the SQL code before the server code: -913 and 335544336 give "[-913/335544336]" at the end
// of the sentence.
QString TvynFireBirdErrorCodes::domyslnyBlad(int kodSql, qint64 kodSerwera)
{
    return QStringLiteral("Nie udało się wykonać operacji. [") + QString::number(kodSql) + u'/'
        + QString::number(kodSerwera) + u']';
}
