// SPDX-License-Identifier: GPL-3.0-or-later
// The stock documents of a valued period, with the contractors changed in it, in the text-import
// format of the accounting program: one record a line, blocks opened by "...{" and closed by "}",
// the account entries of each document from the map kontaSymfonia.ini (a section per warehouse
// signature, a key per document kind: groups split by ";", accounts by "/", WN and MA in turn).
#include "uLogMgz.h"

#include "Convert.h"
#include "FolderChooser.h"
#include "Identifiers.h"
#include "IniFile.h"
#include "Paths.h"
#include "StagedFile.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynInterface.h"
#include "uvynSystemLog.h"
#include "uvynTable.h"
#include "vynStringList.h"

#include <QDir>
#include <iterator>

namespace {

// Builds a text file in memory and writes it out in one go. EksportDoSymfoni drives the run: it
// settles the folder and the period, opens the run with RozpocznijEksport, appends the heading,
// the contractors and the documents, saves, marks the valuation as exported and closes with
// ZakonczEksport. Every line passes through DodajRekordEksport into the shared list m_linie,
// which, like the account map m_konta, exists only between those two calls. The order of the calls
// is the order of the blocks in the file.
const QString kPlik = QStringLiteral("DokumentyMagazynowe.txt");
const QString kMapaKont = QStringLiteral("kontaSymfonia.ini");
// The longest "opis FK" kept whole, in characters. A longer one is cut here and gets three dots,
// so the field never exceeds 59.
constexpr int kOpisFK = 56;

// One record of a block: its key and either the row's column or a fixed value.
struct TPoleEksportu
{
    // Each row sets either kolumna or stala and leaves the other null. rekordy tests kolumna
    // first, so a fixed value counts only where the column is null. The order of the rows in a
    // table is the order of the records in the file.
    const char *klucz;
    const char *kolumna;   // null: the fixed value
    const char *stala;
};

// A contractor row; the block has no "ulica" record.
const TPoleEksportu kKontrahent[] = {
    {"id", "ID", nullptr},
    {"kod", "KOD", nullptr},
    {"nazwa", "NAZWA", nullptr},
    {"miejscowosc", "MIASTO", nullptr},
    {"dom", nullptr, ""},
    {"lokal", nullptr, ""},
    {"kodpocz", "KOD_POCZTOWY", nullptr},
    {"rejon", "WOJEWODZTWO", nullptr},
    {"nip", "NIP", nullptr},
    {"statusUE", nullptr, ""},
    {"regon", "REGON", nullptr},
    {"pesel", "PESEL", nullptr},
    {"osfiz", nullptr, ""},
    {"tel1", "TEL", nullptr},
    {"tel2", nullptr, ""},
    {"fax", "FAX", nullptr},
    {"email", "EMAIL", nullptr},
    {"www", "URL", nullptr},
    {"naglowek", nullptr, ""},
    {"nazwisko", "PRZEDSTAWICIEL", nullptr},
    {"imie", "PRZEDSTAWICIEL", nullptr},
    {"bnazwa", nullptr, ""},
    {"bkonto", nullptr, ""},
    {"negoc", nullptr, "N"},
    {"grupacen", nullptr, ""},
    {"typks", nullptr, "Krajowy"},
    {"typ_naliczania", nullptr, "netto"},
    {"typ_ceny", nullptr, ""},
    {"upust", nullptr, ""},
    {"limit", nullptr, ""},
    {"limitkwota", nullptr, ""},
    {"limitwaluta", nullptr, ""},
    {"rejestr_platnosci", nullptr, ""},
    {"forma_platnosci", nullptr, ""},
    {"stanpl", nullptr, "0.00"},
    {"stannl", nullptr, "0.00"},
    {"khfk", nullptr, ""},
    {"zapas", nullptr, ""},
    {"krajKod", nullptr, "PL"},
    {"krajNazwa", "KRAJ", nullptr},
    {"NazwaRodzaju", nullptr, ""},
    {"NazwaKatalogu", nullptr, ""},
};

// The head of a document block up to its note.
const TPoleEksportu kDokumentGlowa[] = {
    {"anulowany", nullptr, "0"},
    {"id", "ID", nullptr},
    {"rodzaj_dok", nullptr, "magazynowy"},
    {"obsluguj jak", nullptr, "DP"},
    {"symbol FK", "DKM_KOD", nullptr},
    {"fk nazwa", "KOD", nullptr},
    {"kwota", "WARTOSC_CENY_ZAKUPU", nullptr},
};

// Kept apart from kDokumentGlowa because the note block has to stand between "kwota" and "flag".
const TPoleEksportu kDokumentDalej[] = {
    {"flag", nullptr, "0"},
    {"kod", "KOD", nullptr},
    {"nazwa", "NAZWA", nullptr},
    {"seria", "SERIA", nullptr},
    {"datasp", "DATA_WYSTAWIENIA", nullptr},
    {"data", "DATA_EWIDENCJI", nullptr},
    {"typ_dk", "DKM_KOD", nullptr},
};

// KOD fills three records. ILOSC and WARTOSC are expected to be re-signed already by
// EksportDokumentyPozycje; the price goes out as the view gives it.
const TPoleEksportu kPozycja[] = {
    {"kodTW", "KOD", nullptr},          {"kodKH", nullptr, ""},      {"kod", "KOD", nullptr},
    {"opis", "KOD", nullptr},           {"ilosc", "ILOSC", nullptr}, {"cena", "CENA_ZAKUPU", nullptr},
    {"warttowaru", "WARTOSC", nullptr},
};

// Names only: DodajNaglowekEksportu writes each with an empty value, so no row is needed to fill
// them.
const char *const kNaglowekKontrahenta[] = {"id",   "kod",   "nazwa",   "miejscowosc", "ulica",
                                            "dom",  "lokal", "kodpocz", "rejon",       "nip",
                                            "tel1", "tel2",  "fax",     "email",       "www"};

// Taking the table by reference lets the compiler deduce its length, so a row can be added to a
// table without touching a count. The values go out as keyed records and are therefore reduced to
// one line each.
template <std::size_t N>
void rekordy(LogMgz &log, int poziom, const TAppMapa &wiersz, const TPoleEksportu (&pola)[N])
{
    for (const TPoleEksportu &p : pola)
        log.DodajRekordEksport(poziom, QLatin1String(p.klucz),
                               p.kolumna ? AppLog::vynValue(&wiersz, QLatin1String(p.kolumna))
                                         : QString::fromUtf8(p.stala));
}

// "rozchod" or "przychod" with the value, by the direction.
void kierunek(LogMgz &log, int poziom, const QString &kier, const QString &wartosc)
{
    // Any other direction writes nothing. EksportDoSymfoni selects only 1 and -1, so each exported
    // document gets one of the two records.
    if (kier == QLatin1String("-1"))
        log.DodajRekordEksport(poziom, QStringLiteral("rozchod"), wartosc);
    else if (kier == QLatin1String("1"))
        log.DodajRekordEksport(poziom, QStringLiteral("przychod"), wartosc);
}

// A line's figure signed as its document's amounts are: the view signs a line by the way its goods
// go (issues negative), the file by the document (an issue's lines positive, a return's negative).
QString jakDokument(const QString &liczba, const QString &kier)
{
    // Only issues are turned round, and zero is left alone so that no "-0.00" appears.
    if (kier != QLatin1String("-1") || AppLog::vynStrToDouble(liczba, 0) == 0)
        return liczba;
    // The sign is changed in the text itself, which leaves the digits and decimals untouched: with
    // direction "-1", "-12.50" becomes "12.50" and "3" becomes "-3".
    return liczba.startsWith(u'-') ? liczba.mid(1) : QStringLiteral("-") + liczba;
}

// An empty note. The braces stand at level blok and the record inside at level pole, so the caller
// passes two neighbouring levels.
void notatka(LogMgz &log, int blok, int pole)
{
    log.DodajRekordEksport(blok, QString(), QStringLiteral("Notatka_Dl{"));
    log.DodajRekordEksport(pole, QStringLiteral("opis"), QString());
    log.DodajRekordEksport(blok, QString(), QStringLiteral("}"));
}

// Ranges are made by calling this twice for one column, as with DATA_EWIDENCJI, so the container
// has to keep both entries under the same key.
void dodajWarunek(TvynConditions &warunki, const char *kolumna, vynSqlGlobal::vynWhereOperators op, const QString &w)
{
    warunki.emplace(QLatin1String(kolumna), TvynDbWhereConditions(op, w, {}, false, false));
}

QString wartoscMapy(const TAppMapa &m, const char *kolumna)
{
    return AppLog::vynValue(&m, QLatin1String(kolumna));
}

// Leading and trailing spaces and control characters removed.
QString przytnij(const QString &tekst)
{
    const auto bialy = [](QChar c) { return c.isSpace() || c.category() == QChar::Other_Control; };
    qsizetype poczatek = 0;
    qsizetype koniec = tekst.size();
    while (poczatek < koniec && bialy(tekst.at(poczatek)))
        ++poczatek;
    // Stops at poczatek, so a text of nothing but blanks ends with both positions equal and gives
    // an empty result.
    while (koniec > poczatek && bialy(tekst.at(koniec - 1)))
        --koniec;
    return tekst.mid(poczatek, koniec - poczatek);
}

}   // namespace

