// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrPdzEdc.h"

#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uCatEdytory.h"
#include "uCatListy.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynTable.h"

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Pozycja;

// Edits one recurring activity of a product. The constructor creates the editors and arranges
// them, with the rhythm on a line of its own; PrzypiszKontrolki binds them to the columns and sets
// up the list of time units. The product link is carried by a hidden label, so the row keeps it
// without showing it to the user.
TfrPdzEdc::TfrPdzEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frPdzEdc"));
    cat::TytulFormularza(*this,
                         edycja ? QStringLiteral(" · EDYCJA CZYNNOŚCI · ") : QStringLiteral(" · NOWA CZYNNOŚĆ · "));
    edKod = Edytor<w::TextEdit>(QStringLiteral("edKod"), w::EditKind::Text);
    meOpis = Edytor<w::MemoEdit>(QStringLiteral("meOpis"), w::EditKind::Memo);
    cbFk_Pdz_Ojd = Edytor<w::ComboBoxEdit>(QStringLiteral("cbFk_Pdz_Ojd"), w::EditKind::ComboBox);
    laFk_Pdz_Prd = Edytor<w::LabelEdit>(QStringLiteral("laFk_Pdz_Prd"), w::EditKind::Label);
    edIle_Okresow = Edytor<w::TextEdit>(QStringLiteral("edIle_Okresow"), w::EditKind::Text);
    edCo_Ile_Okresow = Edytor<w::TextEdit>(QStringLiteral("edCo_Ile_Okresow"), w::EditKind::Text);

    Pozycja(lcgMainControls, QStringLiteral("Kod"), QStringLiteral("Kod czynności"), edKod);
    Pozycja(lcgMainControls, QStringLiteral("Opis"), QStringLiteral("Czynność"), meOpis);
    // The three editors read as one phrase: 2 in the first and 3 in the second give "Ile zleceń 2
    // co 3", followed by the unit from the combo box. That is why the combo box has no caption.
    w::LayoutGroup *rytm = cat::Grupa("lcgRytm", w::LayoutGroup::Horizontal);
    Pozycja(rytm, QStringLiteral("Ile_Okresow"), QStringLiteral("Ile zleceń"), edIle_Okresow);
    Pozycja(rytm, QStringLiteral("Co_Ile_Okresow"), QStringLiteral(" co "), edCo_Ile_Okresow);
    Pozycja(rytm, QStringLiteral("Fk_Pdz_Ojd"), QString(), cbFk_Pdz_Ojd)->setCaptionVisible(false);
    // Groups appear in the order they are added, so this line places the rhythm below the
    // description.
    lcgMainControls->addItem(rytm);
    // Hides the whole layout item rather than the label alone, so no empty space or caption is
    // left for it.
    Pozycja(lcgMainControls, QStringLiteral("Fk_Pdz_Prd"), QString(), laFk_Pdz_Prd)->setVisible(false);
}

// Needs the editors from the constructor. Jednostka() returns null until this has run.
void TfrPdzEdc::PrzypiszKontrolki()
{
    m_jednostka = new TvynComboBoxId2(cbFk_Pdz_Ojd, QStringLiteral("0"), false);
    // If the application interface or the table of units is missing, the combo box is still
    // created and bound, but gets no view to take its entries from.
    if (TvynTable *okresy = AppIF ? AppIF->Tables.Val(IDX("MI_OJD")) : nullptr)
        m_jednostka->SetView(okresy, QStringLiteral("NAZWA"), QString(), QString());
    TvynDbControlLinks2 m;
    m[QStringLiteral("KOD")] = {new TvynDbControl2(edKod, QString(), 0), QStringLiteral("Kod czynności"), 35, true};
    m[QStringLiteral("OPIS")] = {new TvynDbControl2(meOpis, QString(), 0), QStringLiteral("Czynność"), 500, true};
    m[QStringLiteral("FK_PDZ_OJD")] = {m_jednostka, QString(), 10, true};
    // Bound to a label, which offers no input, so the user cannot move the activity to another
    // product.
    m[QStringLiteral("FK_PDZ_PRD")] = {new TvynDbControl2(laFk_Pdz_Prd, QString()), QString(), 35, false};
    m[QStringLiteral("ILE_OKRESOW")] = {new TvynDbControl2(edIle_Okresow, QStringLiteral("0"), 0),
                                        QStringLiteral("Ile zleceń"), 10, true};
    m[QStringLiteral("CO_ILE_OKRESOW")] = {new TvynDbControl2(edCo_Ile_Okresow, QStringLiteral("1"), 0),
                                           QStringLiteral(" co "), 10, true};
    RejestrujKontrolki(&m);
}
