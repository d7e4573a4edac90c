// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrPrdIloscDlg.h"

#include "Figures.h"
#include "Editors.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "Regional.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynTable.h"

#include <QDateTime>
#include <QLabel>
#include <cmath>

namespace w = vyn::widgets;
using AppLog::vynValue;

namespace {

// The constructor builds the editors and attaches the pickers to their tables, PrzypiszKontrolki
// ties value names to them, and AfterCreate fills the lists and settles the first recipe, unit,
// maximum and quantity. From then on a change of recipe or warehouse asks the database for the
// maximum again, while a new recipe may also replace the quantity. The operation kind from Params
// and the product from Wartosci steer the title, the recipe filter and the procedure call.
// SprawdzPoprawnosc refuses a quantity that is not above zero.
const QString kRodzaj = QStringLiteral("_@RODZAJ_OPERACJI");

QLabel *etykieta(const QString &nazwa)
{
    auto *l = new QLabel;
    l->setObjectName(nazwa);
    return l;
}

}   // namespace

TfrPrdIloscDlg::TfrPrdIloscDlg(TMapa *wartosci, TMapa *params, QWidget *owner) : TxfrDialog(wartosci, params, owner)
{
    setObjectName(QStringLiteral("frPrdIloscDlg"));
    // rozbior() reads Params and produkt() further down reads Wartosci, so the base constructor
    // must have set both by this point.
    stxTytul->setText(rozbior() ? QStringLiteral(" · DEKOMPLETACJA · ") : QStringLiteral(" · KOMPLETACJA · "));
    stxTytul->adjustSize();
    w::LayoutGroup::setItemVisible(this, QStringLiteral("lcMainGroupHeader"), false);
    namespace v = vyn::views;
    edFk_Prd = v::Edytor<w::ButtonEdit>(QStringLiteral("edFk_Prd"), w::EditKind::ButtonEdit);
    // The product is displayed but cannot be changed here, which keeps it in step with the recipe
    // filter built once below.
    edFk_Prd->setEnabled(false);
    v::Pozycja(lcMainGroupControls, QStringLiteral("Fk_Prd"), QStringLiteral("Kod"), edFk_Prd);
    cbMagazyn = v::Edytor<w::ComboBoxEdit>(QStringLiteral("cbMagazyn"), w::EditKind::ComboBox);
    v::Pozycja(lcMainGroupControls, QStringLiteral("Magazyn"), QStringLiteral("Magazyn"), cbMagazyn);
    cbReceptura = v::Edytor<w::ComboBoxEdit>(QStringLiteral("cbReceptura"), w::EditKind::ComboBox);
    v::Pozycja(lcMainGroupControls, QStringLiteral("Receptura"), QStringLiteral("Receptura"), cbReceptura);
    auto *wiersz = new w::LayoutGroup(QStringLiteral("lcgIlosc"), w::LayoutGroup::Horizontal);
    lcMainGroupControls->addItem(wiersz);
    meIlosc = v::Edytor<w::CalcEdit>(QStringLiteral("meIlosc"), w::EditKind::Calc);
    v::Pozycja(wiersz, QStringLiteral("Ilosc"), QStringLiteral("Ilość"), meIlosc);
    lclJm = etykieta(QStringLiteral("lclJm"));
    v::Pozycja(wiersz, QStringLiteral("Jm"), QString(), lclJm)->setCaptionVisible(false);
    lclMax = etykieta(QStringLiteral("lclMax"));
    // Wide enough for the longest text it shows.
    lclMax->setMinimumWidth(lclMax->fontMetrics().horizontalAdvance(QStringLiteral("Max: bez ograniczeń")) + 8);
    v::Pozycja(wiersz, QStringLiteral("Max"), QString(), lclMax)->setCaptionVisible(false);
    dtDataOperacji = v::Edytor<w::DateEdit>(QStringLiteral("dtDataOperacji"), w::EditKind::Date);
    v::Pozycja(lcMainGroupControls, QStringLiteral("DataOperacji"), QStringLiteral("Data operacji"), dtDataOperacji);

    // The pickers' sources; the recipes are the product's active ones, the default first.
    m_produkt = new TvynEditId2(edFk_Prd, QStringLiteral("0"));
    m_produkt->SetView(AppIF ? AppIF->Tables.Val(IDX("MI_PRD")) : nullptr, QStringLiteral("KOD"), QString());
    m_magazyn = new TvynComboBoxId2(cbMagazyn, QStringLiteral("0"), false);
    m_magazyn->SetViewNoFill(AppIF ? AppIF->Tables.Val(IDX("MI_MGZ")) : nullptr, QStringLiteral("KOD"), QString(),
                             QStringLiteral("KOD"));
    m_receptura = new TvynComboBoxId2(cbReceptura, QStringLiteral("0"), false);
    // The filter text is fixed now, so FK_PRD has to be in the values before the dialog is
    // constructed; without it the condition becomes FK_PRD = 0.
    m_receptura->SetViewNoFill(AppIF ? AppIF->Tables.Val(IDX("MI_RCP")) : nullptr, QStringLiteral("KOD"),
                               QStringLiteral(" WHERE FK_PRD = %1 AND NIEAKTYWNY = 0").arg(produkt()),
                               QStringLiteral("DOMYSLNA DESC, KOD"));
    connect(cbReceptura, &w::EditorWidget::valueChanged, this, &TfrPrdIloscDlg::cbRecepturaPropertiesChange);
    connect(cbMagazyn, &w::EditorWidget::valueChanged, this, &TfrPrdIloscDlg::cbMagazynPropertiesChange);
}

