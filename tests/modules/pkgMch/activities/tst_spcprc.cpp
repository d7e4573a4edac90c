// SPDX-License-Identifier: GPL-3.0-or-later
// The employee work list opened as the main window opens it, over the test program's database: the
// period it starts on, the order, period and employee filters, the cells entered in the grid (the
// activity's date and result, the employee's real time) and the print it calls.

#include "SdzTestSupport.h"
#include "EditorTypes.h"
#include "uLogCommon.h"
#include "uvynDbControls2.h"
#include "uvynOtwieracze.h"
#include "ufmSpcPrcLst.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QToolButton>

using namespace sdz_test;

namespace {

const QString kJeden = QStringLiteral("1");
const int kSpcPrc = IDX("MI_SPCPRC");

// The work list that notes, at each refresh, whether its creation had ended.
class ListaNagrywajaca : public TfmSpcPrcLst
{
public:
    using TfmSpcPrcLst::TfmSpcPrcLst;
    void Refresh(int id) override
    {
        odswiezenia << Utworzona;
        TfmSpcPrcLst::Refresh(id);
    }
    QList<bool> odswiezenia;
};

int przydzial(int srw, int prc, int sdz)
{
    return dodaj(QStringLiteral("INSERT INTO SERWIS_PRACOWNICY (ID, FK_SPC_SRW, FK_SPC_PRC, FK_SPC_SDZ) VALUES (%1, ")
                     + QStringLiteral("%1, %2, %3)").arg(srw).arg(prc).arg(sdz),
                 "G_SPC_ID");
}

int czasPracy(int sdz, int prc, int minuty)
{
    return dodaj(QStringLiteral("INSERT INTO SERWIS_CZASY (ID, FK_SCS_PRC, FK_SCS_SDZ, CZAS) VALUES (%1, ")
                     + QStringLiteral("%1, %2, %3)").arg(prc).arg(sdz).arg(minuty),
                 "G_SCS_ID");
}

QDate dzisSerwera()
{
    return LogCommon::CurrentDate().date();
}

class ListaPracownikow : public Logika
{
protected:
    void SetUp() override
    {
        Logika::SetUp();
        okno.resize(1300, 700);
        okno.show();
    }

    // As the main window opens it: the staff logic, the list's own view, no title, no record buttons.
    TfmSpcPrcLst *otworz(TAppMapa p = {})
    {
        for (const char *k : {"_@HIDE_TITLE", "_@DISABLE_EDITING", "_@DISABLE_LOGIC"})
            p.emplace(QLatin1String(k), kJeden);
        return lista<TfmSpcPrcLst>(kSpcPrc, std::move(p), &okno, kSpc, kSpcPrc);
    }

    // An order of one object with an activity planned today: the order and the activity.
    static std::pair<int, int> zlecenieZCzynnoscia(const QString &kod,
                                                   const QString &planowana = QStringLiteral("CURRENT_DATE"))
    {
        const int msz = obiekt(kod);
        const int srw = zlecenie(msz);
        return {srw, czynnosc(msz, dzialanie(kod, 1), srw, planowana)};
    }

    static void wybierzOkres(TfmSpcPrcLst *f, int numer)
    {
        auto *combo = qobject_cast<QComboBox *>(f->cbPcz->inputWidget());
        ASSERT_NE(combo, nullptr);
        for (int i = 0; i < combo->count(); ++i) {
            combo->setCurrentIndex(i);
            if (f->Okresy->GetValue(QStringLiteral("NUMER")).toInt() == numer) {
                Q_EMIT combo->activated(i);
                return;
            }
        }
        ADD_FAILURE() << "no period " << numer;
    }

