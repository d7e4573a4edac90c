// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynFormularz.h"

#include "LayoutGroup.h"

namespace vyn::views {

vyn::widgets::LayoutItem *Pozycja(vyn::widgets::LayoutGroup *grupa, const QString &nazwa, const QString &etykieta,
                                  QWidget *kontrolka)
{
    auto *pozycja = new vyn::widgets::LayoutItem(QStringLiteral("lci") + nazwa, etykieta, kontrolka);
    grupa->addItem(pozycja);
    return pozycja;
}

void PusteNaNull(std::map<QString, QString> *wartosci, std::span<const char *const> klucze)
{
    if (!wartosci)
        return;
    const QString pusty = QStringLiteral("_@NULL");
    for (const char *klucz : klucze) {
        const auto it = wartosci->find(QString::fromLatin1(klucz));
        if (it != wartosci->end() && it->second == QLatin1String("0"))
            it->second = pusty;
    }
    if (const auto it = wartosci->find(QStringLiteral("PRIORYTET"));
        it != wartosci->end() && it->second.trimmed().isEmpty())
        it->second = pusty;
}

}   // namespace vyn::views
