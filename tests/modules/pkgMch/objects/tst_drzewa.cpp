// SPDX-License-Identifier: GPL-3.0-or-later
// The object tree and the maintenance dictionaries tree on a database made from db/main, made by the
// plug-in's registered creators: the conditions the object tree gives its list, the owning list's
// refresh, the thirteen registers with their conditions, presets and images, the extra-field names
// edited through the one-line dialog; registers of modules not built yet stay empty.

#include "LogikaTestSupport.h"
#include "LogBezPraw.h"

#include "DrzewoTestSupport.h"
#include "EditorTypes.h"
#include "FbQuery.h"
#include "ImageList.h"
#include "TreeList.h"
#include "uAppRepozytoria.h"
#include "uLogSrd.h"
#include "uvynOtwieracze.h"
#include "uvynView.h"
#include "ufmMszSlownikiTree.h"
#include "ufmMszTree.h"
#include "ufmTmsLst.h"

#include <QDir>
#include <QToolButton>
#include <QTreeView>
#include <memory>
#include "Screenshots.h"

namespace {

using namespace logika_test;
using vyn::widgets::TreeListNode;

const int kDrzewo = IDX("MI_MSZ_TREE");
const int kSlowniki = IDX("MI_MSZ_SLOWNIKI_TREE");
const int kKnf = IDX("MI_KNF");
const int kGprc = IDX("MI_GPRC");
const int kSaw = IDX("MI_SAW");
const int kSrd = IDX("MI_SRD");

// Where the pictures go when TARVO_SCREENSHOTS names a folder.
void obraz(QWidget *okno, const char *nazwa)
{
    vyn::test::saveScreenshot(okno, QLatin1String(nazwa));
}

// The service-kind logic that saves the kind it is asked to add under a code of the test's, as its
// form would, and keeps the preset values.
class LogSrdBezFormularza : public LogSrd
{
public:
    int Dodaj(TAppMapa *, TAppMapa *wartosci, QWidget *) override
    {
        preset = *wartosci;
        (*wartosci)[QStringLiteral("KOD")] = QStringLiteral("D-PRZEGLAD");
        QString pole;
        return Zapisz(false, QStringLiteral("0"), pole, wartosci, false, false);
    }
    TAppMapa preset;
};

struct Dane
{
    int typ = 0, grupa = 0, linia = 0;
};

Dane &dane()
{
    static Dane d;
    return d;
}

class Drzewa : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        MessageRecorder wstep{MessageRecorder::Expecting};
        aplikacja();
        // The employee groups' and the configuration's logic objects of modules not built yet.
        for (const int n : {kGprc, kKnf})
            if (!AppIF->Logs.Val(n))
                AppIF->Logs.InsOvr(n, new vyn::test::LogBezPraw(n));
        Dane &d = dane();
        d.typ = nowyKlucz("G_TMS_ID");
        wykonaj(QStringLiteral("INSERT INTO TYPY_MASZYN (ID, NAZWA) VALUES (%1, 'D-Typ')").arg(d.typ));
        d.grupa = nowyKlucz("G_GMS_ID");
        wykonaj(QStringLiteral("INSERT INTO GRUPY_MASZYN (ID, NAZWA) VALUES (%1, 'D-Grupa')").arg(d.grupa));
        d.linia = nowyKlucz("G_LNE_ID");
        wykonaj(QStringLiteral("INSERT INTO LINIE (ID, KOD) VALUES (%1, 'D-Linia')").arg(d.linia));
        const struct
        {
            const char *kod;
            QString kolumny;
        } obiekty[] = {
            {"D-MASZ", QStringLiteral("RODZAJ = 0, FK_TMS = %1").arg(d.typ)},
            {"D-OSPR", QStringLiteral("RODZAJ = 1, FK_GMS = %1").arg(d.grupa)},
            {"D-NARZ", QStringLiteral("RODZAJ = 2, FK_MSZ_LNE = %1").arg(d.linia)},
            {"D-BUD",
             QStringLiteral("RODZAJ = 3, FK_TMS = %1, FK_GMS = %2, FK_MSZ_LNE = %3")
                 .arg(d.typ)
                 .arg(d.grupa)
                 .arg(d.linia)},
            {"D-INNE", QStringLiteral("RODZAJ = 4")},
        };
        for (const auto &o : obiekty)
            wykonaj(
                QStringLiteral("UPDATE MASZYNY SET %1 WHERE ID = %2").arg(o.kolumny).arg(obiekt(QLatin1String(o.kod))));
        wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET DOD_MSZ_NAZWA_3 = 'Moc' WHERE ID = 1"));
    }

    void SetUp() override
    {
        host = std::make_unique<QWidget>();
        host->resize(900, 600);
    }
    void TearDown() override
    {
        host.reset();
        EXPECT_EQ(driver.pending(), 0);
        EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'\n').toStdString();
    }

    // The frame made by its registered list-frame creator.
    template <class T>
    T *otworz(int identyfikator, QWidget *rodzic = nullptr)
    {
        auto *ramka = qobject_cast<T *>(
            AppIF->fmLista(identyfikator, identyfikator, identyfikator, &parametry, rodzic ? rodzic : host.get()));
        EXPECT_NE(ramka, nullptr);
        return ramka;
    }

    // The texts of a register's record nodes, in order.
    static QStringList rekordy(const TfmMszSlownikiTree *t, int ewidencja)
    {
        QStringList r;
        const TreeListNode *e = t->EwidencjaNodeById(ewidencja);
        for (int i = 0; e && i < e->childCount(); ++i)
            r << t->treeMain->displayText(e->child(i), 0);
        return r;
    }

    static TreeListNode *rekord(const TfmMszSlownikiTree *t, int ewidencja, int id)
    {
        const TreeListNode *e = t->EwidencjaNodeById(ewidencja);
        for (int i = 0; e && i < e->childCount(); ++i) {
            int ew = 0;
            int rec = 0;
            TxfmTreeListaBazowa::GetNodeInfo(e->child(i), ew, rec);
            if (rec == id)
                return e->child(i);
        }
        return nullptr;
    }

    MessageRecorder komunikaty{MessageRecorder::Expecting};
    ModalDriver driver;
    std::unique_ptr<QWidget> host;
    TAppMapa parametry;
};