// ---- Record lines ----

QString LogMgz::DodajRekordEksport(int poziom, const QString &klucz, const QString &wartosc, const QString &)
{
    // A record without a key is the export's own structure ("Zapis{", "}"); a keyed value is data.
    const QString linia =
        QString(poziom, u'\t') + (klucz.isEmpty() ? wartosc : klucz + QStringLiteral(" =") + ZlaczWJednaLinie(wartosc));
    // Lines are collected only while a run is open; outside one the text is still built and
    // returned. Level 2 with key "konto" and value "201" gives two tabs and "konto =201".
    if (m_linie)
        m_linie->append(linia);
    return linia;
}

void LogMgz::DodajNaglowekEksportu()
{
    // The three levels used here are set by RozpocznijEksport, which has to come first.
    DodajRekordEksport(m_poziomDokumentu, QString(), QStringLiteral("INFO{"));
    DodajRekordEksport(m_poziomBloku, QStringLiteral("Nazwa programu"), QStringLiteral("Sage Symfonia"));
    DodajRekordEksport(m_poziomBloku, QStringLiteral("Wersja_programu"), QString());
    DodajRekordEksport(m_poziomBloku, QStringLiteral("Wersja szablonu"), QStringLiteral("3.1"));
    DodajRekordEksport(m_poziomBloku, QString(), QStringLiteral("Kontrahent{"));
    for (const char *klucz : kNaglowekKontrahenta)
        DodajRekordEksport(m_poziomPola, QLatin1String(klucz), QString());
    DodajRekordEksport(m_poziomBloku, QString(), QStringLiteral("}"));
    DodajRekordEksport(m_poziomDokumentu, QString(), QStringLiteral("}"));
}

