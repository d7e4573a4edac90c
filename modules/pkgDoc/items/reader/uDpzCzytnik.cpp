// SPDX-License-Identifier: GPL-3.0-or-later
// LogDpz: the issue (slot 2) and the transfer receipt (slot 3) of serial-numbered goods read one
// piece at a time with a barcode reader, through the serial-number dialog (DI_NSR).

#include "Beep.h"
#include "Convert.h"
#include "Identifiers.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uDocSloty.h"
#include "uDpzCzytnik.h"
#include "uDpzOperacje.h"
#include "uLogCommon.h"
#include "uLogDpz.h"
#include "uOdpowiedzi.h"
#include "uvynDbTechIBC.h"
#include "uvynTable.h"

#include <cmath>
#include <optional>

using AppLog::vynIntValue;
using AppLog::vynValue;
namespace op = dpz::op;
using op::kJeden;
using op::kZero;
using op::pole;

namespace {

// The serial-number dialog hands the read number back under this key, and the batch and
// serial-number lookups below use their own column names for it.
const QString kNumerDpzCzytnik = QStringLiteral("NUMER_SERYJNY");
const char *const kDodany = "Produkt dodany do dokumentu.";

// Both reading loops start from this set. The map is built once per loop and passed to each dialog
// of it, and the receipt adds one more key to its own copy.
TAppMapa parametryDialogu()
{
    return {{QStringLiteral("_@TITLE"), QStringLiteral(" · WPROWADŹ NUMER SERYJNY · ")},
            {QStringLiteral("_@BITMAP"), kZero},
            {QStringLiteral("_@SECOND_BUTTON_CAPTION"), QStringLiteral("Zakończ")}};
}

// The next number the user reads; nullopt when the dialog was closed without one.
std::optional<QString> czytaj(TAppMapa &wartosci, TAppMapa &params, QWidget *owner)
{
    // The callers reuse one map for the whole series, so the number of the previous piece has to
    // go before the dialog opens again.
    wartosci.erase(kNumerDpzCzytnik);
    if (AppIF->Dialog(IDX("DI_NSR"), &wartosci, &params, owner) < 1)
        return std::nullopt;
    // Whatever the confirmed dialog left comes back as an engaged optional, even an empty text, so
    // only a dialog result below 1 ends the callers' loops.
    return vynValue(&wartosci, kNumerDpzCzytnik);
}

void dodany()
{
    AppIF->Kom(QString::fromUtf8(kDodany), vynKmn::kmnInformacja, 3);
}

// The columns (operator, value) the first row of the view must meet; empty when none does.
TAppMapa wierszWidokuDpzCzytnik(int identyfikator,
                                std::initializer_list<std::pair<const char *, TvynDbWhereConditions>> gdzie)
{
    TvynView *widok = AppIF->Views.Val(identyfikator);
    TvynConditions warunki;
    for (const auto &[kolumna, warunek] : gdzie)
        warunki.emplace(QLatin1String(kolumna), warunek);
    // No view, no matching row and a failed select all end as an empty map, which is the one thing
    // callers have to test.
    TAppMapa wiersz;
    if (!widok || widok->SelectRecordWhere(&wiersz, widok->MakeWhere(&warunki, QString()), true) <= 0)
        wiersz.clear();
    return wiersz;
}

TvynDbWhereConditions rowneDpzCzytnik(const QString &wartosc)
{
    return TvynDbWhereConditions(vynSqlGlobal::woEqual, wartosc, QString(), false, false);
}

// The text as a whole number; nullopt when it is none (a serial-numbered batch holds whole pieces).
std::optional<int> calkowitaDpzCzytnik(const QString &wartosc)
{
    // NaN as the fallback keeps unreadable text apart from a real zero. A value of 3 passes, while
    // 2.5 is refused because its floor is 2.
    const double liczba = AppLog::vynStrToDouble(wartosc, std::nan(""));
    if (std::isnan(liczba) || std::floor(liczba) != liczba)
        return std::nullopt;
    return static_cast<int>(liczba);
}

}   // namespace