// The condition as text: "RODZAJ<>3".
QStringList opis(const TvynConditions &warunki)
{
    QStringList t;
    for (const auto &[pole, w] : warunki)
        t << pole + (w.Operator == vynSqlGlobal::woNotEqual ? QStringLiteral("<>") : QStringLiteral("=")) + w.Value;
    t.sort();
    return t;
}

// The codes of the test's objects the object view gives under the conditions.
QStringList obiekty(const TvynConditions &warunki)
{
    TvynView *widok = AppIF->Views.Val(IDX("MI_MSZ"));
    TvynRecordSet wiersze;
    widok->SelectRecordSet(&wiersze, widok->MakeWhere(&warunki, QString()), QStringLiteral("KOD"), true);
    QStringList k;
    for (TvynRecord &w : wiersze)
        if (w[QStringLiteral("KOD")].startsWith(QLatin1String("D-")))
            k << w[QStringLiteral("KOD")];
    return k;
}

}   // namespace

// Each focused node rewrites the tree's part of a list's conditions and keeps the others; twice
// gives the same set; buildings never show, and the buildings' kind node shows nothing.
TEST_F(Drzewa, WarunkiDrzewaObiektow)
{
    const Dane &d = dane();
    auto *drzewo = otworz<TfmMszTree>(kDrzewo);
    ASSERT_NE(drzewo, nullptr);
    const struct
    {
        QString klucz;
        QStringList warunki;
        QStringList obiekty;
    } przypadki[] = {
        {QStringLiteral("TMS"), {"RODZAJ<>3"}, {"D-INNE", "D-MASZ", "D-NARZ", "D-OSPR"}},
        {QStringLiteral("TMS%1").arg(d.typ), {QStringLiteral("FK_TMS=%1").arg(d.typ), "RODZAJ<>3"}, {"D-MASZ"}},
        {QStringLiteral("GMS%1").arg(d.grupa), {QStringLiteral("FK_GMS=%1").arg(d.grupa), "RODZAJ<>3"}, {"D-OSPR"}},
        {QStringLiteral("LNE%1").arg(d.linia), {QStringLiteral("FK_LNE=%1").arg(d.linia), "RODZAJ<>3"}, {"D-NARZ"}},
        {QStringLiteral("RDZ"), {"RODZAJ<>3"}, {"D-INNE", "D-MASZ", "D-NARZ", "D-OSPR"}},
        {QStringLiteral("RDZ0"), {"RODZAJ<>3", "RODZAJ=0"}, {"D-MASZ"}},
        {QStringLiteral("RDZ3"), {"RODZAJ<>3", "RODZAJ=3"}, {}},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.klucz.toStdString());
        ASSERT_TRUE(drzewo->iqMain->locate(QStringLiteral("KEY_FIELD"), p.klucz));
        TvynConditions warunki = {
            {QStringLiteral("FK_TMS"),
             TvynDbWhereConditions(vynSqlGlobal::woEqual, QStringLiteral("999999"), QString(), false, false)},
            {QStringLiteral("RODZAJ"),
             TvynDbWhereConditions(vynSqlGlobal::woEqual, QStringLiteral("4"), QString(), false, false)},
            {QStringLiteral("KOD"),
             TvynDbWhereConditions(vynSqlGlobal::woNotEqual, QStringLiteral("D-INNEGO"), QString(), false, false)},
        };
        drzewo->SetConditions(warunki);
        drzewo->SetConditions(warunki);
        QStringList oczekiwane = p.warunki;
        oczekiwane << QStringLiteral("KOD<>D-INNEGO");
        oczekiwane.sort();
        EXPECT_EQ(opis(warunki), oczekiwane);
        for (const auto &[pole, w] : warunki)
            EXPECT_FALSE(w.UpperCase || w.AsText) << pole.toStdString();
        EXPECT_EQ(obiekty(warunki), p.obiekty);
    }

    // Only the code shown; add, edit and delete left on the panel below the tree.
    const vyn::widgets::TreeList *t = drzewo->cxdbtlMain;
    QStringList widoczne;
    for (int k = 0; k < t->columnCount(); ++k)
        if (t->isColumnVisible(k))
            widoczne << t->column(k).field;
    EXPECT_EQ(widoczne, QStringList({QStringLiteral("KOD")}));
    QStringList przyciski;
    for (const QToolButton *b : drzewo->paButtons->findChildren<QToolButton *>())
        if (!b->isHidden())
            przyciski << b->objectName();
    przyciski.sort();
    EXPECT_EQ(przyciski, QStringList({"sbDodaj", "sbEdytuj", "sbUsun"}));
    EXPECT_EQ(t->treeView()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

// A double click refreshes the list that owns the tree; a tree of the frame action or of another
// owner refreshes nothing and edits nothing.
TEST_F(Drzewa, PodwojneKlikniecieOdswiezaListe)
{
    auto *lista = otworz<TfmTmsLst>(IDX("MI_TMS"));
    ASSERT_NE(lista, nullptr);
    TAppMapa p;
    auto wlasne = std::make_unique<TfmMszTree>(kDrzewo, kDrzewo, &p, lista);
    EXPECT_EQ(wlasne->Lista(), lista);
    const int przed = lista->RefreshCount;
    ASSERT_TRUE(wlasne->iqMain->locate(QStringLiteral("KEY_FIELD"), QStringLiteral("TMS%1").arg(dane().typ)));
    Q_EMIT wlasne->cxdbtlMain->nodeDoubleClicked(wlasne->cxdbtlMain->focusedNode());
    EXPECT_EQ(lista->RefreshCount, przed + 1);

    QWidget obcy;
    TfmMszTree innego(kDrzewo, kDrzewo, &p, &obcy);
    TfmMszTree akcji(TvynMap<QString>(), TvynMap<QObject *>(), nullptr);
    for (TfmMszTree *t : {&innego, &akcji}) {
        EXPECT_EQ(t->Lista(), nullptr);
        Q_EMIT t->cxdbtlMain->nodeDoubleClicked(t->cxdbtlMain->focusedNode());
    }
    EXPECT_EQ(lista->RefreshCount, przed + 1);
}

// The thirteen registers in their order with their images; the service kinds split by TYP (a
// kind of TYP 5 nowhere), only the employee groups that are not built in, and a register whose
// logic object is missing empty and inert.
TEST_F(Drzewa, EwidencjeSlownikow)
{
    wykonaj(QStringLiteral("INSERT INTO SERWIS_RODZAJE (ID, KOD, TYP) VALUES (%1, 'D-NAPRAWA', 0)")
                .arg(nowyKlucz("G_SRD_ID")));
    wykonaj(QStringLiteral("INSERT INTO SERWIS_RODZAJE (ID, KOD, TYP) VALUES (%1, 'D-TYP5', 5)")
                .arg(nowyKlucz("G_SRD_ID")));
    wykonaj(QStringLiteral("INSERT INTO GRUPY_PRACOWNIKOW (ID, KOD, SYSTEMOWY) VALUES (%1, 'D-SYSTEMOWA', 1)")
                .arg(nowyKlucz("G_GPRC_ID")));
    wykonaj(QStringLiteral("INSERT INTO GRUPY_PRACOWNIKOW (ID, KOD, SYSTEMOWY) VALUES (%1, 'D-WLASNA', 0)")
                .arg(nowyKlucz("G_GPRC_ID")));
    wykonaj(QStringLiteral("INSERT INTO SKUTKI_AWARII (ID, NAZWA) VALUES (%1, 'D-SKUTEK')").arg(nowyKlucz("G_SAW_ID")));
    const PodmianaLogiki bezSkutkow(kSaw, nullptr);
    auto *t = otworz<TfmMszSlownikiTree>(kSlowniki);
    ASSERT_NE(t, nullptr);

    const struct
    {
        int id;
        const char *tytul;
        int obrazek;
    } kolejnosc[] = {
        {1, "GRUPY OBIEKTÓW", 61},     {2, "RODZAJE NAPRAW", 40},      {3, "RODZAJE PRZEGLĄDÓW", 40},
        {4, "RODZAJE REMONTÓW", 40},   {5, "RODZAJE KONSERWACJI", 40}, {6, "LOKALIZACJE OBIEKTÓW", 2},
        {7, "TYPY OBIEKTÓW", 79},      {8, "SKUTKI AWARII", 90},       {9, "DEFINICJE PÓL DODATKOWYCH", 40},
        {13, "GRUPY_PRACOWNIKOW", 66}, {10, "JEDNOSTKI MIARY", 43},    {11, "WALUTY", 11},
        {12, "STAWKI VAT", 43},
    };
    ASSERT_EQ(t->treeMain->topLevelCount(), int(std::size(kolejnosc)));
    const vyn::widgets::ImageList *obrazki = TAppRepozytoria::ListaObrazow(QStringLiteral("ilActions16"));
    for (int i = 0; i < t->treeMain->topLevelCount(); ++i) {
        const TreeListNode *n = t->treeMain->topLevelNode(i);
        const auto *e = dynamic_cast<const TTreeEwidencja *>(n->data());
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->Id, kolejnosc[i].id);
        EXPECT_EQ(e->Caption, QString::fromUtf8(kolejnosc[i].tytul));
        EXPECT_EQ(n->imageIndex(), kolejnosc[i].obrazek);
        EXPECT_FALSE(obrazki->iconName(kolejnosc[i].obrazek).isEmpty()) << kolejnosc[i].obrazek;
    }

    EXPECT_TRUE(rekordy(t, 2).contains(QStringLiteral("D-NAPRAWA")));
    for (int typ = 2; typ <= 5; ++typ)
        EXPECT_FALSE(rekordy(t, typ).contains(QStringLiteral("D-TYP5"))) << typ;
    EXPECT_TRUE(rekordy(t, 13).contains(QStringLiteral("D-WLASNA")));
    EXPECT_FALSE(rekordy(t, 13).contains(QStringLiteral("D-SYSTEMOWA")));
    EXPECT_TRUE(rekordy(t, 7).contains(QStringLiteral("D-Typ")));
    EXPECT_TRUE(rekordy(t, 1).contains(QStringLiteral("D-Grupa")));

    // No logic object for the failure effects: no records, and the buttons call nothing.
    EXPECT_TRUE(rekordy(t, 8).isEmpty());
    EXPECT_EQ(t->EwidencjaById(8)->LogicIndex, -1);
    t->treeMain->setFocusedNode(t->EwidencjaNodeById(8));
    t->AddRecord();
    EXPECT_TRUE(rekordy(t, 8).isEmpty());

    t->resize(700, 560);
    t->treeMain->setFocusedNode(t->EwidencjaNodeById(1));
    obraz(t, "slowniki_drzewo");
}

