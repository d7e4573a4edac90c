// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Building the plug-in's edit forms: an editor of a kind under a component name, placed in a group
// as a captioned layout item; the title.

#include "EditItem.h"
#include "EditorTypes.h"

#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <span>

class QDateTime;
class TxfrEdycja;

namespace vyn::widgets {
class LayoutGroup;
class LayoutItem;
} // namespace vyn::widgets

namespace mch {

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
T *Edytor(const QString &nazwa, vyn::widgets::EditKind rodzaj, const std::function<void(vyn::widgets::EditProperties &)> &ustaw)
{
    auto pozycja = std::make_shared<vyn::widgets::EditItem>(nazwa, rodzaj);
    pozycja->changeProperties(ustaw);
    T *edytor = vyn::widgets::createEditorAs<T>(std::move(pozycja));
    edytor->setObjectName(nazwa);
    return edytor;
}

// The control placed in the group as item "lci" + the given name with the caption.
vyn::widgets::LayoutItem *Pozycja(vyn::widgets::LayoutGroup *grupa, const QString &nazwa, const QString &etykieta,
                                  QWidget *kontrolka);

// Before saving: the values of the keys that hold "0" (an empty picker) and a blank PRIORYTET become
// the null marker.
void PusteNaNull(std::map<QString, QString> *wartosci, std::span<const char *const> klucze);

// Sets the form's title and keeps its controls at least as wide as the title.
void UstawTytul(TxfrEdycja *forma, const QString &tytul);

// A date edit (nazwaDaty) and a time edit of hours and minutes (nazwaCzasu) side by side in the
// group, as item "lci" + nazwaDaty with the caption; the binding takes both as one timestamp.
void DataICzas(vyn::widgets::LayoutGroup *grupa, const QString &nazwaDaty, const QString &nazwaCzasu,
               const QString &etykieta, vyn::widgets::DateEdit *&data, vyn::widgets::TimeEdit *&czas);

// The database server's current date and time to the minute; the local one when it cannot be read.
QDateTime CzasSerwera();

} // namespace mch
