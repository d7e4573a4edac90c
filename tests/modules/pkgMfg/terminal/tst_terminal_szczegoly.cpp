// SPDX-License-Identifier: GPL-3.0-or-later
// The terminal's stage detail: opened from the terminal without login with every action, its pages,
// the rights of a worker and of a group, the label prints, the consumption correction, the machine
// assignment and the finish of production handed to the order-item logic.

#include "DialogAnswers.h"
#include "Editors.h"
#include "GridTableView.h"
#include "LayoutGroup.h"
#include "ModalDriver.h"
#include "TerminalTestSupport.h"
#include "ucxPageControlFrameController.h"
#include "ufmTrmSzc.h"
#include "ufmZlcTree.h"
#include "ufrZprPzEdc.h"
#include "uvynFormularz.h"
#include "uvynFrameController.h"
#include "uxfrFormForFrame.h"

#include <QAbstractButton>
#include <QDialog>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QToolButton>

#include <algorithm>
#include <vector>

namespace terminal_test {
namespace {

const char *const kAkcjeSzc[] = {"btZalaczniki", "btWydruki", "btPrzypiszMaszyne", "btWprowadzNaMagazyn"};

// The order-item logic's edit as the detail calls it: its key and parameters recorded.
class PozycjeZastepca : public LogZastepczy
{
public:
    PozycjeZastepca() : LogZastepczy(IDX("MI_ZPRPZ")) {}
    int Edytuj(int id, TAppMapa *params, TAppMapa *, QWidget *) override
    {
        klucz = id;
        parametry = params ? *params : TAppMapa{};
        return 1;
    }
    int klucz = 0;
    TAppMapa parametry;
};

// The frame controller and the frame register as the main program registers them at start.
void akcjeOknaRamki()
{
    if (!IF->ActExs(QStringLiteral("CREATE_CXPC_FRAME_CONTROLLER")))
        IF->ActReg(QStringLiteral("CREATE_CXPC_FRAME_CONTROLLER"), vynNew<TcxPageControlFrameControllerCreate>());
    if (!IF->ActExs(QStringLiteral("FRAME_REGISTER")))
        IF->ActReg(QStringLiteral("FRAME_REGISTER"), vynNew<TvynFCn_FrameRegister>());
}

// In the host window, on each page of the detail: the buttons that show and are not a finger's
// height, and those that "Wstecz do menu" stands over, as "page: name".
QStringList przyciskiPodPalcem(TxfrFormForFrame &okno, TfmTrmSzc &d)
{
    QStringList zle;
    for (const char *strona : {"btPrzebiegProdukcji", "btSurowce", "btZalaczniki", "btUwagi"}) {
        qobject_cast<QAbstractButton *>(d.Element(QLatin1String(strona)))->click();
        QCoreApplication::processEvents();
        const auto miejsce = [&](const QWidget *w) { return QRect(w->mapTo(&okno, QPoint()), w->size()); };
        const QRect wstecz = miejsce(okno.btWstecz);
        for (const char *obszar : {"lcgLista", "lcgUwagi"})
            if (d.Element(QLatin1String(obszar))->isVisible()
                && miejsce(d.Element(QLatin1String(obszar))).intersects(wstecz))
                zle << QLatin1String(strona) + QStringLiteral(": over ") + QLatin1String(obszar);
        for (const QAbstractButton *b : d.findChildren<QAbstractButton *>()) {
            // The grid's header corners go with the header's height.
            const bool wSiatce = std::ranges::any_of(d.findChildren<vyn::widgets::GridTableView *>(),
                                                     [b](const QWidget *g) { return g->isAncestorOf(b); });
            if (!b->isVisible() || wSiatce)
                continue;
            if (b->height() < 48)
                zle << QLatin1String(strona) + QStringLiteral(": ") + b->objectName() + u' ' + b->text() + u' '
                        + QString::number(b->height());
            if (miejsce(b).intersects(wstecz))
                zle << QLatin1String(strona) + QStringLiteral(": over ") + b->objectName();
        }
    }
    return zle;
}

}   // namespace

// "Szczegóły (F6)" on a listed stage without login: the detail of that stage in the modal window of
// frames in terminal mode (no tabs, no buttons, "Wstecz" shown), closed by "Wstecz"; the list is
// read again.
TEST_F(Terminal, SzczegolyZTerminalaWOknie)
{
    akcjeOknaRamki();
    const Stanowisko st;
    st.ustaw("LOGOWANIE_PRACOWNIKA", QStringLiteral("0"));
    const Produkt a(QStringLiteral("SZ3"), st.gpd, 0, 0);
    otworz();
    ASSERT_TRUE(terminal->TrybBezLogowania);
    dotknijWiersz(a.id);
    QString zlecenie;
    bool trybTerminala = false;
    DialogAnswers odpowiedzi;
    odpowiedzi.then([&](QWidget *w) {
        auto *okno = qobject_cast<TxfrFormForFrame *>(w);
        ASSERT_NE(okno, nullptr);
        const auto szczegoly = okno->findChildren<TfmTrmSzc *>();
        ASSERT_EQ(szczegoly.size(), 1);
        zlecenie = szczegoly.front()->edZpr->text();
        trybTerminala =
            okno->cxPageControl1->tabBar()->isHidden() && okno->paButtons->isHidden() && !okno->btWstecz->isHidden();
        zrzut(okno, "trm_szczegoly_okno.png");
        EXPECT_EQ(przyciskiPodPalcem(*okno, *szczegoly.front()), QStringList());
        qobject_cast<QAbstractButton *>(szczegoly.front()->Element(QStringLiteral("btSurowce")))->click();
        QCoreApplication::processEvents();
        zrzut(okno, "trm_szczegoly_okno_surowce.png");
        okno->btWstecz->click();
    });
    komunikaty.clear();
    klawisz(Qt::Key_F6);
    EXPECT_EQ(odpowiedzi.pending(), 0);
    EXPECT_EQ(odpowiedzi.unanswered(), 0);
    EXPECT_EQ(zlecenie, QStringLiteral("Zlecenie: ZP-SZ3"));
    EXPECT_TRUE(trybTerminala);
    EXPECT_TRUE(komunikaty.texts().isEmpty()) << komunikaty.texts().join(u'|').toStdString();
    EXPECT_TRUE(wiersze().contains(QString::number(a.id)));
    EXPECT_FALSE(IF->FrameControllers.Exs(QStringLiteral("MAIN_FROM_FRAME")));
}

// "Wprowadź na magazyn" from the terminal: F6 opens the detail, its button the order item's own form in
// the terminal's mode offering the least finished quantity; "Zatwierdź" splits it off as a new item at 3
// with its finished stage, the rest stays in production with nothing finished.
TEST_F(Terminal, WprowadzNaMagazynDzieliPozycje)
{
    akcjeOknaRamki();
    const Stanowisko st;
    st.ustaw("LOGOWANIE_PRACOWNIKA", QStringLiteral("0"));
    const Produkt a(QStringLiteral("SZ4"), st.gpd, 0, 1);
    wykonaj(QStringLiteral(
                "UPDATE ETAPY_PRODUKCJI SET ROZPOCZETY = 1, ILOSC_ZAKONCZONA = 4, ILOSC_CZYNNOSCI = 1 WHERE ID = %1")
                .arg(a.id));
    const auto nowe = [&] {
        return QStringLiteral("SELECT ID FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE FK_NSR = %1 AND ID <> %2")
            .arg(a.nsr)
            .arg(a.poz);
    };
    const auto sprzatnij = qScopeGuard([&] {
        wykonaj(QStringLiteral("DELETE FROM ETAPY_PRODUKCJI WHERE FK_ZPRPZ IN (%1)").arg(nowe()));
        wykonaj(QStringLiteral("DELETE FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE ID IN (%1)").arg(nowe()));
    });
    otworz();
    dotknijWiersz(a.id);
    QString proponowana;
    bool trybTerminala = false;
    ModalDriver kierowca;
    kierowca
        .then([&](QWidget *w) {
            const auto szczegoly = w->findChildren<TfmTrmSzc *>();
            ASSERT_EQ(szczegoly.size(), 1);
            auto *b = qobject_cast<QPushButton *>(szczegoly.front()->Element(QStringLiteral("btWprowadzNaMagazyn")));
            ASSERT_NE(b, nullptr);
            QTest::mouseClick(b, Qt::LeftButton);
        })
        .then([&](QWidget *w) {
            auto *f = qobject_cast<TfrZprPzEdc *>(w);
            ASSERT_NE(f, nullptr) << w->metaObject()->className();
            proponowana = f->meZprpz_Ilosc->value().toString();
            trybTerminala = vyn::views::Zaznaczony(f->ckRozdziel) && !f->liRozdziel->isVisibleTo(f);
            zrzut(w, "trm_wprowadz_na_magazyn.png");
        })
        .press(QStringLiteral("btZatwierdz"))
        .press(QStringLiteral("btWstecz"));
    komunikaty.clear();
    klawisz(Qt::Key_F6);
    EXPECT_EQ(kierowca.pending(), 0);
    EXPECT_TRUE(komunikaty.texts().isEmpty()) << komunikaty.texts().join(u'|').toStdString();
    EXPECT_EQ(proponowana.toDouble(), 4.0) << proponowana.toStdString();
    EXPECT_TRUE(trybTerminala);
    EXPECT_EQ(wartosc(QStringLiteral("SELECT LIST(CAST(P.ZPRPZ_ILOSC AS INTEGER) || ':' || P.STATUS || ':' || "
                                     "CAST(E.ILOSC_ZAKONCZONA AS INTEGER) || ':' || E.ZAKONCZONY, ' ') FROM "
                                     "ZLECENIE_PRODUKCYJNE_POZYCJE P JOIN ETAPY_PRODUKCJI E ON E.FK_ZPRPZ = P.ID "
                                     "WHERE P.ID IN (%1)")
                          .arg(nowe()))
                  .toString(),
              QStringLiteral("4:3:4:1"))
        << "the new item";
    EXPECT_EQ(wartosc(QStringLiteral("SELECT CAST(P.ZPRPZ_ILOSC AS INTEGER) || ':' || P.STATUS || ':' || "
                                     "CAST(E.ILOSC_ZAKONCZONA AS INTEGER) FROM ZLECENIE_PRODUKCYJNE_POZYCJE P JOIN "
                                     "ETAPY_PRODUKCJI E ON E.FK_ZPRPZ = P.ID WHERE P.ID = %1")
                          .arg(a.poz))
                  .toString(),
              QStringLiteral("6:2:0"))
        << "the item left in production";
}

namespace {

// The visible buttons of a list's button panel: name, height, whether the whole button shows and
// whether its caption fits, its font's pixel size.
struct PrzyciskPanelu
{
    QString nazwa;
    int wysokosc = 0;
    bool caly = false;
    bool podpisMiesci = false;
    int czcionka = 0;
};
std::vector<PrzyciskPanelu> przyciskiPanelu(const QWidget *panel)
{
    std::vector<PrzyciskPanelu> w;
    for (const QAbstractButton *b : panel->findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly)) {
        if (!b->isVisible())
            continue;
        const QRect widoczny = b->visibleRegion().boundingRect();
        w.push_back({b->objectName(), b->height(), widoczny.height() == b->height(),
                     b->fontMetrics().horizontalAdvance(b->text()) <= b->width(), b->font().pixelSize()});
    }
    return w;
}

// The detail of the stage as the terminal opens it without login (the parameters, kept by the caller,
// get the stage's key), in a shown window of the terminal's size.
std::unique_ptr<TfmTrmSzc> szczegolyWOknie(std::unique_ptr<QWidget> &okno, int etap, TAppMapa &parametry)
{
    okno = std::make_unique<QWidget>();
    okno->resize(1010, 772);
    auto *uklad = new QVBoxLayout(okno.get());
    uklad->setContentsMargins(0, 0, 0, 0);
    okno->show();
    parametry[QStringLiteral("TERMINAL_EPR_ID")] = QString::number(etap);
    std::unique_ptr<TfmTrmSzc> d(
        qobject_cast<TfmTrmSzc *>(AppIF->fmLista(IDX("MI_TRMSZC"), -1, IDX("MI_TRMSZC"), &parametry, okno.get())));
    if (d && uklad->indexOf(d.get()) < 0)
        uklad->addWidget(d.get());
    QCoreApplication::processEvents();
    return d;
}

}   // namespace

