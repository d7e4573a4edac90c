// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Building a plug-in's edit forms: an editor of a kind under a component name, placed in a group as a
// captioned layout item; the null marker for empty pickers before saving.

#include "EditItem.h"
#include "EditorTypes.h"
#include "pkgXViews_export.h"

#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <initializer_list>
#include <span>

class QWidget;
class TvynDbControl2;
class TxfrEdycja;

namespace vyn::widgets {
class CalcEdit;
class CheckBoxEdit;
class RadioGroupEdit;
class TextEdit;
class LayoutGroup;
class LayoutItem;
}   // namespace vyn::widgets

namespace vyn::views {

// The editor of the kind named nazwa; the button edit gets the given number of pick buttons.
template <class T>
T *Edytor(const QString &nazwa, vyn::widgets::EditKind rodzaj, int przyciski = 0)
{
    auto pozycja = std::make_shared<vyn::widgets::EditItem>(nazwa, rodzaj);
    if (przyciski > 0)
        pozycja->changeProperties([przyciski](vyn::widgets::EditProperties &p) {
            p.buttons.assign(std::size_t(przyciski), vyn::widgets::EditButton{});
        });
    T *edytor = vyn::widgets::createEditorAs<T>(std::move(pozycja));
    edytor->setObjectName(nazwa);
    return edytor;
}

// The editor of the kind named nazwa, its properties set by the function.
template <class T>
T *Edytor(const QString &nazwa, vyn::widgets::EditKind rodzaj,
          const std::function<void(vyn::widgets::EditProperties &)> &ustaw)
{
    auto pozycja = std::make_shared<vyn::widgets::EditItem>(nazwa, rodzaj);
    pozycja->changeProperties(ustaw);
    T *edytor = vyn::widgets::createEditorAs<T>(std::move(pozycja));
    edytor->setObjectName(nazwa);
    return edytor;
}

// A calculator named nazwa over the shared item of the data module's edit repository (cxerIlosc,
// cxerFrKwota, cxerProcent...), so that it shows and takes values as every editor of that item; a
// plain calculator when the repository has no such item.
PKGXVIEWS_EXPORT vyn::widgets::CalcEdit *Kalkulator(const QString &nazwa, const char *pozycja);

// The control placed in the group as item "lci" + the given name with the caption.
PKGXVIEWS_EXPORT vyn::widgets::LayoutItem *Pozycja(vyn::widgets::LayoutGroup *grupa, const QString &nazwa,
                                                   const QString &etykieta, QWidget *kontrolka);

// The edit form's title, the controls kept at least as wide, so that the title shows whole.
PKGXVIEWS_EXPORT void TytulFormularza(TxfrEdycja &forma, const QString &tekst);

// A check box named nazwa with its own caption; a radio group of the captions, their indices as values.
PKGXVIEWS_EXPORT vyn::widgets::CheckBoxEdit *Flaga(const QString &nazwa, const QString &podpis);
PKGXVIEWS_EXPORT vyn::widgets::RadioGroupEdit *Opcje(const QString &nazwa, std::initializer_list<const char *> podpisy);

// An edit with its button beside it, as one control.
PKGXVIEWS_EXPORT QWidget *ZPrzyciskiem(QWidget *pole, QWidget *przycisk);

// The folder chooser started at the edit's text; a chosen folder replaces the text, a cancel keeps it.
PKGXVIEWS_EXPORT void WybierzKatalog(vyn::widgets::TextEdit *pole, QWidget *rodzic);

// One row of a form's binding table: the column, the control's name, its kind, default, maximum
// length and whether it is enabled when a record is edited. Inny: a kind the form binds itself.
enum class RodzajPola { Tekst, Flaga, Kalkulator, Opcje, ListaTekstu, Etykieta, Inny };
struct PoleFormularza
{
    const char *kolumna;
    const char *kontrolka;
    RodzajPola rodzaj;
    const char *domyslna;
    int dlugosc;
    bool wlaczona;
};

// The binding of the row's control found under okno by name (a check box through
// TAppInterface::CheckBoxStd, a list that takes its text); null for Inny or a missing control.
PKGXVIEWS_EXPORT TvynDbControl2 *WiazaniePola(const QWidget &okno, const PoleFormularza &pole);

// Whether the check box is ticked, and ticking or clearing it (without a change event).
PKGXVIEWS_EXPORT bool Zaznaczony(const vyn::widgets::CheckBoxEdit *pole);
PKGXVIEWS_EXPORT void Zaznacz(vyn::widgets::CheckBoxEdit *pole, bool zaznaczony);

// A form's password and its confirmation: with a change asked for, both enabled and emptied for the
// new password; without, both disabled (the stored one stays).
PKGXVIEWS_EXPORT void UstawPolaHasla(bool zmiana, std::initializer_list<vyn::widgets::TextEdit *> pola);

// Before saving: the values of the keys that hold "0" (an empty picker) and a blank PRIORYTET become
// the null marker.
PKGXVIEWS_EXPORT void PusteNaNull(std::map<QString, QString> *wartosci, std::span<const char *const> klucze);

}   // namespace vyn::views