namespace dpz {

// Besides finding the number, the row supplies the issue with its batch key, product, production
// line and serial-number key, so WydajCzytnikiem needs no second lookup.
TAppMapa PartiaNumeru(const QString &numer, const QString &magazyn)
{
    return wierszWidokuDpzCzytnik(
        IDX("MI_PDK"),
        {{"NUMER_PARTII", rowneDpzCzytnik(numer)},
         {"PRD_PRODUKT_KONCOWY", rowneDpzCzytnik(kJeden)},
         {"ZPRPZ_ILOSC_WYPRODUKOWANA", rowneDpzCzytnik(kJeden)},
         {"FK_MGZ", rowneDpzCzytnik(magazyn)},
         {"PRT_ILOSC_POZOZSTALO", TvynDbWhereConditions(vynSqlGlobal::woGreater, kZero, QString(), false, false)}});
}

// A column that is absent counts as zero, so an empty row yields 0 and not nullopt; callers must
// test the row for emptiness first. With 1 left and 1 reserved the result is 0, with nothing
// reserved it is 1.
std::optional<int> WolneSztuki(const TAppMapa &partia)
{
    const std::optional<int> pozostalo = calkowitaDpzCzytnik(pole(partia, "PRT_ILOSC_POZOZSTALO", kZero));
    const std::optional<int> zarezerwowano = calkowitaDpzCzytnik(pole(partia, "PRT_ILOSC_ZAREZERWOWANA", kZero));
    if (!pozostalo || !zarezerwowano)
        return std::nullopt;
    return *pozostalo - *zarezerwowano;
}

}   // namespace dpz

// Each number read becomes one request to the line logic's issue operation. A refused number only
// skips to the next dialog, so pieces already issued stay on the document. The return value is the
// document last written to, or 0 when none was made.
int LogDpz::WydajCzytnikiem(TAppMapa *params, QWidget *owner, int, TAppMapa *)
{
    // In automatic mode no header is made here: every request carries the document kind instead,
    // and the operation's result tells which document took the piece.
    const bool automat = vynIntValue(params, QStringLiteral("AUTOMATYCZNE_WYDANIE"), 0) != 0;
    int dokument = vynIntValue(params, QStringLiteral("FK_DEW"), 0);
    const QString magazyn = vynValue(params, QStringLiteral("FK_MGZ"));
    if (dokument == 0 && !automat) {
        // Only the warehouse is passed, without a kind, so GenerujDokument asks the user for the
        // document type.
        TAppMapa nowy{{QStringLiteral("FK_MGZ"), magazyn}};
        dokument = GenerujDokument(&nowy, owner);
        // Giving up the choice and a refused header both end here as 0, before any number is read.
        if (dokument <= 0)
            return 0;
    }
    TAppMapa dialog = parametryDialogu();
    TAppMapa wartosci;
    while (const std::optional<QString> numer = czytaj(wartosci, dialog, owner)) {
        const TAppMapa partia = dpz::PartiaNumeru(*numer, magazyn);
        const std::optional<int> wolne = dpz::WolneSztuki(partia);
        // The empty row has to be caught here, because WolneSztuki gives 0 for it and the user
        // would get the message for a reserved piece (-219) instead of the one for an unknown
        // number (-218).
        if (partia.empty() || !wolne) {
            Blad(-218, QString(), vynKmn::kmnInformacja);
            continue;
        }
        if (*wolne == 0) {
            Blad(-219, QString(), vynKmn::kmnInformacja);
            continue;
        }
        QString nsr = pole(partia, "FK_NSR", kZero);
        // A batch that names no serial-number record is issued under the system's NSR_ND key, so
        // the request does not carry 0.
        if (nsr == kZero)
            nsr = QString::number(AppLog::System(QStringLiteral("NSR_ND")));
        TAppMapa zadanie{{QStringLiteral("FK_NSR"), nsr},
                         {QStringLiteral("FK_ZPRPZ"), pole(partia, "FK_ZPRPZ", kZero)},
                         {QStringLiteral("FK_MGZ"), magazyn},
                         {QStringLiteral("NUMER_PARTII"), *numer},
                         {QStringLiteral("FK_PRT"), pole(partia, "ID", kZero)},
                         {QStringLiteral("WYDAJ_CZYTNIKIEM"), kJeden}};
        if (automat) {
            zadanie[QStringLiteral("AUTOMATYCZNE_WYDANIE")] = kJeden;
            zadanie[QStringLiteral("FK_DKM")] = vynValue(params, QStringLiteral("FK_DKM"), kZero);
        } else {
            zadanie[QStringLiteral("FK_DEW")] = QString::number(dokument);
        }
        TAppMapa wyniki;
        // The request goes through the slot operation rather than a direct call, with the batch's
        // product as the record it works on.
        const int wynik =
            Operacja(sloty::dpz::kWydajAsortyment, &zadanie, owner, pole(partia, "FK_PRD", kZero).toInt(), &wyniki);
        // The document is left as it was, so the next number read still goes onto the same one.
        if (wynik <= 0) {
            vyn::rtl::beep();
            continue;
        }
        // The result is taken as the document's key, and in manual mode the next request sends it
        // as FK_DEW.
        dokument = wynik;
        dodany();
    }
    return dokument;
}

