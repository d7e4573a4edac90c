// SPDX-License-Identifier: GPL-3.0-or-later
#include "uMfgFormy.h"

#include "LayoutGroup.h"
#include "uxfrEdycja.h"

#include <QLabel>

namespace mfg {

void Tytul(TxfrEdycja &forma, const char *tytul)
{
    forma.stxTytul->setText(QString::fromUtf8(tytul));
    forma.stxTytul->adjustSize();
}

void BezNaglowka(TxfrEdycja &forma)
{
    vyn::widgets::LayoutGroup::setItemVisible(&forma, QStringLiteral("lcMainGroupHeader"), false);
}

}   // namespace mfg
