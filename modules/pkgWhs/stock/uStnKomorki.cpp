// SPDX-License-Identifier: GPL-3.0-or-later
#include "uStnKomorki.h"

#include "EditItem.h"
#include "GridTableView.h"
#include "RepositoryDelegate.h"
#include "uAppRepozytoria.h"

namespace whs {

namespace w = vyn::widgets;

// Gives the stock lists a colour rule for shortages and the editors of their grid columns. The
// rule captures the name of the minimum field by value, so it can outlive this call; obrazki
// builds read-only picture editors, and zastosujEdytory applies them together with the shared
// ones.
RegulaWygladu regulaBrakow(const QString &poleMinimum)
{
    return [poleMinimum](const PoleWiersza &wiersz) {
        Wyglad wyglad;
        const QVariant razem = wiersz(QStringLiteral("ILOSC_CALKOWITA"), nullptr);
        if (razem.isNull() || wiersz(QStringLiteral("KONTROLUJ_STAN"), nullptr).toInt() != 1)
            return wyglad;
        const double t = razem.toDouble();
        const double m = wiersz(poleMinimum, nullptr).toDouble();
        // Total 0 with minimum 0 is red, 0 with minimum 5 magenta, and 5 with minimum 5 keeps its
        // colour.
        if (t == 0 && m == 0)
            wyglad.kolor = Qt::red;
        else if (t < m)
            wyglad.kolor = Qt::magenta;
        return wyglad;
    };
}

void zastosujEdytory(w::GridTableView &widok, std::initializer_list<std::shared_ptr<w::EditItem>> wlasne)
{
    // A local repository, so that the list's own editors do not end up in the shared one.
    w::EditRepository repozytorium;
    const w::EditRepository &wspolne = TAppRepozytoria::cxerMain();
    for (int i = 0; i < wspolne.count(); ++i)
        repozytorium.add(wspolne.at(i));
    for (const auto &e : wlasne)
        repozytorium.add(e);
    w::applyRepository(widok, repozytorium);
}

std::shared_ptr<w::EditItem> obrazki(const char *nazwa, std::vector<w::EditChoice> wartosci, bool tylkoObrazki)
{
    auto e = std::make_shared<w::EditItem>(QLatin1String(nazwa), w::EditKind::ImageComboBox);
    e->setImages(TAppRepozytoria::ListaObrazow(QStringLiteral("ilActions16")));
    e->changeProperties([&](w::EditProperties &p) {
        p.readOnly = true;
        p.picturesOnly = tylkoObrazki;
        p.alignment = (tylkoObrazki ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter;
        p.choices = std::move(wartosci);
    });
    return e;
}

}   // namespace whs
