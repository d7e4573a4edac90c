// SPDX-License-Identifier: GPL-3.0-or-later
#include "uMfgFormy.h"

#include "LayoutGroup.h"
#include "uvynFormularz.h"
#include "uxfrEdycja.h"


namespace mfg {

// Gives an edit form its title from UTF-8 text and hides the header group, found by its layout
// name.
void Tytul(TxfrEdycja &forma, const char *tytul)
{
    vyn::views::TytulFormularza(forma, QString::fromUtf8(tytul));
}

void BezNaglowka(TxfrEdycja &forma)
{
    vyn::widgets::LayoutGroup::setItemVisible(&forma, QStringLiteral("lcMainGroupHeader"), false);
}

}   // namespace mfg
