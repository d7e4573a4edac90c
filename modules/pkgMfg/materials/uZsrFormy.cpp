// SPDX-License-Identifier: GPL-3.0-or-later
#include "uZsrFormy.h"

#include "EditorTypes.h"
#include "Editors.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynTable.h"

#include <QLabel>

namespace w = vyn::widgets;
namespace v = vyn::views;

namespace zsr {

namespace {

// Builds and updates the fields that the consumption forms share. KontrolkiIlosci lays out the
// material and its two quantities and returns pointers to the controls. The form wraps the
// material box with PickerProduktu, and PokazJednostke then copies the unit from that picker to
// both labels. PoleRezerwacji places the reservation box that PokazRezerwacje later ticks and
// shows or hides, so both depend on the same layout item name.
QLabel *jednostka(const char *nazwa)
{
    auto *l = new QLabel(QStringLiteral("JM"));
    l->setObjectName(QLatin1String(nazwa));
    return l;
}

// The quantity and its unit on one row.
void zJednostka(w::LayoutGroup *grupa, const char *nazwa, const char *podpis, w::CalcEdit *ilosc, QLabel *jm)
{
    auto *rzad = new w::LayoutGroup(QStringLiteral("lcg") + QLatin1String(nazwa), w::LayoutGroup::Horizontal);
    v::Pozycja(rzad, QLatin1String(nazwa), QString::fromUtf8(podpis), ilosc);
    // mid(2) drops the "la" prefix, so the label laJm1 gets the layout item name Jm1; a label name
    // without a two-letter prefix would lose real characters.
    v::Pozycja(rzad, jm->objectName().mid(2), QString(), jm)->setCaptionVisible(false);
    grupa->addItem(rzad);
}

}   // namespace

TKontrolkiIlosci KontrolkiIlosci(w::LayoutGroup *grupa, const char *podpisNormy)
{
    TKontrolkiIlosci k;
    // The material is only displayed here: the box is read-only and, without a focus policy, is
    // skipped by Tab and by clicks.
    k.produkt = v::Edytor<w::ButtonEdit>(QStringLiteral("edFk_Prd"), w::EditKind::ButtonEdit,
                                         [](w::EditProperties &p) { p.readOnly = true; });
    k.produkt->setFocusPolicy(Qt::NoFocus);
    k.norma = v::Kalkulator(QStringLiteral("meIlosc_Receptura"), "cxerIlosc");
    k.zuzycie = v::Kalkulator(QStringLiteral("meIlosc_Zuzyta"), "cxerIlosc");
    k.jm1 = jednostka("laJm1");
    k.jm2 = jednostka("laJm2");
    v::Pozycja(grupa, QStringLiteral("Fk_Prd"), QStringLiteral("Składnik"), k.produkt);
    zJednostka(grupa, "Ilosc_Receptura", podpisNormy, k.norma, k.jm1);
    zJednostka(grupa, "Ilosc_Zuzyta", "Zużycie faktyczne", k.zuzycie, k.jm2);
    return k;
}

TvynEditId2 *PickerProduktu(w::ButtonEdit *edycja)
{
    auto *picker = new TvynEditId2(edycja, QStringLiteral("0"));
    // Without the product table the picker is still returned, only with no view set, so callers do
    // not get null.
    if (TvynTable *produkty = AppIF ? AppIF->Tables.Val(IDX("MI_PRD")) : nullptr)
        picker->SetView(produkty, QStringLiteral("KOD"), QString());
    return picker;
}

w::CheckBoxEdit *PoleRezerwacji(w::LayoutGroup *grupa)
{
    auto *pole =
        v::Edytor<w::CheckBoxEdit>(QStringLiteral("ckRezerwuj"), w::EditKind::CheckBox, [](w::EditProperties &e) {
            e.extra[QStringLiteral("Caption")] = QStringLiteral("Rezerwuj/zwolnij rezerwację automatycznie");
        });
    v::Pozycja(grupa, QStringLiteral("Rezerwacja"), QString(), pole)->setCaptionVisible(false);
    return pole;
}

void PokazJednostke(TvynEditId2 *produkt, QLabel *jm1, QLabel *jm2)
{
    // Without a picker both labels become empty, which also removes the initial "JM".
    const QString jm = produkt ? produkt->GetValue(QStringLiteral("RD_JM_SYMBOL")) : QString();
    jm1->setText(jm);
    jm2->setText(jm);
}

void PokazRezerwacje(QWidget &forma, w::CheckBoxEdit *pole, bool widoczna, bool zaznaczona)
{
    pole->setValue(zaznaczona);
    // The layout item placed as "Rezerwacja" is found here as "lciRezerwacja"; renaming one means
    // renaming the other. The box takes its value even when it is hidden.
    w::LayoutGroup::setItemVisible(&forma, QStringLiteral("lciRezerwacja"), widoczna);
}

}   // namespace zsr
