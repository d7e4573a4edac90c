// SPDX-License-Identifier: GPL-3.0-or-later
#include "uIewEksport.h"

#include "Cp1250.h"
#include "FbStatement.h"
#include "FbTransaction.h"
#include "FileDialog.h"
#include "Identifiers.h"
#include "StagedFile.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppConst.h"
#include "uvynDbTechIBC.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynSystemLog.h"
#include "uvynView.h"

#include <QDate>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace ist {

namespace {

// Exports one declaration to a CSV file. EksportujDeklaracje finds the record, has the positions
// read and turned into lines, asks for a path and writes the bytes, stopping at the first step
// that yields nothing. LiniePozycji reports its outcome in a struct and shows no messages; the
// helper linie turns that outcome into a message for the user. Engine errors go to the log under
// one prefix.
const QString kSrednik = QStringLiteral(";");
const QString kBrakPozycji = QStringLiteral("Deklaracja nie ma pozycji: nie ma czego eksportować.");
const QString kPozycjeNieodczytane =
    QStringLiteral("Nie można odczytać pozycji deklaracji. Plik eksportu nie został zapisany.");

// The columns a line reads besides the description.
const char *const kKolumny[] = {"KOD_KRAJU_WYSYLKI",     "KOD_TRANSAKCJI",    "KCN_KOD_NIESFORMATOWANY",
                                "KOD_KRAJU_POCHODZENIA", "MASA_NETTO_EXPORT", "WARTOSC_NETTO_EXPORT"};

// The pair CR LF is replaced before the single characters; otherwise one line break would become
// two blanks.
QString tekst(const TAppMapa &pozycja, const char *kolumna)
{
    QString t = AppLog::vynValue(&pozycja, QLatin1String(kolumna));
    t.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    t.replace(u'\r', u' ');
    t.replace(u'\n', u' ');
    return t;
}

// A whole number in decimal digits, "-" when negative; empty or NULL reads as 0.
QString calkowita(const TAppMapa &pozycja, const char *kolumna)
{
    const QString t = AppLog::vynValue(&pozycja, QLatin1String(kolumna)).trimmed();
    bool ok = false;
    // Whole numbers are parsed as integers first, so large ones do not lose digits in a double.
    // Other numbers are rounded, halves away from zero: "12.5" gives 13 and "-12.5" gives -13.
    // Text that is no number gives 0.
    const qlonglong n = t.toLongLong(&ok);
    if (ok)
        return QString::number(n);
    const double d = t.toDouble(&ok);
    return QString::number(ok ? qlonglong(std::llround(d)) : 0LL);
}

// The user sees tekst, the log gets szczegoly. Either part is skipped when its service is absent.
void blad(const QString &tekst, const QString &szczegoly)
{
    if (IF && IF->Log)
        IF->Log->Error(QStringLiteral("[Intrastat_Eksportuj] ") + szczegoly);
    if (AppIF)
        AppIF->Kom(tekst, vynKmn::kmnBlad);
}

// Writes to the log only; linie tells the user.
void zaloguj(const vyn::fb::FbStatement &st)
{
    if (IF && IF->Log)
        IF->Log->Error(QStringLiteral("[Intrastat_Eksportuj] ") + st.lastError().toString());
}

// The positions' lines, or nothing when the query cannot run or lacks a column: the user is told
// which, the engine's text went to the log.
std::optional<QString> linie(const TAppMapa &deklaracja, int id)
{
    // nullopt means that the positions could not be read, while an empty string means that there
    // are none. The caller depends on this difference.
    if (!AppDM || !AppDM->DbT)
        return std::nullopt;
    TLiniePozycji l = LiniePozycji(AppDM->DbT->getTransaction(), id, deklaracja,
                                   KolumnaOpisu(AppLog::Konfiguracja(QStringLiteral("IEW_OPIS_TOWARU"))));
    // A missing column is reported by name; other failures get the general message, since
    // LiniePozycji has already logged their cause.
    if (!l.brakujacaKolumna.isEmpty())
        blad(QStringLiteral("Nie znaleziono kolumny %1 w pozycjach deklaracji.").arg(l.brakujacaKolumna),
             QStringLiteral("brak kolumny ") + l.brakujacaKolumna);
    else if (!l.przeczytane && AppIF)
        AppIF->Kom(kPozycjeNieodczytane, vynKmn::kmnBlad);
    if (!l.przeczytane)
        return std::nullopt;
    return std::move(l.tresc);
}

// Returns the chosen path; the caller writes nothing when it is empty.
QString plik(const TAppMapa &deklaracja)
{
    vyn::rtl::FileDialogRequest zadanie;
    zadanie.mode = vyn::rtl::FileDialogRequest::Mode::Save;
    zadanie.caption = QStringLiteral("Zapisz plik eksportu jako...");
    zadanie.folder = AppIF && AppIF->AppConst ? AppIF->AppConst->Const(QStringLiteral("SCIEZKA_PROGRAMU")) : QString();
    zadanie.fileName = NazwaPlikuEksportu(deklaracja);
    zadanie.filter = QStringLiteral("Plik CSV (*.csv)");
    zadanie.confirmOverwrite = true;
    zadanie.defaultSuffix = QStringLiteral("csv");
    return vyn::rtl::fileDialog(zadanie);
}

void zapisz(const QString &sciezka, const QString &tresc)
{
    // A character that Windows-1250 lacks becomes a question mark and does not stop the export.
    const QByteArray bajty = vyn::rtl::toCp1250(tresc, vyn::rtl::Cp1250Fallback::QuestionMark);
    vyn::rtl::StagedFile f(
        sciezka, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    QString powod;
    // The chain stops at the first failure, so commit is reached only after every byte was
    // written. A short write leaves powod empty, hence the device's own error text below.
    if (f.open(&powod) && f.device()->write(bajty) == bajty.size() && f.commit(&powod))
        return;
    if (powod.isEmpty() && f.device())
        powod = f.device()->errorString();
    blad(QStringLiteral("Nie można zapisać pliku %1.").arg(sciezka), powod);
}

}   // namespace

TLiniePozycji LiniePozycji(vyn::fb::FbTransaction &t, int id, const TAppMapa &deklaracja, const QString &opis)
{
    TLiniePozycji wynik;
    // The view's columns, described without running it: the query then reads only the columns of
    // the line, by the names the view gives them, and the lines are put in date order here. The
    // server sorts whole rows: a large declaration's rows, sorted there, spill to disk (the long
    // texts of the CN description many times more so when every column is read).
    vyn::fb::FbStatement opisWidoku(t.attachment());
    if (!opisWidoku.prepare(t, QStringLiteral("SELECT * FROM V_ISP_SZCZEGOLY"))) {
        zaloguj(opisWidoku);
        return wynik;
    }
    // The order matters: the description comes first, the date last, and the fetch loop uses the
    // same positions as column indexes.
    QStringList kolumny{opis};
    for (const char *k : kKolumny)
        kolumny << QLatin1String(k);
    kolumny << QStringLiteral("DEW_DATA_WYWOZU");
    QStringList wybor;
    for (const QString &nazwa : std::as_const(kolumny)) {
        const int indeks = opisWidoku.columnIndex(nazwa);
        if (indeks < 0) {
            // The first column not found ends the work, with przeczytane still false.
            wynik.brakujacaKolumna = nazwa;
            return wynik;
        }
        // The name is taken from the view's own description because a quoted identifier is
        // case-sensitive. Quotes inside a name are doubled.
        wybor << u'"' + QString(opisWidoku.column(indeks).name).replace(u'"', QStringLiteral("\"\"")) + u'"';
    }
    vyn::fb::FbStatement st(t.attachment());
    if (!st.prepare(t, QStringLiteral("SELECT %1 FROM V_ISP_SZCZEGOLY WHERE FK_IEW = ?").arg(wybor.join(u',')))
        || !st.bind(0, id) || !st.execute(t)) {
        zaloguj(st);
        return wynik;
    }
    // Index of the date, the last column: with the description and six fixed columns it is 7, so
    // the loop below copies texts 0 to 6 into the map.
    const int data = int(kolumny.size()) - 1;
    std::vector<std::pair<QDate, QString>> linie;
    // One map serves all rows; each fetch overwrites every key, so nothing remains from the row
    // before.
    TAppMapa pozycja;
    while (st.fetch()) {
        for (int i = 0; i < data; ++i)
            pozycja[kolumny[i]] = st.text(i);
        linie.emplace_back(st.value(data).toDate(), LiniaEksportu(deklaracja, pozycja, opis));
    }
    // fetch ends the loop on an error as well as after the last row. Without this check a broken
    // read would pass for a complete, shorter declaration.
    if (st.lastError().isError()) {
        zaloguj(st);
        return wynik;
    }
    // A stable sort keeps positions of the same day in the order they were fetched. A row without
    // a date has an invalid QDate, which sorts before all valid ones.
    std::stable_sort(linie.begin(), linie.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (const auto &linia : linie)
        wynik.tresc += linia.second;
    // Set last, so every earlier return reports a failed read.
    wynik.przeczytane = true;
    return wynik;
}

QString KolumnaOpisu(const QString &ustawienie)
{
    bool ok = false;
    const int n = ustawienie.trimmed().toInt(&ok);
    // Blanks around the number are ignored: " 2 " chooses PRD_OPIS. An unknown number such as 7
    // ends in the default branch, like text that is no number.
    switch (ok ? n : 1) {
    case 0: return QStringLiteral("PRD_KOD");
    case 2: return QStringLiteral("PRD_OPIS");
    case 3: return QStringLiteral("KCN_OPIS");
    default: return QStringLiteral("PRD_NAZWA");
    }
}

QString LiniaEksportu(const TAppMapa &deklaracja, const TAppMapa &pozycja, const QString &kolumnaOpisu)
{
    const bool przywoz = AppLog::vynIntValue(&deklaracja, QStringLiteral("TYP"), 0) == 1;
    // Fields 3, 6, 9 and 11 are always empty, and their separators keep the others in place. A
    // dispatch leaves field 7 empty too: "Stal;DE;;11;72011011;;;120;;500;".
    return tekst(pozycja, kolumnaOpisu.toLatin1().constData()) + kSrednik + tekst(pozycja, "KOD_KRAJU_WYSYLKI")
        + kSrednik + kSrednik + tekst(pozycja, "KOD_TRANSAKCJI") + kSrednik + tekst(pozycja, "KCN_KOD_NIESFORMATOWANY")
        + kSrednik + kSrednik + (przywoz ? tekst(pozycja, "KOD_KRAJU_POCHODZENIA") : QString()) + kSrednik
        + calkowita(pozycja, "MASA_NETTO_EXPORT") + kSrednik + kSrednik + calkowita(pozycja, "WARTOSC_NETTO_EXPORT")
        + kSrednik + QStringLiteral("\r\n");
}

QString NazwaPlikuEksportu(const TAppMapa &deklaracja)
{
    // A record without TYP counts as 0 and gets the prefix "W_".
    const bool wywoz = AppLog::vynIntValue(&deklaracja, QStringLiteral("TYP"), 0) == 0;
    QString numer = AppLog::vynValue(&deklaracja, QStringLiteral("NUMER"));
    // A slash would be read as a folder separator in the path. TYP 1, ROK 2024, MIESIAC 3 and
    // NUMER "5/2024" give "P_2024_3_5_2024"; the dialog supplies the suffix.
    numer.replace(u'/', u'_');
    return (wywoz ? QStringLiteral("W_") : QStringLiteral("P_")) + AppLog::vynValue(&deklaracja, QStringLiteral("ROK"))
        + u'_' + AppLog::vynValue(&deklaracja, QStringLiteral("MIESIAC")) + u'_' + numer;
}

QVariant EksportujDeklaracje(TvynParametry *params)
{
    const QString klucz = QStringLiteral("INTRASTAT_EWIDENCJA.ID");
    // A missing parameter or one that is no number gives 0, which the check below rejects before
    // any query.
    const int id = params && params->Exs(klucz) ? params->Val(klucz).toInt() : 0;
    TvynView *widok = AppIF ? AppIF->Views.Val(IDX("MI_IEW")) : nullptr;
    TAppMapa deklaracja;
    if (id <= 0 || !widok || widok->SelectRecordPk(&deklaracja, QString::number(id), true) <= 0)
        return 0;
    // The positions are read before the dialog opens, so the user is not asked for a file name
    // when there is nothing to write.
    const std::optional<QString> tresc = linie(deklaracja, id);
    if (!tresc)
        return {};
    // An empty file would be sent as a declaration of nothing: the user is told instead.
    if (tresc->isEmpty()) {
        if (AppIF)
            AppIF->Kom(kBrakPozycji, vynKmn::kmnInformacja);
        return {};
    }
    const QString sciezka = plik(deklaracja);
    if (!sciezka.isEmpty())
        zapisz(sciezka, *tresc);
    return {};
}

}   // namespace ist
