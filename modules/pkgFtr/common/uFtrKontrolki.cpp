// SPDX-License-Identifier: GPL-3.0-or-later
#include "uFtrKontrolki.h"

#include "LayoutGroup.h"
#include "uvynFormularz.h"

#include <QLabel>

namespace w = vyn::widgets;

namespace ftr {

// Nests a horizontal group inside the given one and fills it in order, the captioned editor first
// and the label second, so both stand on one line.
w::LayoutGroup *ZNapisem(w::LayoutGroup *grupa, const QString &nazwa, const QString &podpis, QWidget *edytor,
                         const QString &nazwaNapisu, const QString &napis, QLabel **etykieta)
{
    auto *rzad = new w::LayoutGroup(QStringLiteral("lcg") + nazwa, w::LayoutGroup::Horizontal);
    grupa->addItem(rzad);
    vyn::views::Pozycja(rzad, nazwa, podpis, edytor);
    auto *l = new QLabel(napis);
    l->setObjectName(nazwaNapisu);
    // The label's item has no caption of its own, since its text already serves as one.
    vyn::views::Pozycja(rzad, nazwaNapisu, QString(), l)->setCaptionVisible(false);
    if (etykieta)
        *etykieta = l;
    return rzad;
}

}   // namespace ftr
