// SPDX-License-Identifier: GPL-3.0-or-later
#include "uPrlListy.h"

#include "GridControl.h"
#include "GridTableView.h"
#include "RepositoryDelegate.h"
#include "uAppRepozytoria.h"
#include "uvynRefreshData.h"
#include "uLog.h"
#include "uPrlSloty.h"
#include "uvynPrzyciski.h"
#include "uxfmListaBazowa.h"

#include <QBoxLayout>
#include <QTabWidget>
#include <QToolButton>

namespace prl {

// Gives the lists their columns, default title, filter, buttons and tabs, and runs the approval
// operation for them. The set-up helpers change the list they are handed and keep no state of
// their own. ZatwierdzOdrzuc is called from the button handlers and ties the operation to the
// refresh that follows it.
void UstawKolumny(TxfmListaBazowa &lista, const char *obiekt, std::initializer_list<TKolumnaListy> kolumny)
{
    lista.setObjectName(QLatin1String(obiekt));
    lista.cxgrMain->show();
    DodajKolumny(lista, kolumny);
    vyn::widgets::applyRepository(*lista.tvMain, TAppRepozytoria::cxerMain());
}

void TytulDomyslny(TxfmListaBazowa &lista, const char *tytul)
{
    // Params must not be null here. An empty title set by the caller counts as given and stays.
    if (lista.Params->count(QStringLiteral("_@TITLE")) == 0)
        lista.SetParam(QStringLiteral("_@TITLE"), QString::fromUtf8(tytul));
}

void TylkoAktywne(TxfmListaBazowa &lista)
{
    const QString klucz = QStringLiteral("NIEAKTYWNY");
    // Erased first because a map's insert keeps an existing entry and would ignore the new
    // condition.
    lista.rdMain->Conditions.erase(klucz);
    lista.rdMain->Conditions.insert(
        {klucz, TvynDbWhereConditions(vynSqlGlobal::woEqual, QStringLiteral("0"), QString(), false, false)});
}

QToolButton *Przycisk(TxfmListaBazowa &lista, const char *nazwa, const char *tytul, const char *podpowiedz,
                      std::function<void()> klik)
{
    QToolButton *b = vyn::views::przycisk(lista.paButtons, qobject_cast<QBoxLayout *>(lista.paButtons->layout()),
                                          {nazwa, tytul, podpowiedz, true});
    // With the list as context object the connection ends when the list is destroyed, so a handler
    // that captured its pointer is not called afterwards.
    QObject::connect(b, &QToolButton::clicked, &lista, std::move(klik));
    return b;
}

QWidget *Zakladka(QTabWidget *strony, const char *nazwa, const char *tytul)
{
    auto *strona = new QWidget(strony);
    strona->setObjectName(QLatin1String(nazwa));
    auto *uklad = new QVBoxLayout(strona);
    uklad->setContentsMargins(0, 0, 0, 0);
    strony->setTabVisible(strony->addTab(strona, QString::fromUtf8(tytul)), true);
    return strona;
}

int ZatwierdzOdrzuc(TxfmListaBazowa &lista, std::map<QString, QString> &params, bool zatwierdz)
{
    if (!lista.LogicObject)
        return 0;
    // Rejecting sends no PI_ZATWIERDZ at all. The entry stays in the caller's map, so each
    // operation needs a fresh one.
    if (zatwierdz)
        params[QStringLiteral("PI_ZATWIERDZ")] = QStringLiteral("1");
    // Read before the operation, since a handled row may be gone from the list afterwards.
    const int nastepny = lista.NextId();
    std::map<QString, QString> wynik;
    const int r = lista.LogicObject->Operacja(sloty::acs::kZatwierdzOdrzucCene, &params, &lista, 0, &wynik);
    // Refreshed after a failure too: part of a list may have been handled.
    lista.Refresh(nastepny);
    return r;
}

}   // namespace prl