namespace {

// One piece of a transfer receipt: its line, the link to the sending line and its batch, written in
// one transaction, so that a failure leaves nothing of it. A piece without an open sending line is
// kept as a line alone (brakZrodla then set).
struct TOdbior
{
    // A reference, so the object must not outlive the logic that receives the piece;
    // PrzyjmijCzytnikiem builds a new one for each number.
    LogDpz &log;
    int dokument;
    TAppMapa nsr;
    // Kept as text and written to both price columns of the line; it is 0 when the price procedure
    // gives nothing.
    QString cena;
    bool brakZrodla = false;

    // The line of the data model; the product's code, name and purchase rate, which every line names.
    int linia(TvynDbTech *) const
    {
        // The serial-number row supplies only the product key, so the descriptive columns are read
        // from the product itself.
        const TAppMapa prd = op::Wiersz(IDX("MI_PRD"), pole(nsr, "FK_PRD", kZero));
        TAppMapa wartosci{{QStringLiteral("PRD_KOD"), pole(prd, "KOD")},
                          {QStringLiteral("PRD_NAZWA"), pole(prd, "NAZWA")},
                          {QStringLiteral("FK_SVT"), pole(prd, "FK_SVT_ZAKUP", kJeden)},
                          {QStringLiteral("FK_DEW"), QString::number(dokument)},
                          {QStringLiteral("FK_PRD"), pole(nsr, "FK_PRD", kZero)},
                          {QStringLiteral("FK_NSR"), pole(nsr, "ID", kZero)},
                          {QStringLiteral("ILOSC_ZAMOWIONA"), kJeden},
                          {QStringLiteral("ILOSC_JM"), kJeden},
                          {QStringLiteral("ILOSC_PIERWOTNA"), kJeden},
                          {QStringLiteral("ILOSC_PIERWOTNA_JM"), kJeden},
                          {QStringLiteral("CENA_ZAKUPU"), cena},
                          {QStringLiteral("CENA_WALUTA"), cena}};
        QString kolumna;
        // No connection is passed on: the line is saved through the same logic object on which
        // WTransakcji opened the transaction.
        return log.Zapisz(false, kZero, kolumna, &wartosci, false, false);
    }