// ---- Splitting the account map ----

int LogMgz::Pars(QStringList &lista, const QString &tekst, const QString &separator)
{
    // The pieces are added to whatever the list already holds, and the count returned covers the
    // whole list. " 201 / 401 " split by "/" adds "201" and "401". An empty text still adds one
    // piece, an empty one.
    for (const QString &kawalek : tekst.split(separator))
        lista.append(przytnij(kawalek));
    return int(lista.size());
}

bool LogMgz::CzyUjemneKonto(QString &konto)
{
    // Trims the caller's string in place, so a space before the minus does not hide it and the
    // caller goes on with the trimmed account.
    konto = przytnij(konto);
    return konto.startsWith(u'-');
}

QString LogMgz::DodajZnakMinusDlaKwoty(const QString &kwota)
{
    return QStringLiteral("-") + kwota;
}

QString LogMgz::ZlaczWJednaLinie(const QString &tekst)
{
    // A value stays one line of its block: a line break becomes the format's own mark, a brace
    // (which opens or closes a block) a parenthesis, any other control character a space.
    QString wynik;
    wynik.reserve(tekst.size());
    for (const QChar c : tekst) {
        // Dropped so that a Windows line end gives one mark and not two: "a", CR, LF, "b" becomes
        // "a#&#*b".
        if (c == u'\r')
            continue;
        if (c == u'\n')
            wynik += QStringLiteral("#&#*");
        else if (c == u'{')
            wynik += u'(';
        else if (c == u'}')
            wynik += u')';
        else if (c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line
                 || c.category() == QChar::Separator_Paragraph)
            wynik += u' ';
        else
            wynik += c;
    }
    return wynik;
}

