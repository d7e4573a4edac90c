// SPDX-License-Identifier: GPL-3.0-or-later
#include "uxfmDokumenty.h"

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uLog.h"
#include "uvynPrzyciski.h"
#include "uvynRefreshData.h"
#include "uxfmListaBazowa.h"

#include <QBoxLayout>
#include <QToolButton>

namespace {

// Runs the document logic of MI_DEW on the current row of a list. Both buttons lead to
// OperacjaDokumentu, printing directly and approval through ZatwierdzDokument, and the row's key
// is read afresh through biezacy on every call.
int biezacy(const TxfmListaBazowa &lista)
{
    return lista.rdMain ? lista.rdMain->xIdRekordu() : -1;
}

}   // namespace

QToolButton *PrzyciskiDokumentu(TxfmListaBazowa &lista, const char *podpisDruku)
{
    // The panel must already have a box layout when this is called.
    auto *uklad = static_cast<QBoxLayout *>(lista.paButtons->layout());
    QToolButton *zatwierdz = vyn::views::przycisk(
        lista.paButtons, uklad, {"sbZatwierdzDokument", "Zatwierdź dokument", "Zatwierdź dokument", true});
    lista.sbDrukuj->show();
    lista.sbDrukuj->setText(QString::fromUtf8(podpisDruku));
    lista.sbDrukuj->setToolTip(QString::fromUtf8(podpisDruku));
    // The list is the context object, so the connection ends with it and the captured reference is
    // not used afterwards. Call this once per list: a second call would connect the print button
    // twice.
    QObject::connect(zatwierdz, &QToolButton::clicked, &lista, [&lista] { ZatwierdzDokument(lista); });
    QObject::connect(lista.sbDrukuj, &QToolButton::clicked, &lista, [&lista] { OperacjaDokumentu(lista, 5); });
    return zatwierdz;
}

int OperacjaDokumentu(TxfmListaBazowa &lista, int k)
{
    const int id = biezacy(lista);
    TLog *dokumenty = AppIF ? AppIF->Logs.Val(IDX("MI_DEW")) : nullptr;
    if (id <= 0 || !dokumenty)
        return 0;
    TAppMapa parametry;
    TAppMapa wynik;
    return dokumenty->Operacja(k, &parametry, &lista, id, &wynik);
}

void ZatwierdzDokument(TxfmListaBazowa &lista)
{
    if (biezacy(lista) <= 0)
        return;
    const int zatwierdzony = OperacjaDokumentu(lista, 0);
    lista.RefreshRecord(0, nullptr);
    if (zatwierdzony <= 0)
        return;
    // The approval may have taken a payment.
    TxfmListaBazowa::OdswiezPokazujace(IDX("MI_FNN"), &lista);
    // The key is read again here, so slot 15 works on whichever row is current after the
    // refreshes.
    OperacjaDokumentu(lista, 15);
}
