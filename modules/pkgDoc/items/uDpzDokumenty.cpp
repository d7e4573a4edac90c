// SPDX-License-Identifier: GPL-3.0-or-later
// LogDpz: the headers an issue creates when it names no document: of a kind the user chooses
// (GenerujDokument) and the draft of an automatic issue, found again or made (slot 4).

#include "Identifiers.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uDpzOperacje.h"
#include "uLogDpz.h"
#include "uvynTable.h"

#include <QDate>

using AppLog::vynIntValue;
using AppLog::vynValue;
namespace op = dpz::op;
using op::kJeden;
using op::kZero;
using op::pole;

namespace {

const QString kFkMgz = QStringLiteral("FK_MGZ");
const QString kFkKntDpzDokumenty = QStringLiteral("FK_KNT");

// The application's day (the system's before the login set one).
QDate dzisDpzDokumenty()
{
    return AppData && AppData->Data.isValid() ? AppData->Data.date() : QDate::currentDate();
}

// The contractor and the recipient of the production order line's document; the unspecified
// contractor where the procedure gives none.
std::pair<QString, QString> kontrahenci(int rodzaj, int zlecenie)
{
    const QString nieokreslony = QString::number(AppLog::System(QStringLiteral("KNT_NIEOKRESLONY")));
    if (zlecenie <= 0)
        return {nieokreslony, nieokreslony};
    TAppMapa we{{QStringLiteral("PI_DKM_CEL"), QString::number(rodzaj)},
                {QStringLiteral("PI_DEW_ZRODLO"), kZero},
                {QStringLiteral("PI_ZPRPZ_ID"), QString::number(zlecenie)}};
    TAppMapa wy;
    AppLog::SPExecute(IDX("SPI_P_DEW_KONTRAHENCI"), &we, &wy);
    return {vynValue(&wy, QStringLiteral("PO_FK_KNT"), nieokreslony),
            vynValue(&wy, QStringLiteral("PO_FK_KNT2"), nieokreslony)};
}

// The sale-price columns of a kind with sale prices: the contractor's price list, payment method
// and term (today plus its days), the price list's currency.
void cenySprzedazy(TAppMapa &naglowek)
{
    const TAppMapa kontrahent = op::Wiersz(IDX("MI_KNT"), naglowek.at(kFkKntDpzDokumenty));
    const QString cennik = pole(kontrahent, "FK_CNN");
    naglowek[QStringLiteral("FK_CNN_")] = cennik;
    naglowek[QStringLiteral("FK_SZP")] = pole(kontrahent, "FK_SZP");
    const int dni = vynIntValue(&kontrahent, QStringLiteral("TERMIN_ZAPLATY"), 0);
    naglowek[QStringLiteral("TERMIN_ZAPLATY")] = dzisDpzDokumenty().addDays(dni).toString(Qt::ISODate);
    naglowek[QStringLiteral("FK_WLT")] = pole(op::Wiersz(IDX("MI_CNN"), cennik), "FK_WLT");
}

// The target warehouse of a transfer: the issuing warehouse's own, or the user's choice; 0 none.
int magazynDocelowy(const QString &magazyn, QWidget *owner)
{
    const int wlasny = pole(op::Wiersz(IDX("MI_MGZ"), magazyn), "FK_MGZ_MM").trimmed().toInt();
    if (wlasny != 0)
        return wlasny;
    TAppMapa params{{QStringLiteral("_@SIZE"), QStringLiteral("M")},
                    {QStringLiteral("_@TITLE"), QStringLiteral(" · WYBIERZ MAGAZYN DOCELOWY · ")},
                    {QStringLiteral("BEZ_MGZ_ID"), magazyn},
                    {QStringLiteral("_@HIDE_DETAILS"), kJeden}};
    const int mgz = IDX("MI_MGZ");
    return AppIF->fmLista(mgz, true, mgz, mgz, &params, owner);
}

}   // namespace