// Writes one "Zapis{" block per account in the map entry of the document's warehouse and kind.
// With "201/401;501/601" there are four blocks: sides WN, MA, WN, MA, IdDlaRozliczen 1 to 4 and
// Pozycja 0, 0, 1, 1.
int LogMgz::EksportKont(const TAppMapa &dokument)
{
    const QString kod = wartoscMapy(dokument, "KOD");
    const QString wartosc = m_konta
        ? m_konta->ReadString(wartoscMapy(dokument, "MGZ_SYGNATURA"), wartoscMapy(dokument, "DKM_KOD"), QString())
        : QString();
    QStringList grupy;
    Pars(grupy, wartosc, QStringLiteral(";"));
    // Declared outside the loops because the entry number runs on through all groups of a
    // document.
    int numer = 0;
    int wpisowOstatniej = 0;
    for (int g = 0; g < grupy.size(); ++g) {
        QStringList konta;
        wpisowOstatniej = Pars(konta, grupy.at(g), QStringLiteral("/"));
        for (int i = 0; i < konta.size(); ++i) {
            QString konto = konta.at(i);
            // Read afresh for each account, so a minus added for one account does not carry over
            // to the next.
            QString kwota = wartoscMapy(dokument, "WARTOSC_CENY_ZAKUPU");
            if (CzyUjemneKonto(konto))
                kwota = DodajZnakMinusDlaKwoty(kwota);
            ++numer;
            DodajRekordEksport(m_poziomBloku, QString(), QStringLiteral("Zapis{"));
            // The index starts again in each group, so every group opens with WN whatever the
            // length of the one before.
            DodajRekordEksport(m_poziomPola, QStringLiteral("strona"),
                               i % 2 == 0 ? QStringLiteral("WN") : QStringLiteral("MA"));
            DodajRekordEksport(m_poziomPola, QStringLiteral("kwota"), kwota);
            DodajRekordEksport(m_poziomPola, QStringLiteral("konto"), konto);
            DodajRekordEksport(m_poziomPola, QStringLiteral("IdDlaRozliczen"), QString::number(numer));
            DodajRekordEksport(m_poziomPola, QStringLiteral("opis"), kod);
            DodajRekordEksport(m_poziomPola, QStringLiteral("NumerDok"), kod);
            DodajRekordEksport(m_poziomPola, QStringLiteral("Pozycja"), QString::number(g));
            DodajRekordEksport(m_poziomPola, QStringLiteral("ZapisRownolegly"), QStringLiteral("0"));
            DodajRekordEksport(m_poziomBloku, QString(), QStringLiteral("}"));
        }
    }
    return int(grupy.size()) * wpisowOstatniej;
}

// ---- The run ----

void LogMgz::RozpocznijEksport(const QString &mapaKont)
{
    // A new list discards the lines of an earlier run that was not closed. The levels below are
    // numbers of leading tabs: 0 for a block of the file, 1 for its contents, 2 for the fields of
    // a nested block.
    m_linie = std::make_unique<QStringList>();
    m_poziomDokumentu = 0;
    m_poziomBloku = 1;
    m_poziomPola = 2;
    m_konta = std::make_unique<vyn::rtl::IniFile>(mapaKont);
}

QStringList LogMgz::LinieEksportu() const
{
    // Hands out a copy, which stays valid after ZakonczEksport; outside a run it is empty.
    return m_linie ? *m_linie : QStringList();
}

void LogMgz::ZakonczEksport()
{
    // The collected lines are lost here, so the file must have been written before.
    m_linie.reset();
    m_konta.reset();
}

bool LogMgz::zapisz(const QString &folder) const
{
    QString blad;
    // Uses m_linie without a test, so it may be called only while a run is open. The reason for a
    // failure goes to the log alone; the caller tells the user.
    if (!vyn::rtl::saveCp1250Lines(QDir(folder).filePath(kPlik), *m_linie, &blad)) {
        if (IF && IF->Log)
            IF->Log->Error(QStringLiteral("[LogMgz] Zapis pliku '%1' w '%2': %3").arg(kPlik, folder, blad));
        return false;
    }
    return true;
}

