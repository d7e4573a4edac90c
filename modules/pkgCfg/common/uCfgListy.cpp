// SPDX-License-Identifier: GPL-3.0-or-later
#include "uCfgListy.h"

#include "EditorTypes.h"
#include "GridTableView.h"
#include "RepositoryDelegate.h"
#include "uAppRepozytoria.h"
#include "uvynInterface.h"
#include "uvynSystemLog.h"

namespace w = vyn::widgets;

namespace cfg {

w::EditItemPtr ComboListy(const char *nazwa, std::initializer_list<w::EditChoice> wybory, bool wysrodkowany)
{
    auto e = std::make_shared<w::EditItem>(QLatin1String(nazwa), w::EditKind::ImageComboBox);
    e->setImages(TAppRepozytoria::ListaObrazow(QStringLiteral("ilActions16")));
    e->changeProperties([&](w::EditProperties &p) {
        p.readOnly = true;
        p.picturesOnly = wysrodkowany;
        // The | binds tighter than the conditional, so both left and vertical centring belong to
        // the second branch.
        p.alignment = wysrodkowany ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter;
        p.choices.assign(wybory);
    });
    return e;
}

void RepozytoriumListy(w::GridTableView &tv, std::initializer_list<w::EditItemPtr> wlasne)
{
    // A repository of this call alone: the shared items go in first, then the list's own, so
    // `wlasne` is never added to the data module's repository that other lists use.
    w::EditRepository repozytorium;
    const w::EditRepository &wspolne = TAppRepozytoria::cxerMain();
    for (int i = 0; i < wspolne.count(); ++i)
        repozytorium.add(wspolne.at(i));
    for (const w::EditItemPtr &e : wlasne)
        repozytorium.add(e);
    w::applyRepository(tv, repozytorium);
}

bool WarunekLiczby(TvynConditions &warunki, const QString &kolumna, const QString &tekst, const char *lista)
{
    using namespace vynSqlGlobal;
    bool ok = false;
    // " 12 " gives 12, while an empty text, "12a" or a number beyond the range of int leaves ok
    // false. The condition is written from n and not from the text, so "007" becomes 7.
    const int n = tekst.trimmed().toInt(&ok);
    if (ok) {
        warunki.insert({kolumna, TvynDbWhereConditions(woEqual, QString::number(n), QString(), false, false)});
        return true;
    }
    // A condition is added here too, since without one the list would open unfiltered.
    warunki.insert({QStringLiteral("ID"), TvynDbWhereConditions(woIsNull, QString(), QString(), false, false)});
    IF->Log->Error(QStringLiteral("[%1] Parametr %2 nie jest liczbą całkowitą: '%3'; lista pusta.")
                       .arg(QLatin1String(lista), kolumna, tekst));
    return false;
}

}   // namespace cfg