    QWidget okno;
};

// It opens on the current week of the server's calendar, both bounds ticked, all employees, its
// own title unless the caller gives one, and no refresh before its creation has ended.
TEST_F(ListaPracownikow, OtwieraSieNaBiezacymTygodniu)
{
    TAppMapa p{{QStringLiteral("_@HIDE_TITLE"), kJeden}};
    auto *f = static_cast<ListaNagrywajaca *>(UtworzRamke<ListaNagrywajaca>(kSpc, kSpcPrc, &p, &okno));
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->odswiezenia.isEmpty());
    EXPECT_FALSE(f->odswiezenia.contains(false)) << "refreshed while being created";
    EXPECT_EQ(f->Okresy->GetValue(QStringLiteral("NUMER")), QStringLiteral("2"));
    EXPECT_TRUE(f->cbPcz->isEnabled());
    const QDate dzis = dzisSerwera();
    const QDate poniedzialek = dzis.addDays(1 - dzis.dayOfWeek());
    EXPECT_TRUE(f->ckOd->isChecked() && f->ckDo->isChecked());
    EXPECT_EQ(f->dtOd->date(), poniedzialek);
    EXPECT_EQ(f->dtDo->date(), poniedzialek.addDays(6)) << "a current period ends at its end";
    EXPECT_EQ(f->edFk_Prc->text(), QStringLiteral("(WSZYSCY)"));
    EXPECT_EQ(f->Params->at(QStringLiteral("_@TITLE")), QStringLiteral(" · CZYNNOŚCI ZAPLANOWANE DLA PRACOWNIKÓW · "));
    EXPECT_FALSE(f->sbDrukuj->isHidden());

    QStringList kolumny;
    for (int i = 0; i < f->tvMain->columnCount(); ++i) {
        const auto k = f->tvMain->column(i);
        kolumny << (k.visible ? k.field : u'(' + k.field + u')');
    }
    EXPECT_EQ(kolumny.join(u' '),
              QStringLiteral("(ID) PRC_KOD (PRC_NAZWISKO_IMIE) MSZ_KOD (MSZ_NAZWA) DZL_KOD DZL_OPIS SDZ_DATA "
                             "SDZ_DATA_PLANOWANA SDZ_WYKONANO SDZ_CZAS_PLANOWANY CZAS_RZECZYWISTY "
                             "PRACOWNICY_PRZYDZIELENI (SDZ_STAN_LICZNIKA) (LMS_KOD) (GMS_NAZWA) (GDZ_NAZWA)"));
    EXPECT_EQ(f->tvMain->column(f->tvMain->columnIndex(QStringLiteral("CZAS_RZECZYWISTY"))).caption,
              QStringLiteral("Czas rzeczywisty"));

    TfmSpcPrcLst *wlasny = otworz({{QStringLiteral("_@TITLE"), QStringLiteral(" · MOJE · ")}});
    ASSERT_NE(wlasny, nullptr);
    EXPECT_EQ(wlasny->Params->at(QStringLiteral("_@TITLE")), QStringLiteral(" · MOJE · "));
    EXPECT_TRUE(wlasny->sbDodaj->isHidden() && wlasny->sbEdytuj->isHidden() && wlasny->sbUsun->isHidden());
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
}

