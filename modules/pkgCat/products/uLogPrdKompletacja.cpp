// SPDX-License-Identifier: GPL-3.0-or-later
// Kitting and de-kitting of a product from one of its recipes (slots 5 and 6): the dialog
// DI_PRD_ILOSC asks for the quantity, the database procedure moves the stock; a de-kitting's
// receipt document is reviewed in the document logic and deleted again when that is cancelled.
#include "uLogPrd.h"

#include "Identifiers.h"
#include "uAppBrakFunkcji.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uDocSloty.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"

using AppLog::vynValue;

namespace {


// The code of the row of the identifier's table with the key.
QString kod(int identyfikator, const QString &klucz)
{
    // A missing table or row leaves the text empty, so the history description built from it gets
    // a gap instead of stopping the operation.
    QString tekst;
    if (TvynTable *t = vyn::views::Tabela(identyfikator))
        t->SelectFieldPk(tekst, QStringLiteral("KOD"), klucz);
    return tekst.trimmed();
}

}   // namespace

int LogPrd::Kompletacja(TAppMapa *params, QWidget *owner, int id, TAppMapa *)
{
    // Both slots share one routine. The flag alone picks the messages, the operation kind sent to
    // the procedure, the receipt step and the history status.
    return kompletacja(false, params, owner, id);
}

int LogPrd::Dekompletacja(TAppMapa *params, QWidget *owner, int id, TAppMapa *)
{
    return kompletacja(true, params, owner, id);
}

