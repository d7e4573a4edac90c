// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrCznPrn.h"

#include "uxfrDaneRaportu.h"

namespace {

// The names stored templates read: a contract, changed only by adding rows.
const char *const kCzynnosci = "ID=ID\n"
                               "KOD=czynnosci_kod\n"
                               "OPIS=czynnosci_opis\n"
                               "-FK_CZN_OTC=FK_CZN_OTC\n"
                               "KOD_OTC=operacja_technologiczna_kod";

}   // namespace

TfrCznPrn::TfrCznPrn(int idRekordu, int identyfikator, const QString &tytul, QWidget *owner, TAppMapa *parametry,
                     TAppMapa *zmienne)
    : TxfrFRWydrukBazowyPrn(idRekordu, identyfikator, tytul, owner, parametry, zmienne)
{
    setObjectName(QStringLiteral("frCznPrn"));
    Parametry->try_emplace(QStringLiteral("_@WSC_GRUPA"), QStringLiteral("38"));
    dsCzynnosci =
        new TxfrDaneRaportu(QStringLiteral("dsCzynnosci"), QStringLiteral("czynnosci"), frxReport1, iqMain, this);
    dsCzynnosci->UstawAliasy(QLatin1String(kCzynnosci));
    dsFirma = new TxfrDaneRaportu(QStringLiteral("dsFirma"), QStringLiteral("firma"), frxReport1, iqFrm, this);
    dsFirma->UstawAliasy(dsFrm->Aliasy());
    // The built-in layout, built into the plug-in from the file the database script stores.
    WczytajUkladWbudowany(QStringLiteral(":/pkgRte/activity_labels.xml"));
}

TfrCznPrn::~TfrCznPrn() = default;

void TfrCznPrn::BeforePreview()
{
    TxfrFRWydrukBazowyPrn::BeforePreview();
}
