// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrPrjEdc.h"

#include "EditorTypes.h"
#include "Editors.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uKlnZegar.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynTable.h"
#include "vynStringList.h"

#include <QComboBox>
#include <QDateTime>
#include <QLabel>

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Pozycja;

namespace {

// Shared by the links of the description-like fields: both dates, the type and the budget.
const QString kOpisPola = QStringLiteral("opis...");

// The types stored in any project, once each, and one empty entry.
void WypelnijTypy(w::ComboBoxEdit *pole)
{
    // The cast gives null when the editor's inner widget is no QComboBox; the method then leaves
    // the field as it is.
    auto *lista = qobject_cast<QComboBox *>(pole->inputWidget());
    // Without the application interface or a registered projects table this is null, and the list
    // is left with just its empty entry.
    TvynTable *projekty = AppIF ? AppIF->Tables.Val(IDX("MI_PRJ")) : nullptr;
    if (!lista)
        return;
    // Lets the user type a type that no project has yet; it joins the list once a project is
    // stored with it.
    lista->setEditable(true);
    vyn::data::StringList typy;
    if (projekty)
        projekty->SelectListWhere(&typy, QStringLiteral("TYP_PROJEKTU"), QString(), false, true, true);
    QStringList pozycje = typy.texts();
    // The empty entry lets a project go without a type. Projects stored without one may already
    // have brought it in, so it is added only when absent: "A", "B" becomes "A", "B", "", while
    // "A", "" stays as it is.
    if (!pozycje.contains(QString()))
        pozycje << QString();
    lista->addItems(pozycje);
}

}   // namespace

TfrPrjEdc::TfrPrjEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frPrjEdc"));
    edKod = Edytor<w::TextEdit>(QStringLiteral("edKod"), w::EditKind::Text);
    edNazwa = Edytor<w::TextEdit>(QStringLiteral("edNazwa"), w::EditKind::Text);
    Pozycja(lcgMainHeaderControls, QStringLiteral("Kod"), QStringLiteral("Kod"), edKod);
    Pozycja(lcgMainHeaderControls, QStringLiteral("Nazwa"), QStringLiteral("Nazwa"), edNazwa);
    dtData_Rozpoczecia_Planowana =
        Edytor<w::DateEdit>(QStringLiteral("dtData_Rozpoczecia_Planowana"), w::EditKind::Date);
    dtData_Zakonczenia_Planowana =
        Edytor<w::DateEdit>(QStringLiteral("dtData_Zakonczenia_Planowana"), w::EditKind::Date);
    cbTyp_Projektu = Edytor<w::ComboBoxEdit>(QStringLiteral("cbTyp_Projektu"), w::EditKind::ComboBox);
    // Two decimal places, as the amount is in PLN, named by the label beside it.
    meBudzet = Edytor<w::CalcEdit>(QStringLiteral("meBudzet"), w::EditKind::Calc,
                                   [](w::EditProperties &p) { p.decimalPlaces = 2; });
    meOpis = Edytor<w::MemoEdit>(QStringLiteral("meOpis"), w::EditKind::Memo);
    Pozycja(lcgMainControls, QStringLiteral("Data_Rozpoczecia_Planowana"), QStringLiteral("Planowana data rozpoczęcia"),
            dtData_Rozpoczecia_Planowana);
    Pozycja(lcgMainControls, QStringLiteral("Data_Zakonczenia_Planowana"), QStringLiteral("Planowana data zakończenia"),
            dtData_Zakonczenia_Planowana);
    Pozycja(lcgMainControls, QStringLiteral("Typ_Projektu"), QStringLiteral("Typ projektu"), cbTyp_Projektu);
    // The amount and its currency label share one row, so they need a horizontal group within the
    // vertical run of fields.
    auto *budzet = new w::LayoutGroup(QStringLiteral("lcgBudzet"), w::LayoutGroup::Horizontal);
    Pozycja(budzet, QStringLiteral("Budzet"), QStringLiteral("Budżet"), meBudzet);
    auto *waluta = new QLabel(QStringLiteral("PLN"));
    waluta->setObjectName(QStringLiteral("laPln"));
    budzet->addItem(waluta);
    lcgMainControls->addItem(budzet);
    // The memo is taller than one line; its caption is aligned with the top of the text, not its
    // middle.
    Pozycja(lcgMainControls, QStringLiteral("Opis"), QStringLiteral("Opis"), meOpis)->setCaptionAlignment(Qt::AlignTop);
    vyn::views::TytulFormularza(
        *this, edycja ? QStringLiteral(" · EDYCJA PROJEKTU · ") : QStringLiteral(" · NOWY PROJEKT · "));
    // Needs cbTyp_Projektu to exist already, as its inner widget is read at once.
    WypelnijTypy(cbTyp_Projektu);
}

TfrPrjEdc::~TfrPrjEdc() = default;

void TfrPrjEdc::PrzypiszKontrolki()
{
    // Today at midnight: a form opened at 14:35 still proposes 0:00, so the planned dates carry no
    // time of day. Both dates start from this one value and so can't differ if midnight passes in
    // between.
    const QDateTime dzis(kln::Teraz().date(), QTime(0, 0));
    TvynDbControlLinks2 m;
    m[QStringLiteral("KOD")] = {new TvynDbControl2(edKod, QString(), 0), QStringLiteral("Kod"), 35, true};
    m[QStringLiteral("NAZWA")] = {new TvynDbControl2(edNazwa, QString(), 0), QStringLiteral("Nazwa"), 100, true};
    m[QStringLiteral("OPIS")] = {new TvynDbControl2(meOpis, QString(), 0), QStringLiteral("Opis"), 1000, true};
    // kNull stands for an emptied date, so that it is stored as no date at all; the budget below
    // passes "0" in the same place.
    m[QStringLiteral("DATA_ROZPOCZECIA_PLANOWANA")] = {
        new TvynDbControl2(dtData_Rozpoczecia_Planowana, AppLog::kNull, dzis), kOpisPola, 0, true};
    m[QStringLiteral("DATA_ZAKONCZENIA_PLANOWANA")] = {
        new TvynDbControl2(dtData_Zakonczenia_Planowana, AppLog::kNull, dzis), kOpisPola, 0, true};
    m[QStringLiteral("TYP_PROJEKTU")] = {new TvynDbControl2(cbTyp_Projektu, QString(), true), kOpisPola, 20, true};
    // Twelve characters hold nine digits, a separator and two decimals, as in 999999999.99,
    // counted without thousands separators.
    m[QStringLiteral("BUDZET")] = {new TvynDbControl2(meBudzet, QStringLiteral("0"), 0), kOpisPola, 12, true};
    // Takes the address of a local map, so a new field's link has to be added above this line.
    RejestrujKontrolki(&m);
}
