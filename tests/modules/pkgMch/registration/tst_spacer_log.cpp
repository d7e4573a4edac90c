// SPDX-License-Identifier: GPL-3.0-or-later
// A day's first steps as a log: the first start and the login, then every shown navigation link of
// the landed modules, the add and edit forms of its lists and every entry of the analyses launcher
// opened and closed again; the log of it all holds no ERROR line. A program of its own: the program
// starts once per process.
#include "NavBarLinks.h"
#include "SpacerSupport.h"
#include "uTarvoFree.h"
#include "uvynInterface.h"
#include "uvynLogLista.h"
#include "uvynSystemLog.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QMap>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// The lines the system log got after the given count.
QStringList linieLoguOd(qsizetype liczba)
{
    return IF->Log->GetWlasnaLista().Linie().mid(liczba);
}

// The groups of the navigation bar whose modules are landed (the system group starts other programs).
constexpr const char *kGrupyModulow[] = {"nbrMaszyny2",   "nbgrPrewencja",   "nbgrAnalizy", "nbgrSerwis",
                                         "nbgrMagazynUR", "nbgrProdukcjaUR", "nbgrFinanse", "nbgrMagazyn"};

// Every entry the analyses launcher on the page offers, generated in turn (each is noted); the
// tabs they open are closed again. Nothing when the page is not the launcher.
void otworzAnalizy(QWidget *strona, QStringList &klikniete)
{
    auto *drzewo = strona ? strona->findChild<QTreeWidget *>(QStringLiteral("tlAnalizy")) : nullptr;
    auto *generuj = strona ? strona->findChild<QPushButton *>(QStringLiteral("sbGeneruj")) : nullptr;
    if (!drzewo || !generuj)
        return;
    QTabWidget *taby = frMain->cxPageControl1;
    for (int g = 0; g < drzewo->topLevelItemCount(); ++g)
        for (int i = 0; i < drzewo->topLevelItem(g)->childCount(); ++i) {
            QTreeWidgetItem *wpis = drzewo->topLevelItem(g)->child(i);
            klikniete << QStringLiteral("Analiza ") + wpis->text(1);
            IF->Log->Info(QStringLiteral("[spacer] ") + klikniete.last());
            const int zakladek = taby->count();
            drzewo->setCurrentItem(wpis);
            generuj->click();
            QCoreApplication::processEvents();
            while (taby->count() > zakladek)
                Q_EMIT taby->tabCloseRequested(taby->count() - 1);
            taby->setCurrentWidget(strona);
        }
}

// The add and edit forms of every list on the page, opened in turn on its first row and cancelled
// by the driver (each is noted).
void otworzFormularze(QWidget *strona, QStringList &klikniete)
{
    const QString zakladka = klikniete.value(klikniete.size() - 1);
    if (!strona)
        return;
    for (const char *akcja : {"sbDodaj", "sbEdytuj"})
        for (QToolButton *przycisk : strona->findChildren<QToolButton *>(QLatin1String(akcja))) {
            if (!przycisk->isVisibleTo(strona) || !przycisk->isEnabled())
                continue;
            klikniete << zakladka + u' ' + QString::fromLatin1(akcja) + u' ' + przycisk->parentWidget()->objectName();
            IF->Log->Info(QStringLiteral("[spacer] ") + klikniete.last());
            przycisk->click();
            QCoreApplication::processEvents();
        }
}

