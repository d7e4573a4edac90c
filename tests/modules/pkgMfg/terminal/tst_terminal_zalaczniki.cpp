// SPDX-License-Identifier: GPL-3.0-or-later
// The attachments tree of a terminal's stage: the operation's newest attachments as a branch, no
// branch without an operation, a row opened by a double tap or the action button (the tree then
// reloaded), a branch node opening nothing.

#include "Shell.h"
#include "TerminalTestSupport.h"
#include "uCatRejestracja.h"
#include "uvynRejestracjaModulu.h"
#include "ufmZlcTree.h"

#include "TreeList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeView>

#include <vector>

namespace terminal_test {
namespace {

// A technological operation of a technology of its own; its key.
int operacja(const QString &kod)
{
    const int tpr = nowy("G_TPR_ID");
    wykonaj(QStringLiteral("INSERT INTO TECHNOLOGIA_PRODUKCJI (ID, FK_GPR, KOD, KOMPLETACJA) VALUES (%1, 1, '%2', 0)")
                .arg(tpr)
                .arg(kod));
    const int top = nowy("G_TOP_ID");
    wykonaj(QStringLiteral("INSERT INTO TECHNOLOGIE_OPERACJE (ID, FK_TPR, FK_OTC, KOD) VALUES (%1, %2, 1, '%3')")
                .arg(top)
                .arg(tpr)
                .arg(kod));
    return top;
}

// An attachment version of the record of the identifier; its key.
int zalacznik(int naglowek, const QString &kod, int wersja, int najnowszy)
{
    const int id = nowy("G_ZLC_ID");
    wykonaj(
        QStringLiteral("INSERT INTO ZALACZNIKI (ID, FK_ZLC_ZNG, KOD, MI, WERSJA, NAJNOWSZY, NAZWA_PLIKU) SELECT %1, "
                       "ID, '%2', MI, %3, %4, '%2.pdf' FROM ZALACZNIKI_NAGLOWKI WHERE ID = %5")
            .arg(id)
            .arg(kod)
            .arg(wersja)
            .arg(najnowszy)
            .arg(naglowek));
    return id;
}

// A product made from a base product of its own, on the item's serial number; the base's key.
int produktZBazowym(const Produkt &p)
{
    const int baza = nowy("G_PRD_ID");
    wykonaj(
        QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, NAZWA, FK_GPR) VALUES (%1, 'BAZA-%1', 'Baza', 1)").arg(baza));
    const int prd = nowy("G_PRD_ID");
    wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, NAZWA, FK_GPR, FK_PRD_BAZOWY) VALUES (%1, 'WYROB-%1', "
                           "'Wyrób', 1, %2)")
                .arg(prd)
                .arg(baza));
    wykonaj(QStringLiteral("UPDATE NUMERY_SERYJNE SET FK_PRD = %1 WHERE ID = %2").arg(prd).arg(p.nsr));
    return baza;
}

QStringList dzieci(const vyn::widgets::TreeListNode *n, const vyn::widgets::TreeList &t)
{
    QStringList teksty;
    for (int i = 0; n && i < n->childCount(); ++i)
        teksty << t.displayText(n->child(i), 0);
    teksty.sort();
    return teksty;
}

// The point of the node in the tree view's viewport; (-1, -1) when it is not shown.
QPoint punktWezla(const vyn::widgets::TreeList &t, const vyn::widgets::TreeListNode *n)
{
    QWidget *v = t.treeView()->viewport();
    for (int y = 1; y < v->height(); y += 3) {
        const QPoint p = v->mapTo(&t, QPoint(40, y));
        if (t.nodeAt(p) == n)
            return QPoint(40, y);
    }
    return QPoint(-1, -1);
}

// The catalogue plug-in's attachment logic (versions and their headers) as the host registers it, and
// the binaries database its contents lie in, once.
void rejestrujZalaczniki()
{
    static const bool zarejestrowane =
        rejestrujWiersze(CatTabelaRejestracji(), {"MI_ZLC", "MI_ZNG"}) == 2 && polaczBinaria() == 0;
    ASSERT_TRUE(zarejestrowane);
}

// What the desktop was asked to open, through the one replaceable shell function.
struct Powloka
{
    Powloka()
        : poprzednia(vyn::rtl::setShellFunction([this](const vyn::rtl::ShellRequest &r) {
              otwarte << r.target;
              return r.kind == vyn::rtl::ShellRequest::Kind::Open;
          }))
    {}
    ~Powloka() { vyn::rtl::setShellFunction(poprzednia); }
    Powloka(const Powloka &) = delete;
    Powloka &operator=(const Powloka &) = delete;
    QStringList otwarte;
    vyn::rtl::ShellFunction poprzednia;
};

}   // namespace

