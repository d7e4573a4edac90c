// SPDX-License-Identifier: GPL-3.0-or-later
// Every list that the menu and the navigation bar open, each in a tab of the real tabbed
// controller: the tab's caption is the list's own title (never the base list's placeholder nor
// blank), and every column it shows is at least as wide as its caption.
#include "OknoTestSupport.h"
#include "uAppConst.h"
#include "uAppData.h"
#include "ucxPageControlFrameController.h"
#include "ufrMainElementy.h"
#include "uvynFrame.h"
#include "uxfmListaBazowa.h"
#include "GridTableView.h"

#include <QDir>
#include <QHeaderView>
#include <QTabWidget>
#include <iostream>
#include <set>

namespace {

using namespace tarvo::glowne;

// The items that open a frame in a tab, by component name: the bar's tags below 1000 and those
// of the frame commands, the items of their own opener, and the menu's list items. The rest open
// windows, pop-ups or programs, which the walk of the items covers.
QStringList pozycjeOtwierajaceRamki()
{
    std::set<int> polecenia;
    for (const PolecenieRamki &p : PoleceniaRamek())
        polecenia.insert(p.tag);
    std::set<QString> otwieracze;
    for (const Otwieracz &o : Otwieracze())
        otwieracze.insert(QString::fromLatin1(o.komponent));
    QStringList wynik;
    for (const ElementPaska &e : ElementyPaska()) {
        const QString nazwa = QString::fromLatin1(e.nazwa);
        if (!e.grupa && ((e.tag > 0 && e.tag < 1000) || polecenia.count(e.tag) || otwieracze.count(nazwa)))
            wynik << nazwa;
    }
    // A menu item hidden by the window's design is never shown to the user.
    std::set<QString> ukryte;
    for (const ElementMenu &e : ElementyMenu())
        if (e.warunek.regula == Regula::FormaUkryty)
            ukryte.insert(QString::fromLatin1(e.nazwa));
    for (const char *lista : ListyMenu())
        if (!ukryte.count(QString::fromLatin1(lista)))
            wynik << QString::fromLatin1(lista);
    for (const ElementMenu &e : ElementyMenu())
        if (otwieracze.count(QString::fromLatin1(e.nazwa)))
            wynik << QString::fromLatin1(e.nazwa);
    wynik.removeDuplicates();
    return wynik;
}

QHeaderView *naglowek(vyn::widgets::GridTableView *siatka)
{
    for (QHeaderView *h : siatka->findChildren<QHeaderView *>())
        if (h->orientation() == Qt::Horizontal && h->count() == siatka->columnCount())
            return h;
    return nullptr;
}

// Columns of the list's grid narrower than their caption, as "caption (width < needed)".
QStringList przyciete(TxfmListaBazowa *lista)
{
    QStringList wynik;
    vyn::widgets::GridTableView *siatka = lista->tvMain;
    QHeaderView *h = siatka ? naglowek(siatka) : nullptr;
    if (!h)
        return wynik;
    for (int i = 0; i < siatka->columnCount(); ++i) {
        if (!siatka->isColumnVisible(i) || siatka->column(i).caption.isEmpty() || siatka->column(i).checkBox)
            continue;
        const int potrzebna = h->sectionSizeHint(i);
        if (siatka->columnWidth(i) < potrzebna)
            wynik << QStringLiteral("%1 (%2 < %3)")
                         .arg(siatka->column(i).caption)
                         .arg(siatka->columnWidth(i))
                         .arg(potrzebna);
    }
    return wynik;
}

// The grids' layouts the lists saved for the user (a list closed saves its own, the next opening
// restores it): a walk after another would measure the widths of the one before.
void usunUkladySiatek()
{
    QDir folder(UserSettingsFolder(*AppIF->AppConst, AppData->Val(1, QStringLiteral("ID"))));
    for (const QString &plik : folder.entryList({QStringLiteral("qgr*")}, QDir::Files))
        folder.remove(plik);
}

TEST_F(Otwieranie, ListyZMenuMajaWlasneTytulyIPelnePodpisyKolumn)
{
    usunUkladySiatek();
    QTabWidget taby;
    taby.resize(1200, 800);
    TcxPageControlFrameController kontroler(&taby);
    IF->FrameControllers.InsOvr(QStringLiteral("MAIN"), &kontroler);
    polaczenieMain();

    QStringList bezTytulu, obciete, nieOtwarte, skrzynki;
    int otwarte = 0;
    for (const QString &pozycja : pozycjeOtwierajaceRamki()) {
        SCOPED_TRACE(pozycja.toStdString());
        const int przed = taby.count();
        okno->KliknijElement(pozycja);
        // The sweep is about titles and columns: a box a list shows when opened is listed, not judged.
        for (const QString &t : komunikaty.texts())
            skrzynki << pozycja + QStringLiteral(": ") + t;
        komunikaty.clear();
        if (taby.count() == przed) {
            nieOtwarte << pozycja;
            continue;
        }
        ++otwarte;
        const QString klucz = taby.currentWidget()->objectName();
        TvynFrame *ramka = kontroler.Exs(klucz) ? kontroler.Val(klucz) : nullptr;
        const QString tytul = taby.tabText(taby.currentIndex()).trimmed();
        if (tytul.isEmpty() || tytul == u"TYTUŁ LISTY")
            bezTytulu << QStringLiteral("%1 [%2]").arg(pozycja, tytul);
        if (auto *lista = qobject_cast<TxfmListaBazowa *>(ramka))
            for (const QString &k : przyciete(lista))
                obciete << pozycja + QStringLiteral(": ") + k;
        bool zamknij = true;
        kontroler.OnCanClose(&taby, zamknij);
        delete taby.widget(taby.currentIndex());
    }
    IF->FrameControllers.InsOvr(QStringLiteral("MAIN"), rejestrator);
    usunUkladySiatek();

    std::cout << "opened " << otwarte << ", not opened: " << qPrintable(nieOtwarte.join(u' ')) << std::endl;
    std::cout << "boxes shown: " << qPrintable(skrzynki.join(u'\n')) << std::endl;
    EXPECT_GT(otwarte, 40) << qPrintable(nieOtwarte.join(u' '));
    EXPECT_TRUE(bezTytulu.isEmpty()) << qPrintable(bezTytulu.join(u'\n'));
    EXPECT_TRUE(obciete.isEmpty()) << qPrintable(obciete.join(u'\n'));
    // A list with a collector grid finds its data set on the login's connection.
    EXPECT_EQ(skrzynki.filter(QStringLiteral("TvynPresentationEntity")), QStringList());
}

}   // namespace
