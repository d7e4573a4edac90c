// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmDzlLst.h"

#include "Editors.h"
#include "EditItem.h"
#include "EditorTypes.h"
#include "GridControl.h"
#include "GridSummary.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "RepositoryDelegate.h"
#include "TreeList.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppRepozytoria.h"
#include "uLog.h"
#include "uMchFormularz.h"
#include "uMchListy.h"
#include "uMchPomoc.h"
#include "uvynDbControls2.h"
#include "uvynRefreshData.h"
#include "uvynTable.h"
#include "ufmDzlFilterTree.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>

namespace {

using mch::TZakladka;
using vynSqlGlobal::vynWhereOperators;

const QString kZero = QStringLiteral("0");
const QString kRodzajDzlLst = QStringLiteral("RODZAJ");

const std::vector<mch::TKolumna> kKolumnyDzlLst = {
    {"ID", 60, false, false},
    {"RODZAJ", 100, true, true, "erSrwTyp"},
    {"OPIS", 300},
    {"KOD", 100, false},
    {"PRIORYTET", 60},
    {"NIEAKTYWNE", 80, true, true, "imDzlNieaktywna"},
    {"KOSZT", 140, true, true, "cxerKwota"},
    {"CZAS", 140},
    {"PRC_KOD", 100},
    {"PRC_NAZWA", 200, false},
    {"GDZ_NAZWA", 150},
    {"KNT_KOD", 100},
    {"KNT_NAZWA", 200},
};

// The last column name in each entry ties the tab's rows to the current activity. BeforeShow looks
// the second tab up by the name tsObiekty, so a rename has to be made in both places.
const std::vector<TZakladka> kZakladki = {
    {"tsZalecane",
     "Zalecane czynności",
     "MI_DZC",
     "MI_DZC",
     "MI_DZC",
     "FK_DZC_DZL",
     {{"_@TITLE", " · Zalecane czynności · "}}},
    {"tsObiekty", "Obiekty", "MI_MDZ", "MI_MDZ", "MI_MDZ", "FK_MDZ_DZL", {{"_@TITLE", " · Obiekty · "}}},
};

// The data module's editor items and the flag of an inactive activity as a centred picture.
const vyn::widgets::EditRepository &repozytoriumDzlLst()
{
    // Built on first use and then shared by all windows of this list, since the function's static
    // lives until the program ends.
    static const std::unique_ptr<vyn::widgets::EditRepository> r =
        mch::RepozytoriumZFlaga(QStringLiteral("imDzlNieaktywna"), 65);
    return *r;
}

}   // namespace

TfmDzlLst::TfmDzlLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmDzlLst::TfmDzlLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmDzlLst::~TfmDzlLst()
{
    // The tree reads m_parametryDrzewa, a member of this class. Members are destroyed before the
    // QWidget base deletes child widgets, so the tree has to go first, here. If it is already gone
    // the QPointer is null and the delete does nothing.
    delete m_drzewo.data();
}

void TfmDzlLst::zbuduj()
{
    // This call comes first because it supplies the active-only box, and the lines below place the
    // object picker relative to that box.
    ckAktywne = mch::UlozListe(*this, "fmDzlLst", kKolumnyDzlLst, kZakladki);
    ckAktywne->setToolTip(QStringLiteral("Zaznaczenie spowoduje ukrycie nieaktywnych czynności"));
    vyn::widgets::applyRepository(*tvMain, repozytoriumDzlLst());
    tvMain->setMultiSelect(true);
    const vyn::widgets::SummaryItem liczba{QStringLiteral("tvMainRODZAJ"), vyn::widgets::SummaryKind::Count,
                                           QStringLiteral("# ##0 pozycji"), QString()};
    tvMain->setGroupSummaries({vyn::widgets::GroupSummaryItem{liczba, vyn::widgets::GroupSummaryPlace::GroupFooter}});

    // The object picker in front of the active-only box.
    auto *filtry = static_cast<QHBoxLayout *>(paFilters->layout());
    auto *laMsz = new QLabel(QStringLiteral("Obiekt"), paFilters);
    laMsz->setObjectName(QStringLiteral("laMsz"));
    edMsz = mch::Edytor<vyn::widgets::ButtonEdit>(QStringLiteral("edMsz"), vyn::widgets::EditKind::ButtonEdit, 2);
    edMsz->setParent(paFilters);
    edMsz->setMinimumWidth(250);
    // The box's index is looked up again for the second insert because the first one moves it.
    // With the box at 0, the label takes 0 and pushes it to 1, then the picker takes 1: label,
    // picker, box.
    filtry->insertWidget(filtry->indexOf(ckAktywne), laMsz);
    filtry->insertWidget(filtry->indexOf(ckAktywne), edMsz);
    m_obiekt = std::make_unique<TvynEditId2>(edMsz, kZero);

    paTreeFilter = mch::PanelDrzewa(*this, "paTreeFilter");

    connect(edMsz, &vyn::widgets::EditorWidget::buttonClicked, this,
            [this](int i) { edFk_MszPropertiesButtonClick(i); });
    connect(ckAktywne, &QCheckBox::toggled, this, [this] { ckAktywneClick(); });
}

