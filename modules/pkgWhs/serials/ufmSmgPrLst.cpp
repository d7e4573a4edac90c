// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmSmgPrLst.h"

#include "FbQuery.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "RepositoryDelegate.h"
#include "TreeList.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppRepozytoria.h"
#include "uLog.h"
#include "uvynDbControls2.h"
#include "uvynRefreshData.h"
#include "uvynTable.h"
#include "uxfmKolumny.h"
#include "vynStringList.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QToolButton>

namespace {

// Lists the stock of one warehouse with a product-group tree and an optional filter on one
// supplier's products. AfterCreate sets the lasting conditions and restores the last group and row
// from AppData; BeforeDestroy stores them under the same keys, so the next opening resumes there.
// BeforeShow collects the supplier's product ids in m_asortyment, and DodajWarunki turns them into
// a condition while the box is ticked. The record methods hand over to the logic object, marking
// parts when the list was opened for them.
const QString kZeroSmgPrLst = QStringLiteral("0");
const QString kGrupaSmgPrLst = QStringLiteral("FMSMGPR_FLT_FK_GPU");
const QString kPozycjaSmgPrLst = QStringLiteral("FMSMGPR_LOCATE");
const QString kDostawca = QStringLiteral("KNT_ID_DOSTAWCY_FILTER");

QString zapamietana(const QString &klucz)
{
    return AppData ? AppData->Val(mapy::kWartosci, klucz) : QString();
}

}   // namespace

TfmSmgPrLst::TfmSmgPrLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmSmgPrLst::TfmSmgPrLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmSmgPrLst::~TfmSmgPrLst() = default;

void TfmSmgPrLst::zbuduj()
{
    setObjectName(QStringLiteral("fmSmgPrLst"));
    cxgrMain->show();
    DodajKolumny(*this,
                 {{"ID", 60, false, false},
                  {"KOD", 120},
                  {"KOD_KRESKOWY", 110, false},
                  {"KOD_U_DOSTAWCY", 110, false},
                  {"NAZWA", 220},
                  {"OPIS", 200, false},
                  {"GRUPA_MAGAZYNOWA", 110, false},
                  {"JM_SYMBOL", 50},
                  {"TYP", 70, true, true, "cxerPrdTyp"},
                  {"CECHY_STATUS", 80, false, true, "erPrdCechyStatus"},
                  {"KONTROLUJ_STAN", 80, true, true, "erPrdKontrolujStan"},
                  {"SVT_KOD", 50, false},
                  {"BAZOWA_CENA_ZAKUPU", 90, true, true, "cxerCena_Zakupu"},
                  {"ILOSC", 80, true, true, "cxerIlosc"},
                  {"ILOSC_REZ", 80, false, true, "cxerIlosc"},
                  {"ILOSC_CALKOWITA", 80, false, true, "cxerIlosc"},
                  {"ILOSC_ZAMOWIONA", 80, false, true, "cxerIlosc"},
                  {"STAN_MINIMALNY", 80, true, true, "cxerIlosc"},
                  {"KNT_KOD_DOSTAWCY", 110},
                  {"VYN_KOLOR", 30}});
    // Must follow DodajKolumny, because the sort key is found by looking up the KOD column.
    tvMain->setSortKeys({{ZnajdzKolumne(QStringLiteral("KOD")), Qt::AscendingOrder}});
    StopkaListy(*tvMain, "KOD", {}, {false, false});
    vyn::widgets::applyRepository(*tvMain, TAppRepozytoria::cxerMain());

    cbAsortymentDostawcy = new QCheckBox(QStringLiteral("Pokazuj asortyment dostawcy "), paFilters);
    cbAsortymentDostawcy->setObjectName(QStringLiteral("cbAsortymentDostawcy"));
    static_cast<QBoxLayout *>(paFilters->layout())->insertWidget(0, cbAsortymentDostawcy);
    // The filter panel starts hidden; BeforeShow reveals it when there is a supplier with linked
    // products to filter by.
    paFilters->hide();
    paFilter->show();   // the product-group tree
    // The clicked signal comes from the user and not from setChecked, so ticking the box in
    // BeforeShow does not set off a refresh of its own.
    connect(cbAsortymentDostawcy, &QCheckBox::clicked, this, [this] { cbAsortymentDostawcyClick(); });
}