    // Joins the sending line to the new receipt line for one piece. Unlike the line, it writes to
    // the table directly, so the transaction's connection has to be handed over.
    static int powiazanie(int zrodlo, int nowa, TvynDbTech *dbt)
    {
        TvynTable *powiazania = AppIF->Tables.Val(IDX("MI_DPZPW"));
        if (!powiazania)
            return -1;
        TvynRecord r{{QStringLiteral("ID"), AppLog::GenId(QStringLiteral("G_DPZPW_ID"))},
                     {QStringLiteral("FK_DPZ_ZRODLO"), QString::number(zrodlo)},
                     {QStringLiteral("FK_DPZ_POWIAZANY"), QString::number(nowa)},
                     {QStringLiteral("ILOSC"), kJeden},
                     {QStringLiteral("TYP_POWIAZANIA"), QStringLiteral("10")}};
        QString kolumna;
        return powiazania->Insert(&r, kolumna, true, true, dbt);
    }

    // The new batch hangs on the receipt line but takes its origin data from the batch of the
    // sending line, so those details survive the transfer.
    int partia(int zrodlo, int nowa, TvynDbTech *dbt) const
    {
        TLog *partie = AppIF->Logs.Val(IDX("MI_PRT"));
        if (!partie)
            return -1;
        const TAppMapa wysylka = op::WierszGdzie(IDX("MI_PDPZ"), {{"FK_DPZ", QString::number(zrodlo)}}, true);
        TAppMapa wartosci{{QStringLiteral("NUMER_PARTII"), pole(nsr, "NUMER_SERYJNY")},
                          {QStringLiteral("FK_PRT_DPZ"), QString::number(nowa)},
                          {QStringLiteral("FK_PRT_PBF"), AppLog::kNull},
                          {QStringLiteral("PRT_ILOSC"), kJeden},
                          {QStringLiteral("RD_FK_PRT_PRD"), pole(nsr, "FK_PRD", kZero)},
                          {QStringLiteral("PRT_ILOSC_MAX"), kJeden}};
        for (const char *k : {"MATERIAL_POWIERZONY", "UZT_ID", "WYPRODUKOWANO", "KONTROLA_JAKOSCI"})
            wartosci[QLatin1String(k)] = pole(wysylka, k);
        // These columns get an explicit database null when the sending batch has no value, whereas
        // the four above fall back to pole's own default.
        for (const char *k : {"FK_PRT_SPR", "FK_PRT_LKL", "FK_PRT_ZRODLO", "TERMIN_WAZNOSCI"})
            wartosci[QLatin1String(k)] = pole(wysylka, k, AppLog::kNull);
        // The batch logic is the application's shared object. It joins the transaction for this
        // one save and then returns to AppDM->DbT, because WTransakcji deletes dbt when it ends.
        partie->ZmienDbTech(dbt);
        QString kolumna;
        const int wynik = partie->Zapisz(false, kZero, kolumna, &wartosci, false, false);
        partie->ZmienDbTech(AppDM->DbT);
        return wynik;
    }

    // The order is fixed: the link and the batch both need the key of the new line. A result above
    // 0 makes WTransakcji keep everything, any other undoes it.
    int zapisz(TvynDbTech *dbt)
    {
        const int nowa = linia(dbt);
        if (nowa <= 0)
            return nowa;
        const TAppMapa zrodlo = op::WierszGdzie(IDX("MI_DPZDPZPW"),
                                                {{"FK_NSR", pole(nsr, "ID")},
                                                 {"STATUS", QStringLiteral("2")},
                                                 {"DEW_STATUS", QStringLiteral("2")},
                                                 {"DPZPW_STATUS", kZero}},
                                                true);
        // An empty row reads as 0 here, so a missing sending line and an unusable key take the
        // same path.
        const int wysylka = pole(zrodlo, "ID", kZero).toInt();
        if (wysylka <= 0) {
            // The positive line key is still returned, so the line is committed; the flag lets the
            // caller beep instead of confirming.
            brakZrodla = true;
            return nowa;
        }
        // Returning -1 here also takes back the receipt line inserted above.
        if (powiazanie(wysylka, nowa, dbt) <= 0)
            return -1;
        return partia(wysylka, nowa, dbt);
    }
};

// True when the number already has a row for this warehouse on a document with status 1, which
// stops the same piece from being read in twice.
bool naHistorii(const QString &nsr, const QString &magazyn)
{
    TvynView *historia = AppIF->Views.Val(IDX("MI_NSRHS"));
    return historia
        && historia->RecExists(op::Warunek(*historia, {{"FK_NSR", nsr}, {"FK_MGZ", magazyn}, {"DEW_STATUS", kJeden}}));
}

}   // namespace