// The detail's materials list and attachments tree show their button panels for a finger: every
// visible button at least 48 px high, whole and with its caption unclipped; the same materials list
// opened on the desk keeps its panel of 44 px and its buttons.
TEST_F(Terminal, PrzyciskiListDlaPalca)
{
    const Stanowisko st;
    st.ustaw("LOGOWANIE_PRACOWNIKA", QStringLiteral("0"));
    const Produkt a(QStringLiteral("SZ5"), st.gpd, 0, 0);
    TAppMapa parametry;
    const std::unique_ptr<TfmTrmSzc> d = szczegolyWOknie(okno, a.id, parametry);
    ASSERT_NE(d, nullptr);
    const auto panelListy = [&]() -> QWidget * {
        if (auto *l = qobject_cast<TxfmListaBazowa *>(d->Lista()))
            return l->paButtons;
        if (auto *t = qobject_cast<TfmZlcTree *>(d->Lista()))
            return t->paButtons;
        return nullptr;
    };
    for (const char *strona : {"btSurowce", "btZalaczniki"}) {
        SCOPED_TRACE(strona);
        QTest::mouseClick(qobject_cast<QPushButton *>(d->Element(QLatin1String(strona))), Qt::LeftButton);
        QCoreApplication::processEvents();
        const QWidget *panel = panelListy();
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->isVisible());
        const auto przyciski = przyciskiPanelu(panel);
        EXPECT_FALSE(przyciski.empty());
        for (const PrzyciskPanelu &b : przyciski) {
            EXPECT_GE(b.wysokosc, 48) << b.nazwa.toStdString();
            EXPECT_TRUE(b.caly) << b.nazwa.toStdString();
            EXPECT_TRUE(b.podpisMiesci) << b.nazwa.toStdString();
        }
        zrzut(okno.get(), QStringLiteral("trm_przyciski_%1.png").arg(QLatin1String(strona)).toLatin1().constData());
    }

    // The materials list on the desk: its panel and buttons as the list base makes them.
    TAppMapa biurko{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_ZSR_ZPRPZ")},
                    {QStringLiteral("_@FK_VALUE"), QString::number(a.poz)}};
    QWidget pulpit;
    pulpit.resize(740, 440);
    auto *ukladPulpitu = new QVBoxLayout(&pulpit);
    pulpit.show();
    const std::unique_ptr<TxfmListaBazowa> l(qobject_cast<TxfmListaBazowa *>(
        AppIF->fmLista(IDX("MI_DPZRPR"), IDX("MI_ZSR"), IDX("MI_DPZRPR"), &biurko, &pulpit)));
    ASSERT_NE(l, nullptr);
    ukladPulpitu->addWidget(l.get());
    QCoreApplication::processEvents();
    EXPECT_EQ(l->paButtons->height(), 44);
    const auto przyciski = przyciskiPanelu(l->paButtons);
    EXPECT_FALSE(przyciski.empty());
    for (const PrzyciskPanelu &b : przyciski) {
        EXPECT_LE(b.wysokosc, 40) << b.nazwa.toStdString();
        EXPECT_NE(b.czcionka, 16) << b.nazwa.toStdString();
    }
}