void TfmSmgPrLst::warunekStaly(const QString &pole, const QString &wartosc)
{
    // The old condition is removed first, so setting a field again replaces its value instead of
    // leaving the earlier one in force.
    rdMain->Conditions.erase(pole);
    rdMain->Conditions.insert({pole, TvynDbWhereConditions(vynSqlGlobal::woEqual, wartosc, QString(), false, false)});
}

void TfmSmgPrLst::AfterCreate()
{
    SetParam(QStringLiteral("_@TL_FILTER_FIELD"), QStringLiteral("FK_GPRUZ"));
    // With nothing stored, or text that is no number, the value becomes 0, which stands for no
    // group.
    SetParam(QStringLiteral("_@TL_FILTER_VALUE"),
             QString::number(vyn::rtl::StrToIntDef(zapamietana(kGrupaSmgPrLst), 0)));
    SetParam(QStringLiteral("_@DEFAULT_FILTERS"), AppLog::kJeden);
    SetParam(QStringLiteral("_@LOCATE"), zapamietana(kPozycjaSmgPrLst));
    // The caption of the products window's button, unless the opener titles the list.
    if (Params && Params->count(QStringLiteral("_@TITLE")) == 0)
        SetParam(QStringLiteral("_@TITLE"), QStringLiteral(" · STANY MAGAZYNOWE · "));

    warunekStaly(QStringLiteral("FK_MGZ"), ustawKluczParametru(QStringLiteral("FK_MGZ")));
    warunekStaly(QStringLiteral("PRODUKT_DEFINIOWALNY_SZABLON"), kZeroSmgPrLst);
    warunekStaly(QStringLiteral("PRD_POZIOM_CECHY"), kZeroSmgPrLst);
    // Any non-empty OPAKOWANIE turns this condition on, unlike MAGAZYN_CZESCI_UR below, which has
    // to be exactly "1".
    if (!parametr(QStringLiteral("OPAKOWANIE")).isEmpty())
        warunekStaly(QStringLiteral("OPAKOWANIE"), AppLog::kJeden);
    if (parametr(QStringLiteral("MAGAZYN_CZESCI_UR")) == AppLog::kJeden)
        warunekStaly(QStringLiteral("TYP"), QStringLiteral("4"));
    TxfmLista::AfterCreate();
    // The group of the last closing focused in the tree.
    const QString grupa = parametr(QStringLiteral("_@TL_FILTER_VALUE"));
    // The parameter is read again after the base call and the tree is moved only for a real group;
    // 0 leaves its focus as it is.
    if (grupa != kZeroSmgPrLst)
        tlFilter->locateByKey(grupa);
}

void TfmSmgPrLst::BeforeShow()
{
    const int dostawca = vyn::rtl::StrToIntDef(parametr(kDostawca, kZeroSmgPrLst), 0);
    // Two things are needed: a supplier id in the parameters and the configuration switch set to
    // "1". If either is missing, the list shows the products of all suppliers.
    const bool filtr = dostawca != 0 && AppLog::Konfiguracja(QStringLiteral("KNT_DOSTAWA_FILTR")) == AppLog::kJeden;
    // Emptied before it is filled, so ids from an earlier display cannot mix with those of the
    // current supplier.
    m_asortyment.clear();
    if (filtr && AppIF) {
        QString kod;
        if (TvynTable *kontrahenci = AppIF->Tables.Val(IDX("MI_KNT")))
            kontrahenci->SelectFieldPk(kod, QStringLiteral("KOD"), QString::number(dostawca));
        cbAsortymentDostawcy->setText(QStringLiteral("Pokazuj tylko asortyment dostawcy '") + kod + u'\'');
        if (TvynTable *powiazania = AppIF->Tables.Val(IDX("MI_KNT2PRD"))) {
            vyn::data::StringList klucze;
            // Reads the product ids linked to the supplier. The supplier id has already been
            // converted to an integer, so the clause is built with a plain number.
            powiazania->SelectListWhereOrder(&klucze, QStringLiteral("FK_PRD"),
                                             QStringLiteral(" WHERE FK_KNT = %1").arg(dostawca), QString(), false,
                                             false, false);
            for (const vyn::data::StringItem &k : klucze)
                m_asortyment << QString::number(vyn::rtl::StrToIntDef(k.text, 0));
        }
    }
    // A supplier with no linked products gets no filter at all: the panel stays hidden and the
    // list is shown whole instead of empty.
    const bool widoczny = filtr && !m_asortyment.isEmpty();
    paFilters->setVisible(widoczny);
    // The box starts ticked whenever it is shown, so the list opens already narrowed to the
    // supplier.
    cbAsortymentDostawcy->setChecked(widoczny);
    TxfmLista::BeforeShow();
}

