// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrPrzWplataPrn.h"

#include "Convert.h"
#include "FbQuery.h"
#include "Identifiers.h"
#include "uAppLog.h"

#include <QVariant>

// Fills the pay-in form of one shipment on top of the shared shipment print. The constructor
// passes no caption, so no memo alternates, and asks for the extra upper-case names. BeforePreview
// puts the variables into Zmienne and calls the base last, so that they are ready for it.
TfrPrzWplataPrn::TfrPrzWplataPrn(int idRekordu, int identyfikator, const QString &tytul, QWidget *owner,
                                 TAppMapa *parametry, TAppMapa *zmienne)
    : TxfrWysylkaPrn(idRekordu, identyfikator, tytul, owner, parametry, zmienne,
                     {"33", ":/pkgOrd/payin_form.xml", nullptr, true})
{
    setObjectName(QStringLiteral("frPrzWplataPrn"));
}

TfrPrzWplataPrn::~TfrPrzWplataPrn() = default;

QString TfrPrzWplataPrn::TrimSpaces(const QString &tekst)
{
    // Removes plain spaces only: "12 3456 7890" gives "1234567890", while a tab or non-breaking
    // space inside the text stays.
    QString wynik = tekst.trimmed();
    wynik.remove(u' ');
    return wynik;
}

void TfrPrzWplataPrn::BeforePreview()
{
    KwotaSlownie();
    if (!iqFrm->isActive())
        iqFrm->open();
    // A query that did not open, a missing column or an empty result all lead to an empty
    // NUMER_KONTA, not to a failed print.
    const int konto = iqFrm->isActive() ? iqFrm->fieldIndex(QStringLiteral("BANK_NR_RACHUNKU")) : -1;
    (*Zmienne)[QStringLiteral("NUMER_KONTA")] =
        TrimSpaces(konto >= 0 && !iqFrm->eof() ? vyn::rtl::VarToStr(iqFrm->value(konto)) : QString());
    const int przesylka = vyn::rtl::StrToIntDef(vyn::rtl::VarToStr(pole("ID")).trimmed(), 0);
    // Without a shipment row the ID becomes 0 and the procedure is not called. NUMERY_DOKUMENTOW
    // is written only when the call returns more than 0.
    if (przesylka > 0) {
        TAppMapa we{{QStringLiteral("PI_PRZ_ID"), QString::number(przesylka)}};
        TAppMapa wy;
        if (AppLog::SPExecute(IDX("SPI_P_PRZ_NUMERY_DOKUMENTOW"), &we, &wy) > 0)
            (*Zmienne)[QStringLiteral("NUMERY_DOKUMENTOW")] = AppLog::vynValue(&wy, QStringLiteral("PO_NUMERY"));
    }
    TxfrWysylkaPrn::BeforePreview();
}