// Without login: the detail of the stage, the header, every action enabled; the pages in turn, the
// progress list kept when its page is tapped again.
TEST_F(Terminal, SzczegolyBezLogowania)
{
    const Stanowisko st;
    st.ustaw("LOGOWANIE_PRACOWNIKA", QStringLiteral("0"));
    const Produkt a(QStringLiteral("SZ1"), st.gpd, 0, 0);
    TAppMapa parametry{{QStringLiteral("_@WIDTH"), QStringLiteral("1010")},
                       {QStringLiteral("_@HEIGHT"), QStringLiteral("772")}};
    const std::unique_ptr<TfmTrmSzc> d = szczegolyWOknie(okno, a.id, parametry);
    ASSERT_NE(d, nullptr);
    const auto dotknijSzc = [&](const char *nazwa) {
        auto *b = qobject_cast<QPushButton *>(d->Element(QLatin1String(nazwa)));
        ASSERT_NE(b, nullptr) << nazwa;
        ASSERT_TRUE(b->isVisible()) << nazwa;
        QTest::mouseClick(b, Qt::LeftButton);
    };
    EXPECT_TRUE(d->TrybBezLogowania);
    EXPECT_TRUE(d->edProdukt->text().startsWith(QStringLiteral("Produkt: ")));
    EXPECT_EQ(d->edNumerSeryjny->text(), QStringLiteral("Nr seryjny: NS-SZ1"));
    EXPECT_EQ(d->edZpr->text(), QStringLiteral("Zlecenie: ZP-SZ1"));
    for (const char *b : kAkcjeSzc)
        EXPECT_TRUE(d->Element(QLatin1String(b))->isEnabled()) << b;
    EXPECT_TRUE(d->CzyUprawnienieKorektaZuzycja());
    EXPECT_TRUE(d->CzyUprawnienieZamiennik());
    TvynFrame *przebieg = d->Lista();
    ASSERT_NE(przebieg, nullptr);
    EXPECT_TRUE(d->Element(QStringLiteral("btPrzypiszMaszyne"))->isVisible());
    zrzut(okno.get(), "trm_szczegoly_przebieg.png");
    dotknijSzc("btPrzebiegProdukcji");
    EXPECT_EQ(d->Lista(), przebieg) << "the shown progress list stays";

    dotknijSzc("btSurowce");
    EXPECT_EQ(d->Zakladka, QStringLiteral("SUROWCE"));
    ASSERT_NE(d->Lista(), nullptr);
    EXPECT_STREQ(d->Lista()->metaObject()->className(), "TfmDpzRprLst");
    EXPECT_FALSE(d->Element(QStringLiteral("btPrzypiszMaszyne"))->isVisible());
    zrzut(okno.get(), "trm_szczegoly_surowce.png");

    dotknijSzc("btUwagi");
    EXPECT_EQ(d->Zakladka, QStringLiteral("UWAGI"));
    EXPECT_FALSE(d->Element(QStringLiteral("lcgGrid"))->isVisible());
    EXPECT_TRUE(d->Element(QStringLiteral("lcgUwagi"))->isVisible());
    EXPECT_FALSE(d->Element(QStringLiteral("btUp"))->isEnabled());
    EXPECT_FALSE(d->Element(QStringLiteral("btDown"))->isEnabled());
    zrzut(okno.get(), "trm_szczegoly_uwagi.png");

    dotknijSzc("btZalaczniki");
    EXPECT_EQ(d->Zakladka, QStringLiteral("ZALACZNIKI"));
    EXPECT_TRUE(d->Element(QStringLiteral("lcgGrid"))->isVisible());
    zrzut(okno.get(), "trm_szczegoly_zalaczniki.png");
}

