// SPDX-License-Identifier: GPL-3.0-or-later
#include "uMchFormularz.h"

#include "LayoutGroup.h"

namespace mch {

vyn::widgets::LayoutItem *Pozycja(vyn::widgets::LayoutGroup *grupa, const QString &nazwa, const QString &etykieta,
                                  QWidget *kontrolka)
{
    auto *pozycja = new vyn::widgets::LayoutItem(QStringLiteral("lci") + nazwa, etykieta, kontrolka);
    grupa->addItem(pozycja);
    return pozycja;
}

} // namespace mch
