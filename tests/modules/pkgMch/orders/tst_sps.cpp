// SPDX-License-Identifier: GPL-3.0-or-later
// The downtimes of an order: the period check, the start of the first actual downtime of an order
// raised from a failure report, the planned and actual lists apart, the form, and the order's
// downtime minutes.

#include "KosztyTestSupport.h"
#include "Convert.h"

#include <QDateTime>

namespace {

using namespace koszty_test;

const int kSps = IDX("MI_SPS");

class PrzestojeSps : public Koszty
{};

TEST_F(PrzestojeSps, OkresPrzestoju)
{
    const auto chwila = [](int godzina, int minuta) {
        return vyn::rtl::DateTimeToStr(QDateTime(QDate(2026, 5, 7), QTime(godzina, minuta)));
    };
    const struct
    {
        QString od, doCzasu;
        int wynik;
    } przypadki[] = {
        {chwila(8, 0), chwila(8, 0), -301}, {chwila(8, 1), chwila(8, 0), -301},
        {chwila(8, 0), chwila(8, 1), 1},    {QStringLiteral("_@NULL"), chwila(8, 1), -301},
        {chwila(8, 0), QString(), -301},    {QStringLiteral("jutro"), chwila(8, 1), -301},
    };
    for (const auto &p : przypadki) {
        komunikaty.clear();
        TAppMapa w{{QStringLiteral("DATA_OD"), p.od}, {QStringLiteral("DATA_DO"), p.doCzasu}};
        QString pole;
        EXPECT_EQ(logika(kSps).SprawdzPoprawnosc(QStringLiteral("0"), &w, pole, false, false), p.wynik)
            << p.od.toStdString();
        EXPECT_EQ(komunikaty.lastText(), p.wynik < 0 ? QStringLiteral("Niepoprawny okres przestoju!") : QString());
    }
}

// The first actual downtime of an order raised from a report starts at the report's moment; the
// second, a planned one and one of an order without a report start as the form starts them.
TEST_F(PrzestojeSps, PoczatekPierwszegoPrzestoju)
{
    const int msz = obiekt(QStringLiteral("SPS-Z"));
    const int raport = zgloszenie({msz, pracownik(QStringLiteral("SPS-PZ"))});
    const int zRaportu = zlecenie(msz);
    wykonaj(QStringLiteral("UPDATE SERWIS SET FK_SRW_SZG = %1 WHERE ID = %2").arg(raport).arg(zRaportu));
    const int bezRaportu = zlecenie(msz);
    NagranaEdycja forma(kSps, 0);
    const auto dodaj = [&](int zlecenie, const char *rzeczywisty) {
        TAppMapa w{{QStringLiteral("FK_SPS_SRW"), QString::number(zlecenie)},
                   {QStringLiteral("RZECZYWISTY"), QLatin1String(rzeczywisty)}};
        logika(kSps).Dodaj(nullptr, &w, nullptr);
        return AppLog::vynValue(&forma.otwarcia.back().wartosci, QStringLiteral("DATA_OD"));
    };
    const QString poczatek = dodaj(zRaportu, "1");
    QDateTime odczytany;
    ASSERT_TRUE(vyn::rtl::TryStrToDateTime(poczatek, odczytany)) << poczatek.toStdString();
    EXPECT_EQ(odczytany, QDateTime(QDate(2026, 3, 2), QTime(7, 15)));
    EXPECT_EQ(dodaj(zRaportu, "0"), QString());
    EXPECT_EQ(dodaj(bezRaportu, "1"), QString());
    wykonaj(QStringLiteral(
                "INSERT INTO SERWIS_PRZESTOJE (ID, FK_SPS_SRW, DATA_OD, DATA_DO, RZECZYWISTY) VALUES "
                "(NEXT VALUE FOR G_SPS_ID, %1, TIMESTAMP '2026-03-02 07:15:00', TIMESTAMP '2026-03-02 08:00:00', 1)")
                .arg(zRaportu));
    EXPECT_EQ(dodaj(zRaportu, "1"), QString());
}

// The planned list (order form) and the actual list (execution form) show only their own rows; a
// downtime added in one is of its kind, saved through the form; the order sums the minutes.
TEST_F(PrzestojeSps, ListyPlanowanychIRzeczywistych)
{
    const int msz = obiekt(QStringLiteral("SPS-L"));
    const int z = zlecenie(msz);
    wykonaj(QStringLiteral(
                "INSERT INTO SERWIS_PRZESTOJE (ID, FK_SPS_SRW, DATA_OD, DATA_DO, RZECZYWISTY) VALUES "
                "(NEXT VALUE FOR G_SPS_ID, %1, TIMESTAMP '2026-05-07 08:00:00', TIMESTAMP '2026-05-07 09:30:00', 0)")
                .arg(z));
    for (const auto &[rzeczywisty, minuty] : {std::pair{"1", 20}, std::pair{"0", 15}}) {
        SCOPED_TRACE(rzeczywisty);
        std::unique_ptr<TxfmListaZalezna> l(lista(kSps,
                                                  {{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_SPS_SRW")},
                                                   {QStringLiteral("_@FK_VALUE"), QString::number(z)},
                                                   {QStringLiteral("RZECZYWISTY"), QLatin1String(rzeczywisty)}}));
        ASSERT_NE(l, nullptr);
        const int przed = l->tvMain->rowCount();
        EXPECT_EQ(przed, *rzeczywisty == '1' ? 0 : 1);
        EXPECT_TRUE(l->sbKlonuj->isHidden());
        driver.then([&, minuty = minuty, rzeczywisty = rzeczywisty](QWidget *w) {
            EXPECT_EQ(tytul(w), QStringLiteral(" · NOWY PRZESTÓJ · "));
            for (const char *d : {"dtData_Od", "dtData_Do"})
                ustaw(w, d, QDate(2026, 5, 8));
            ustaw(w, "dtCzas_Od", QTime(12, 0));
            ustaw(w, "dtCzas_Do", QTime(12, minuty));
            if (*rzeczywisty == '1')
                zrzut(w, "przestoj_nowy.png");
        });
        driver.press(QStringLiteral("btZatwierdz"));
        EXPECT_GT(l->DodajRekord(nullptr, nullptr), 0) << komunikaty.lastText().toStdString();
        EXPECT_EQ(driver.pending(), 0);
        l->Refresh(0);
        EXPECT_EQ(l->tvMain->rowCount(), przed + 1);
    }
    EXPECT_EQ(
        wiersz(QStringLiteral(
                   "SELECT CZAS_PRZESTOJU_RZECZYWISTY || '|' || CZAS_PRZESTOJU_PLANOWANY FROM V_SERWIS WHERE ID = %1")
                   .arg(z)),
        QStringLiteral("20|105"));
}

}   // namespace