// FK_SRW keeps one order's rows; the period of number 0 lifts the dates; chosen employees narrow
// the rows until the choice is cleared. Each change refreshes once.
TEST_F(ListaPracownikow, ZlecenieOkresIPracownicy)
{
    const auto [srw, dzisiejsza] = zlecenieZCzynnoscia(QStringLiteral("SPC_FILTRY"));
    const int msz = obiekt(QStringLiteral("SPC_FILTRY_2"));
    const int dawna =
        czynnosc(msz, dzialanie(QStringLiteral("SPC_FILTRY_2"), 1), srw, QStringLiteral("DATE '2019-03-01'"));
    const auto [inne, obca] = zlecenieZCzynnoscia(QStringLiteral("SPC_FILTRY_3"));
    const int p1 = pracownik(QStringLiteral("SPC_F1"));
    const int p2 = pracownik(QStringLiteral("SPC_F2"));
    const int a1 = przydzial(srw, p1, dzisiejsza);
    const int a2 = przydzial(srw, p2, dzisiejsza);
    const int b1 = przydzial(srw, p1, dawna);
    const int obcy = przydzial(inne, p1, obca);

    TfmSpcPrcLst *wszystkie = otworz();
    ASSERT_NE(wszystkie, nullptr);
    EXPECT_TRUE(klucze(wszystkie).contains(obcy)) << "without FK_SRW every order's staff shows";

    TfmSpcPrcLst *f = otworz({{QStringLiteral("FK_SRW"), QString::number(srw)}});
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(klucze(f), QList<int>({a1, a2}));

    int odswiezenia = f->RefreshCount;
    wybierzOkres(f, 0);
    EXPECT_EQ(f->RefreshCount, ++odswiezenia);
    EXPECT_FALSE(f->ckOd->isChecked() || f->ckDo->isChecked());
    EXPECT_EQ(klucze(f), QList<int>({a1, a2, b1}));

    wybierz(IDX("MI_PRC"), {p1, {p1}});
    f->edFk_PrcButtonClick(0);
    EXPECT_EQ(f->RefreshCount, ++odswiezenia);
    EXPECT_EQ(klucze(f), QList<int>({a1, b1}));
    EXPECT_EQ(f->edFk_Prc->text(), QStringLiteral("SPC_F1"));
    const TAppMapa okno = ostatnieParametry(IDX("MI_PRC"));
    for (const auto &[klucz, wartosc] :
         std::initializer_list<std::pair<const char *, const char *>>{{"_@NO_DETAILS", "1"},
                                                                      {"_@TITLE", " · WYBIERZ PRACOWNIKÓW · "},
                                                                      {"_@MULTISELECT", "1"},
                                                                      {"_@CHECK", "1"},
                                                                      {"_@CHECK_IDS", ""},
                                                                      {"NIE_SYSTEMOWY", "1"},
                                                                      {"PRACOWNICY_UR", "1"}})
        EXPECT_EQ(AppLog::vynValue(&okno, QLatin1String(klucz)), QString::fromUtf8(wartosc)) << klucz;

    // Cancelled: the choice stays, no refresh; the next window is offered the chosen ones.
    f->edFk_PrcButtonClick(0);
    EXPECT_EQ(f->RefreshCount, odswiezenia);
    const TAppMapa ponownie = ostatnieParametry(IDX("MI_PRC"));
    EXPECT_EQ(AppLog::vynValue(&ponownie, QStringLiteral("_@CHECK_IDS")), QString::number(p1));
    EXPECT_EQ(klucze(f), QList<int>({a1, b1}));

    f->edFk_PrcButtonClick(1);
    EXPECT_EQ(f->RefreshCount, ++odswiezenia);
    EXPECT_EQ(klucze(f), QList<int>({a1, a2, b1}));
    EXPECT_EQ(f->edFk_Prc->text(), QStringLiteral("(WSZYSCY)"));
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
}

// The execution date and the result are saved to the activity when they change (a cleared date as
// NULL); the row shows what is stored. No other cell but the three edits.
TEST_F(ListaPracownikow, DataIWynikCzynnosci)
{
    const auto [srw, sdz] = zlecenieZCzynnoscia(QStringLiteral("SPC_DATA"));
    wykonaj(
        QStringLiteral("UPDATE SERWIS_DZIALANIA SET DATA = TIMESTAMP '2026-05-04 10:30:00' WHERE ID = %1").arg(sdz));
    const int staff = przydzial(srw, pracownik(QStringLiteral("SPC_D1")), sdz);
    TfmSpcPrcLst *f = otworz({{QStringLiteral("FK_SRW"), QString::number(srw)}});
    ASSERT_NE(f, nullptr);

    ASSERT_TRUE(edytuj(f, staff, "SDZ_DATA", QString()));
    EXPECT_TRUE(vyn::rtl::VarIsNull(pole("DATA", sdz)));
    EXPECT_TRUE(vyn::rtl::VarIsNull(f->tvMain->value(wierszKlucza(f, staff), QStringLiteral("SDZ_DATA"))));
    const QDateTime nowa(QDate(2026, 6, 7), QTime(8, 15));
    ASSERT_TRUE(edytuj(f, staff, "SDZ_DATA", vyn::rtl::DateTimeToStr(nowa)));
    EXPECT_EQ(pole("DATA", sdz).toDateTime(), nowa);
    EXPECT_EQ(f->tvMain->value(wierszKlucza(f, staff), QStringLiteral("SDZ_DATA")).toDateTime(), nowa);

    EXPECT_TRUE(f->ZapiszKomorke(f->tvMain->sourceRow(wierszKlucza(f, staff)), QStringLiteral("SDZ_WYKONANO"), 2));
    QCoreApplication::processEvents();
    EXPECT_EQ(pole("WYKONANO", sdz).toInt(), 2);
    EXPECT_EQ(f->tvMain->value(wierszKlucza(f, staff), QStringLiteral("SDZ_WYKONANO")).toInt(), 2);

    for (const char *inna : {"DZL_OPIS", "PRC_KOD", "SDZ_CZAS_PLANOWANY"})
        EXPECT_FALSE(edytuj(f, staff, inna, QStringLiteral("7"))) << inna;
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
}

