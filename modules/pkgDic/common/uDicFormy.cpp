// SPDX-License-Identifier: GPL-3.0-or-later
#include "uDicFormy.h"

#include "LayoutGroup.h"
#include "uvynFormularz.h"

#include <QLabel>

namespace w = vyn::widgets;

namespace dic {

// Nests a horizontal row in the group, so that the control and its unit stay side by side while
// the group treats them as one item. The label is returned for a caller that needs to change the
// unit text later.
QLabel *ZJednostka(w::LayoutGroup *grupa, const QString &nazwa, const QString &podpis, QWidget *kontrolka,
                   const QString &jednostka)
{
    auto *rzad = new w::LayoutGroup(QStringLiteral("lcg") + nazwa, w::LayoutGroup::Horizontal);
    vyn::views::Pozycja(rzad, nazwa, podpis, kontrolka);
    auto *etykieta = new QLabel(jednostka);
    etykieta->setObjectName(QStringLiteral("la") + nazwa + QStringLiteral("Jm"));
    vyn::views::Pozycja(rzad, nazwa + QStringLiteral("Jm"), QString(), etykieta)->setCaptionVisible(false);
    grupa->addItem(rzad);
    return etykieta;
}

}   // namespace dic