int LogMgz::EksportKontrahentow(const QString &od, const QString &doDnia)
{
    // The history keeps the moment of each change: a change at any time of the last day counts.
    TvynTable *historia = AppIF->Tables.Val(IDX("MI_HST"));
    TvynTable *kontrahenci = AppIF->Tables.Val(IDX("MI_KNT"));
    if (!historia || !kontrahenci)
        return 0;
    const QDate ostatni = vyn::rtl::StrToDateDef(doDnia, QDate());
    // The day after the last one is used with "less than". For a period ending on 31 January the
    // limit is 1 February, so a change made on 31 January at 15:40 is included. An end that cannot
    // be read as a date is passed on as it is.
    const QString poOstatnim = ostatni.isValid() ? vyn::rtl::DateToStr(ostatni.addDays(1)) : doDnia;
    TvynConditions warunki;
    const auto warunek = [&warunki](const char *kolumna, vynSqlGlobal::vynWhereOperators op, const QString &w) {
        dodajWarunek(warunki, kolumna, op, w);
    };
    // An empty start sets no lower limit: all changes up to the end count.
    if (!od.isEmpty())
        warunek("DATA", vynSqlGlobal::woGreaterOrEqual, od);
    warunek("DATA", vynSqlGlobal::woLess, poOstatnim);
    warunek("MI", vynSqlGlobal::woEqual, QString::number(IDX("MI_KNT")));
    warunek("STATUS_ZMIANY", vynSqlGlobal::woEqual, QStringLiteral("1"));
    vyn::data::StringList klucze;
    historia->SelectListWhere(&klucze, QStringLiteral("ID_REKORDU"), historia->MakeWhere(&warunki, QString()), false,
                              true, false);
    // No changed contractor means no block, and it also avoids a woIn condition with an empty list
    // of keys.
    if (klucze.isEmpty())
        return 0;
    TvynConditions wKluczach;
    // woIn takes its values in one text, separated by line breaks.
    dodajWarunek(wKluczach, "ID", vynSqlGlobal::woIn, klucze.texts().join(u'\n'));
    TvynRecordSet wiersze;
    kontrahenci->SelectRecordSet(&wiersze, kontrahenci->MakeWhere(&wKluczach, QString()), QStringLiteral("ID"), true);
    for (const TAppMapa &k : wiersze) {
        DodajRekordEksport(m_poziomDokumentu, QString(), QStringLiteral("Kontrahent{"));
        notatka(*this, m_poziomBloku, m_poziomPola);
        rekordy(*this, m_poziomBloku, k, kKontrahent);
        DodajRekordEksport(m_poziomDokumentu, QString(), QStringLiteral("}"));
    }
    // Counts the keys found in the history, not the blocks written; a key with no row in the
    // contractor table is counted but writes nothing.
    return klucze.count();
}

int LogMgz::EksportDokumentyPozycje(const QString &dokument, const QString &kier)
{
    // Emptied before anything can return, so a document never shows the item names of the one
    // before it.
    m_opisPozycji.clear();
    TvynView *pozycje = AppIF->Views.Val(IDX("MI_MGZWRT"));
    if (!pozycje)
        return -1;
    const TvynRecord warunek{{QStringLiteral("FK_DEW"), dokument}};
    TvynRecordSet wiersze;
    const int wynik =
        pozycje->SelectRecordSet(&wiersze, pozycje->MakeWhere(&warunek, QString()), QStringLiteral("ID"), true);
    QStringList nazwy;
    // Each row is copied because its quantity and value are overwritten with the re-signed figures
    // before they are written.
    for (TAppMapa p : wiersze) {
        for (const char *kolumna : {"ILOSC", "WARTOSC"})
            p[QLatin1String(kolumna)] = jakDokument(wartoscMapy(p, kolumna), kier);
        DodajRekordEksport(m_poziomBloku, QString(), QStringLiteral("Pozycja dokumentu{"));
        rekordy(*this, m_poziomPola, p, kPozycja);
        // Takes WARTOSC after the change of sign, so this record agrees with "warttowaru" in the
        // same block.
        kierunek(*this, m_poziomPola, kier, wartoscMapy(p, "WARTOSC"));
        DodajRekordEksport(m_poziomBloku, QString(), QStringLiteral("}"));
        nazwy << wartoscMapy(p, "NAZWA");
    }
    // Left for the caller, which writes it as "opis FK" once the account entries are out. Names
    // follow the order of the lines by ID.
    m_opisPozycji = nazwy.join(u'/');
    return wynik;
}