TfrPrdIloscDlg::~TfrPrdIloscDlg() = default;

// Anything other than the exact text "0" counts as de-kitting; a missing entry falls back to "0",
// which is kitting.
bool TfrPrdIloscDlg::rozbior() const
{
    return vynValue(Params, kRodzaj, QStringLiteral("0")) != QLatin1String("0");
}

// Passing through an integer means that only a number can reach the recipe condition, the key
// look-up and the procedure; a missing product gives "0".
QString TfrPrdIloscDlg::produkt() const
{
    return QString::number(AppLog::vynIntValue(Wartosci, QStringLiteral("FK_PRD"), 0));
}

void TfrPrdIloscDlg::PrzypiszKontrolki()
{
    TvynDbControlLinks2 m;
    m[QStringLiteral("FK_PRD")] = {m_produkt, QStringLiteral("Kod"), 10, false};
    m[QStringLiteral("MGZ_ID")] = {m_magazyn, QStringLiteral("Magazyn"), 10, true};
    m[QStringLiteral("RECEPTURA")] = {m_receptura, QStringLiteral("Receptura"), 10, true};
    m[QStringLiteral("ILOSC")] = {new TvynDbControl2(meIlosc, QStringLiteral("1"), 0), QStringLiteral("Ilość"), 0,
                                  true};
    // A date with an empty time becomes midnight, so the default is the start of today.
    m[QStringLiteral("DATA_OPERACJI")] = {
        new TvynDbControl2(dtDataOperacji, QString(), QDateTime(QDate::currentDate(), QTime())),
        QStringLiteral("Data operacji"), 0, true};
    RejestrujKontrolki(&m);
}

void TfrPrdIloscDlg::AfterCreate()
{
    // The constructor attached both sources without filling them, so the rows must be loaded
    // before a recipe can be picked from them below.
    m_magazyn->Fill();
    m_receptura->Fill();
    TxfrDialog::AfterCreate();
    // Without a recipe of the caller's the first one (the default recipe) is chosen.
    if (m_receptura->GetId() <= 0)
        m_receptura->SetId(0);
    QString jm;
    if (TvynTable *produkty = AppIF ? AppIF->Tables.Val(IDX("MI_PRD")) : nullptr)
        produkty->SelectFieldPk(jm, QStringLiteral("RD_JM_SYMBOL"), produkt());
    lclJm->setText(jm.trimmed());
    // The change handlers skip this query while m_gotowy is false, so one call here covers
    // whatever was selected during creation.
    SetMax();
    UstawIlosc();
    // Set last, so that selections made while the dialog is being prepared do not each run the
    // procedure.
    m_gotowy = true;
}