int LogDpz::GenerujDokument(TAppMapa *params, QWidget *owner)
{
    int rodzaj = vynIntValue(params, QStringLiteral("FK_DKM"), 0);
    if (rodzaj == 0) {
        TAppMapa lista{
            {QStringLiteral("_@SIZE"), QStringLiteral("M")},
            {QStringLiteral("_@DISABLE_LOGIC"), kJeden},
            {QStringLiteral("_@TITLE"), QStringLiteral(" · WYBIERZ TYP DOKUMENTU · ")},
            {QStringLiteral("GRUPA"), QStringLiteral("0,1")},
            {QStringLiteral("KIERUNEK"), QStringLiteral("-1")},
            {QStringLiteral("KOREKTA"), kZero},
            {QStringLiteral("WYBOR"), kJeden},
            {QStringLiteral("MAGAZYN_CZESCI_UR"), vynValue(params, QStringLiteral("MAGAZYN_CZESCI_UR"), kZero)}};
        const int dkm = IDX("MI_DKM");
        rodzaj = AppIF->fmLista(dkm, true, dkm, dkm, &lista, owner);
    }
    if (rodzaj <= 0)
        return 0;
    TLog *dokumenty = AppIF->Logs.Val(IDX("MI_DEW"));
    if (!dokumenty)
        return -1;
    TAppMapa wartosci{{QStringLiteral("FK_DKM"), QString::number(rodzaj)}, {kFkMgz, vynValue(params, kFkMgz)}};
    TAppMapa parametry{{QStringLiteral("TYLKO_NAGLOWEK"), kJeden}, {QStringLiteral("WYBOR_DOKUMENTU"), kZero}};
    return dokumenty->Dodaj(&parametry, &wartosci, owner);
}

int LogDpz::GenerujDokumentAuto(TAppMapa *params, QWidget *owner, int, TAppMapa *)
{
    const int rodzaj = vynIntValue(params, QStringLiteral("FK_DKM"), 0);
    const QString magazyn = vynValue(params, kFkMgz);
    if (magazyn.isEmpty())
        return Blad(-214, QString(), vynKmn::kmnInformacja);
    if (rodzaj <= 0)
        return 0;   // no kind: nothing is made, so no right is asked
    // The new document's kind names the right (the document logic's rights by kind).
    TLog *logikaNaglowkow = AppIF ? AppIF->Logs.Val(IDX("MI_DEW")) : nullptr;
    const TAppMapa rodzajDokumentu{{QStringLiteral("FK_DKM"), QString::number(rodzaj)}};
    if (const int prawo =
            logikaNaglowkow ? logikaNaglowkow->Prawo(Polecenie::Dodaj, QStringLiteral("0"), &rodzajDokumentu) : -1;
        prawo <= 0)
        return prawo;
    const int zlecenie = vynIntValue(params, QStringLiteral("FK_ZPRPZ"), 0);
    const auto [kontrahent, odbiorca] = kontrahenci(rodzaj, zlecenie);
    const TAppMapa &uzytkownik = AppData->Uzytkownik();
    TAppMapa naglowek{{kFkMgz, magazyn},
                      {QStringLiteral("FK_DKM"), QString::number(rodzaj)},
                      {QStringLiteral("STATUS"), kJeden},
                      {QStringLiteral("UZT_ID"), vynValue(&uzytkownik, QStringLiteral("ID"))},
                      {kFkKntDpzDokumenty, kontrahent},
                      {QStringLiteral("FK_KNT2_"), odbiorca}};
    // The pieces of one kind, warehouse, user and contractor pair go onto one draft.
    TvynTable *naglowki = AppIF->Tables.Val(IDX("MI_DEW"));
    TLog *dokumenty = AppIF->Logs.Val(IDX("MI_DEW"));
    if (!naglowki || !dokumenty)
        return -1;
    if (const int istniejacy = naglowki->SelectPkValue(naglowki->MakeWhere(&naglowek, QString())); istniejacy != 0)
        return istniejacy;
    // Dated on the application's day, as a header the form makes.
    naglowek[QStringLiteral("DATA_WYSTAWIENIA")] = dzisDpzDokumenty().toString(Qt::ISODate);
    naglowek[QStringLiteral("SERIA")] = vynValue(&uzytkownik, QStringLiteral("DKM_SERIA_DOMYSLNA"));
    naglowek[QStringLiteral("DKM_REZERWACJA_AUTOMATYCZNA")] = kJeden;
    const TAppMapa dkm = op::Wiersz(IDX("MI_DKM"), QString::number(rodzaj));
    if (vynIntValue(&dkm, QStringLiteral("CENY_SPRZEDAZY"), 0) > 0)
        cenySprzedazy(naglowek);
    if (pole(dkm, "MAGAZYN", kZero) == kJeden) {
        const int docelowy = magazynDocelowy(magazyn, owner);
        if (docelowy < 1)
            return 0;
        naglowek[QStringLiteral("FK_MGZ_DOCELOWY_")] = QString::number(docelowy);
    }
    QString kolumna;
    return dokumenty->Zapisz(false, kZero, kolumna, &naglowek, true, true);
}