// A worker's detail: the four actions by his rights or a logged-in group; the label prints with the
// only template at once and lists several; the correction, the machine and the finish of production.
TEST_F(Terminal, SzczegolyPracownika)
{
    const Stanowisko st;
    const int a =
        pracownik(QStringLiteral("TRM-SZ-A"), QStringLiteral("KARTA-SZ-A"), QStringLiteral("UPR_TRM"), st.gpr);
    const Produkt p(QStringLiteral("SZ2"), st.gpd);
    const int r = p.przydziel(a);
    okno = std::make_unique<QWidget>();
    okno->resize(1010, 772);
    okno->show();
    const auto szczegoly = [&](const char *grupa) {
        TAppMapa parametry{{QStringLiteral("TERMINAL_PPR_ID"), QString::number(r)},
                           {QStringLiteral("GRUPA_AKORDOWA"), QLatin1String(grupa)}};
        return qobject_cast<TfmTrmSzc *>(
            AppIF->fmLista(IDX("MI_TRMSZC"), -1, IDX("MI_TRMSZC"), &parametry, okno.get()));
    };
    for (const auto &[grupa, dostepne] : {std::pair{"0", false}, std::pair{"7", true}}) {
        SCOPED_TRACE(grupa);
        const std::unique_ptr<TfmTrmSzc> d(szczegoly(grupa));
        ASSERT_NE(d, nullptr);
        EXPECT_FALSE(d->TrybBezLogowania);
        for (const char *b : kAkcjeSzc)
            EXPECT_EQ(d->Element(QLatin1String(b))->isEnabled(), dostepne) << b;
        EXPECT_EQ(d->CzyUprawnienieKorektaZuzycja(), dostepne);
    }
    // The actions with a group logged in (the worker holds none of their rights).
    const std::unique_ptr<TfmTrmSzc> d(szczegoly("7"));
    ASSERT_NE(d, nullptr);

    // The label: the only active template of group 10 prints at once, several make a menu.
    const int przed =
        liczba(QStringLiteral("SELECT COUNT(*) FROM WYDRUKI_SCHEMATY WHERE GRUPA = 10 AND NIEAKTYWNY = 0"));
    const int wsc = nowy("G_WSC_ID");
    wykonaj(QStringLiteral("INSERT INTO WYDRUKI_SCHEMATY (ID, KOD, GRUPA, NIEAKTYWNY) VALUES (%1, 'ETK-SZ-1', 10, 0)")
                .arg(wsc));
    if (przed == 0) {
        d->pmWydrukiPopup();
        EXPECT_EQ(wydruki, QList<int>{p.poz});
    }
    wydruki.clear();
    wykonaj(QStringLiteral("INSERT INTO WYDRUKI_SCHEMATY (ID, KOD, GRUPA, NIEAKTYWNY) VALUES (%1, 'ETK-SZ-2', 10, 0)")
                .arg(wsc + 100000));
    d->pmWydrukiPopup();
    EXPECT_TRUE(wydruki.isEmpty());
    QStringList kody;
    for (QAction *pozycja : d->pmWydruki->actions())
        kody << pozycja->text();
    EXPECT_TRUE(kody.contains(QStringLiteral("ETK-SZ-1")) && kody.contains(QStringLiteral("ETK-SZ-2")))
        << kody.join(u',').toStdString();
    wykonaj(QStringLiteral("DELETE FROM WYDRUKI_SCHEMATY WHERE ID IN (%1, %2)").arg(wsc).arg(wsc + 100000));

    // The correction dialog of the row's worker and item (its item is offered by the materials list).
    TAppMapa korekta;
    Zastepca<decltype(AppIF->Dialogs), TDialogOpener> dialog(AppIF->Dialogs, IDX("DI_PRZR_TRM"),
                                                             [&](TAppMapa *, TAppMapa *params, QWidget *) {
                                                                 korekta = *params;
                                                                 return 1;
                                                             });
    qobject_cast<QPushButton *>(d->Element(QStringLiteral("btKorekta")))->click();
    EXPECT_EQ(korekta[QStringLiteral("PRC_ID")], QString::number(a));
    EXPECT_EQ(korekta[QStringLiteral("FK_ZPRPZ")], QString::number(p.poz));

    // The machine of the focused stage, through the stage logic's operation.
    TAppMapa maszyna;
    int etapMaszyny = -1;
    LogZastepczy etapy(IDX("MI_EPR"));
    etapy.UstawOperacje(2, [&](TAppMapa *params, QWidget *, int id, TAppMapa *) {
        maszyna = *params;
        etapMaszyny = id;
        return 1;
    });
    {
        Zastepca<decltype(AppIF->Logs), TLog *> zastepca(AppIF->Logs, IDX("MI_EPR"), &etapy);
        qobject_cast<QPushButton *>(d->Element(QStringLiteral("btPrzypiszMaszyne")))->click();
    }
    EXPECT_EQ(maszyna,
              (TAppMapa{{QStringLiteral("FORMATKA_EDYCJI"), QStringLiteral("0")},
                        {QStringLiteral("TERMINAL"), QStringLiteral("1")}}));
    EXPECT_EQ(etapMaszyny, p.id);

    // The finish of production: no recipe batch of 1, so the quantity is edited; back on progress.
    PozycjeZastepca pozycje;
    {
        Zastepca<decltype(AppIF->Logs), TLog *> zastepca(AppIF->Logs, IDX("MI_ZPRPZ"), &pozycje);
        qobject_cast<QPushButton *>(d->Element(QStringLiteral("btUwagi")))->click();
        qobject_cast<QPushButton *>(d->Element(QStringLiteral("btWprowadzNaMagazyn")))->click();
    }
    EXPECT_EQ(pozycje.klucz, p.poz);
    EXPECT_EQ(pozycje.parametry,
              (TAppMapa{{QStringLiteral("_EDYCJA_ILOSCI"), QStringLiteral("1")},
                        {QStringLiteral("_ROZDZIEL_ILOSC"), QStringLiteral("1")},
                        {QStringLiteral("TERMINAL_ZAKONCZ_PRODUKCJE"), QStringLiteral("1")}}));
    EXPECT_EQ(d->Zakladka, QStringLiteral("PRZEBIEG_PRODUKCJI"));

    // A recipe whose technology makes batches of 1: the quantity is not edited.
    const int tpr = nowy("G_TPR_ID");
    wykonaj(QStringLiteral("INSERT INTO TECHNOLOGIA_PRODUKCJI (ID, FK_GPR, KOD, KOMPLETACJA, DOMYSLNA_WIELKOSC_PARTII) "
                           "VALUES (%1, 1, 'TPR-SZ-%1', 0, 1)")
                .arg(tpr));
    const int prd = nowy("G_PRD_ID");
    wykonaj(
        QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, NAZWA, FK_GPR) VALUES (%1, 'PRD-SZ-%1', 'Wyrób', 1)").arg(prd));
    const int rcp = nowy("G_RCP_ID");
    wykonaj(
        QStringLiteral("INSERT INTO RECEPTURY (ID, FK_TPR, FK_PRD) VALUES (%1, %2, %3)").arg(rcp).arg(tpr).arg(prd));
    wykonaj(
        QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE_POZYCJE SET FK_ZPRPZ_RCP = %1 WHERE ID = %2").arg(rcp).arg(p.poz));
    {
        Zastepca<decltype(AppIF->Logs), TLog *> zastepca(AppIF->Logs, IDX("MI_ZPRPZ"), &pozycje);
        qobject_cast<QPushButton *>(d->Element(QStringLiteral("btWprowadzNaMagazyn")))->click();
    }
    EXPECT_EQ(pozycje.parametry,
              (TAppMapa{{QStringLiteral("_ROZDZIEL_ILOSC"), QStringLiteral("1")},
                        {QStringLiteral("TERMINAL_ZAKONCZ_PRODUKCJE"), QStringLiteral("1")}}));
    wykonaj(QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE_POZYCJE SET FK_ZPRPZ_RCP = NULL WHERE ID = %1").arg(p.poz));
    wykonaj(QStringLiteral("DELETE FROM RECEPTURY WHERE ID = %1").arg(rcp));
}

}   // namespace terminal_test
