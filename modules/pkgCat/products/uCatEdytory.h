// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The catalogue forms' editors (made by vyn::views::Edytor): a check box's state read and set by its
// item's values, a layout group, and a key looked up in a map of pointers.

#include "EditItem.h"
#include "EditorTypes.h"
#include "LayoutGroup.h"
#include "uvynFormularz.h"

#include <QString>
#include <functional>
#include <map>
#include <memory>

namespace cat {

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
