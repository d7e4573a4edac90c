// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynPozycjeDoWydania.h"

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynInterface.h"
#include "uvynPomocLogiki.h"
#include "uvynSystemLog.h"
#include "uvynTable.h"
#include "vynStringList.h"

namespace vyn::views {

namespace {

// Turns production orders into the keys of their items. PozycjeZlecenDoWydania takes the order
// list from the parameters or, when that is empty, from the user's choice in the orders list,
// passes it through KluczeCalkowite, and lets pozycjeZlecen read the items from MI_ZPRPZ. The
// result stays -1 until the order keys are accepted, then becomes 0 or 1 by whether items came
// back.
const QString kListaZlecen = QStringLiteral("ID_ZPR_LST");

// The orders chosen in the orders list in multi-select mode; empty when none.
QString wybraneZlecenia(QWidget *owner)
{
    constexpr int zpr = IDX("MI_ZPR");
    TAppMapa p{{QStringLiteral("_@NO_DETAILS"), QStringLiteral("1")},
               {QStringLiteral("_@TITLE"), QStringLiteral(" · WYBIERZ ZLECENIA · ")},
               {QStringLiteral("_@MULTISELECT"), QStringLiteral("1")},
               {QStringLiteral("WYBOR_WYDANIE"), QStringLiteral("1")}};
    // The map works both ways: it carries the options in, and the chosen keys are read back from
    // it under "_@PK_LIST". An answer of 0 or less counts as no choice.
    if (AppIF->fmLista(zpr, true, zpr, zpr, &p, owner) <= 0)
        return QString();
    return AppLog::vynValue(&p, QStringLiteral("_@PK_LIST"));
}

// The keys of the orders' items, in their order.
QStringList pozycjeZlecen(const QStringList &zlecenia)
{
    QStringList pozycje;
    TvynTable *t = AppIF->Tables.Val(IDX("MI_ZPRPZ"));
    if (!t)
        return pozycje;
    TvynConditions warunki;
    warunki.emplace(QStringLiteral("FK_ZPR"),
                    TvynDbWhereConditions(vynSqlGlobal::woIn, zlecenia.join(u'\n'), QString(), false, false));
    vyn::data::StringList lista;
    // The sort by ID runs over the items of all the orders together, so they are not grouped by
    // order.
    t->SelectListWhereOrder(&lista, QStringLiteral("ID"), t->MakeWhere(&warunki, QString()), QStringLiteral("ID"),
                            false, false, false);
    for (int i = 0; i < lista.count(); ++i)
        pozycje << lista.text(i).trimmed();
    return pozycje;
}

}   // namespace

void BladListyKluczy(const QString &kto, const QString &klucz, const QString &lista)
{
    if (IF && IF->Log)
        IF->Log->Error(
            QStringLiteral("%1: %2 '%3' nie jest listą liczb całkowitych - nic nie wykonano").arg(kto, klucz, lista));
}

TPozycjeDoWydania PozycjeZlecenDoWydania(const TAppMapa *params, QWidget *owner, const QString &kto)
{
    TPozycjeDoWydania wynik;
    QString lista = params ? AppLog::vynValue(params, kListaZlecen) : QString();
    // Settled before the list can be filled from the dialog, since afterwards the text no longer
    // tells which key it came from, and the log line names that key.
    const QString klucz = lista.isEmpty() ? QStringLiteral("_@PK_LIST") : kListaZlecen;
    if (lista.isEmpty() && AppIF)
        lista = wybraneZlecenia(owner);
    // Making no choice ends here with -1 and no log line, unlike a list that yields no keys.
    if (lista.isEmpty() || !AppIF)
        return wynik;
    const QStringList zlecenia = KluczeCalkowite(lista);
    if (zlecenia.isEmpty()) {
        BladListyKluczy(kto, klucz, lista);
        return wynik;
    }
    wynik.pozycje = pozycjeZlecen(zlecenia);
    wynik.wynik = wynik.pozycje.isEmpty() ? 0 : 1;
    return wynik;
}

}   // namespace vyn::views