void TfrPrdIloscDlg::SetMax()
{
    // The quantity sent is a constant -1, not the one typed, and a picker's negative id is sent as
    // 0.
    TAppMapa we{{QStringLiteral("PI_PRD_ID"), produkt()},
                {QStringLiteral("PI_ILOSC"), QStringLiteral("-1")},
                {QStringLiteral("PI_RCP_ID"), QString::number(qMax(0, m_receptura->GetId()))},
                {QStringLiteral("PI_MGZ_ID"), QString::number(qMax(0, m_magazyn->GetId()))},
                {QStringLiteral("PI_RODZAJ_OPERACJI"), vynValue(Params, kRodzaj, QStringLiteral("0"))},
                {QStringLiteral("_@NO_MESSAGES"), QStringLiteral("1")}};
    TAppMapa wy;
    AppLog::SPExecute(IDX("SPI_P_DPZ_KOMPLETACJA_ILOSC"), &we, &wy);
    const QString tekst = vynValue(&wy, QStringLiteral("PO_ILOSC"));
    // Without an answer the maximum is not known: the label stays empty.
    if (tekst.trimmed().isEmpty()) {
        // Clearing also removes the maximum of the previous recipe or warehouse, which no longer
        // applies.
        lclMax->clear();
        return;
    }
    // Zero is a real limit and is shown as a number; only a negative answer such as -1 reads "bez
    // ograniczeń".
    const double max = AppLog::vynStrToDouble(tekst, -1);
    lclMax->setText(
        QStringLiteral("Max: ")
        + (max < 0 ? QStringLiteral("bez ograniczeń") : vyn::rtl::formatFigure(vyn::rtl::Figure::Quantity, max)));
}

// The quantity stays as it is when no recipe is chosen or its batch size does not qualify.
void TfrPrdIloscDlg::UstawIlosc()
{
    const int receptura = m_receptura->GetId();
    TvynView *receptury = AppIF ? AppIF->Views.Val(IDX("MI_RCP")) : nullptr;
    if (receptura <= 0 || !receptury)
        return;
    QString partia;
    receptury->SelectFieldPk(partia, QStringLiteral("TPR_DOMYSLNA_WIELKOSC_PARTII"), QString::number(receptura));
    // The batch size as stored ("25.0000"): a whole number other than 0 becomes the quantity.
    const double ilosc = AppLog::vynStrToDouble(partia.trimmed(), 0);
    // "25.0000" equals its floor and is entered as "25"; "2.5000" has the floor 2, so the quantity
    // is left alone.
    if (ilosc != 0 && ilosc == std::floor(ilosc))
        Kontrolki->SetValueToControl(QStringLiteral("ILOSC"), QString::number(qint64(ilosc)));
}

// The proposal is not held back by m_gotowy, so a recipe selected during creation sets the
// quantity too. Later, a whole batch size overwrites what the user typed.
void TfrPrdIloscDlg::cbRecepturaPropertiesChange()
{
    if (m_gotowy)
        SetMax();
    UstawIlosc();
}

// The warehouse affects only the maximum; the quantity entered is kept.
void TfrPrdIloscDlg::cbMagazynPropertiesChange()
{
    if (m_gotowy)
        SetMax();
}

// The product is input only, so it is dropped from the collected values. If the map is the
// dialog's own Wartosci, produkt() returns "0" afterwards.
void TfrPrdIloscDlg::WczytajWartosci(TMapa *wartosci)
{
    TxfrDialog::WczytajWartosci(wartosci);
    if (wartosci)
        wartosci->erase(QStringLiteral("FK_PRD"));
}

// The base version collects the editors into a local map, leaving the caller's values untouched by
// the check. A missing quantity counts as 0 and is refused with -1, while 0.5 passes with 1.
int TfrPrdIloscDlg::SprawdzPoprawnosc()
{
    TMapa wartosci;
    TxfrDialog::WczytajWartosci(&wartosci);
    if (AppLog::vynStrToDouble(vynValue(&wartosci, QStringLiteral("ILOSC")), 0) > 0)
        return 1;
    if (AppIF)
        AppIF->Kom(rozbior() ? QStringLiteral("Nie można dekompletować zerowej ilości.")
                             : QStringLiteral("Nie można skompletować zerowej ilości."),
                   vynKmn::kmnInformacja, 0);
    return -1;
}