// The activity's date, result and real time are the order's: without its edit right each posted cell
// is refused with the rights message and nothing is written.
TEST_F(ListaPracownikow, BezPrawaZleceniaKomorkiNicNieZapisuja)
{
    const auto [srw, sdz] = zlecenieZCzynnoscia(QStringLiteral("SPC_PRAWA"));
    const int staff = przydzial(srw, pracownik(QStringLiteral("SPC_P1")), sdz);
    TfmSpcPrcLst *f = otworz({{QStringLiteral("FK_SRW"), QString::number(srw)}});
    ASSERT_NE(f, nullptr);
    AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] =
        vyn::test::PrawaLogiki().replace(QStringLiteral("UPR_MSZ_ZLC_EDC"), QString());
    const std::pair<const char *, const char *> komorki[] = {
        {"SDZ_DATA", "2026-06-07 08:15"}, {"SDZ_WYKONANO", "2"}, {"CZAS_RZECZYWISTY", "45"}};
    for (const auto &[kolumna, wpis] : komorki) {
        SCOPED_TRACE(kolumna);
        komunikaty.clear();
        EXPECT_TRUE(f->ZapiszKomorke(f->tvMain->sourceRow(wierszKlucza(f, staff)), QLatin1String(kolumna),
                                     QString::fromLatin1(wpis)));
        QCoreApplication::processEvents();
        EXPECT_EQ(komunikaty.texts(),
                  QStringList{QStringLiteral("Nie masz odpowiednich uprawnień do wykonania tej "
                                             "operacji.")});
        EXPECT_TRUE(vyn::rtl::VarIsNull(pole("DATA", sdz)));
        EXPECT_EQ(pole("WYKONANO", sdz).toInt(), 0);
        EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM SERWIS_CZASY WHERE FK_SCS_SDZ = %1").arg(sdz)), 0);
    }
    AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = vyn::test::PrawaLogiki();
}

