// SPDX-License-Identifier: GPL-3.0-or-later
#include "uEmpPola.h"

#include "EditorTypes.h"
#include "uAppDM.h"
#include "uvynDbEngine.h"
#include "uvynFormularz.h"

namespace emp {

vyn::widgets::TextEdit *EdytorTekstu(const char *nazwa, int dlugosc)
{
    namespace w = vyn::widgets;
    return vyn::views::Edytor<w::TextEdit>(QLatin1String(nazwa), w::EditKind::Text,
                                           [dlugosc](w::EditProperties &p) { p.maxLength = dlugosc; });
}

QString ZnacznikNull()
{
    return AppDM && AppDM->DbE && !AppDM->DbE->NullValue.isEmpty() ? AppDM->DbE->NullValue : QStringLiteral("_@NULL");
}

void PusteLaczaNaNull(std::map<QString, QString> *wartosci, std::initializer_list<const char *> klucze)
{
    if (!wartosci)
        return;
    for (const char *klucz : klucze) {
        const auto it = wartosci->find(QLatin1String(klucz));
        if (it != wartosci->end() && it->second.trimmed().toInt() < 1)
            it->second = ZnacznikNull();
    }
}

}   // namespace emp