TfmDzlFilterTree *TfmDzlLst::Drzewo() const
{
    return m_drzewo;
}

int TfmDzlLst::Obiekt() const
{
    // Until zbuduj has made the picker there is no object to report, and 0 stands for that as well
    // as for a cleared picker.
    return m_obiekt ? m_obiekt->GetId() : 0;
}

void TfmDzlLst::warunekStaly(const QString &pole, int op, const QString &wartosc)
{
    // These conditions come from the opener and are set once in AfterCreate. Those that follow the
    // tree, the picker and the box go through warunek into FilterConditions instead.
    rdMain->Conditions.insert({pole, TvynDbWhereConditions(vynWhereOperators(op), wartosc, QString(), false, false)});
}

void TfmDzlLst::warunek(const QString &pole, int op, const QString &wartosc)
{
    rdMain->FilterConditions.insert(
        {pole, TvynDbWhereConditions(vynWhereOperators(op), wartosc, QString(), false, false)});
}

void TfmDzlLst::AfterCreate()
{
    using namespace vynSqlGlobal;
    mch::DomyslnyParametr(*this, QStringLiteral("_@TITLE"), QStringLiteral(" · CZYNNOŚCI · "));
    // The view is set before ChangeId below, because the picker takes the text it shows,
    // KOD_NAZWA, from there.
    m_obiekt->SetView(AppIF ? AppIF->Views.Val(IDX("MI_MSZ")) : nullptr, QStringLiteral("KOD_NAZWA"), QString());
    const int obiekt = parametrInt(QStringLiteral("FK_MSZ"), 0);
    if (obiekt > 0) {
        m_obiekt->ChangeId(obiekt);
        // The keys are read directly and not through UstawObiekt, which would also refresh the
        // list before the tree and the base class are ready.
        SetDzlLstId();
    }
    // The default is -1 because 0 is a valid kind; RODZAJ = 0 limits the list to repairs.
    const int rodzaj = parametrInt(kRodzajDzlLst, -1);
    if (rodzaj >= 0)
        warunekStaly(kRodzajDzlLst, woEqual, QString::number(rodzaj));
    if (parametrInt(QStringLiteral("BEZ_AWARII"), 0) == 1)
        warunekStaly(kRodzajDzlLst, woNotEqual, QStringLiteral("4"));
    utworzDrzewo();
    TxfmLista::AfterCreate();
}

// The filter tree in its panel, made by its list-frame creator with a copy of the list's params.
void TfmDzlLst::utworzDrzewo()
{
    // The tree keeps using its params after construction, so it gets a copy that lives as long as
    // this list and not the opener's map.
    if (Params)
        m_parametryDrzewa = *Params;
    m_drzewo = mch::OsadzDrzewo<TfmDzlFilterTree>("MI_DZL_FILTER_TREE", m_parametryDrzewa, paTreeFilter);
    if (m_drzewo)
        m_drzewo->Lista = this;
}

// The objects' tab in front; a failure's recommendations first, all activities when it has none.
void TfmDzlLst::BeforeShow()
{
    TxfmLista::BeforeShow();
    pcDetails->setCurrentWidget(pcDetails->findChild<QWidget *>(QStringLiteral("tsObiekty")));
    if (parametrInt(QStringLiteral("ID_DZL_AWARIA"), 0) <= 0 || !m_drzewo)
        return;
    m_drzewo->Locate(TfmDzlFilterTree::ewZalecane, 0);
    Refresh(0);
    // The row count is meaningful only after the refresh above. It also counts zero when the
    // recommendations exist but the kind, object or active-only conditions drop them all, and then
    // the whole register is shown too.
    if (tvMain->rowCount() > 0)
        return;
    m_drzewo->Locate(TfmDzlFilterTree::ewWszystkie, 0);
    Refresh(0);
}