// A double tap on an attachment of the stage's operation: the catalogue's attachment logic writes the
// stored bytes into the attachments' temporary folder under the stored name's last part (a name with
// folders, absolute or of dots never leaves the folder) and hands that file to the desktop.
TEST_F(Terminal, ZalacznikOtwartyZDrzewa)
{
    rejestrujZalaczniki();
    const Stanowisko st;
    const Produkt etap(QStringLiteral("ZLC4"), st.gpd, 0, 0);
    const int top = operacja(QStringLiteral("OP-ZLC-%1").arg(etap.id));
    wykonaj(QStringLiteral("UPDATE ETAPY_PRODUKCJI SET FK_EPR_TOP = %1 WHERE ID = %2").arg(top).arg(etap.id));
    QTemporaryDir zrodlo;
    ASSERT_TRUE(zrodlo.isValid());
    const QByteArray tresc("instrukcja stanowiska \xc5\x82\n\x01\x02");
    {
        QFile f(zrodlo.filePath(QStringLiteral("INSTRUKCJA.txt")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tresc);
    }
    TAppMapa dodanie{{QStringLiteral("MI"), QString::number(IDX("MI_TOP"))},
                     {QStringLiteral("ID_REKORDU"), QString::number(top)},
                     {QStringLiteral("_FILE_NAME"), zrodlo.filePath(QStringLiteral("INSTRUKCJA.txt"))}};
    const int zlc = AppIF->Logs.Val(IDX("MI_ZLC"))->Operacja(0, &dodanie, nullptr, 0, nullptr);
    ASSERT_GT(zlc, 0);
    const auto sprzatnij = qScopeGuard([&] {
        TAppMapa p;
        AppIF->Logs.Val(IDX("MI_ZLC"))->Usun(QString::number(zlc), &p);
    });
    const QDir tymczasowy(AppIF->AppConst->Const(QStringLiteral("KATALOG_TYMCZASOWY_ZALACZNIKOW")));
    ASSERT_FALSE(tymczasowy.path().isEmpty());

    okno = std::make_unique<QWidget>();
    okno->resize(740, 440);
    auto *uklad = new QVBoxLayout(okno.get());
    okno->show();
    TAppMapa p{{QStringLiteral("EPR_ID"), QString::number(etap.id)}};
    const int n = IDX("MI_ZLC_TREE");
    const std::unique_ptr<TfmZlcTree> t(qobject_cast<TfmZlcTree *>(AppIF->fmLista(n, n, n, &p, okno.get())));
    ASSERT_NE(t, nullptr);
    uklad->addWidget(t.get());
    QCoreApplication::processEvents();
    vyn::widgets::TreeList &lista = *t->treeMain;
    ASSERT_GE(lista.topLevelCount(), 1);
    vyn::widgets::TreeListNode *galaz = lista.topLevelNode(0);
    lista.expand(galaz);
    QCoreApplication::processEvents();
    ASSERT_EQ(galaz->childCount(), 1);
    const QPoint naWierszu = punktWezla(lista, galaz->child(0));
    ASSERT_GE(naWierszu.y(), 0);

    const struct
    {
        const char *zapisana;   // NAZWA_PLIKU as stored
        QString plik;           // the file written in the temporary folder
    } przypadki[] = {
        {"INSTRUKCJA.txt", QStringLiteral("INSTRUKCJA.txt")},
        {"../../poza/wyjscie.txt", QStringLiteral("wyjscie.txt")},
        {"/tmp/bezwzgledna.txt", QStringLiteral("bezwzgledna.txt")},
        {"..\\..\\okna.txt", QStringLiteral("okna.txt")},
        {"..", QString::number(zlc)},
    };
    for (const auto &c : przypadki) {
        SCOPED_TRACE(c.zapisana);
        wykonaj(QStringLiteral("UPDATE ZALACZNIKI SET NAZWA_PLIKU = '%1' WHERE ID = %2")
                    .arg(QString::fromLatin1(c.zapisana).replace(u'\'', QStringLiteral("''")))
                    .arg(zlc));
        const QString cel = tymczasowy.filePath(c.plik);
        QFile::remove(cel);
        Powloka powloka;
        QWidget *v = lista.treeView()->viewport();
        QTest::mouseClick(v, Qt::LeftButton, Qt::NoModifier, naWierszu);
        QTest::mouseDClick(v, Qt::LeftButton, Qt::NoModifier, naWierszu);
        ASSERT_EQ(powloka.otwarte.size(), 1) << powloka.otwarte.join(u'|').toStdString();
        EXPECT_EQ(QFileInfo(powloka.otwarte.front()).absoluteFilePath(), QFileInfo(cel).absoluteFilePath());
        EXPECT_EQ(QFileInfo(powloka.otwarte.front()).absoluteDir(), QDir(tymczasowy.absolutePath()));
        QFile zapisany(cel);
        ASSERT_TRUE(zapisany.open(QIODevice::ReadOnly)) << cel.toStdString();
        EXPECT_EQ(zapisany.readAll(), tresc);
        zapisany.close();
        QFile::remove(cel);
    }
    EXPECT_FALSE(QFile::exists(tymczasowy.filePath(QStringLiteral("../../poza/wyjscie.txt"))));
    EXPECT_TRUE(komunikaty.texts().isEmpty()) << komunikaty.texts().join(u'|').toStdString();
}

TEST_F(Terminal, DrzewoZalacznikow)
{
    const Stanowisko st;
    const Produkt etap(QStringLiteral("ZLC1"), st.gpd, 0, 0), bezOperacji(QStringLiteral("ZLC2"), st.gpd, 0, 0),
        tylkoProdukt(QStringLiteral("ZLC3"), st.gpd, 0, 0);
    produktZBazowym(etap);   // a base product without attachments
    const int baza = produktZBazowym(tylkoProdukt);
    const int top = operacja(QStringLiteral("OP-ZLC-%1").arg(etap.id));
    wykonaj(QStringLiteral("UPDATE ETAPY_PRODUKCJI SET FK_EPR_TOP = %1 WHERE ID = %2").arg(top).arg(etap.id));
    QStringList naglowki;
    const auto naglowek = [&](int mi = IDX("MI_TOP"), int rekord = 0) {
        const int zng = nowy("G_ZNG_ID");
        wykonaj(QStringLiteral("INSERT INTO ZALACZNIKI_NAGLOWKI (ID, MI, ID_REKORDU) VALUES (%1, %2, %3)")
                    .arg(zng)
                    .arg(mi)
                    .arg(rekord > 0 ? rekord : top));
        naglowki << QString::number(zng);
        return zng;
    };
    // The instruction in two versions, the drawing in one.
    const int zng = naglowek();
    const int stara = zalacznik(zng, QStringLiteral("INSTRUKCJA"), 1, 1);
    wykonaj(QStringLiteral("UPDATE ZALACZNIKI SET NAJNOWSZY = 0 WHERE ID = %1").arg(stara));
    const int instrukcja = zalacznik(zng, QStringLiteral("INSTRUKCJA"), 2, 1);
    zalacznik(naglowek(), QStringLiteral("RYSUNEK"), 1, 1);
    ASSERT_EQ(liczba(QStringLiteral("SELECT NAJNOWSZY FROM ZALACZNIKI WHERE ID = %1").arg(stara)), 0);
    QList<int> otwarte;
    LogZastepczy zalaczniki(IDX("MI_ZLC"));
    zalaczniki.UstawOperacje(2, [&](TAppMapa *, QWidget *, int id, TAppMapa *) {
        otwarte << id;
        return 1;
    });
    Zastepca<decltype(AppIF->Logs), TLog *> zastepca(AppIF->Logs, IDX("MI_ZLC"), &zalaczniki);

    okno = std::make_unique<QWidget>();
    okno->resize(740, 440);
    auto *uklad = new QVBoxLayout(okno.get());
    okno->show();
    const auto drzewo = [&](int epr) {
        TAppMapa p{{QStringLiteral("EPR_ID"), QString::number(epr)}};
        const int n = IDX("MI_ZLC_TREE");
        auto *t = qobject_cast<TfmZlcTree *>(AppIF->fmLista(n, n, n, &p, okno.get()));
        if (t && uklad->indexOf(t) < 0)
            uklad->addWidget(t);
        QCoreApplication::processEvents();
        return std::unique_ptr<TfmZlcTree>(t);
    };

    // No operation, no base product: no branch.
    {
        const auto pusty = drzewo(bezOperacji.id);
        ASSERT_NE(pusty, nullptr);
        EXPECT_EQ(pusty->treeMain->topLevelCount(), 0);
    }
    // No operation, a base product with an attachment: the product's branch only.
    zalacznik(naglowek(IDX("MI_PRD"), baza), QStringLiteral("KARTA-WYROBU"), 1, 1);
    {
        const auto produkt = drzewo(tylkoProdukt.id);
        ASSERT_NE(produkt, nullptr);
        ASSERT_EQ(produkt->treeMain->topLevelCount(), 1);
        vyn::widgets::TreeListNode *g = produkt->treeMain->topLevelNode(0);
        EXPECT_TRUE(produkt->treeMain->displayText(g, 0).startsWith(QStringLiteral("ZAŁĄCZNIKI DLA PRODUKTU")));
        EXPECT_EQ(dzieci(g, *produkt->treeMain), QStringList{QStringLiteral("KARTA-WYROBU")});
    }

    const auto t = drzewo(etap.id);
    ASSERT_NE(t, nullptr);
    vyn::widgets::TreeList &lista = *t->treeMain;
    ASSERT_EQ(lista.topLevelCount(), 2);
    vyn::widgets::TreeListNode *galaz = lista.topLevelNode(0);
    EXPECT_TRUE(lista.displayText(lista.topLevelNode(1), 0).startsWith(QStringLiteral("ZAŁĄCZNIKI DLA PRODUKTU")));
    EXPECT_EQ(lista.topLevelNode(1)->childCount(), 0) << "the base product has none";
    EXPECT_TRUE(lista.displayText(galaz, 0).startsWith(QStringLiteral("ZAŁĄCZNIKI DLA ETAPU")))
        << lista.displayText(galaz, 0).toStdString();
    EXPECT_EQ(dzieci(galaz, lista), (QStringList{QStringLiteral("INSTRUKCJA"), QStringLiteral("RYSUNEK")}))
        << "older versions are not shown";
    lista.expand(galaz);
    QCoreApplication::processEvents();
    zrzut(okno.get(), "trm_zalaczniki.png");

    // A double tap on the branch opens nothing; on a row, that attachment.
    QWidget *v = lista.treeView()->viewport();
    const QPoint naGalezi = punktWezla(lista, galaz);
    ASSERT_GE(naGalezi.y(), 0);
    // A finger taps the node first (it takes the focus), then taps it twice.
    QTest::mouseClick(v, Qt::LeftButton, Qt::NoModifier, naGalezi);
    QTest::mouseDClick(v, Qt::LeftButton, Qt::NoModifier, naGalezi);
    EXPECT_TRUE(otwarte.isEmpty());
    lista.expand(galaz);
    QCoreApplication::processEvents();
    vyn::widgets::TreeListNode *wiersz = nullptr;
    for (int i = 0; i < galaz->childCount(); ++i)
        if (lista.displayText(galaz->child(i), 0) == u"INSTRUKCJA")
            wiersz = galaz->child(i);
    ASSERT_NE(wiersz, nullptr);
    const QPoint naWierszu = punktWezla(lista, wiersz);
    ASSERT_GE(naWierszu.y(), 0);
    QTest::mouseClick(v, Qt::LeftButton, Qt::NoModifier, naWierszu);
    QTest::mouseDClick(v, Qt::LeftButton, Qt::NoModifier, naWierszu);
    EXPECT_EQ(otwarte, QList<int>{instrukcja});

    // The action button on the tapped row opens it, then the tree is read again.
    const int nowy3 = zalacznik(naglowek(), QStringLiteral("SCHEMAT"), 1, 1);
    otwarte.clear();
    QTest::mouseClick(v, Qt::LeftButton, Qt::NoModifier, punktWezla(lista, wiersz));
    ASSERT_NE(t->sbAkcja, nullptr);
    // Rows of a finger's height.
    EXPECT_GE(lista.treeView()->visualRect(lista.treeView()->indexAt(naWierszu)).height(), 40);
    QTest::mouseClick(t->sbAkcja, Qt::LeftButton);
    EXPECT_EQ(otwarte, QList<int>{instrukcja});
    EXPECT_EQ(dzieci(lista.topLevelNode(0), lista),
              (QStringList{QStringLiteral("INSTRUKCJA"), QStringLiteral("RYSUNEK"), QStringLiteral("SCHEMAT")}));
    EXPECT_GT(nowy3, 0);

    wykonaj(QStringLiteral("DELETE FROM ZALACZNIKI WHERE FK_ZLC_ZNG IN (%1)").arg(naglowki.join(u',')));
    wykonaj(QStringLiteral("DELETE FROM ZALACZNIKI_NAGLOWKI WHERE ID IN (%1)").arg(naglowki.join(u',')));
}

}   // namespace terminal_test
