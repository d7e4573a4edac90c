// SPDX-License-Identifier: GPL-3.0-or-later
#include "uxfmPolecenia.h"

#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynView.h"
#include "uxfmListaBazowa.h"
#include "uxfrWydrukOtwieracz.h"

#include <QHBoxLayout>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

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
    auto *rzad = static_cast<QHBoxLayout *>(lista.paButtons->layout());
    rzad->insertWidget(rzad->indexOf(po) + 1, b);
    return b;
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