// Adding under "RODZAJE PRZEGLĄDÓW" presets TYP "1"; the new kind is listed there only.
TEST_F(Drzewa, DodanieRodzajuPrzegladu)
{
    LogSrdBezFormularza zapisujaca;
    const PodmianaLogiki podmiana(kSrd, &zapisujaca);
    auto *t = otworz<TfmMszSlownikiTree>(kSlowniki);
    ASSERT_NE(t, nullptr);
    t->treeMain->setFocusedNode(t->EwidencjaNodeById(3));
    t->AddRecord();
    EXPECT_EQ(zapisujaca.preset, (TAppMapa{{QStringLiteral("TYP"), QStringLiteral("1")}}));
    EXPECT_EQ(ile(QStringLiteral("SELECT TYP FROM SERWIS_RODZAJE WHERE KOD = 'D-PRZEGLAD'")), 1);
    t->RefreshAll();
    for (int typ = 2; typ <= 5; ++typ)
        EXPECT_EQ(rekordy(t, typ).contains(QStringLiteral("D-PRZEGLAD")), typ == 3) << typ;
}

// The extra-field names: the dialog shows the current name; a confirmed text is saved in
// configuration row 1 and shown, a cancelled one changes nothing; add, clone and delete do
// nothing there, nor does the edit without the configuration's logic object.
TEST_F(Drzewa, NazwyPolDodatkowych)
{
    auto *t = otworz<TfmMszSlownikiTree>(kSlowniki);
    ASSERT_NE(t, nullptr);
    const int pola = TfmMszSlownikiTree::PolaDodatkowe;
    ASSERT_EQ(rekordy(t, pola).size(), 5);
    EXPECT_EQ(rekordy(t, pola).at(2), QStringLiteral("Moc"));
    const QString nazwa = QStringLiteral("SELECT DOD_MSZ_NAZWA_3 FROM KONFIGURACJA WHERE ID = 1");

    driver.press(QStringLiteral("btAnuluj"));
    t->treeMain->setFocusedNode(rekord(t, pola, 3));
    t->EditRecord();
    EXPECT_EQ(wartosc(nazwa).toString(), QStringLiteral("Moc"));

    QString widziana;
    driver
        .then([&](QWidget *okno) {
            widziana =
                qobject_cast<vyn::widgets::TextEdit *>(ModalDriver::find(okno, QStringLiteral("edText")))->text();
        })
        .then(wpisz(QStringLiteral("edText"), QStringLiteral("Moc silnika")))
        .press(QStringLiteral("btZatwierdz"));
    t->treeMain->setFocusedNode(rekord(t, pola, 3));
    t->EditRecord();
    EXPECT_EQ(widziana, QStringLiteral("Moc"));
    EXPECT_EQ(wartosc(nazwa).toString(), QStringLiteral("Moc silnika"));
    EXPECT_EQ(rekordy(t, pola).at(2), QStringLiteral("Moc silnika"));
    EXPECT_EQ(t->treeMain->focusedNode(), rekord(t, pola, 3));

    const int przed = ile(QStringLiteral("SELECT COUNT(*) FROM KONFIGURACJA"));
    t->treeMain->setFocusedNode(rekord(t, pola, 3));
    t->AddRecord();
    t->CloneRecord();
    t->DeleteRecord();
    EXPECT_EQ(rekordy(t, pola).size(), 5);
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM KONFIGURACJA")), przed);
    EXPECT_EQ(t->EdytujRekord(pola, -1, 6), 0);
    {
        const PodmianaLogiki bezKonfiguracji(kKnf, nullptr);
        EXPECT_EQ(t->EdytujRekord(pola, -1, 3), 0);
    }
    EXPECT_EQ(wartosc(nazwa).toString(), QStringLiteral("Moc silnika"));
}
