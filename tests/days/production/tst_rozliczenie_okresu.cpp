// SPDX-License-Identifier: GPL-3.0-or-later
// A work-time settlement period on the first start's database, from the menus: "Pracownicy ›
// Rozliczenia" adds a period of one day, a month back, through the list's own "Dodaj", and the period
// is settled (the employee's day of card readings in it); the next period's settlement the database
// refuses (the settlement's key sequence set back behind its rows, as a restore may leave it): the
// period stays saved and the refusal is told. Run as the administrator and as the clerk of the
// settlements, after a clerk who may only edit them is refused the add.
#include "Dzien.h"
#include "OdmowaDnia.h"
#include "RolaDnia.h"

#include "uxfmListaBazowa.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

const dzien::Rola &rozliczajaca()
{
    static const dzien::Rola rola{
        QStringLiteral("rozliczająca"), QStringLiteral("D-ROZLICZENIA"), {QStringLiteral("UPR_PRC_RZL_DDJ")}};
    return rola;
}

const dzien::Rola &edytujacaRozliczenia()
{
    static const dzien::Rola rola{QStringLiteral("edytująca rozliczenia"),
                                  QStringLiteral("D-ROZLICZENIA-EDC"),
                                  {QStringLiteral("UPR_PRC_RZL_EDC")}};
    return rola;
}

// The walk's days, a month back: a period settled there is closed to no work of today's walks.
QDate dzienSpaceru(int d)
{
    return QDate::currentDate().addDays(d - 30);
}

// The employee's work registered on the first of the walk's days (so that the first period starts
// there), and his presence, 8:00 to 16:00, on each of the days the walk's periods take (two a run,
// a day each), once.
void odczyty()
{
    if (dzien::zBazy(QStringLiteral("SELECT COUNT(*) FROM ODCZYTY WHERE KOD_RJS = 'DZ-RZL'")) != u"0")
        return;
    dzien::wykonaj(QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE (ID, FK_MGZ, FK_DKM, FK_GPR, KOD) SELECT NEXT "
                                  "VALUE FOR G_ZPR_ID, 1, ID, 1, 'DZ-RZL' FROM DOKUMENTY WHERE KOD = 'ZPR'"));
    dzien::wykonaj(QStringLiteral("INSERT INTO ETAPY_CZASY (ID, FK_ECZ_PRC, FK_ECZ_ZPR, CZAS, DATA_START) SELECT NEXT "
                                  "VALUE FOR G_ECZ_ID, 1, ID, 1, ? FROM ZLECENIE_PRODUKCYJNE WHERE KOD = 'DZ-RZL'"),
                   {QDateTime(dzienSpaceru(0), QTime(9, 0))});
    for (int d = 0; d < 4; ++d)
        for (const auto &[typ, godzina] : {std::pair(0, 8), std::pair(1, 16)})
            dzien::wykonaj(QStringLiteral("INSERT INTO ODCZYTY (TYP, KOD_KRT, KOD_RJS, FK_ODC_PRC, DATACZAS_RJS) "
                                          "VALUES (?, 'K', 'DZ-RZL', 1, ?)"),
                           {typ, QDateTime(dzienSpaceru(d), QTime(godzina, 0))});
}

// The period added from the list's "Dodaj", its form confirmed with the one day its proposal starts
// on (the day after the last period, else the first registered work); its key.
QString dodaj(TxfmListaBazowa *lista, const QString &zdjecie)
{
    const QString przed = dzien::zBazy(QStringLiteral("SELECT COALESCE(MAX(ID), 0) FROM ROZLICZENIA"));
    const QDate doDnia =
        QDate::fromString(dzien::zBazy(QStringLiteral("SELECT COALESCE(MAX(DATA_DO) + 1, CAST(? AS DATE)) FROM "
                                                      "ROZLICZENIA"),
                                       {dzienSpaceru(0)}),
                          Qt::ISODate);
    dzien::Okna okna;
    okna.krok(QStringLiteral("TfrRzlEdc"), [&](QWidget *f) {
        EXPECT_TRUE(dzien::wypelnij(f, {{QStringLiteral("dtDataDo"), QDateTime(doDnia, QTime())}}));
    });
    okna.przebieg(zdjecie, [&] { EXPECT_TRUE(dzien::nacisnij(lista, QStringLiteral("sbDodaj"))); });
    EXPECT_EQ(okna.okna().size(), 1) << okna.okna().join(u'\n').toStdString();
    EXPECT_TRUE(okna.okna().value(0).startsWith(QLatin1String("TfrRzlEdc: "))) << okna.okna().join(u'\n').toStdString();
    const QString rzl = dzien::zBazy(QStringLiteral("SELECT MAX(ID) FROM ROZLICZENIA WHERE ID > ?"), {przed});
    EXPECT_EQ(dzien::zBazy(QStringLiteral("SELECT DATA_OD || ' ' || DATA_DO FROM ROZLICZENIA WHERE ID = ?"), {rzl}),
              doDnia.toString(Qt::ISODate) + u' ' + doDnia.toString(Qt::ISODate));
    return rzl;
}