// The real time: the employee's first one makes an open-dated work-time record (the activity's first
// puts it in realisation and dates an undone one now with result 1), the next overwrites it, an
// empty value does nothing, and two records of the employee refuse with a message.
TEST_F(ListaPracownikow, CzasRzeczywisty)
{
    const auto czasy = [](int sdz, int prc) {
        return ile(QStringLiteral("SELECT COUNT(*) FROM SERWIS_CZASY WHERE FK_SCS_SDZ = %1 AND FK_SCS_PRC = %2")
                       .arg(sdz)
                       .arg(prc));
    };
    const auto minuty = [](int sdz, int prc) {
        return ile(QStringLiteral("SELECT SUM(CZAS) FROM SERWIS_CZASY WHERE FK_SCS_SDZ = %1 AND FK_SCS_PRC = %2")
                       .arg(sdz)
                       .arg(prc));
    };
    const auto [srw, otwarta] = zlecenieZCzynnoscia(QStringLiteral("SPC_CZAS"));
    const int msz = obiekt(QStringLiteral("SPC_CZAS_2"));
    const int dzl = dzialanie(QStringLiteral("SPC_CZAS_2"), 1);
    const int zDniem =
        czynnosc(msz, dzl, srw, QStringLiteral("CURRENT_DATE"), QStringLiteral("TIMESTAMP '2026-05-04 10:30:00'"));
    const int zCzasem = czynnosc(msz, dzl, srw);
    const int dwaCzasy = czynnosc(msz, dzl, srw);
    const int p1 = pracownik(QStringLiteral("SPC_C1"));
    const int p2 = pracownik(QStringLiteral("SPC_C2"));
    const int wOtwartej = przydzial(srw, p1, otwarta);
    const int wDniu = przydzial(srw, p1, zDniem);
    const int wCzasie = przydzial(srw, p1, zCzasem);
    const int wDwoch = przydzial(srw, p1, dwaCzasy);
    czasPracy(zCzasem, p2, 10);
    czasPracy(dwaCzasy, p1, 5);
    czasPracy(dwaCzasy, p1, 6);
    TfmSpcPrcLst *f = otworz({{QStringLiteral("FK_SRW"), QString::number(srw)}});
    ASSERT_NE(f, nullptr);

    const QDate dzis = dzisSerwera();
    const struct
    {
        const char *opis;
        int wiersz, sdz;
        const char *wpis;
        int rekordy, suma;          // of this employee and activity afterwards
        int realizacja, wykonano;   // of the activity afterwards
        QDate data;                 // of the activity afterwards (null: none)
    } przypadki[] = {
        {"first of the activity", wOtwartej, otwarta, "45", 1, 45, 1, 1, dzis},
        {"entered again", wOtwartej, otwarta, "50", 1, 50, 1, 1, dzis},
        {"empty value", wOtwartej, otwarta, "", 1, 50, 1, 1, dzis},
        {"activity with a date", wDniu, zDniem, "20", 1, 20, 1, 0, QDate(2026, 5, 4)},
        {"another employee's time before", wCzasie, zCzasem, "15", 1, 15, 0, 0, {}},
        {"two records of the employee", wDwoch, dwaCzasy, "30", 2, 11, 0, 0, {}},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.opis);
        ASSERT_TRUE(edytuj(f, p.wiersz, "CZAS_RZECZYWISTY", QLatin1String(p.wpis)));
        EXPECT_EQ(czasy(p.sdz, p1), p.rekordy);
        EXPECT_EQ(minuty(p.sdz, p1), p.suma);
        EXPECT_EQ(f->tvMain->value(wierszKlucza(f, p.wiersz), QStringLiteral("CZAS_RZECZYWISTY")).toInt(), p.suma);
        EXPECT_EQ(pole("REALIZACJA", p.sdz).toInt(), p.realizacja);
        EXPECT_EQ(pole("WYKONANO", p.sdz).toInt(), p.wykonano);
        EXPECT_EQ(pole("DATA", p.sdz).toDateTime().date(), p.data);
    }
    // The new record has open dates and belongs to the activity's order.
    EXPECT_EQ(ile(QStringLiteral(
                      "SELECT COUNT(*) FROM SERWIS_CZASY WHERE FK_SCS_SDZ = %1 AND DATA_OD IS NULL AND DATA_DO IS NULL "
                      "AND FK_SCS_SRW = %2")
                      .arg(otwarta)
                      .arg(srw)),
              1);
    ASSERT_EQ(komunikaty.count(), 1);
    EXPECT_EQ(komunikaty.lastText(),
              QStringLiteral("Wybrany pracownik miał już odnotowany czas więcej niż raz dla tej czynności. "
                             "Proszę wprowdadzić zmiany w zakładce realizacja."));
}

// The print gets record 0, the list's identifier and title, and only the dates of ticked bounds;
// the employee choice is not passed.
TEST_F(ListaPracownikow, WydrukDostajeDatyZaznaczonychGranic)
{
    TfmSpcPrcLst *f = otworz();
    ASSERT_NE(f, nullptr);
    drukCzynnosciZGranicami(f->ckOd, f->dtOd, f->ckDo, f->dtDo, f->sbDrukuj);
}

// The picture of the list with rows of two employees, one activity done with its time entered
// (TARVO_SCREENSHOTS names the folder).
TEST_F(ListaPracownikow, Obraz)
{
    const auto [srw, sdz] = zlecenieZCzynnoscia(QStringLiteral("SPC_OBRAZ"));
    const int msz = obiekt(QStringLiteral("PRASA-2"));
    const int wykonana = czynnosc(msz, dzialanie(QStringLiteral("SMAROWANIE"), 1), srw, QStringLiteral("CURRENT_DATE"),
                                  QStringLiteral("CURRENT_DATE + TIME '09:40'"));
    wykonaj(QStringLiteral("UPDATE SERWIS_DZIALANIA SET WYKONANO = 1, REALIZACJA = 1 WHERE ID = %1").arg(wykonana));
    const int kowalski = pracownik(QStringLiteral("KOWALSKI"));
    const int nowak = pracownik(QStringLiteral("NOWAK"));
    przydzial(srw, kowalski, sdz);
    przydzial(srw, nowak, sdz);
    przydzial(srw, nowak, wykonana);
    czasPracy(wykonana, nowak, 35);
    TfmSpcPrcLst *f = otworz();
    ASSERT_NE(f, nullptr);
    EXPECT_GE(f->tvMain->rowCount(), 3);
    obraz(&okno, "lista-czynnosci-pracownikow");
}

}   // namespace
