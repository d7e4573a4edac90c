// SPDX-License-Identifier: GPL-3.0-or-later
#include "uOdcPola.h"

#include "EditorTypes.h"
#include "LayoutGroup.h"
#include "uvynFormularz.h"

#include <QString>

namespace w = vyn::widgets;
using vyn::views::Edytor;

namespace emp::odczyty {

// Gives the reading windows the same binding label and direction control; the label is a
// function-local static, built on the first call, so the returned reference stays valid.
const QString &Opis()
{
    static const QString opis = QStringLiteral("opis...");
    return opis;
}

w::RadioGroupEdit *TypOdczytu(w::LayoutGroup *grupa)
{
    auto *rg = Edytor<w::RadioGroupEdit>(QStringLiteral("rgTyp"), w::EditKind::RadioGroup, [](w::EditProperties &p) {
        p.choices.push_back({0, QStringLiteral("Wejście"), -1});
        p.choices.push_back({1, QStringLiteral("Wyjście"), -1});
        p.extra[QStringLiteral("Columns")] = QStringLiteral("2");
    });
    auto *typ = new w::LayoutGroup(QStringLiteral("lcgTyp"), w::LayoutGroup::Vertical);
    typ->setCaption(QStringLiteral(" Typ "));
    // The surrounding group already shows the caption, so the item's own is hidden.
    vyn::views::Pozycja(typ, QStringLiteral("Typ"), QString(), rg)->setCaptionVisible(false);
    grupa->addItem(typ);
    return rg;
}

}   // namespace emp::odczyty