int LogPrd::kompletacja(bool rozbior, TAppMapa *params, QWidget *owner, int id)
{
    // The order runs from checks that change nothing, through the dialog, to the procedure that
    // moves stock. Each early return before the procedure call therefore leaves the stock as it
    // was.
    const QString klucz = QString::number(id);
    TAppMapa produkt, grupa;
    if (Tabela())
        Tabela()->SelectRecordPk(&produkt, klucz, true);
    if (TvynTable *grupy = vyn::views::Tabela(IDX("MI_GPR"));
        grupy && AppLog::vynIntValue(&produkt, QStringLiteral("FK_GPR"), 0) > 0)
        grupy->SelectRecordPk(&grupa, vynValue(&produkt, QStringLiteral("FK_GPR")), true);
    // Two flags decide together: the product must be final ("1") and its group not definable
    // ("0"). With FK_GPR 0 no group row is read and grupa stays empty.
    const bool podlega = vynValue(&produkt, QStringLiteral("PRODUKT_KONCOWY")).trimmed() == QLatin1String("1")
        && vynValue(&grupa, QStringLiteral("PRODUKT_DEFINIOWALNY")).trimmed() == QLatin1String("0");
    if (!podlega) {
        if (AppIF)
            AppIF->Kom(rozbior ? QStringLiteral("Asortyment nie podlega dekompletacji.")
                               : QStringLiteral("Asortyment nie podlega kompletacji."),
                       vynKmn::kmnInformacja, 0);
        return 0;
    }
    // The procedure needs a recipe to work from, so a product without an active one stops here
    // with code -208, before the dialog opens.
    if (IloscReceptur(klucz) == 0)
        return Blad(iBRAK_RECEPTURY, QString(), vynKmn::kmnInformacja);

    // The application's current warehouse is only the fallback. An MGZ_ID given by the caller
    // wins: with MGZ_ID "3" in params and warehouse "1" held by the application, the dialog starts
    // from "3".
    const QString magazyn =
        AppData ? vynValue(&AppData->Magazyn(), QStringLiteral("ID"), QStringLiteral("0")) : QStringLiteral("0");
    TAppMapa wartosci{{QStringLiteral("FK_PRD"), klucz},
                      {QStringLiteral("MGZ_ID"), vynValue(params, QStringLiteral("MGZ_ID"), magazyn)}};
    TAppMapa parametry;
    if (rozbior)
        parametry[QStringLiteral("_@RODZAJ_OPERACJI")] = QStringLiteral("1");
    // The dialog is looked up by identifier and may not be registered. This check also guarantees
    // a non-null AppIF for the rest of the method, which uses it again without testing.
    if (!AppIF || !AppIF->Dialogs.Exs(IDX("DI_PRD_ILOSC"))) {
        FunkcjaNiedostepna(QStringLiteral("[LogPrd] okno dialogowe DI_PRD_ILOSC"));
        return -1;
    }
    const int dialog = AppIF->Dialogs.Val(IDX("DI_PRD_ILOSC"))(&wartosci, &parametry, owner);
    // Zero or a negative result goes back to the caller unchanged, with nothing written yet.
    if (dialog <= 0)
        return dialog;

    // Quantity, recipe, warehouse and date are read from wartosci after the dialog has run on that
    // map, so the warehouse chosen there replaces the one proposed above. PI_RODZAJ_OPERACJI is
    // "1" for de-kitting and "0" for kitting.
    TAppMapa we{{QStringLiteral("PI_PRD_ID"), klucz},
                {QStringLiteral("PI_ILOSC"), vynValue(&wartosci, QStringLiteral("ILOSC"))},
                {QStringLiteral("PI_RCP_ID"), vynValue(&wartosci, QStringLiteral("RECEPTURA"))},
                {QStringLiteral("PI_MGZ_ID"), vynValue(&wartosci, QStringLiteral("MGZ_ID"))},
                {QStringLiteral("PI_RODZAJ_OPERACJI"), rozbior ? QStringLiteral("1") : QStringLiteral("0")},
                {QStringLiteral("PI_DATA_OPERACJI"), vynValue(&wartosci, QStringLiteral("DATA_OPERACJI"))}};
    TAppMapa wy;
    const int wynik = AppLog::SPExecute(IDX("SPI_P_DPZ_KOMPLETACJA"), &we, &wy);
    if (wynik <= 0)
        return wynik;
    if (rozbior) {
        const int dokument = AppLog::vynIntValue(&wy, QStringLiteral("PO_DEW_ID_PRZYCHOD"), 0);
        // Stays 0 unless the document's editor confirms, so an absent document logic ends in the
        // same branch as a cancelled edit.
        int edycja = 0;
        if (dokument >= 1) {
            if (TLog *dokumenty = AppIF->Logs.Val(IDX("MI_DEW"))) {
                TAppMapa pd{{QStringLiteral("TYLKO_POZYCJE"), QStringLiteral("1")},
                            {QStringLiteral("BEZ_POTWIERDZENIA"), QStringLiteral("1")}};
                TAppMapa wd;
                edycja = dokumenty->Edytuj(dokument, &pd, &wd, owner);
                // The follow-up action of the document belongs to a confirmed edit only; it must
                // not run for a receipt that is about to be deleted.
                if (edycja >= 1) {
                    TAppMapa po, wynikPo;
                    dokumenty->Operacja(sloty::dew::kAkcjaPoZatwierdzeniu, &po, owner, dokument, &wynikPo);
                }
            } else {
                FunkcjaNiedostepna(QStringLiteral("[LogPrd] logika dokumentów MI_DEW"));
            }
        }
        // Undoes an unconfirmed de-kitting. If the procedure made document 57 and its edit
        // returned 0, document 57 is deleted, the caller gets 0 and no history row is written.
        if (dokument < 1 || edycja < 1) {
            TAppMapa usun{{QStringLiteral("PI_DEW_ID"), QString::number(dokument)}};
            AppLog::SPExecute(IDX("SPI_P_DEW_USUN"), &usun);
            return 0;
        }
    }
    historiaKompletacji(rozbior, id, vynValue(&produkt, QStringLiteral("KOD")).trimmed(), wartosci);
    return wynik;
}

void LogPrd::historiaKompletacji(bool rozbior, int id, const QString &kodProduktu, const TAppMapa &wartosci)
{
    // Keys are turned into codes for the reader, giving for example "Dekompletacja. Asortyment:
    // A1, receptura: R2, ilość: 5, magazyn: M1."
    const QString opis = (rozbior ? QStringLiteral("Dekompletacja. ") : QStringLiteral("Kompletacja. "))
        + QStringLiteral("Asortyment: ") + kodProduktu + QStringLiteral(", receptura: ")
        + kod(IDX("MI_RCP"), vynValue(&wartosci, QStringLiteral("RECEPTURA"))) + QStringLiteral(", ilość: ")
        + vynValue(&wartosci, QStringLiteral("ILOSC")) + QStringLiteral(", magazyn: ")
        + kod(IDX("MI_MGZ"), vynValue(&wartosci, QStringLiteral("MGZ_ID"))) + u'.';
    const TAppMapa historia{{QStringLiteral("KOD"), kodProduktu},
                            {QStringLiteral("OPIS"), opis},
                            {QStringLiteral("_@MI"), QString::number(IDX("MI_PRD"))}};
    DodajHistorie(&historia, rozbior ? iSTATUS_DEKOMPLETACJA : iSTATUS_KOMPLETACJA, Tabela(), id);
}
