// SPDX-License-Identifier: GPL-3.0-or-later
// The warehouse groups: codes unique within a branch, no group below itself; the tree of the
// groups (its order, its top level, the new group under the focused one, re-read after a save,
// the keys and the wheel) and the form with its parent picker.

#include "AppIFZastepca.h"
#include "EditorTypes.h"
#include "GrpTestSupport.h"
#include "ModalDriver.h"
#include "TreeList.h"
#include "ufmGpuLst.h"
#include "ufmKprLst.h"
#include "ufrGpuEdc.h"
#include "uLogGpu.h"
#include "uvynDbControls2.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QTreeView>
#include <QWheelEvent>

using namespace grp_test;
using vyn::test::FormularzZastepczy;
using vyn::test::ListaZastepcza;
namespace w = vyn::widgets;

namespace {

// A committed group under the parent ("NULL" for none); its key.
QString gpu(const QString &kod, const QString &rodzic = QStringLiteral("NULL"))
{
    return wiersz("G_GPU_ID", QStringLiteral("GRUPY_PRODUKTOW_UZYTKOWNIKA"), QStringLiteral("KOD, FK_GPU"),
                  QStringLiteral("'%1', %2").arg(kod, rodzic));
}

// The group saved through the logic as its form would; the key or the refusal's code.
int zapisz(bool edycja, const QString &pk, const QString &kod, const QString &rodzic, QString &pole)
{
    TAppMapa wartosci{{QStringLiteral("KOD"), kod}, {QStringLiteral("FK_GPU"), rodzic}};
    return AppIF->Logs.Val(kGpu)->Zapisz(edycja, pk, pole, &wartosci, true, true);
}

const QString kBrak = QStringLiteral("_@NULL");

TEST_F(Grp, KodGrupyMagazynowejUnikalnyWGaleziIBezPetli)
{
    const QString x = gpu(QStringLiteral("GPU-W-X"));
    const QString y = gpu(QStringLiteral("GPU-W-Y"));
    const QString dziadek = gpu(QStringLiteral("GPU-W-D"));
    const QString ojciec = gpu(QStringLiteral("GPU-W-O"), dziadek);
    const QString wnuk = gpu(QStringLiteral("GPU-W-W"), ojciec);
    gpu(QStringLiteral("GPU-W-A"));
    struct Przypadek
    {
        const char *nazwa;
        bool edycja;
        QString pk, kod, rodzic;
        int wynik;   // 1: saved, else the code refused
        const char *komunikat;
    };
    const Przypadek przypadki[] = {
        {"a second top-level A", false, "0", "GPU-W-A", kBrak, -502, "Kod grupy musi być unikalny w ramach gałęzi."},
        {"lower case beside A", false, "0", "gpu-w-a", kBrak, -502, "Kod grupy musi być unikalny w ramach gałęzi."},
        {"A under X", false, "0", "GPU-W-A", x, 1, nullptr},
        {"A under Y", false, "0", "GPU-W-A", y, 1, nullptr},
        {"A under X again", false, "0", "GPU-W-A", x, -502, "Kod grupy musi być unikalny w ramach gałęzi."},
        {"saved again unchanged", true, ojciec, "GPU-W-O", dziadek, 1, nullptr},
        {"its own parent", true, ojciec, "GPU-W-O", ojciec, -501, "Proszę wybrać inną grupę nadrzędną!"},
        {"below its grandchild", true, dziadek, "GPU-W-D", wnuk, -501, "Proszę wybrać inną grupę nadrzędną!"},
        {"moved to the top", true, wnuk, "GPU-W-W", kBrak, 1, nullptr},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        MessageRecorder r{MessageRecorder::Expecting};
        QString pole;
        const int wynik = zapisz(p.edycja, p.pk, p.kod, p.rodzic, pole);
        if (p.wynik == 1) {
            EXPECT_GT(wynik, 0) << r.texts().join(u'\n').toStdString();
            EXPECT_EQ(r.count(), 0);
            continue;
        }
        EXPECT_EQ(wynik, p.wynik);
        EXPECT_EQ(r.texts(), QStringList{QString::fromUtf8(p.komunikat)});
        if (p.wynik == -502) {
            EXPECT_EQ(pole, QStringLiteral("KOD"));
        }
    }
    EXPECT_EQ(ile(QStringLiteral("GRUPY_PRODUKTOW_UZYTKOWNIKA"), QStringLiteral("UPPER(KOD) = 'GPU-W-A'")), 3);
    EXPECT_EQ(tekst(QStringLiteral("SELECT COALESCE(FK_GPU, -1) FROM GRUPY_PRODUKTOW_UZYTKOWNIKA WHERE ID = ") + wnuk),
              QStringLiteral("-1"));
    EXPECT_EQ(tekst(QStringLiteral("SELECT FK_GPU FROM GRUPY_PRODUKTOW_UZYTKOWNIKA WHERE ID = ") + dziadek), QString());
}

std::unique_ptr<TfmGpuLst> drzewo(QWidget &rodzic, TAppMapa params = {})
{
    rodzic.resize(700, 500);
    return std::unique_ptr<TfmGpuLst>(qobject_cast<TfmGpuLst *>(AppIF->fmLista(kGpu, kGpu, kGpu, &params, &rodzic)));
}

QString kod(const TfmGpuLst &l, const w::TreeListNode *wezel)
{
    return l.tlGpu->displayText(wezel, 0);
}

// The codes of a node's children (null: the top level).
QStringList dzieci(const TfmGpuLst &l, const w::TreeListNode *wezel)
{
    QStringList k;
    const int n = wezel ? wezel->childCount() : l.tlGpu->topLevelCount();
    for (int i = 0; i < n; ++i)
        k << kod(l, wezel ? wezel->child(i) : l.tlGpu->topLevelNode(i));
    return k;
}

TEST_F(Grp, DrzewoGrupMagazynowych)
{
    const QString x = gpu(QStringLiteral("GPU-D-X"));
    for (const char *k : {"Mazury", "Łódź", "lublin"})
        gpu(QString::fromUtf8(k), x);
    const QString podlodzka =
        gpu(QStringLiteral("GPU-D-POD"),
            tekst(QStringLiteral("SELECT ID FROM GRUPY_PRODUKTOW_UZYTKOWNIKA WHERE KOD = 'Łódź'")));
    gpu(QStringLiteral("GPU-D-255"), QStringLiteral("255"));
    gpu(QStringLiteral("GPU-D-SIEROTA"), QStringLiteral("987654"));
    QWidget rodzic;
    auto l = drzewo(rodzic);
    ASSERT_NE(l, nullptr);
    rodzic.show();
    EXPECT_EQ(l->getTitle(), QStringLiteral(" · GRUPY MAGAZYNOWE · "));
    ASSERT_TRUE(l->SaRekordy());
    // The top level: a NULL parent, the root value and a parent that names no row.
    const QStringList gora = dzieci(*l, nullptr);
    for (const char *k : {"GPU-D-X", "GPU-D-255", "GPU-D-SIEROTA", "DOMYŚLNA"})
        EXPECT_TRUE(gora.contains(QString::fromUtf8(k))) << k;
    // Case-insensitive, in the Polish alphabet: a byte order would put "Łódź" last.
    const w::TreeListNode *wx = l->tlGpu->nodeByKey(x);
    ASSERT_NE(wx, nullptr);
    EXPECT_EQ(dzieci(*l, wx), QStringList({"lublin", "Łódź", "Mazury"}));
    EXPECT_EQ(dzieci(*l, wx->child(1)), QStringList{"GPU-D-POD"});
    EXPECT_EQ(l->tlGpu->columnIndex(QStringLiteral("tlGpuOPIS")), 1);
    EXPECT_FALSE(l->tlGpu->isColumnVisible(1));
    EXPECT_TRUE(l->tlGpu->multiSelect());
    EXPECT_EQ(l->tlGpu->incrementalSearchColumn(), 0);   // typing searches the code

    // Typing searches the codes.
    ASSERT_TRUE(l->tlGpu->locateByKey(x));
    l->tlGpu->treeView()->keyboardSearch(QStringLiteral("łó"));
    EXPECT_EQ(kod(*l, l->tlGpu->focusedNode()), QStringLiteral("Łódź"));
    // A drag carries the group's code.
    std::unique_ptr<QMimeData> dane(l->tlGpu->dragData());
    ASSERT_NE(dane, nullptr);
    EXPECT_EQ(dane->text(), QStringLiteral("Łódź"));

    // The wheel moves one group down or up, and the tree does not scroll by itself.
    for (const auto &[krok, oczekiwany] :
         {std::pair{-120, "GPU-D-POD"}, std::pair{120, "Łódź"}, std::pair{0, "GPU-D-POD"}}) {
        QWheelEvent kolko(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, krok), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(l->tlGpu->treeView()->viewport(), &kolko);
        EXPECT_TRUE(kolko.isAccepted());
        EXPECT_EQ(kod(*l, l->tlGpu->focusedNode()), QString::fromUtf8(oczekiwany)) << krok;
    }

    // A new group starts under the focused one; the tree is re-read and stands on the saved group.
    FormularzZastepczy forma("MI_GPU");
    QString nowa;
    forma.praca = [&](const QString &, TAppMapa *, TAppMapa *wartosci) {
        nowa = gpu(QStringLiteral("GPU-D-NOWA"), wartosci->at(QStringLiteral("FK_GPU")));
        return nowa.toInt();
    };
    ASSERT_TRUE(l->tlGpu->locateByKey(podlodzka));
    l->AddRecord();
    ASSERT_EQ(forma.otwarcia.size(), 1u);
    EXPECT_FALSE(forma.otwarcia[0].edycja);
    EXPECT_EQ(forma.otwarcia[0].wartosci.at(QStringLiteral("FK_GPU")), podlodzka);
    EXPECT_EQ(l->BiezaceId(), nowa.toInt());
    EXPECT_EQ(l->tlGpu->focusedNode()->parent(), l->tlGpu->nodeByKey(podlodzka));

    // Ctrl+Enter edits the focused group; the tree is re-read on it after the save.
    forma.praca = [&](const QString &id, TAppMapa *, TAppMapa *) {
        wykonaj(QStringLiteral("UPDATE GRUPY_PRODUKTOW_UZYTKOWNIKA SET KOD = 'GPU-D-ZMIENIONA' WHERE ID = ") + id);
        return id.toInt();
    };
    QKeyEvent puszczony(QEvent::KeyRelease, Qt::Key_Return, Qt::ControlModifier);
    QApplication::sendEvent(l->tlGpu->treeView(), &puszczony);
    ASSERT_EQ(forma.otwarcia.size(), 2u);
    EXPECT_TRUE(forma.otwarcia[1].edycja);
    EXPECT_EQ(forma.otwarcia[1].id, nowa);
    EXPECT_EQ(kod(*l, l->tlGpu->focusedNode()), QStringLiteral("GPU-D-ZMIENIONA"));
    // A plain Enter does not.
    QKeyEvent enter(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(l->tlGpu->treeView(), &enter);
    EXPECT_EQ(forma.otwarcia.size(), 2u);
    // The clone goes through the logic with the focused group.
    forma.praca = [&](const QString &, TAppMapa *, TAppMapa *) {
        return gpu(QStringLiteral("GPU-D-KLON"), podlodzka).toInt();
    };
    l->CloneRecord();
    ASSERT_EQ(forma.otwarcia.size(), 3u);
    EXPECT_EQ(kod(*l, l->tlGpu->focusedNode()), QStringLiteral("GPU-D-KLON"));
    zrzutOkna(&rodzic, "grp_drzewo_grup_magazynowych");
}

// No group focused (a database made from db/ never has an empty table: the system product keeps the
// built-in group): edit and clone do nothing, a new group gets no parent preset.
TEST_F(Grp, DrzewoBezWskazanejGrupy)
{
    QWidget rodzic;
    auto l = drzewo(rodzic);
    ASSERT_NE(l, nullptr);
    ASSERT_TRUE(l->SaRekordy());
    l->tlGpu->setFocusedNode(nullptr);
    EXPECT_EQ(l->BiezaceId(), 0);
    FormularzZastepczy forma("MI_GPU");
    l->EditRecord();
    l->CloneRecord();
    EXPECT_TRUE(forma.otwarcia.empty());
    l->AddRecord();
    ASSERT_EQ(forma.otwarcia.size(), 1u);
    EXPECT_EQ(forma.otwarcia[0].wartosci.count(QStringLiteral("FK_GPU")), 0u);
}

// The group tree of a product list (the products of a category) adds, edits and deletes warehouse
// groups through their logic: a new group under the focused one, the focused one edited, deleted
// after the question.
TEST_F(Grp, DrzewoGrupListyProduktowPrzezLogikeGrup)
{
    const QString rodzic = gpu(QStringLiteral("GPU-LP-RODZIC"));
    TAppMapa params{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_KPR")}, {QStringLiteral("_@FK_VALUE"), "1"}};
    LogikaProduktow produkty;
    Zastepca<decltype(AppIF->Logs), TLog *> zastepca(AppIF->Logs, IDX("MI_PRD"), &produkty);
    QWidget okno;
    const int prd = IDX("MI_PRD");
    std::unique_ptr<TfmPrdKprLst> l(
        qobject_cast<TfmPrdKprLst *>(AppIF->fmLista(IDX("MI_PRDKPR"), prd, prd, &params, &okno)));
    ASSERT_NE(l, nullptr);
    l->RefreshTreeList(rodzic.toInt());
    ASSERT_EQ(l->FocusedGroup(), rodzic.toInt());
    FormularzZastepczy forma("MI_GPU");
    forma.praca = [](const QString &id, TAppMapa *, TAppMapa *wartosci) {
        return id == u"0" ? gpu(QStringLiteral("GPU-LP-NOWA"), wartosci->at(QStringLiteral("FK_GPU"))).toInt()
                          : id.toInt();
    };
    l->sbDodajGrupeClick();
    ASSERT_EQ(forma.otwarcia.size(), 1u);
    EXPECT_FALSE(forma.otwarcia[0].edycja);
    const QString nowa = tekst(
        QStringLiteral("SELECT ID FROM GRUPY_PRODUKTOW_UZYTKOWNIKA WHERE KOD = 'GPU-LP-NOWA' AND FK_GPU = ") + rodzic);
    ASSERT_FALSE(nowa.isEmpty());
    l->RefreshTreeList(nowa.toInt());
    l->sbEdytujGrupeClick();
    ASSERT_EQ(forma.otwarcia.size(), 2u);
    EXPECT_TRUE(forma.otwarcia[1].edycja);
    EXPECT_EQ(forma.otwarcia[1].id, nowa);
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
    l->RefreshTreeList(nowa.toInt());
    l->sbUsunGrupeClick();
    EXPECT_EQ(ile(QStringLiteral("GRUPY_PRODUKTOW_UZYTKOWNIKA"), QStringLiteral("ID = ") + nowa), 0);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Czy na pewno usunąć wskazany rekord?")});
}

QString tytul(const TfrGpuEdc &f)
{
    return f.stxTytul->text();
}

// The form of group id opened by its opener in the mode, the steps run on it, then the button.
int formularz(const QString &id, bool edycja, TAppMapa wartosci, const std::function<void(TfrGpuEdc &)> &praca,
              const char *przycisk)
{
    ModalDriver kierowca;
    kierowca.then([&](QWidget *okno) {
        auto *f = qobject_cast<TfrGpuEdc *>(okno);
        ASSERT_NE(f, nullptr);
        praca(*f);
    });
    kierowca.press(QLatin1String(przycisk));
    TAppMapa params;
    const int wynik = AppIF->Edits.Val(kGpu)(kGpu, edycja, id, &params, &wartosci, nullptr);
    EXPECT_EQ(kierowca.pending(), 0);
    return wynik;
}

TEST_F(Grp, FormularzGrupyMagazynowejIJejNadrzedna)
{
    const QString rodzic = gpu(QStringLiteral("GPU-F-RODZIC"));
    const QString inny = gpu(QStringLiteral("GPU-F-INNY"));
    // A new group with the parent given by the tree: its code shown; saved under it.
    const int nowa = formularz(
        QStringLiteral("0"), false, {{QStringLiteral("FK_GPU"), rodzic}},
        [](TfrGpuEdc &f) {
            EXPECT_EQ(tytul(f), QStringLiteral(" · NOWA GRUPA MAGAZYNOWA · "));
            EXPECT_EQ(f.edFk_Gpu->text(), QStringLiteral("GPU-F-RODZIC"));
            f.edKod->changeValue(QStringLiteral("GPU-F-NOWA"));
        },
        "btZatwierdz");
    ASSERT_GT(nowa, 0);
    const QString id = QString::number(nowa);
    EXPECT_EQ(tekst(QStringLiteral("SELECT FK_GPU FROM GRUPY_PRODUKTOW_UZYTKOWNIKA WHERE ID = ") + id), rodzic);

    // The picker's list: cancelled keeps the parent, a choice takes it (edits off in that list).
    ListaZastepcza okno("MI_GPU");
    formularz(
        id, true, {},
        [&](TfrGpuEdc &f) {
            EXPECT_EQ(tytul(f), QStringLiteral(" · EDYCJA GRUPY MAGAZYNOWEJ · "));
            okno.wynik = 0;
            f.edFk_GpuPropertiesButtonClick(0);
            EXPECT_EQ(f.edFk_Gpu->text(), QStringLiteral("GPU-F-RODZIC"));
            okno.wynik = inny.toInt();
            f.edFk_GpuPropertiesButtonClick(0);
            EXPECT_EQ(f.edFk_Gpu->text(), QStringLiteral("GPU-F-INNY"));
            zrzutOkna(&f, "grp_grupa_magazynowa_formularz");
        },
        "btZatwierdz");
    ASSERT_EQ(okno.wywolania.size(), 2u);
    EXPECT_TRUE(okno.wywolania[0].wybierz);
    EXPECT_EQ(okno.wywolania[0].params.at(QStringLiteral("_@DISABLE_EDITING")), QStringLiteral("1"));
    EXPECT_EQ(tekst(QStringLiteral("SELECT FK_GPU FROM GRUPY_PRODUKTOW_UZYTKOWNIKA WHERE ID = ") + id), inny);

    // The clear button: no id, and the save stores NULL.
    formularz(
        id, true, {},
        [](TfrGpuEdc &f) {
            f.edFk_GpuPropertiesButtonClick(1);
            EXPECT_EQ(f.edFk_Gpu->text(), QString());
        },
        "btZatwierdz");
    EXPECT_EQ(tekst(QStringLiteral("SELECT COALESCE(FK_GPU, -1) FROM GRUPY_PRODUKTOW_UZYTKOWNIKA WHERE ID = ") + id),
              QStringLiteral("-1"));

    // A duplicate code at the top: the form stays with the refusal; cancelled, nothing changes.
    MessageRecorder r{MessageRecorder::Expecting};
    formularz(
        id, true, {},
        [&](TfrGpuEdc &f) {
            f.edKod->changeValue(QStringLiteral("GPU-F-RODZIC"));
            ASSERT_TRUE(ModalDriver::find(&f, QStringLiteral("btZatwierdz")));
            qobject_cast<QAbstractButton *>(ModalDriver::find(&f, QStringLiteral("btZatwierdz")))->click();
            EXPECT_TRUE(f.isVisible());
        },
        "btAnuluj");
    EXPECT_EQ(r.texts(), QStringList{QStringLiteral("Kod grupy musi być unikalny w ramach gałęzi.")});
    EXPECT_EQ(tekst(QStringLiteral("SELECT KOD FROM GRUPY_PRODUKTOW_UZYTKOWNIKA WHERE ID = ") + id),
              QStringLiteral("GPU-F-NOWA"));
}

}   // namespace
