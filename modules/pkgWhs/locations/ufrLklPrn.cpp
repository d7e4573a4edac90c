// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrLklPrn.h"

#include "FbQuery.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uvynRefreshData.h"
#include "uxfrDaneRaportu.h"

namespace {

// Prints a document's lines with the storage location of each product. The constructor sets the
// template group and the column aliases and binds the item query to its view; BeforePreview binds
// it again and loads the rows before the base prepares the preview.
const QString kGrupa = QStringLiteral("_@WSC_GRUPA");
const QString kDokument = QStringLiteral("FK_DEW");

}   // namespace

TfrLklPrn::TfrLklPrn(int idRekordu, int identyfikator, const QString &tytul, QWidget *owner, TAppMapa *parametry,
                     TAppMapa *zmienne)
    : TfrDokumentBazowyPrn(idRekordu, identyfikator, tytul, owner, parametry, zmienne)
{
    setObjectName(QStringLiteral("frLklPrn"));
    // The group is a default: a value the caller passed, even an empty one, is kept.
    if (Parametry->count(kGrupa) == 0)
        (*Parametry)[kGrupa] = QStringLiteral("32");
    dsDokumentSpecyfikacja->UstawAliasy(AliasyPozycji());
    // Bound before the template step too, which gives the items the template's stored order.
    zwiazPozycje();
}

TfrLklPrn::~TfrLklPrn() = default;

QString TfrLklPrn::AliasyPozycji()
{
    // Each pair reads view column, then template name: a template asks for "kod" and gets PRD_KOD.
    return QStringLiteral(
        "PRD_KOD=kod\nPRD_NAZWA=nazwa\nPRD_OPIS=opis\nPRD_KOD_KRESKOWY=kod_kreskowy\nDPZ_ILOSC=ilosc\n"
        "JM_SYMBOL=jm\nLKL_KOD=lokalizacja_kod\nLKL_KOLEJNOSC=lokalizacja_kolejnosc\n"
        "PSM_ILOSC=ilosc_lokalizacji\nPSM_ILOSC_1=wiele_lokalizacji");
}

void TfrLklPrn::zwiazPozycje()
{
    rdDetail->MainQuery = iqSpecyfikacja;
    rdDetail->SetView(AppIF ? AppIF->Views.Val(IDX("MI_DPZLKL")) : nullptr);
    // This method runs more than once per report; erasing first leaves a single FK_DEW condition,
    // the one inserted below.
    rdDetail->Conditions.erase(kDokument);
    rdDetail->Conditions.insert(
        {kDokument,
         TvynDbWhereConditions(vynSqlGlobal::woEqual, QStringLiteral(":ID"), vynMasterDetailCondition, false, false)});
}

void TfrLklPrn::BeforePreview()
{
    zwiazPozycje();
    // The rows are loaded after the rebinding, so they come from the view and condition set just
    // above.
    rdDetail->DoRefresh(-1);
    TfrDokumentBazowyPrn::BeforePreview();
}
