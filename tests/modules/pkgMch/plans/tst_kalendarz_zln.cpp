// SPDX-License-Identifier: GPL-3.0-or-later
// The production calendar over the test program's database, offscreen: machine rows and placed
// slots, slots dropped from the embedded slot list onto a machine row, events moved to another
// machine, the chosen machines and their saved setting; list windows scripted.

#include "KosztyTestSupport.h"
#include "GridDrag.h"
#include "GridTableView.h"
#include "IniFile.h"
#include "Scheduler.h"
#include "SchedulerStorage.h"
#include "ufmZlnKln.h"
#include "uxfmListaBazowa.h"

#include <QApplication>
#include <QComboBox>
#include <QDropEvent>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>

namespace {

using namespace koszty_test;
using namespace vyn::widgets;

const int kZln = IDX("MI_ZLN");
const int kMszKalendarzZln = IDX("MI_MSZ");
const int kZlnKln = IDX("MI_ZLNKLN");
const QDate kDzien(2026, 6, 3);

int zlecenieProdukcji(const QString &kod)
{
    const int wyrob = dodaj(QStringLiteral("INSERT INTO WYROBY (ID, KOD, NAZWA) VALUES (%1, 'W-") + kod
                                + QStringLiteral("', 'Wałek')"),
                            "G_WRB_ID");
    return dodaj(QStringLiteral("INSERT INTO ZLECENIA (ID, KOD, FK_ZLN_WRB, ILOSC) VALUES (%1, '") + kod
                     + QStringLiteral("', ") + QString::number(wyrob) + QStringLiteral(", 4)"),
                 "G_ZLN_ID");
}

// A slot of the order with its LP and minutes; placed on the machine from..to when given.
int slot(int zlecenie, int lp, int minuty, int maszyna = 0, const QString &od = {}, const QString &doCzasu = {})
{
    const QString m = maszyna > 0 ? QString::number(maszyna) : QStringLiteral("NULL");
    const auto t = [](const QString &s) {
        return s.isEmpty() ? QStringLiteral("NULL") : QStringLiteral("TIMESTAMP '") + s + u'\'';
    };
    return dodaj(QStringLiteral(
                     "INSERT INTO MASZYNY_CZASY (ID, FK_MCZ_ZLN, LP, CZAS, FK_MCZ_MSZ, CZAS_OD, CZAS_DO) VALUES (%1, ")
                     + QString::number(zlecenie) + u',' + QString::number(lp) + u',' + QString::number(minuty) + u','
                     + m + u',' + t(od) + u',' + t(doCzasu) + u')',
                 "G_MCZ_ID");
}

// "08:00-08:45@machine" of a slot; "-@" while it is not placed.
QString okres(int id)
{
    return wiersz(QStringLiteral("SELECT COALESCE(SUBSTRING(CAST(CZAS_OD AS VARCHAR(30)) FROM 12 FOR 5), '') || '-' "
                                 "|| COALESCE(SUBSTRING(CAST(CZAS_DO AS VARCHAR(30)) FROM 12 FOR 5), '') || '@' "
                                 "|| COALESCE(FK_MCZ_MSZ, '') FROM MASZYNY_CZASY WHERE ID = %1")
                      .arg(id));
}

class KalendarzZln : public Koszty
{
protected:
    void SetUp() override
    {
        Koszty::SetUp();
        zarejestrujOkno(kZln);
        okno.resize(1900, 800);
        okno.show();
    }

    // The calendar as its creator makes it, on the day in the time line, with these machines chosen.
    std::unique_ptr<TfmZlnKln> otworz(const QList<int> &maszyny)
    {
        TAppMapa params;
        std::unique_ptr<TfmZlnKln> k(
            qobject_cast<TfmZlnKln *>(AppIF->fmLista(kZlnKln, kZlnKln, kZlnKln, &params, &okno)));
        if (!k)
            return k;
        k->resize(okno.size());
        k->show();
        if (!maszyny.isEmpty()) {
            wybierz(kMszKalendarzZln, {1, maszyny});
            kliknij(k.get(), "edFk_Msz", 0);
        }
        k->schMain->goToDate(kDzien);
        k->Refresh();
        return k;
    }

    // Chooses the order in the embedded slot list.
    static void wybierzZlecenie(TfmZlnKln &k, int zlecenie)
    {
        wybierz(kZln, {zlecenie, {}});
        kliknij(k.fmMczLst, "edFk_Zln", 0);
    }

