// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The catalogue forms' editors: one made by kind under its component name, a check box's state
// read and set by its item's values, and a key looked up in a map of pointers.

#include "EditItem.h"
#include "EditorTypes.h"
#include "LayoutGroup.h"

#include <QString>
#include <functional>
#include <map>
#include <memory>

namespace cat {

template <class T>
T *Edytor(const QString &nazwa, vyn::widgets::EditKind rodzaj,
          const std::function<void(vyn::widgets::EditProperties &)> &ustaw = {})
{
    auto element = std::make_shared<vyn::widgets::EditItem>(nazwa, rodzaj);
    if (ustaw)
        element->changeProperties(ustaw);
    T *e = vyn::widgets::createEditorAs<T>(element);
    e->setObjectName(nazwa);
    return e;
}

inline QString Tekst(const char *t)
{
    return QString::fromUtf8(t);
}

// A layout group of that name and direction, captioned when a caption is given.
inline vyn::widgets::LayoutGroup *Grupa(const char *nazwa, vyn::widgets::LayoutGroup::Direction kierunek,
                                        const char *etykieta = "")
{
    auto *g = new vyn::widgets::LayoutGroup(QLatin1String(nazwa), kierunek);
    if (*etykieta)
        g->setCaption(Tekst(etykieta));
    return g;
}

inline bool Zaznaczony(const vyn::widgets::CheckBoxEdit *ck)
{
    return ck && ck->item()->checkState(ck->value()) == vyn::widgets::CheckState::Checked;
}

inline void Zaznacz(vyn::widgets::CheckBoxEdit *ck, bool stan)
{
    if (ck) {
        const vyn::widgets::EditProperties &p = ck->item()->properties();
        ck->setValue(stan ? p.valueChecked : p.valueUnchecked);
    }
}

template <class T>
T *WMapie(const std::map<QString, T *> &mapa, const QString &klucz)
{
    const auto it = mapa.find(klucz);
    return it == mapa.end() ? nullptr : it->second;
}

}   // namespace cat