void TfmDzlLst::DodajWarunki()
{
    using namespace vynSqlGlobal;
    const vyn::widgets::TreeListNode *wezel = m_drzewo ? m_drzewo->treeMain->focusedNode() : nullptr;
    if (wezel) {
        // The starting values match none of the branches below, so a node that yields no register
        // adds no condition.
        int ewidencja = 0;
        int rekord = -1;
        TxfmTreeListaBazowa::GetNodeInfo(wezel, ewidencja, rekord);
        // Kinds accept 0, groups need a positive key. A focus on the heading of either register
        // carries no such value and leaves the list unfiltered by it.
        if (ewidencja == TfmDzlFilterTree::ewRodzaje && rekord >= 0)
            warunek(kRodzajDzlLst, woEqual, QString::number(rekord));
        else if (ewidencja == TfmDzlFilterTree::ewGrupy && rekord > 0)
            warunek(QStringLiteral("FK_DZL_GDZ"), woEqual, QString::number(rekord));
        else if (ewidencja == TfmDzlFilterTree::ewZalecane && m_drzewo->IdAwarii() > 0) {
            // Collects the activities linked to the failure. If failure 7 is linked to 12 and 15,
            // the list keeps those two IDs; with no links the key 0 is used, which matches no
            // activity, so the list is empty and not unfiltered.
            const QString zalecane =
                mch::ListaWartosci(AppIF->Tables.Val(IDX("MI_DZC")), QStringLiteral("FK_DZC_DZL_POWIAZANA"),
                                   {{QStringLiteral("FK_DZC_DZL"), QString::number(m_drzewo->IdAwarii())}});
            warunek(QStringLiteral("ID"), woIn, zalecane.isEmpty() ? kZero : zalecane);
        }
    }
    // Uses the keys cached by SetDzlLstId and doesn't read the links again. Code that changes the
    // object or its links must call SetDzlLstId before refreshing.
    if (Obiekt() > 0)
        warunek(QStringLiteral("ID"), woIn, m_dzialaniaObiektu);
    const bool tylkoAktywne = parametrInt(QStringLiteral("AKTYWNE"), 0) == 1;
    // An opener asking for active activities only can't be overruled by the user: the box
    // disappears and its state no longer counts.
    if (tylkoAktywne)
        ckAktywne->hide();
    if (tylkoAktywne || ckAktywne->isChecked())
        warunek(QStringLiteral("NIEAKTYWNE"), woEqual, kZero);
    TxfmLista::DodajWarunki();
}

void TfmDzlLst::SetDzlLstId()
{
    if (Obiekt() <= 0)
        return;
    const QString klucze =
        mch::ListaWartosci(AppIF ? AppIF->Tables.Val(IDX("MI_MDZ")) : nullptr, QStringLiteral("FK_MDZ_DZL"),
                           {{QStringLiteral("FK_MDZ_MSZ"), QString::number(Obiekt())}});
    // An object without activities gets the key 0, so choosing it empties the list.
    m_dzialaniaObiektu = klucze.isEmpty() ? kZero : klucze;
}

int TfmDzlLst::DodajRekord(TAppMapa *values, TAppMapa *params)
{
    TAppMapa wlasneWartosci;
    TAppMapa wlasneParametry;
    TAppMapa *w = values ? values : &wlasneWartosci;
    TAppMapa *p = params ? params : &wlasneParametry;
    if (Obiekt() > 0)
        (*p)[QStringLiteral("FK_MSZ")] = QString::number(Obiekt());
    const int rodzaj = parametrInt(kRodzajDzlLst, -1);
    if (rodzaj >= 0)
        (*w)[kRodzajDzlLst] = QString::number(rodzaj);
    // The question about linking objects is asked only in the plain register. A chooser
    // (_@NO_DETAILS or _@CHECK) skips it, and so does a list with an object picked, because that
    // object is already passed as FK_MSZ.
    if (parametr(QStringLiteral("_@NO_DETAILS")).isEmpty() && parametr(QStringLiteral("_@CHECK")).isEmpty()
        && Obiekt() <= 0)
        (*p)[QStringLiteral("POMIN_POWIAZANIA")] = kZero;
    const int wynik = LogicObject ? LogicObject->Dodaj(p, w, this) : 0;
    // Adding may have linked the new activity to the chosen object, so the cached keys are read
    // again; otherwise the next refresh would filter the new row out.
    SetDzlLstId();
    return wynik;
}

void TfmDzlLst::RamkiZalezne()
{
    mch::RamkiZalezne(*this, kZakladki);
}

void TfmDzlLst::ckAktywneClick()
{
    Refresh(0);
}

void TfmDzlLst::UstawObiekt(int obiekt)
{
    if (obiekt > 0)
        m_obiekt->ChangeId(obiekt);
    else
        m_obiekt->SetNullId();
    // The keys must be renewed before the refresh, since DodajWarunki filters by the cached list.
    SetDzlLstId();
    Refresh(0);
}

void TfmDzlLst::edFk_MszPropertiesButtonClick(int przycisk)
{
    if (przycisk == 1) {
        UstawObiekt(0);
        return;
    }
    TAppMapa wybor{{QStringLiteral("_@NO_DETAILS"), AppLog::kJeden},
                   {QStringLiteral("_@TITLE"), QStringLiteral(" · WYBIERZ OBIEKT · ")},
                   {QStringLiteral("_@LOCATE"), QString::number(Obiekt())}};
    const int obiekt = mch::Wybierz(IDX("MI_MSZ"), wybor, this);
    // A chooser closed without a choice gives no positive key, and the present object stays.
    if (obiekt > 0)
        UstawObiekt(obiekt);
}

#include "moc_ufmDzlLst.cpp"