// The first start (three objects written for the edit forms), then every shown link of the landed
// modules' groups clicked in turn, the add and edit forms of its lists opened, and every entry of
// the analyses launcher generated (the program's messages answered "OK", other modal windows
// cancelled by the driver, each tab closed again): the log of it all holds no ERROR line.
TEST(SpacerMsz, PozycjeModulowBezBledowWLogu)
{
    spacer::Dom dom;
    const qsizetype poczatekLogu = IF->Log->GetWlasnaLista().Linie().size();
    const auto kierowca = spacer::pierwszyStart(QStringLiteral("Tajne.Haslo1"));
    QStringList klikniete, komunikaty, oknoGlowne;
    // The program's own message window closes by its button only: "OK" pressed, the text noted.
    QTimer ok;
    ok.setInterval(20);
    QObject::connect(&ok, &QTimer::timeout, [&] {
        QWidget *okno = QApplication::activeModalWidget();
        auto *przycisk = okno && okno->objectName() == u"frKmn"
            ? okno->findChild<QAbstractButton *>(QStringLiteral("btOk"))
            : nullptr;
        if (!przycisk || przycisk->isHidden())
            return;
        const auto *tekst = okno->findChild<QLabel *>(QStringLiteral("laKomunikat"));
        komunikaty << klikniete.value(klikniete.size() - 1) + QStringLiteral(": ")
                + (tekst ? tekst->text() : QString());
        przycisk->click();
    });
    spacer::Spacer krok([&] {
        ok.start();
        spacer::dodajObiekty();
        vyn::widgets::NavBar *pasek = frMain->nbMain;
        QTabWidget *taby = frMain->cxPageControl1;
        for (const char *nazwa : kGrupyModulow) {
            const int g = pasek->groupIndex(QLatin1String(nazwa));
            if (g < 0 || !pasek->isGroupVisible(g))
                continue;
            pokazaneLinki(*pasek, g, [&](int pozycja, QWidget *przycisk) {
                klikniete << pasek->itemName(pozycja);
                IF->Log->Info(QStringLiteral("[spacer] ") + klikniete.last());
                const int zakladek = taby->count();
                QTest::mouseClick(przycisk, Qt::LeftButton);
                QCoreApplication::processEvents();
                if (taby->count() > zakladek) {
                    otworzAnalizy(taby->widget(taby->count() - 1), klikniete);
                    otworzFormularze(taby->widget(taby->count() - 1), klikniete);
                }
                while (taby->count() > zakladek)
                    Q_EMIT taby->tabCloseRequested(taby->count() - 1);
            });
        }
        // The main window keeps the lines of its life in its log view; the system log's own list
        // gets those before and after it.
        oknoGlowne = frMain->meLog->toPlainText().split(u'\n', Qt::SkipEmptyParts);
        frMain->close();
    });

    EXPECT_EQ(TarvoFreeStart(), 0);
    // The object form opened for a new object and for the first of the three.
    const QStringList okna = kierowca->okna();
    EXPECT_FALSE(okna.filter(QStringLiteral("· NOWY OBIEKT ·")).isEmpty()) << qPrintable(okna.join(u'\n'));
    EXPECT_FALSE(okna.filter(QStringLiteral("· EDYCJA OBIEKTU ·")).isEmpty()) << qPrintable(okna.join(u'\n'));
    EXPECT_GT(klikniete.filter(QStringLiteral(" sbEdytuj ")).size(), 10);
    for (const char *pozycja : {"nbiMsz2", "nbiSrw2", "nbiDpl", "nbiAnalizy", "Analiza Analiza czasów"})
        EXPECT_TRUE(klikniete.contains(QString::fromUtf8(pozycja)))
            << pozycja << ": " << qPrintable(klikniete.join(u' '));
    // The serviced products and the cost analysis have their views: both are offered and open.
    EXPECT_TRUE(klikniete.contains(QStringLiteral("nbiSerwisMsz")));
    EXPECT_TRUE(klikniete.contains(QStringLiteral("Analiza Analiza kosztów")));
    EXPECT_EQ(komunikaty.filter(QStringLiteral("-204")), QStringList());
    // An entry that cannot open says so once. The warehouse list and its locations tab have their
    // logic objects: no box.
    const QMap<QString, int> znane{{QStringLiteral("nbiMagazyny"), 0}};
    for (const QString &pozycja : klikniete)
        EXPECT_LE(komunikaty.filter(QRegularExpression(u'^' + QRegularExpression::escape(pozycja) + u':')).size(),
                  znane.value(pozycja, 1))
            << qPrintable(pozycja);
    const QStringList linie = linieLoguOd(poczatekLogu) + oknoGlowne;
    EXPECT_GT(linie.filter(QStringLiteral("[spacer] ")).size(), 20);
    EXPECT_EQ(linie.filter(QStringLiteral("| ERROR |")).join(u'\n'), QString());
}

}   // namespace