    // A point of the scheduler over the machine row at that time (the start of its cell).
    static QPoint punkt(const Scheduler *s, int wiersz, const QDateTime &czas)
    {
        for (int y = 41; y < s->height(); y += 3)
            for (int x = 121; x < s->width() - 190; x += 2) {
                const SchedulerHit hit = s->hitTest(QPoint(x, y));
                if (hit.resource == wiersz && hit.time == czas && hit.kind == SchedulerHitKind::TimeCell)
                    return QPoint(x + 2, y + 2);
            }
        ADD_FAILURE() << "no cell of row " << wiersz << " at " << czas.toString().toStdString();
        return {};
    }

    // A drag entering the scheduler at the point and dropped there.
    static void upusc(Scheduler *s, const QMimeData &dane, const QPoint &p)
    {
        QDragEnterEvent enter(p, Qt::CopyAction, &dane, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(s, &enter);
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent drop(p, Qt::CopyAction, &dane, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(s, &drop);
    }

    static QStringList zdarzenia(const TfmZlnKln &k)
    {
        QStringList out;
        for (const SchedulerEventRef &e : k.agStorage->events())
            out << e.event()->caption + u'@' + e.event()->resourceId.toString();
        out.sort();
        return out;
    }
};

// The calendar opens on the time line with machine rows captioned code and name, shows only placed
// slots (also overlapping ones) as events of their machine, and holds the slot list of one order
// beside it; adding and cloning are not offered.
TEST_F(KalendarzZln, MaszynyIZaplanowaneSloty)
{
    const int m1 = obiekt(QStringLiteral("KLN-M1"));
    const int m2 = obiekt(QStringLiteral("KLN-M2"));
    wykonaj(QStringLiteral("UPDATE MASZYNY SET NAZWA = 'Tokarka' WHERE ID = %1").arg(m1));
    const int z = zlecenieProdukcji(QStringLiteral("ZP/KLN"));
    slot(z, 1, 30, m1, QStringLiteral("2026-06-03 08:00"), QStringLiteral("2026-06-03 08:30"));
    slot(z, 2, 60, m1, QStringLiteral("2026-06-03 08:15"), QStringLiteral("2026-06-03 09:15"));
    slot(z, 3, 15, m2, QStringLiteral("2026-06-03 10:00"), QStringLiteral("2026-06-03 10:15"));
    slot(z, 4, 15);
    slot(z, 5, 15, m2, QStringLiteral("2027-06-03 10:00"), QStringLiteral("2027-06-03 10:15"));   // not in view

    auto k = otworz({m1, m2});
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->schMain->activeView(), SchedulerView::TimeLine);
    EXPECT_EQ(k->cbRes->currentText(), QStringLiteral("Obiekty"));
    EXPECT_FALSE(k->cbRes->isHidden());
    EXPECT_TRUE(k->sbDodaj->isHidden());
    EXPECT_TRUE(k->sbKlonuj->isHidden());
    QStringList wiersze;
    for (const SchedulerResource &r : k->agStorage->resources())
        wiersze << r.name;
    wiersze.sort();
    EXPECT_EQ(wiersze, (QStringList{QStringLiteral("KLN-M1\r\nTokarka"), QStringLiteral("KLN-M2")}));
    const QString na1 = QStringLiteral("ZP/KLN@") + QString::number(m1),
                  na2 = QStringLiteral("ZP/KLN@") + QString::number(m2);
    EXPECT_EQ(zdarzenia(*k), (QStringList{na1, na1, na2}));
    const SchedulerEvent &e = *k->agStorage->events().front().event();
    EXPECT_EQ(e.colour,
              ile(QStringLiteral("SELECT KOLOR_ETYKIETY FROM V_ZLN_KALENDARZ WHERE ID = %1").arg(e.id.toInt())));

    ASSERT_NE(k->fmMczLst, nullptr);
    EXPECT_EQ(k->fmMczLst->parentWidget(), k->paZlecenia);
    EXPECT_EQ(k->fmMczLst->DragDropId, QStringLiteral("DRAG_MCZ"));
    EXPECT_TRUE(k->fmMczLst->tvMain->autoDrag());
    EXPECT_EQ(k->fmMczLst->tvMain->rowCount(), 0);
    wybierzZlecenie(*k, z);
    EXPECT_EQ(k->fmMczLst->tvMain->rowCount(), 1);
    for (int i = 0; i < 3; ++i)
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    zrzut(k.get(), "kalendarz-produkcji.png");
}

// Slots with LP 2, 1, 3 and 30, 45, 15 minutes and one of 0 minutes, selected in the slot list and
// dropped at 08:00 on a machine row, are laid end to end from 08:00 in LP order; they leave the
// list and show as events. A drop outside the machine rows or from a list without a drag
// identifier saves nothing.
TEST_F(KalendarzZln, UpuszczenieSlotowNaMaszyne)
{
    const int m1 = obiekt(QStringLiteral("UP-M1"));
    const int m2 = obiekt(QStringLiteral("UP-M2"));
    const int z = zlecenieProdukcji(QStringLiteral("ZP/UP"));
    const int s2 = slot(z, 2, 30), s1 = slot(z, 1, 45), s3 = slot(z, 3, 15), s0 = slot(z, 4, 0);
    auto k = otworz({m1, m2});
    ASSERT_NE(k, nullptr);
    wybierzZlecenie(*k, z);
    TxfmListaBazowa *lista = k->fmMczLst;
    ASSERT_EQ(lista->tvMain->rowCount(), 4);
    lista->tvMain->selectAll();
    const GridDragPayload dane(lista->tvMain, lista, lista->GetSelectedIdList(QStringLiteral("ID")));
    const int wiersz = k->agStorage->resourceIndex(m2);
    ASSERT_GE(wiersz, 0);

    // Outside the rows, and from a list that carries no drag identifier: nothing saved.
    upusc(k->schMain, dane, QPoint(300, k->schMain->height() - 5));
    const QString drag = lista->DragDropId;
    lista->DragDropId.clear();
    upusc(k->schMain, dane, punkt(k->schMain, wiersz, QDateTime(kDzien, QTime(8, 0))));
    lista->DragDropId = drag;
    for (const int s : {s0, s1, s2, s3})
        EXPECT_EQ(okres(s), QStringLiteral("-@"));
    EXPECT_EQ(lista->tvMain->rowCount(), 4);

    // Each drop refreshes the list: the next drag starts from a new selection.
    lista->tvMain->selectAll();
    upusc(k->schMain, dane, punkt(k->schMain, wiersz, QDateTime(kDzien, QTime(8, 0))));
    const QString na = QStringLiteral("@") + QString::number(m2);
    EXPECT_EQ(okres(s1), QStringLiteral("08:00-08:45") + na);
    EXPECT_EQ(okres(s2), QStringLiteral("08:45-09:15") + na);
    EXPECT_EQ(okres(s3), QStringLiteral("09:15-09:30") + na);
    EXPECT_EQ(okres(s0), QStringLiteral("09:30-09:30") + na);
    EXPECT_EQ(lista->tvMain->rowCount(), 0);
    const QString zdarzenie = QStringLiteral("ZP/UP") + na;
    EXPECT_EQ(zdarzenia(*k), QStringList(4, zdarzenie));
}

// Dragging an event into another machine row one hour later moves the slot there; resizing keeps
// its machine; a double click edits the slot.
TEST_F(KalendarzZln, PrzesuniecieNaInnaMaszyne)
{
    const int m1 = obiekt(QStringLiteral("PR-M1"));
    const int m2 = obiekt(QStringLiteral("PR-M2"));
    const int z = zlecenieProdukcji(QStringLiteral("ZP/PR"));
    const int s = slot(z, 1, 120, m1, QStringLiteral("2026-06-03 08:00"), QStringLiteral("2026-06-03 10:00"));
    auto k = otworz({m1, m2});
    ASSERT_NE(k, nullptr);
    ASSERT_EQ(k->agStorage->events().size(), 1u);
    Scheduler *s_ = k->schMain;
    const QRect r = s_->eventRect(k->agStorage->events().front());
    ASSERT_FALSE(r.isEmpty());
    const QPoint od = r.center();
    const SchedulerHit start = s_->hitTest(od);
    const QPoint cel = punkt(s_, k->agStorage->resourceIndex(m2), start.time.addSecs(3600));
    QTest::mousePress(s_, Qt::LeftButton, {}, od);
    QMouseEvent ruch(QEvent::MouseMove, QPointF(cel), s_->mapToGlobal(QPointF(cel)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(s_, &ruch);
    QTest::mouseRelease(s_, Qt::LeftButton, {}, cel);
    EXPECT_EQ(okres(s), QStringLiteral("09:00-11:00@") + QString::number(m2));
    EXPECT_EQ(zdarzenia(*k), QStringList(QStringLiteral("ZP/PR@") + QString::number(m2)));

    // Stretched by its end into the next hour's cell: longer, on the same machine.
    const QRect r2 = s_->eventRect(k->agStorage->events().front());
    const QPoint koniec(r2.right() - 1, r2.center().y());
    const QPoint dalej = koniec + QPoint(s_->timeLineUnitWidth(), 0);
    QTest::mousePress(s_, Qt::LeftButton, {}, koniec);
    QMouseEvent rozciagnij(QEvent::MouseMove, QPointF(dalej), s_->mapToGlobal(QPointF(dalej)), Qt::NoButton,
                           Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(s_, &rozciagnij);
    QTest::mouseRelease(s_, Qt::LeftButton, {}, dalej);
    EXPECT_EQ(okres(s), QStringLiteral("09:00-12:00@") + QString::number(m2));

    // A double click on the event opens the slot's form; nothing is added on a free cell.
    NagranaEdycja formularz(IDX("MI_MCZ"), 0);
    const QRect r3 = s_->eventRect(k->agStorage->events().front());
    QTest::mouseClick(s_, Qt::LeftButton, {}, r3.center());
    QTest::mouseDClick(s_, Qt::LeftButton, {}, r3.center());
    QTest::mouseDClick(s_, Qt::LeftButton, {}, QPoint(r3.center().x(), s_->height() - 5));
    ASSERT_EQ(formularz.otwarcia.size(), 1u);
    EXPECT_EQ(formularz.otwarcia[0].id, QString::number(s));
}

// Choosing machines shows "N obiektów" and only those rows and their slots; the choice returns with
// the saved settings; cleared, every machine shows again.
TEST_F(KalendarzZln, WybraneMaszynyIUstawienia)
{
    const int m1 = obiekt(QStringLiteral("WB-M1"));
    const int m2 = obiekt(QStringLiteral("WB-M2"));
    const int m3 = obiekt(QStringLiteral("WB-M3"));
    const int z = zlecenieProdukcji(QStringLiteral("ZP/WB"));
    for (const int m : {m1, m2, m3})
        slot(z, m, 10, m, QStringLiteral("2026-06-03 12:00"), QStringLiteral("2026-06-03 12:10"));
    auto k = otworz({m1, m3});
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(ostatnieParametry(kMszKalendarzZln).at(QStringLiteral("_@TITLE")),
              QStringLiteral(" · WYBIERZ OBIEKTY · "));
    EXPECT_EQ(ostatnieParametry(kMszKalendarzZln).at(QStringLiteral("_@CHECK_IDS")), QString());
    EXPECT_EQ(tekstEdytora(k.get(), "edFk_Msz"), QStringLiteral("2 obiektów"));
    ASSERT_EQ(k->agStorage->resources().size(), 2u);
    EXPECT_EQ(k->agStorage->resourceIndex(m2), -1);
    const auto ileZdarzen = [&k](int m) {
        int n = 0;
        for (const SchedulerEventRef &e : k->agStorage->events())
            n += e.event()->resourceId.toInt() == m;
        return n;
    };
    EXPECT_EQ(ileZdarzen(m1) + ileZdarzen(m3), 2);
    EXPECT_EQ(ileZdarzen(m2), 0);

    // A cancelled choice changes nothing; the checked keys are the current ones.
    wybierz(kMszKalendarzZln, {0, {}});
    kliknij(k.get(), "edFk_Msz", 0);
    EXPECT_EQ(ostatnieParametry(kMszKalendarzZln).at(QStringLiteral("_@CHECK_IDS")),
              QStringLiteral("%1,%2").arg(m1).arg(m3));
    EXPECT_EQ(tekstEdytora(k.get(), "edFk_Msz"), QStringLiteral("2 obiektów"));

    QTemporaryDir katalog;
    const QString plik = katalog.filePath(QStringLiteral("kln.vyn"));
    ASSERT_TRUE(k->ZapiszUstawienia(plik));
    EXPECT_EQ(vyn::rtl::IniFile(plik).ReadString(QStringLiteral("USTAWIENIA"), QStringLiteral("MSZ_IDS"), QString()),
              QStringLiteral("%1,%2").arg(m1).arg(m3));
    auto drugi = otworz({});
    ASSERT_NE(drugi, nullptr);
    EXPECT_EQ(tekstEdytora(drugi.get(), "edFk_Msz"), QStringLiteral("Wybierz obiekty"));
    EXPECT_GE(drugi->agStorage->resources().size(), 3u);
    ASSERT_TRUE(drugi->PrzywrocUstawienia(plik));
    EXPECT_EQ(drugi->MszIds(), QStringLiteral("%1,%2").arg(m1).arg(m3));
    EXPECT_EQ(tekstEdytora(drugi.get(), "edFk_Msz"), QStringLiteral("2 obiektów"));
    EXPECT_EQ(drugi->agStorage->resources().size(), 2u);

    // The second button clears the choice: every machine again.
    kliknij(drugi.get(), "edFk_Msz", 1);
    EXPECT_EQ(tekstEdytora(drugi.get(), "edFk_Msz"), QStringLiteral("Wybierz obiekty"));
    EXPECT_EQ(drugi->MszIds(), QString());
    EXPECT_GE(drugi->agStorage->resources().size(), 3u);
}

}   // namespace