int LogMgz::EksportDokumentyPowiazane(const QString &dokument, const QString &)
{
    TvynTable *powiazania = AppIF->Tables.Val(IDX("MI_DPW"));
    if (!powiazania)
        return 0;
    const TvynRecord warunek{{QStringLiteral("FK_DEW"), dokument}};
    vyn::data::StringList powiazane;
    powiazania->SelectListWhere(&powiazane, QStringLiteral("FK_DEW_POWIAZANY"),
                                powiazania->MakeWhere(&warunek, QString()), false, false, false);
    // Only the number of linked documents is returned; no line is added to the export.
    return powiazane.count();
}

int LogMgz::EksportDoSymfoni(TAppMapa *, QWidget *owner, int id, TAppMapa *)
{
    // All refusals and cancellations from here on happen before RozpocznijEksport, so an early
    // return leaves no run open.
    if (id <= 0)
        return Blad(-204, QString(), vynKmn::kmnInformacja);
    // Looked for before the user is asked anything, since without the map no document can be given
    // its accounts.
    const QString mapaKont = vyn::rtl::baseOrProgramFile(kMapaKont);
    if (mapaKont.isEmpty()) {
        AppIF->Kom(QStringLiteral("Eksport zakończony niepowodzeniem. Brak pliku 'kontaSymfonia.ini'."),
                   vynKmn::kmnInformacja);
        return 0;
    }
    const QString folder = vyn::rtl::chooseFolder({QString(), QString(), nullptr});
    if (folder.isEmpty())
        return 0;
    TvynTable *wyceny = AppIF->Tables.Val(IDX("MI_WRZ"));
    TvynView *dokumenty = AppIF->Views.Val(IDX("MI_DEW"));
    if (!wyceny || !dokumenty)
        return 0;
    const QString klucz = QString::number(id);
    TvynRecord wycena;
    wyceny->SelectRecordPk(&wycena, klucz, true);
    const QString poczatek = wartoscMapy(wycena, "DATA_OD");
    TAppMapa wartosci{{QStringLiteral("DATA_OD"), poczatek},
                      {QStringLiteral("DATA_DO"), wartoscMapy(wycena, "DATA_DO")}};
    TAppMapa parametry{{QStringLiteral("EKSPORT"), QStringLiteral("1")}};
    const int dialog = AppIF->Dialog(IDX("DI_WRZ"), &wartosci, &parametry, owner);
    if (dialog <= 0)
        return dialog;
    // Only the end is read back from the dialog. The start stays the one stored with the
    // valuation, whatever the dialog returns in DATA_OD.
    const QString koniec = wartoscMapy(wartosci, "DATA_DO");
    // Valued time ends with the last valued day (the database's one definition of it).
    QString wycenionyDo;
    // The function is read as if it were a column; the condition on ID reduces the select to one
    // row and so to one value.
    wyceny->SelectFieldWhere(wycenionyDo, QStringLiteral("F_WRZ_OSTATNI_DZIEN() AS OSTATNI_DZIEN"),
                             QStringLiteral(" WHERE ID = %1").arg(klucz));
    bool koniecOk = false;
    bool wycenionyOk = false;
    const QDate dzienKonca = vyn::rtl::StrToDate(koniec, &koniecOk);
    const QDate dzienWyceny = vyn::rtl::StrToDate(wycenionyDo, &wycenionyOk);
    // Both dates must be readable, or the comparison would mean nothing. With 31 January as the
    // last valued day, an end of 31 January passes and 1 February is refused.
    if (!koniecOk || !wycenionyOk || dzienKonca > dzienWyceny)
        return Blad(-204, QString(), vynKmn::kmnInformacja);

    RozpocznijEksport(mapaKont);
    DodajNaglowekEksportu();
    QString pierwsza;
    wyceny->SelectFieldWhere(pierwsza, QStringLiteral("MIN( ID ) AS MIN_ID"), QString());
    // The valuation with the lowest ID passes an empty start, so the first export also takes
    // contractors changed before its period. Later ones send only the changes since their own
    // start.
    EksportKontrahentow(vyn::rtl::StrToIntDef(pierwsza.trimmed(), 0) == id ? QString() : poczatek, koniec);

    TvynConditions warunki;
    const auto warunek = [&warunki](const char *kolumna, vynSqlGlobal::vynWhereOperators op, const QString &w) {
        dodajWarunek(warunki, kolumna, op, w);
    };
    warunek("DATA_EWIDENCJI", vynSqlGlobal::woGreaterOrEqual, poczatek);
    // Together with the line above this includes both the first and the last day.
    warunek("DATA_EWIDENCJI", vynSqlGlobal::woLessOrEqual, koniec);
    warunek("STATUS", vynSqlGlobal::woEqual, QStringLiteral("2"));
    warunek("ZAKSIEGOWANY", vynSqlGlobal::woEqual, QStringLiteral("1"));
    // Two values for woIn, separated by a line break: receipts and issues. kierunek knows just
    // these two.
    warunek("DKM_KIERUNEK", vynSqlGlobal::woIn, QStringLiteral("1\n-1"));
    warunek("DKM_GRUPA", vynSqlGlobal::woEqual, QStringLiteral("0"));
    const QStringList sekcje = m_konta->ReadSections();
    TvynRecordSet wiersze;
    const int przeczytane =
        dokumenty->SelectRecordSet(&wiersze, dokumenty->MakeWhere(&warunki, QString()), QStringLiteral("ID"), true);
    for (const TAppMapa &d : wiersze) {
        // A warehouse without a section in the account map is not exported. The signature is
        // compared without regard to case.
        if (!sekcje.contains(wartoscMapy(d, "MGZ_SYGNATURA"), Qt::CaseInsensitive))
            continue;
        DodajRekordEksport(m_poziomDokumentu, QString(), QStringLiteral("Dokument{"));
        rekordy(*this, m_poziomBloku, d, kDokumentGlowa);
        notatka(*this, m_poziomBloku, m_poziomPola);
        rekordy(*this, m_poziomBloku, d, kDokumentDalej);
        kierunek(*this, m_poziomBloku, wartoscMapy(d, "DKM_KIERUNEK"), wartoscMapy(d, "WARTOSC"));
        // Has to run before "opis FK" is written, because it fills m_opisPozycji for this
        // document.
        EksportDokumentyPozycje(wartoscMapy(d, "ID"), wartoscMapy(d, "DKM_KIERUNEK"));
        EksportKont(d);
        // Exactly 56 characters stay whole; 60 become the first 56 and three dots.
        DodajRekordEksport(m_poziomBloku, QStringLiteral("opis FK"),
                           m_opisPozycji.size() > kOpisFK ? m_opisPozycji.left(kOpisFK) + QStringLiteral("...")
                                                          : m_opisPozycji);
        DodajRekordEksport(m_poziomDokumentu, QString(), QStringLiteral("}"));
    }

    bool zapisano = zapisz(folder);
    if (zapisano) {
        TvynRecord oznaczenie{{QStringLiteral("EKSPORT"), QStringLiteral("1")}};
        QString pole;
        // The valuation is marked as exported only once the file is on disk. A failed update
        // counts as a failed export, and the user then gets the error message even though the file
        // exists.
        zapisano = wyceny->UpdatePk(&oznaczenie, pole, klucz, true, true) >= 0;
    }
    ZakonczEksport();
    if (zapisano)
        AppIF->Kom(QStringLiteral("Plik 'DokumentyMagazynowe.txt' został zapisany we wskazanej lokalizacji."),
                   vynKmn::kmnInformacja);
    else
        AppIF->Kom(QStringLiteral("Wystąpił błąd podczas zapisu pliku do wskazanej lokalizacji!"), vynKmn::kmnBlad);
    // The number of documents read, including those skipped for want of a map section; it is
    // returned whether or not the file was saved.
    return przeczytane;
}