QString rozliczone(const QString &rzl)
{
    return dzien::zBazy(QStringLiteral("SELECT COALESCE(LIST(CZAS_ODC, ','), '') FROM ROZLICZENIA_WYNIKI WHERE "
                                       "FK_RZL = ?"),
                        {rzl});
}

class RozliczenieOkresu : public dzien::Wykonania
{};

TEST_P(RozliczenieOkresu, OkresRozliczonyIOdmowaBazyPowiedziana)
{
    const dzien::Wykonanie &w = GetParam();
    dzien::okno();
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    dzien::Kroki kto(w.role);
    if (w.role) {
        kto.krok(edytujacaRozliczenia(), QStringLiteral("bez dodawania rozliczeń"));
        dzien::odmowaDodania({QStringLiteral("Pracownicy"), QStringLiteral("Rozliczenia")},
                             {QStringLiteral("ROZLICZENIA")}, QStringLiteral("produkcja_rozliczenia_odmowa"));
    }
    kto.krok(rozliczajaca(), QStringLiteral("rozliczenie okresu"));
    odczyty();
    TxfmListaBazowa *lista = dzien::otworz({QStringLiteral("Pracownicy"), QStringLiteral("Rozliczenia")});
    ASSERT_NE(lista, nullptr);

    komunikaty.clear();
    const QString pierwszy = dodaj(lista, QStringLiteral("produkcja_rozliczenie"));
    ASSERT_FALSE(pierwszy.isEmpty());
    EXPECT_EQ(rozliczone(pierwszy), QStringLiteral("480")) << "the day of readings settled";
    EXPECT_EQ(komunikaty.texts(), QStringList{});

    // The settlement's key sequence behind its rows: the next settlement's row is refused by its key.
    const qlonglong wiersze = dzien::zBazy(QStringLiteral("SELECT MAX(ID) FROM ROZLICZENIA_WYNIKI")).toLongLong();
    const qlonglong sekwencja =
        dzien::zBazy(QStringLiteral("SELECT GEN_ID(G_RZLW_ID, 0) FROM RDB$DATABASE")).toLongLong();
    dzien::zBazy(QStringLiteral("SELECT GEN_ID(G_RZLW_ID, CAST(? AS BIGINT)) FROM RDB$DATABASE"),
                 {wiersze - sekwencja - 1});
    const QString drugi = dodaj(lista, QStringLiteral("produkcja_rozliczenie_odmowa_bazy"));
    dzien::zBazy(
        QStringLiteral("SELECT GEN_ID(G_RZLW_ID, CAST(? AS BIGINT)) FROM RDB$DATABASE"),
        {sekwencja - dzien::zBazy(QStringLiteral("SELECT GEN_ID(G_RZLW_ID, 0) FROM RDB$DATABASE")).toLongLong()});
    ASSERT_FALSE(drugi.isEmpty()) << "the period stays saved";
    EXPECT_EQ(rozliczone(drugi), QString());
    EXPECT_EQ(komunikaty.texts(),
              QStringList{QStringLiteral("Rekord o takiej wartości pola „Identyfikator” już istnieje.")});
    EXPECT_EQ(dzien::odswiezone(lista).size(),
              dzien::zBazy(QStringLiteral("SELECT COUNT(*) FROM ROZLICZENIA")).toInt());
}

INSTANTIATE_TEST_SUITE_P(Jako, RozliczenieOkresu, dzien::wykonania(), dzien::nazwaWykonania);

}   // namespace
