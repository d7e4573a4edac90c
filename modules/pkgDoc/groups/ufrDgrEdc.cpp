// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrDgrEdc.h"

#include "Editors.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uvynFormularz.h"
#include "uvynTable.h"

#include <QLabel>

namespace w = vyn::widgets;

namespace {

// A party's picker: shown, never chosen here (no button, read-only).
w::ButtonEdit *podmiot(const char *nazwa)
{
    auto *edytor = vyn::views::Edytor<w::ButtonEdit>(QLatin1String(nazwa), w::EditKind::ButtonEdit,
                                                     [](w::EditProperties &p) { p.readOnly = true; });
    // Read-only blocks typing, while disabling also greys the picker out and keeps the focus away.
    edytor->setEnabled(false);
    return edytor;
}

// Builds one contractor box. The number goes into the object, caption and field names, so n = 2
// gives lcgKontrahent2, "Kontrahent 2", Fk_Dgr_Dpd2 and Podmiot_Nazwa2. The box is returned
// because BeforeShow enables or disables it as a whole.
w::LayoutGroup *kontrahent(w::LayoutGroup *rodzic, int n, w::ButtonEdit *nazwa, w::TextEdit *etykieta)
{
    auto *grupa = new w::LayoutGroup(QStringLiteral("lcgKontrahent%1").arg(n), w::LayoutGroup::Vertical);
    grupa->setCaption(QStringLiteral("Kontrahent %1").arg(n));
    vyn::views::Pozycja(grupa, QStringLiteral("Fk_Dgr_Dpd%1").arg(n), QStringLiteral("Nazwa"), nazwa);
    vyn::views::Pozycja(grupa, QStringLiteral("Podmiot_Nazwa%1").arg(n), QStringLiteral("Etykieta"), etykieta);
    rodzic->addItem(grupa);
    return grupa;
}

}   // namespace

// The base constructor runs first and provides the layout groups used here. The editors are made
// before the layout, since each position takes a ready editor.
TfrDgrEdc::TfrDgrEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    edNazwa = vyn::views::Edytor<w::TextEdit>(QStringLiteral("edNazwa"), w::EditKind::Text,
                                              [](w::EditProperties &p) { p.readOnly = true; });
    edNazwa->setEnabled(false);
    edFk_Dgr_Dpd1 = podmiot("edFk_Dgr_Dpd1");
    edFk_Dgr_Dpd2 = podmiot("edFk_Dgr_Dpd2");
    edPodmiot_Nazwa1 = vyn::views::Edytor<w::TextEdit>(QStringLiteral("edPodmiot_Nazwa1"), w::EditKind::Text);
    edPodmiot_Nazwa2 = vyn::views::Edytor<w::TextEdit>(QStringLiteral("edPodmiot_Nazwa2"), w::EditKind::Text);
    ckOdwrotnie = vyn::views::Edytor<w::CheckBoxEdit>(
        QStringLiteral("ckOdwrotnie"), w::EditKind::CheckBox, [](w::EditProperties &p) {
            p.extra[QStringLiteral("Caption")] =
                QStringLiteral("Odwrócona kolejność kontrahentów przy wyborze i na wydruku");
        });
    meUwagi = vyn::views::Edytor<w::MemoEdit>(QStringLiteral("meUwagi"), w::EditKind::Memo);

    vyn::views::Pozycja(lcgMainHeaderControls, QStringLiteral("Nazwa"), QStringLiteral("Grupa dokumentów"), edNazwa);
    lcgKontrahent1 = kontrahent(lcgMainControls, 1, edFk_Dgr_Dpd1, edPodmiot_Nazwa1);
    lcgKontrahent2 = kontrahent(lcgMainControls, 2, edFk_Dgr_Dpd2, edPodmiot_Nazwa2);
    // The check box carries its own caption, so the one of the layout position is switched off.
    vyn::views::Pozycja(lcgMainControls, QStringLiteral("Odwrotnie"), QString(), ckOdwrotnie)->setCaptionVisible(false);
    vyn::views::Pozycja(lcgMainControls, QStringLiteral("Uwagi"), QStringLiteral("Uwagi"), meUwagi)
        ->setFillsVertically(true);

    stxTytul->setText(edycja ? QStringLiteral(" · EDYCJA GRUPY DOKUMENTÓW · ")
                             : QStringLiteral(" · NOWA GRUPA DOKUMENTÓW · "));
    // The label is resized after the text is set, as its width follows the text.
    stxTytul->adjustSize();
}

// Ties the columns to the editors. It has to run before BeforeShow, which reads the party keys
// through m_podmiot1 and m_podmiot2.
void TfrDgrEdc::PrzypiszKontrolki()
{
    m_podmiot1 = new TvynEditId2(edFk_Dgr_Dpd1, QStringLiteral("0"));
    m_podmiot2 = new TvynEditId2(edFk_Dgr_Dpd2, QStringLiteral("0"));
    // Without the application interface the pickers get no view to take the party's KOD from, but
    // the columns are linked all the same.
    if (AppIF)
        for (TvynEditId2 *p : {m_podmiot1, m_podmiot2})
            p->SetView(AppIF->Tables.Val(IDX("MI_DPD")), QStringLiteral("KOD"), QString());
    const QString opis = QStringLiteral("opis...");
    TvynDbControlLinks2 m;
    // The last flag is false for the three columns whose editors are read-only (NAZWA and both
    // party keys) and true for the four the user may change.
    m[QStringLiteral("NAZWA")] = {new TvynDbControl2(edNazwa, QString(), 0), opis, 100, false};
    m[QStringLiteral("ODWROTNIE")] = {new TvynDbControl2(ckOdwrotnie, &TAppInterface::CheckBoxStd, true), opis, 0,
                                      true};
    m[QStringLiteral("FK_DGR_DPD1")] = {m_podmiot1, opis, 0, false};
    m[QStringLiteral("FK_DGR_DPD2")] = {m_podmiot2, opis, 0, false};
    m[QStringLiteral("PODMIOT_NAZWA1")] = {new TvynDbControl2(edPodmiot_Nazwa1, QString(), 0), opis, 35, true};
    m[QStringLiteral("PODMIOT_NAZWA2")] = {new TvynDbControl2(edPodmiot_Nazwa2, QString(), 0), opis, 35, true};
    m[QStringLiteral("UWAGI")] = {new TvynDbControl2(meUwagi, QString(), 0), opis, 500, true};
    RejestrujKontrolki(&m);
}

void TfrDgrEdc::BeforeShow()
{
    // A key of 1 or more counts as a party. Disabling the box also disables the label editor
    // inside it.
    lcgKontrahent1->setEnabled(m_podmiot1->GetId() >= 1);
    // The record key is compared as text. Key 4 with second party 3 enables the second box and the
    // order flag; key 5 with the same party, or key 4 with party 0, disables both.
    const bool drugi = PkValue == QLatin1String("4") && m_podmiot2->GetId() >= 1;
    lcgKontrahent2->setEnabled(drugi);
    ckOdwrotnie->setEnabled(drugi);
    TxfrEdycja::BeforeShow();
}

void TfrDgrEdc::WczytajWartosci(TMapa *wartosci)
{
    // The base has to fill the map first: the conversion of empty party keys to NULL works on the
    // values already in it.
    TxfrEdycja::WczytajWartosci(wartosci);
    static const char *const kPodmioty[] = {"FK_DGR_DPD1", "FK_DGR_DPD2"};
    vyn::views::PusteNaNull(wartosci, kPodmioty);
}
