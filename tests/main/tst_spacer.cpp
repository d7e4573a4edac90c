// SPDX-License-Identifier: GPL-3.0-or-later
// A walk through the program on a fresh base folder: the first start makes the database and its
// administrator, the login window is answered by key input, the workstation is registered (the
// configuration module's form is not built: a function of this test stands in for it), the main
// window shows, a click on a navigation item opens its list in a tab of "MAIN" captioned by the
// list's title. The list is a small frame of this test over the real currency table.
#include "StartDriver.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uTarvoFree.h"
#include "uvynFrame.h"
#include "uvynFrameController.h"
#include "uvynInterface.h"
#include "uvynTable.h"
#include "NavBar.h"
#include "ufrMain.h"

#include <QLineEdit>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

class RamkaWalut : public TvynFrame
{
public:
    RamkaWalut(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
        : TvynFrame(std::move(params), std::move(objects), owner)
    {
    }
    void Inicjalizuj() override
    {
        auto *uklad = new QVBoxLayout(this);
        auto *tabela = new QTableView(this);
        tabela->setObjectName(QStringLiteral("tabela"));
        auto *model = new QStandardItemModel(tabela);
        TvynRecordSet wiersze;
        if (TvynTable *waluty = AppIF->Tables.Val(AppIF->IConst(QStringLiteral("MI_WLT"))))
            waluty->SelectRecordSet(&wiersze, QString(), QStringLiteral("ID"), true);
        for (const TvynRecord &w : wiersze)
            model->appendRow(new QStandardItem(w.count(QStringLiteral("KOD")) ? w.at(QStringLiteral("KOD")) : QString()));
        tabela->setModel(model);
        uklad->addWidget(tabela);
    }
    QString getTitle() override { return QStringLiteral(" · WALUTY · "); }
};

// The workstation form of the configuration module, as its user fills it in: the proposed row with
// a new key.
int zarejestrujStanowisko(int indeks, bool, const QString &, TAppMapa *propozycja, TAppMapa *, QWidget *)
{
    TvynTable *komputery = AppIF->Tables.Val(indeks);
    QString id;
    AppIF->Tables.Val(AppIF->IConst(QStringLiteral("MI_KNF")))
        ->SelectFieldPk(id, QStringLiteral(" GEN_ID( G_KMP_ID, 1 ) "), QStringLiteral("1"));
    TAppMapa wiersz = *propozycja;
    wiersz.insert({{QStringLiteral("ID"), id},
                   {QStringLiteral("AUTOODSWIEZANIE"), QStringLiteral("0")},
                   {QStringLiteral("PORT_NAME"), QStringLiteral("COM1")},
                   {QStringLiteral("BAUD_RATE"), QStringLiteral("R_9600")},
                   {QStringLiteral("UZT_ID"), QStringLiteral("0")},
                   {QStringLiteral("TYP_STANOWISKA"), QStringLiteral("0")}});
    QString kolumna;
    return komputery->Insert(&wiersz, kolumna, true, true) == 1 ? id.toInt() : 0;
}

TEST(Spacer, OdPierwszegoStartuDoListyWZakladce)
{
    QTemporaryDir dom;
    ASSERT_TRUE(dom.isValid());
    qputenv("TARVO_HOME", QFile::encodeName(dom.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(dom.filePath(QStringLiteral("dane"))));

    const QString haslo = QStringLiteral("Tajne.Haslo1");
    StartDriver kierowca({QStringLiteral("btTak"), QStringLiteral("btUtworz"), QStringLiteral("btZatwierdz"),
                          QStringLiteral("btOk")},
                         [&](QDialog *d) {
                             if (d->objectName() == u"frKmn") {
                                 AppIF->Edits.InsOvr(AppIF->IConst(QStringLiteral("MI_KMP")), &zarejestrujStanowisko);
                                 return;
                             }
                             if (d->objectName() == u"frLgw") {
                                 auto *e = d->findChild<QLineEdit *>(QStringLiteral("edHaslo"));
                                 e->clear();
                                 QTest::keyClicks(e, haslo);
                                 return;
                             }
                             for (const char *pole : {"edHaslo", "edHaslo2"})
                                 if (auto *e = d->findChild<QLineEdit *>(QLatin1String(pole)))
                                     e->setText(haslo);
                         });

    QString tytul, klucz, magazyn;
    int zakladki = -1;
    QTimer spacer;
    spacer.setInterval(20);
    QObject::connect(&spacer, &QTimer::timeout, [&] {
        if (!frMain || !frMain->isVisible() || QApplication::activeModalWidget())
            return;
        spacer.stop();
        IF->ActReg(QStringLiteral("MI_8_FRAME_CREATE"), vynNew<TvynFrameCreator<RamkaWalut>>());
        vyn::widgets::NavBar *pasek = frMain->nbMain;
        const int finanse = pasek->groupIndex(QStringLiteral("nbgrFinanse"));
        pasek->setGroupExpanded(finanse, true);
        const int link = int(pasek->links(finanse).indexOf(pasek->itemIndex(QStringLiteral("nbiWlt"))));
        if (QWidget *przycisk = pasek->linkWidget(finanse, link))
            QTest::mouseClick(przycisk, Qt::LeftButton);
        magazyn = frMain->Sekcja(3);
        QTabWidget *taby = frMain->cxPageControl1;
        zakladki = taby->count();
        if (taby->currentWidget()) {
            tytul = taby->tabText(taby->currentIndex());
            klucz = taby->currentWidget()->objectName();
        }
        frMain->grab().save(QStringLiteral("spacer_okno_glowne.png"));
        frMain->close();
    });
    spacer.start();
    // A walk that stops somewhere fails instead of waiting for ever.
    QTimer straznik;
    straznik.setSingleShot(true);
    QObject::connect(&straznik, &QTimer::timeout, [] {
        if (QWidget *m = QApplication::activeModalWidget())
            m->close();
        if (frMain)
            frMain->close();
        QCoreApplication::exit(1);
    });
    straznik.start(240000);

    EXPECT_EQ(TarvoFreeStart(), 0);
    const QStringList okna = kierowca.okna();
    EXPECT_FALSE(okna.filter(QStringLiteral("TfrLgw: ")).isEmpty()) << qPrintable(okna.join(u'\n'));
    EXPECT_FALSE(okna.filter(QStringLiteral("TfrMain")).isEmpty()) << qPrintable(okna.join(u'\n'));
    EXPECT_EQ(zakladki, 1);
    EXPECT_EQ(tytul, QStringLiteral(" · WALUTY · "));
    EXPECT_EQ(klucz, QStringLiteral("MI_8"));
    EXPECT_EQ(magazyn, QStringLiteral("GŁÓWNY"));
}

} // namespace
