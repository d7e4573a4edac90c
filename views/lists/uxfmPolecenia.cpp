// SPDX-License-Identifier: GPL-3.0-or-later
#include "uxfmPolecenia.h"

#include "Convert.h"
#include "Identifiers.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynRefreshData.h"
#include "uvynTable.h"
#include "uvynView.h"
#include "uxDateTimeManager.h"
#include "uxfmListaBazowa.h"
#include "uxfrWydrukOtwieracz.h"

#include <QHBoxLayout>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

// Helpers that extend a list window passed in by reference: some add widgets to its panels, some
// put fixed conditions on its rdMain, and others print its rows or open a view on a page. They
// keep no state of their own. The conditions stay in rdMain->Conditions under their field names,
// and the widgets belong to their Qt parents. AktualizujWarunki sets its conditions through
// WarunekStaly, and neither refreshes the list, so a changed condition waits for the next refresh.
QToolButton *PrzyciskZaPoleceniem(TxfmListaBazowa &lista, QToolButton *po, const char *nazwa, const char *tekst,
                                  const char *podpowiedz)
{
    auto *b = new QToolButton(lista.paButtons);
    b->setObjectName(QLatin1String(nazwa));
    b->setText(QString::fromUtf8(tekst));
    b->setToolTip(QString::fromUtf8(podpowiedz));
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setAutoRaise(true);
    b->setMinimumHeight(36);
    // The cast is unchecked, so the button panel must have a QHBoxLayout.
    auto *rzad = static_cast<QHBoxLayout *>(lista.paButtons->layout());
    // indexOf gives -1 for a button outside the layout, so the new one then lands at 0, the left
    // end; after a button at 2 it goes to 3.
    rzad->insertWidget(rzad->indexOf(po) + 1, b);
    return b;
}

void WarunekStaly(TxfmListaBazowa &lista, const QString &pole, int op, const QString &wartosc)
{
    lista.rdMain->Conditions.emplace(
        pole, TvynDbWhereConditions(vynSqlGlobal::vynWhereOperators(op), wartosc, QString(), false, false));
}

int AktualizujWarunki(TxfmListaBazowa &lista, const QString &polecenie, const std::map<QString, QString> *wartosci,
                      std::initializer_list<WarunekPolecenia> warunki, bool komunikat)
{
    if (polecenie != u"aktualizuj_warunki") {
        if (komunikat && AppIF)
            AppIF->Kom(QStringLiteral("Wywołanie nieznanego polecenia!"), vynKmn::kmnBlad);
        return 0;
    }
    const auto wartosc = [&](const WarunekPolecenia &w) {
        return AppLog::vynValue(wartosci, w.klucz.isEmpty() ? w.pole : w.klucz);
    };
    // This pass runs before anything is erased: one empty Wstrzymuje value leaves all conditions
    // as they were, and the command still counts as handled.
    for (const WarunekPolecenia &w : warunki)
        if (w.pusta == WarunekPolecenia::Wstrzymuje && wartosc(w).isEmpty())
            return 1;
    TvynConditions &stale = lista.rdMain->Conditions;
    for (const WarunekPolecenia &w : warunki) {
        const QString v = wartosc(w);
        // Skipped ahead of the erase, so the field's earlier condition survives.
        if (v.isEmpty() && w.pusta == WarunekPolecenia::Zostawia)
            continue;
        stale.erase(w.pole);
        // The old condition is already gone, so skipping here leaves the field unrestricted: with
        // wszystkie "0", a value of "0" drops it and "5" compares with "5". The isEmpty guard
        // stops an unset wszystkie from matching an empty value, which Porownuje must still
        // compare.
        if ((!w.wszystkie.isEmpty() && v == w.wszystkie) || (v.isEmpty() && w.pusta == WarunekPolecenia::Usuwa))
            continue;
        WarunekStaly(lista, w.pole, w.op, v);
    }
    return 1;
}

QWidget *StronaSzczegolow(QTabWidget *strony, int pozycja, const char *nazwa, const char *podpis)
{
    auto *s = new QWidget(strony);
    s->setObjectName(QLatin1String(nazwa));
    auto *uklad = new QVBoxLayout(s);
    uklad->setContentsMargins(0, 0, 0, 0);
    strony->insertTab(pozycja, s, QString::fromUtf8(podpis));
    return s;
}

int DrukujZaznaczone(TxfmListaBazowa &lista, const char *wydruk, const char *dane)
{
    TAppMapa parametry;
    // Both checks count: MultiId fills the map with the keys, and the current row supplies the
    // title.
    if (lista.MultiId(&parametry) < 1 || lista.BiezaceId() < 1)
        return 0;
    QString kod;
    if (lista.View)
        lista.View->SelectFieldPk(kod, QStringLiteral("KOD"), QString::number(lista.BiezaceId()));
    return Drukuj(QLatin1String(wydruk), 1, QLatin1String(dane), kod.trimmed(), &lista, &parametry);
}

void WidokNaStronie(const char *akcja, const char *zaleznePole, QWidget *strona, QObject *zrodlo)
{
    if (!IF)
        return;
    TvynParametry p(QStringLiteral("ZALEZNA_POLE"), QLatin1String(zaleznePole));
    p.Obiekty.InsOvr(QStringLiteral("OWNER"), strona);
    p.Obiekty.InsOvr(QStringLiteral("DATA_SOURCE"), zrodlo);
    IF->Exe(QLatin1String(akcja), &p);
}

void WarunekOkresuUzytkownika(TxfmListaBazowa &lista, const char *poleOkresu, const char *poleDaty)
{
    if (!AppIF || !AppData || !lista.rdMain)
        return;
    // A null view or an empty key gives an empty text, so a break anywhere in the chain from user
    // to period to number ends as 0 below and adds no condition.
    const auto pole = [](TvynView *widok, const char *nazwa, const QString &klucz) {
        QString w;
        if (widok && !klucz.isEmpty())
            widok->SelectFieldPk(w, QLatin1String(nazwa), klucz);
        return w;
    };
    const QString uzytkownik = AppLog::vynValue(&AppData->Uzytkownik(), QStringLiteral("ID"));
    const QString okres = pole(AppIF->Tables.Val(IDX("MI_UZT")), poleOkresu, uzytkownik);
    const int numer = vyn::rtl::StrToIntDef(pole(AppIF->Tables.Val(IDX("MI_PCZ")), "NUMER", okres), 0);
    if (numer == 0)
        return;
    // Without the end-of-period flag a period holding today ends now.
    QDateTime od, do_;
    TxDateTimeManager(numer, QString(), QString(), false, true, QDateTime::currentDateTime()).GetDates(od, do_);
    if (!od.isValid() || !do_.isValid())
        return;
    // Days only: the time of both bounds is cut off before they become the BETWEEN values.
    const QString format = QStringLiteral("yyyy-MM-dd");
    lista.rdMain->Conditions.insert(
        {QLatin1String(poleDaty),
         TvynDbWhereConditions(vynSqlGlobal::woBetween, od.toString(format), do_.toString(format), false, false)});
}