void TfmSmgPrLst::BeforeDestroy()
{
    TxfmLista::BeforeDestroy();
    if (AppData) {
        AppData->Wartosci()[kPozycjaSmgPrLst] = QString::number(BiezaceId());
        // The group is read from the tree's own query, so that query must still be active. A
        // closed query, no focused node or a node without a data row stores 0, and the next
        // opening starts without a group.
        const vyn::widgets::TreeListNode *wezel = qFilter->isActive() ? tlFilter->focusedNode() : nullptr;
        const QString grupa = wezel && wezel->dataRow() >= 0
            ? qFilter->text(wezel->dataRow(), qFilter->fieldIndex(QStringLiteral("ID")))
            : kZeroSmgPrLst;
        AppData->Wartosci()[kGrupaSmgPrLst] = QString::number(vyn::rtl::StrToIntDef(grupa, 0));
    }
    m_asortyment.clear();
}

void TfmSmgPrLst::RejestrujKontrolkiWarunkowe()
{
    // An empty control map is registered: no control supplies a condition by itself, and the
    // supplier box is handled in DodajWarunki.
    WhereControls = std::make_unique<TvynDbWhereControls2>(TvynDbWhereControlMap2{}, View);
}

void TfmSmgPrLst::DodajWarunki()
{
    TxfmLista::DodajWarunki();
    // isHidden tells whether the panel itself was hidden, while isVisible would also be false
    // before the window appears and would drop the filter from a query run that early. The ids go
    // into one value, one per line: 5 and 9 become "5", a line break and "9".
    if (!paFilters->isHidden() && cbAsortymentDostawcy->isChecked() && !m_asortyment.isEmpty())
        rdMain->FilterConditions.insert(
            {QStringLiteral("ID"),
             TvynDbWhereConditions(vynSqlGlobal::woIn, m_asortyment.join(u'\n'), QString(), false, false)});
}

void TfmSmgPrLst::cbAsortymentDostawcyClick()
{
    Refresh(0);
}

void TfmSmgPrLst::czesc(TAppMapa *mapa) const
{
    // Does nothing without a map, so callers may pass their pointer on unchecked. The mark is
    // added under the same parameter that limits the list to one TYP.
    if (mapa && parametr(QStringLiteral("MAGAZYN_CZESCI_UR")) == AppLog::kJeden)
        (*mapa)[QStringLiteral("CZESC")] = AppLog::kJeden;
}

int TfmSmgPrLst::DodajRekord(TAppMapa *values, TAppMapa *params)
{
    // For a new or cloned record the mark travels with the values; editing and deleting put it in
    // the parameters instead.
    czesc(values);
    return LogicObject ? LogicObject->Dodaj(params, values, this) : 0;
}

int TfmSmgPrLst::EdytujRekord(TAppMapa *values, TAppMapa *params)
{
    czesc(params);
    return LogicObject ? LogicObject->Edytuj(BiezaceId(), params, values, this) : 0;
}

int TfmSmgPrLst::KlonujRekord(TAppMapa *values, TAppMapa *params)
{
    czesc(values);
    return LogicObject ? LogicObject->Klonuj(BiezaceId(), params, values, this) : 0;
}

int TfmSmgPrLst::UsunRekord(int id, TAppMapa *params)
{
    czesc(params);
    // The id arrives as a parameter and need not be the current row, unlike editing and cloning,
    // which take BiezaceId. Without a logic object the result is 0.
    return LogicObject ? LogicObject->UsunRekord(QString::number(id), params) : 0;
}