// The header is checked once, before the first dialog. After that each piece has its own
// transaction, so a failure affects that piece alone, and the document's id is returned however
// many were received.
int LogDpz::PrzyjmijCzytnikiem(TAppMapa *, QWidget *owner, int id, TAppMapa *)
{
    const TAppMapa naglowek = op::Wiersz(IDX("MI_DEW"), QString::number(id));
    if (naglowek.empty())
        return odpowiedz::kBrakRekordu;
    // All three must hold: the system's MM+ kind, status 1 and a positive MGZ_STATUS_MM setting. A
    // setting that is not a number counts as 0 and refuses the receipt.
    if (vynIntValue(&naglowek, QStringLiteral("FK_DKM"), 0) != LogCommon::DokumentSystemowy(QStringLiteral("MM+"))
        || pole(naglowek, "STATUS") != kJeden
        || vyn::rtl::StrToIntDef(AppLog::Konfiguracja(QStringLiteral("MGZ_STATUS_MM")), 0) <= 0)
        return Blad(-207, QString(), vynKmn::kmnInformacja);
    const QString magazyn = pole(naglowek, "FK_MGZ", kZero);
    TAppMapa dialog = parametryDialogu();
    dialog[QStringLiteral("_@IF_REFRESH")] = QString::number(IDX("MI_DPZDS"));
    TAppMapa wartosci;
    const auto odmowa = [this](int kod) {
        vyn::rtl::beep();
        Blad(kod, QString(), vynKmn::kmnInformacja);
    };
    while (const std::optional<QString> numer = czytaj(wartosci, dialog, owner)) {
        // The plain existence test comes first so that an unknown number (-204) is told apart from
        // a known one that is not in production status 4 (-208).
        if (!op::Istnieje(IDX("MI_NSR"), {{"NUMER_SERYJNY", *numer}})) {
            odmowa(-204);
            continue;
        }
        const TAppMapa nsr = op::WierszGdzie(
            IDX("MI_NMRSRJ"), {{"NUMER_SERYJNY", *numer}, {"STATUS_PRODUKCJI", QStringLiteral("4")}}, true);
        if (nsr.empty()) {
            odmowa(-208);
            continue;
        }
        // A number that still names a warehouse is refused; 0 or no value lets it through.
        if (vynIntValue(&nsr, QStringLiteral("FK_MGZ"), 0) != 0) {
            odmowa(-209);
            continue;
        }
        if (naHistorii(pole(nsr, "ID"), magazyn)) {
            odmowa(-216);
            continue;
        }
        TAppMapa we{{QStringLiteral("PI_NSR_ID"), pole(nsr, "ID")}, {QStringLiteral("PI_PRD_ID"), kZero}};
        TAppMapa wy;
        // A price procedure that fails does not stop the receipt; the line is then written with
        // price 0.
        const QString cena = AppLog::SPExecute(IDX("SPI_P_CENA_ZAKUPU"), &we, &wy) > 0
            ? vynValue(&wy, QStringLiteral("PO_CENA_ZAKUPU"), kZero)
            : kZero;
        TOdbior odbior{*this, id, nsr, cena};
        // Captured by reference, so that brakZrodla set inside the transaction can be read after
        // it.
        const int wynik = op::WTransakcji(*this, [&odbior](TvynDbTech *dbt) { return odbior.zapisz(dbt); });
        // The beep covers two outcomes: a failure, with nothing kept, and a line kept without its
        // sending line.
        if (wynik <= 0 || odbior.brakZrodla)
            vyn::rtl::beep();
        else
            dodany();
    }
    return id;
}
