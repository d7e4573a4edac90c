// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogZpt.h"

#include "Identifiers.h"
#include "uAppBrakFunkcji.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLogCommon.h"
#include "uLogMRP.h"
#include "uLogPrzeniesienie.h"
#include "uDmdSloty.h"
#include "uvynDbTechIBC.h"

using AppLog::vynIntValue;
using AppLog::vynValue;

namespace {

// Turns one demanded product into a supplier order and deletes a login's demand on request.
// Zamowienie runs the dialog, then opens a transaction on its own back-end, takes or creates the
// order header and calls the ordering procedure with the inputs built by WejscieZamowienia. Only
// after that transaction is closed are the lines shown, and the answer decides which closing
// procedure runs. ZmienDbTech moves the records and procedures listed here to the back-end it is
// given.
constexpr TPrzeniesienie kRekordy[] = {
    {TPrzeniesienie::Tabela, IDX("MI_DEW")},
    {TPrzeniesienie::Widok, IDX("MI_DEW")},
    {TPrzeniesienie::Tabela, IDX("MI_PBF")},
    {TPrzeniesienie::Widok, IDX("MI_PBF")},
    {TPrzeniesienie::Procedura, IDX("SPI_P_DEW_0TO1")},
    {TPrzeniesienie::Procedura, IDX("SPI_P_DPZ_ZAMOWIENIE_DO_DOSTAWCY")},
};


// The header form of the document register adding a supplier order for the supplier.
int nowyNaglowek(const QString &dostawca, QWidget *owner)
{
    constexpr int dew = IDX("MI_DEW");
    const TEditFormOpener otworz = AppIF->Edits.Val(dew);
    // With no form registered the user is told and -1 goes back. Zamowienie continues only with a
    // key above 0, so the ordering procedure is then not called and nothing is committed.
    if (!otworz) {
        FunkcjaNiedostepna(QStringLiteral("[LogZpt] formularz dokumentu"));
        return -1;
    }
    TAppMapa wartosci{{QStringLiteral("FK_KNT"), dostawca},
                      {QStringLiteral("FK_KNT2_"), dostawca},
                      {QStringLiteral("FK_DKM"), QString::number(LogCommon::DokumentSystemowy(QStringLiteral("ZD")))}};
    TAppMapa puste;
    return otworz(dew, false, QStringLiteral("0"), &puste, &wartosci, owner);
}

// The order's lines in confirm mode: 1 or more when the user confirmed them.
int potwierdzPozycje(int dokument, QWidget *owner)
{
    constexpr int pbf = IDX("MI_PBF");
    TAppMapa p{{QStringLiteral("_@LISTA_ZATWIERDZ"), AppLog::kJeden},
               {QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_DEW")},
               {QStringLiteral("_@FK_VALUE"), QString::number(dokument)},
               {QStringLiteral("ILOSC_ZEROWA"), AppLog::kJeden}};
    return AppIF->fmLista(pbf, true, pbf, pbf, &p, owner);
}

}   // namespace

TAppMapa WejscieZamowienia(const TAppMapa &dialog, int dokument, int produkt, int login)
{
    // Two switches travel in one number: the first counts 1, the second 2. With both at 1 the
    // input is 1 + 2 * 1 = 3, with only ASORTYMENT_DOSTEPNY it is 2; a missing value counts as 0.
    const int asortyment = vynIntValue(&dialog, QStringLiteral("INNY_ASORTYMENT"), 0)
        + 2 * vynIntValue(&dialog, QStringLiteral("ASORTYMENT_DOSTEPNY"), 0);
    return {{QStringLiteral("PI_DEW_ID"), QString::number(dokument)},
            {QStringLiteral("PI_PRD_ID"), QString::number(produkt)},
            {QStringLiteral("PI_ILOSC"), vynValue(&dialog, QStringLiteral("ILOSC_ZAMAWIANA"))},
            {QStringLiteral("PI_STAN_MINIMALNY"), vynValue(&dialog, QStringLiteral("STAN_MINIMALNY"))},
            {QStringLiteral("PI_ILOSC_ZAMOWIONA"), vynValue(&dialog, QStringLiteral("ILOSC_ZAMOWIONA"))},
            {QStringLiteral("PI_ZAMAWIAC_PO"), vynValue(&dialog, QStringLiteral("ZAMAWIAC_PO"))},
            {QStringLiteral("PI_LGW_ID"), QString::number(login)},
            {QStringLiteral("PI_INNY_ASORTYMENT"), QString::number(asortyment)}};
}

LogZpt::LogZpt() : TLog(-1)
{
    UstawPrawa(PrawoMrp());
    UstawOperacje(sloty::zpt::kZamowienie, &LogZpt::Zamowienie, Polecenie::Edytuj);
    UstawOperacje(sloty::zpt::kUsunZapotrzebowanie, &LogZpt::UsunZapotrzebowanie, BezPrawa);
}

QString LogZpt::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_ZPT_ID"));
}

void LogZpt::ZmienDbTech(TvynDbTech *dbt)
{
    PrzeniesRekordy(kRekordy, dbt);
}

int LogZpt::Zamowienie(TAppMapa *params, QWidget *owner, int id, TAppMapa *)
{
    if (!AppIF || !AppDM)
        return 0;
    TAppMapa puste;
    TAppMapa *parametry = params ? params : &puste;
    TAppMapa wartosci{{QStringLiteral("FK_PRD"), QString::number(id)}};
    // The same map carries the product into the dialog and the user's answers out of it. A
    // cancelled dialog ends here, before a back-end or a transaction exists.
    if (AppIF->Dialog(IDX("DI_ZAM_DOST"), &wartosci, parametry, owner) <= 0)
        return 0;

    // From here on there must be no early return: the transaction has to be closed and the
    // back-end handed to DeleteDbT on every path, so failures are carried in dokument and wynik
    // instead.
    auto *dbt = AppDM->NewDbT<TvynDbTechIBC>(false);
    if (!dbt)
        return 0;
    Transakcja(true, false, dbt);
    // An order picked in the dialog is extended; 0 means none was picked and the header form opens
    // for the chosen supplier.
    int dokument = vynIntValue(&wartosci, QStringLiteral("FK_DEW"), 0);
    if (dokument == 0)
        dokument = nowyNaglowek(vynValue(&wartosci, QStringLiteral("FK_KNT")), owner);
    int wynik = 0;
    if (dokument > 0) {
        TAppMapa we =
            WejscieZamowienia(wartosci, dokument, id, vynIntValue(parametry, QStringLiteral("FK_ZPT_LGW"), 0));
        TAppMapa wy;
        wynik = AppLog::SPExecute(IDX("SPI_P_DPZ_ZAMOWIENIE_DO_DOSTAWCY"), &we, &wy);
    }
    Transakcja(false, wynik > 0, dbt);
    AppDM->DeleteDbT(dbt);

    if (wynik > 0) {
        // Anything below 1 counts as not confirmed, so closing the list without an answer also
        // leads to the deleting procedure.
        const bool potwierdzone = potwierdzPozycje(dokument, owner) >= 1;
        TAppMapa we{{QStringLiteral("PI_DEW_ID"), QString::number(dokument)}};
        AppLog::SPExecute(potwierdzone ? IDX("SPI_P_DEW_0TO1") : IDX("SPI_P_DEW_USUN"), &we);
    }
    return dokument;
}

int LogZpt::UsunZapotrzebowanie(TAppMapa *, QWidget *, int, TAppMapa *)
{
    return UsunWierszeLogowania(IDX("MI_ZPT"), QStringLiteral("FK_ZPT_LGW"));
}
