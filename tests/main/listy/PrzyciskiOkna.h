// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The captions of a window's buttons as a user reads them: cut by the room its button gives it (Qt
// clips a tool button's or push button's text, it does not elide it), and the buttons shown; and
// what is wrong with a shown window's title and captions on a 1024 x 768 screen.

#include "NavBarLinks.h"
#include "uvynFrame.h"
#include "uxfmListaBazowa.h"
#include "uxfrFreeForm.h"
#include "uxfrLista.h"
#include "uxfrOknoBazowe.h"

#include <QAbstractButton>
#include <QLabel>
#include <QList>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QStringList>
#include <QToolButton>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

namespace program {

inline bool przyciety(const QAbstractButton &b)
{
    const auto *t = qobject_cast<const QToolButton *>(&b);
    if (t && t->toolButtonStyle() == Qt::ToolButtonIconOnly)
        return false;   // its caption is a hint only
    // A caption of several lines: its longest line across, its lines down.
    const QStringList linie = b.text().remove(u'&').split(u'\n');
    int tekst = 0;
    for (const QString &linia : linie)
        tekst = std::max(tekst, b.fontMetrics().horizontalAdvance(linia));
    if (linie.size() > 1 && int(linie.size()) * b.fontMetrics().lineSpacing() > b.height() - 4)
        return true;
    const int miejsce = b.width() - 6;   // the style's frame and margins
    if (t && t->toolButtonStyle() == Qt::ToolButtonTextBesideIcon && !t->icon().isNull())
        return tekst > miejsce - t->iconSize().width() - 4;
    return tekst > miejsce;
}

// The buttons with a caption a user sees in the widget's own window.
inline QList<QAbstractButton *> widocznePrzyciski(const QWidget &okno)
{
    QList<QAbstractButton *> wynik;
    for (QAbstractButton *b : okno.findChildren<QAbstractButton *>())
        if (b->isVisible() && !b->text().trimmed().isEmpty() && b->window() == okno.window())
            wynik << b;
    return wynik;
}

// A shown button whose caption a user reads, with the frame it belongs to: an embedded list's
// toolbar is its own, the window's own buttons belong to the window.
struct PodpisanyPrzycisk
{
    QAbstractButton *przycisk;
    QString tekst;
    QWidget *grupa;
};

inline QList<PodpisanyPrzycisk> podpisanePrzyciski(QWidget &okno)
{
    QList<PodpisanyPrzycisk> wynik;
    for (QAbstractButton *b : widocznePrzyciski(okno)) {
        const QString tekst = b->text().remove(u'&').trimmed();
        const auto *t = qobject_cast<const QToolButton *>(b);
        if (!tekst.contains(QRegularExpression(QStringLiteral("\\w")))
            || (t && t->toolButtonStyle() == Qt::ToolButtonIconOnly))
            continue;   // "…" and the like, or a hint behind an icon: no caption a user reads
        QWidget *grupa = b->parentWidget();
        while (grupa && grupa != &okno && !qobject_cast<TvynFrame *>(grupa))
            grupa = grupa->parentWidget();
        wynik.push_back({b, tekst, grupa});
    }
    return wynik;
}

// The label that titles the window: a form's or free form's title panel, or a list window's list
// title; null when the window shows none (its title bar titles it).
inline const QLabel *etykietaTytulu(const QWidget &okno)
{
    const QLabel *etykieta = nullptr;
    if (const auto *forma = qobject_cast<const TxfrOknoBazowe *>(&okno))
        etykieta = forma->stxTytul;
    else if (const auto *wolna = qobject_cast<const TxfrFreeForm *>(&okno))
        etykieta = wolna->stxTytul;
    else if (const auto *lista = qobject_cast<const TxfrLista *>(&okno); lista && lista->RamkaAktywna)
        etykieta = lista->RamkaAktywna->stxTytul;
    return etykieta && etykieta->isVisibleTo(&okno) ? etykieta : nullptr;
}

// The title a user reads on the window.
inline QString tytulOkna(const QWidget &okno)
{
    const QLabel *etykieta = etykietaTytulu(okno);
    return (etykieta ? etykieta->text() : okno.windowTitle()).trimmed();
}

// Captions two buttons of one window share as the window's own words give them, each heading fields
// of its own: by the window's class.
inline bool wspolnyPodpis(const QWidget &okno, const QString &tekst)
{
    static const std::set<std::pair<QString, QString>> wspolne{
        // "Poczta": one for the server, one for the login below it.
        {QStringLiteral("TfrUztEdc"), QStringLiteral("Użyj ustawień indywidualnych")},
        // One for the period, one for the counter.
        {QStringLiteral("TfrDzlEdc"), QStringLiteral("Powiadamiaj")},
    };
    return wspolne.count({QString::fromLatin1(okno.metaObject()->className()), tekst}) > 0;
}

// What is wrong with a shown window: no title of its own (blank or the base list's placeholder), a
// title wider than the window, a window over 1024 x 768, a button caption cut, and two buttons of one
// window (an embedded list's toolbar is its own) that read the same.
inline QStringList uwagiOkna(QWidget &okno)
{
    QStringList uwagi;
    const QString tytul = tytulOkna(okno);
    if (tytul.isEmpty() || tytul == u"TYTUŁ LISTY")
        uwagi << QStringLiteral("title [%1]").arg(tytul);
    const QLabel *etykieta = etykietaTytulu(okno);
    // The label's own room (its panel may be narrower than the window), or the window's title bar.
    const int szerokoscTytulu = etykieta ? etykieta->fontMetrics().horizontalAdvance(etykieta->text())
                                         : okno.fontMetrics().horizontalAdvance(okno.windowTitle());
    const int miejsceTytulu = etykieta && !etykieta->wordWrap() ? etykieta->contentsRect().width() : okno.width();
    if (szerokoscTytulu > miejsceTytulu)
        uwagi << QStringLiteral("title cut [%1] in %2").arg(tytul).arg(miejsceTytulu);
    if (okno.width() > 1024 || okno.height() > 768)
        uwagi << QStringLiteral("%1x%2 over 1024x768").arg(okno.width()).arg(okno.height());
    std::map<std::pair<QWidget *, QString>, int> podpisy;
    for (const PodpisanyPrzycisk &p : podpisanePrzyciski(okno)) {
        if (przyciety(*p.przycisk))
            uwagi << QStringLiteral("cut %1 \"%2\" (%3 wide)")
                         .arg(p.przycisk->objectName(), p.tekst)
                         .arg(p.przycisk->width());
        if (++podpisy[{p.grupa, p.tekst}] == 2 && !wspolnyPodpis(okno, p.tekst))
            uwagi << QStringLiteral("twice \"%1\"").arg(p.tekst);
    }
    return uwagi;
}

// The same over every page of the window: each tab of its tab widgets, each page of a stack and each
// section its navigation bar shows (a settings editor's), shown in turn; each note once.
// pokazana, when given, sees each page shown (to take its picture).
inline QStringList uwagiKazdejStrony(QWidget &okno, const std::function<void(const QString &)> &pokazana = {})
{
    QStringList uwagi = uwagiOkna(okno);
    const auto dopisz = [&](const QString &strona) {
        QCoreApplication::processEvents();
        if (pokazana)
            pokazana(strona);
        for (const QString &u : uwagiOkna(okno))
            if (!uwagi.contains(u) && !uwagi.contains(strona + u))
                uwagi << strona + u;
    };
    for (QTabWidget *taby : okno.findChildren<QTabWidget *>()) {
        const int byla = taby->currentIndex();
        for (int i = 0; i < taby->count() && taby->isVisible(); ++i)
            if (taby->isTabVisible(i) && taby->isTabEnabled(i)) {
                taby->setCurrentIndex(i);
                dopisz(QStringLiteral("(tab \"%1\") ").arg(taby->tabText(i).remove(u'&')));
            }
        taby->setCurrentIndex(byla);
    }
    for (QStackedWidget *stos : okno.findChildren<QStackedWidget *>()) {
        QWidget *wyzej = stos->parentWidget();
        while (wyzej && wyzej != &okno && !qobject_cast<TvynFrame *>(wyzej))
            wyzej = wyzej->parentWidget();
        if (qobject_cast<QTabWidget *>(stos->parentWidget()) || wyzej != &okno)
            continue;   // a tab widget's own pages (walked above), or a list's views (its "Widok" shows them)
        const int byla = stos->currentIndex();
        for (int i = 0; i < stos->count() && stos->isVisible(); ++i) {
            stos->setCurrentIndex(i);
            dopisz(QStringLiteral("(page %1 %2) ").arg(i).arg(stos->widget(i)->objectName()));
        }
        stos->setCurrentIndex(byla);
    }
    // A navigation bar's links (the sections of a settings editor), each clicked.
    for (vyn::widgets::NavBar *pasek : okno.findChildren<vyn::widgets::NavBar *>())
        for (int g = 0; g < pasek->groupCount() && pasek->isVisible(); ++g)
            if (pasek->isGroupVisible(g))
                pokazaneLinki(*pasek, g, [&](int pozycja, QWidget *link) {
                    QTest::mouseClick(link, Qt::LeftButton);
                    dopisz(QStringLiteral("(section \"%1\") ").arg(pasek->itemName(pozycja)));
                });
    QCoreApplication::processEvents();
    return uwagi;
}

}   // namespace program
