// SPDX-License-Identifier: GPL-3.0-or-later
#include "uRteKontrolki.h"

#include "EditorTypes.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uRtePomoc.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"

namespace rte {

// Small factories that turn C strings into configured controls. Object names and identifiers are
// read as Latin-1 and captions as UTF-8, so Polish letters belong in captions only. The layout
// functions add the new element to the given group before they return it, so a caller sets it up
// further but does not add it again.
TvynComboBoxId2 *ListaKodow(vyn::widgets::ComboBoxEdit *cb, const QString &domyslna, const char *identyfikator)
{
    auto *c = new TvynComboBoxId2(cb, domyslna, false);
    // Without the application interface the binding is still returned, only with no view behind
    // it.
    if (AppIF)
        c->SetViewNoFill(vyn::views::Tabela(AppIF->IConst(QLatin1String(identyfikator))), kKod, QString(), QString());
    return c;
}

vyn::widgets::CheckBoxEdit *PoleWyboru(const char *nazwa, const char *napis)
{
    namespace w = vyn::widgets;
    // The lambda keeps the pointer, not the text, so napis must still be valid when the editor's
    // properties are set; a string literal is.
    return vyn::views::Edytor<w::CheckBoxEdit>(
        QLatin1String(nazwa), w::EditKind::CheckBox,
        [napis](w::EditProperties &e) { e.extra[QStringLiteral("Caption")] = QString::fromUtf8(napis); });
}

vyn::widgets::LayoutGroup *Zakladka(vyn::widgets::LayoutGroup *grupa, const char *nazwa, const char *tytul)
{
    auto *z = new vyn::widgets::LayoutGroup(QLatin1String(nazwa), vyn::widgets::LayoutGroup::Vertical);
    z->setCaption(QString::fromUtf8(tytul));
    grupa->addItem(z);
    return z;
}

vyn::widgets::LayoutItem *MiejsceListy(vyn::widgets::LayoutGroup *grupa, const char *nazwa)
{
    auto *element = new vyn::widgets::LayoutItem(QLatin1String(nazwa), QString());
    element->setCaptionVisible(false);
    element->setMinimumHeight(250);
    element->setFillsVertically(true);
    grupa->addItem(element, 1);
    return element;
}

void DodajPozycje(vyn::widgets::LayoutGroup *grupa, const char *nazwa, const char *etykieta, QWidget *kontrolka)
{
    vyn::views::Pozycja(grupa, QLatin1String(nazwa), QString::fromUtf8(etykieta), kontrolka);
}

}   // namespace rte
