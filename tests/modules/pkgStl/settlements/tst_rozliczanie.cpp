// SPDX-License-Identifier: GPL-3.0-or-later
// Settling receivables with a new cash operation (slots 0 to 2 of the receivables' logic) and
// deleting settlements, as one history of one contractor: after every step, read from the second
// connection, the settled sums equal the settlements and stay within their amounts.

#include "StlTestSupport.h"
#include "uLogCommon.h"
#include "uLogRzr.h"
#include "uLogRzr2Fnn.h"
#include "uStlSloty.h"

using namespace stl_test;
using vyn::rtl::MessageAnswer;

namespace {

// What the scripted operation form does: confirm (optionally changing the amount first) or cancel.
struct Formularz
{
    bool zatwierdz = true;
    QString kwota;   // the amount the user leaves, empty: as proposed
};

class Rozliczanie : public StlKontrahenta
{
protected:
    void SetUp() override
    {
        StlKontrahenta::SetUp();
        raporty.wybor = [this](const TAppMapa &p) {
            if (anulujRaport)
                return 0;
            return (AppLog::vynValue(&p, QStringLiteral("FK_WLT")) == u"2" ? rkbEur : rkb).toInt();
        };
        formularz.praca = [this](const QString &id, TAppMapa *, TAppMapa *) {
            if (!forma.zatwierdz)
                return 0;
            if (!forma.kwota.isEmpty()) {
                // The user's change, written by the form on the back-end the operations' record holds.
                TAppMapa w{{QStringLiteral("KWOTA"), forma.kwota}};
                QString pole;
                EXPECT_GT(AppLog::Edytuj(AppIF->Tables.Val(kFnn), id, pole, &w, false), 0);
            }
            return id.toInt();
        };
    }

    int slot(int k, const QString &rzr, const QString &lista = QString())
    {
        TAppMapa params;
        if (!lista.isEmpty())
            params[QStringLiteral("_@PK_LIST")] = lista;
        TAppMapa wynik;
        const int r = TLog::OperacjaObiektu(kRzr, k, &params, nullptr, rzr.toInt(), &wynik);
        EXPECT_TRUE(wynik.empty());
        naGlownym();
        sprawdzSumy();
        return r;
    }

    // (i) every settled sum equals an independent sum of its settlements; (ii) every receivable's
    // lies between 0 and its value, and the view's open amount and status follow; (iii) every
    // operation's between 0 and its amount.
    void sprawdzSumy() const
    {
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM ROZRACHUNKI R WHERE R.RD_SUMA_WPLAT <> (SELECT "
                                        "COALESCE(SUM(P.KWOTA), 0) FROM ROZRACHUNKI_2_FINANSE P WHERE P.FK_RZR = R.ID) "
                                        "OR R.RD_SUMA_WPLAT < 0 OR R.RD_SUMA_WPLAT > R.WARTOSC")),
                  0);
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM FINANSE F WHERE F.RD_SUMA_WPLAT <> (SELECT "
                                        "COALESCE(SUM(P.KWOTA), 0) FROM ROZRACHUNKI_2_FINANSE P WHERE P.FK_FNN = F.ID) "
                                        "OR F.RD_SUMA_WPLAT < 0 OR F.RD_SUMA_WPLAT > F.KWOTA")),
                  0);
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM V_ROZRACHUNKI V JOIN ROZRACHUNKI R ON R.ID = V.ID WHERE "
                                        "V.DO_ZAPLATY <> R.WARTOSC - R.RD_SUMA_WPLAT OR V.STATUS <> IIF(R.WARTOSC = "
                                        "R.RD_SUMA_WPLAT, 1, 0)")),
                  0);
    }

    QString nowy(const char *numer, const char *wartosc, int kierunek = 1, int waluta = 1)
    {
        return rozrachunek(knt, QLatin1String(numer) + u'-' + knt, wartosc, kierunek, waluta);
    }
    QString numer(const char *numer) const { return QLatin1String(numer) + u'-' + knt; }
    int operacjeKontrahenta() const
    {
        return liczba(QStringLiteral("SELECT COUNT(*) FROM FINANSE WHERE FK_KNT = ") + knt);
    }
    int rozliczeniaKontrahenta() const
    {
        return liczba(QStringLiteral("SELECT COUNT(*) FROM ROZRACHUNKI_2_FINANSE P JOIN ROZRACHUNKI R ON R.ID = "
                                     "P.FK_RZR WHERE R.FK_KNT = ")
                      + knt);
    }
    // amount|kind|contractor|currency|direction|status|title of an operation.
    QString operacjaOpis(int fnn) const
    {
        return tekst(QStringLiteral("SELECT %1 || '|' || D.KOD || '|' || F.FK_KNT || '|' || F.FK_WLT || '|' || "
                                    "F.KIERUNEK || '|' || F.STATUS || '|' || COALESCE(F.NUMER_OBCY, '') FROM FINANSE F "
                                    "JOIN DOKUMENTY D ON D.ID = F.FK_DKM WHERE F.ID = %2")
                         .arg(dwa(QStringLiteral("F.KWOTA")))
                         .arg(fnn));
    }
    // amount|payment day of each settlement of a receivable, in key order.
    QString rozliczenia(const QString &rzr) const
    {
        return tekst(QStringLiteral("SELECT LIST(K, ' ') FROM (SELECT %1 || '|' || DATA_WPLATY AS K FROM "
                                    "ROZRACHUNKI_2_FINANSE WHERE FK_RZR = %2 ORDER BY ID)")
                         .arg(dwa(QStringLiteral("KWOTA")), rzr));
    }
    stl::TKwota wolna(int fnn) { return logika<LogRzr2Fnn>(kRzr2Fnn).DostepnaKwotaFnn(QString::number(fnn), "0"); }

    bool anulujRaport = false;
    Formularz forma;
    ListaZastepcza raporty{"MI_RKBWYB"};
    FormularzZastepczy formularz{"MI_FNN"};
};

const QString kDzisiaj = QStringLiteral("2026-03-05");   // the operations' issue day in the stand-in

TEST_F(Rozliczanie, HistoriaRozrachunkowKontrahenta)
{
    const QString n1 = nowy("N1", "100"), n2 = nowy("N2", "250"), n3 = nowy("N3", "80");
    const QString z1 = nowy("Z1", "60", -1), n7 = nowy("N7", "50", 1, 2);
    sprawdzSumy();

    // N1 by slot 0, form confirmed: a receipt of what remains, settled by it on the operation's day.
    const int op1 = slot(sloty::rzr::kRozlicz, n1);
    ASSERT_GT(op1, 0);
    ASSERT_EQ(raporty.wywolania.size(), 1u);
    EXPECT_TRUE(raporty.wywolania[0].wybierz);
    EXPECT_EQ(raporty.wywolania[0].logika, IDX("MI_RKBWYB"));
    EXPECT_EQ(raporty.wywolania[0].sql, IDX("MI_RKBWYB"));
    EXPECT_EQ(raporty.wywolania[0].params,
              (TAppMapa{{QStringLiteral("FK_WLT"), QStringLiteral("1")},
                        {QStringLiteral("_@TITLE"), QStringLiteral(" OTWARTE RAPORTY KASOWO - BANKOWE ")}}));
    EXPECT_EQ(operacjaOpis(op1), QStringLiteral("100.00|KP|%1|1|1|1|").arg(knt));
    EXPECT_EQ(AppLog::vynValue(&fnn.wstawione.back(), QStringLiteral("FK_RKB")), rkb);
    EXPECT_EQ(rozliczenia(n1), QStringLiteral("100.00|") + kDzisiaj);
    EXPECT_EQ(stan(n1), QStringLiteral("100.00|0.00|1"));
    EXPECT_EQ(wolna(op1), 0);
    ASSERT_EQ(formularz.otwarcia.size(), 1u);
    EXPECT_TRUE(formularz.otwarcia[0].edycja);
    EXPECT_EQ(formularz.otwarcia[0].id, QString::number(op1));
    // The dedicated back-end was handed to the operations' logic, then the main one again.
    ASSERT_GE(fnn.przeniesienia.size(), 2u);
    EXPECT_NE(fnn.przeniesienia.front(), static_cast<TvynDbTech *>(AppDM->DbT));

    // N1 again: settled, no window.
    komunikaty.clear();
    EXPECT_EQ(slot(sloty::rzr::kRozlicz, n1), LogRzr::iROZLICZONY);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Wybrany rozrachunek jest rozliczony!")});
    EXPECT_EQ(raporty.wywolania.size(), 1u);

    // N2 by slot 0, the operation's form cancelled: the operation made in the transaction is gone.
    const int operacje = operacjeKontrahenta();
    forma.zatwierdz = false;
    EXPECT_EQ(slot(sloty::rzr::kRozlicz, n2), 0);
    EXPECT_EQ(fnn.wstawione.size(), 2u);
    EXPECT_EQ(operacjeKontrahenta(), operacje);
    EXPECT_EQ(rozliczenia(n2), QString());

    // N2 by slot 1, lowered to 100.00 in the form: a partial settlement on the operation's day and user.
    forma = {true, QStringLiteral("100")};
    const int op2 = slot(sloty::rzr::kRozliczRozrachunek, n2);
    ASSERT_GT(op2, 0);
    EXPECT_EQ(raporty.wywolania.back().logika, -1);   // chosen without a logic object
    EXPECT_EQ(formularz.otwarcia.back().params.at(QStringLiteral("ROZLICZ")), QStringLiteral("1"));
    const TAppMapa &wartosci = formularz.otwarcia.back().wartosci;
    EXPECT_EQ(wartosci.at(QStringLiteral("STATUS")), QStringLiteral("1"));
    EXPECT_EQ(wartosci.at(QStringLiteral("NUMER_OBCY")), QStringLiteral("Zapłata za ") + numer("N2"));
    EXPECT_EQ(wartosci.at(QStringLiteral("FK_DKM")), QString::number(LogCommon::DokumentSystemowy("KP")));
    EXPECT_EQ(rozliczenia(n2), QStringLiteral("100.00|") + kDzisiaj);
    EXPECT_EQ(tekst(QStringLiteral("SELECT P.UZT_ID FROM ROZRACHUNKI_2_FINANSE P WHERE P.FK_FNN = %1").arg(op2)),
              tekst(QStringLiteral("SELECT UZT_ID FROM FINANSE WHERE ID = %1").arg(op2)));
    EXPECT_EQ(stan(n2), QStringLiteral("100.00|150.00|0"));

    // N2 by slot 1 again, confirmed at the proposed 150.00: settled by two.
    forma = {};
    const int op2b = slot(sloty::rzr::kRozliczRozrachunek, n2);
    ASSERT_GT(op2b, 0);
    EXPECT_EQ(stan(n2), QStringLiteral("250.00|0.00|1"));
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM ROZRACHUNKI_2_FINANSE WHERE FK_RZR = ") + n2), 2);

    // N3 by slot 1, raised to 120.00: only what N3 owes is settled, the rest stays free.
    forma = {true, QStringLiteral("120,00")};
    const int op3 = slot(sloty::rzr::kRozliczRozrachunek, n3);
    ASSERT_GT(op3, 0);
    EXPECT_EQ(rozliczenia(n3), QStringLiteral("80.00|") + kDzisiaj);
    EXPECT_EQ(stan(n3), QStringLiteral("80.00|0.00|1"));
    EXPECT_EQ(operacjaOpis(op3).section(u'|', 0, 0), QStringLiteral("120.00"));
    EXPECT_EQ(wolna(op3), 40 * stl::kJednostka);

    // Z1, a payable, by slot 1: a disbursement titled after its number.
    forma = {};
    const int opZ = slot(sloty::rzr::kRozliczRozrachunek, z1);
    ASSERT_GT(opZ, 0);
    EXPECT_EQ(operacjaOpis(opZ), QStringLiteral("60.00|KW|%1|1|-1|1|Zapłata za %2").arg(knt, numer("Z1")));
    EXPECT_EQ(formularz.otwarcia.back().params.at(QStringLiteral("ROZLICZ")), QStringLiteral("1"));
    EXPECT_EQ(stan(z1), QStringLiteral("60.00|0.00|1"));

    // N1 with N7 in EUR by slot 2: refused before any window, nothing written.
    komunikaty.clear();
    const std::size_t okna = raporty.wywolania.size(), wstawione = fnn.wstawione.size();
    EXPECT_EQ(slot(sloty::rzr::kRozliczRozrachunki, QStringLiteral("0"), n1 + u',' + n7), LogRzr::iROZNE_ROZRACHUNKI);
    EXPECT_EQ(komunikaty.texts(),
              QStringList{QStringLiteral("Zaznaczone do rozliczenia rozrachunki muszą mieć ten sam "
                                         "kierunek, kontrahenta, walutę oraz typ kursu!")});
    EXPECT_EQ(raporty.wywolania.size(), okna);
    EXPECT_EQ(fnn.wstawione.size(), wstawione);

    // N2's first settlement deleted under the receivable by a user with the cash right, "Tak": the
    // operation goes with it.
    prawa(vyn::test::PrawaLogiki() + QStringLiteral(",UPR_FNN_EWD"));
    const QString pierwsze = tekst(QStringLiteral("SELECT MIN(ID) FROM ROZRACHUNKI_2_FINANSE WHERE FK_RZR = ") + n2);
    komunikaty.clear();
    komunikaty.answer(MessageAnswer::Yes);
    TAppMapa params;
    EXPECT_EQ(logika<LogRzr2Fnn>(kRzr2Fnn).Usun(pierwsze, &params), 1);
    EXPECT_EQ(komunikaty.texts(),
              QStringList{QStringLiteral("Czy usunąć również operację finansową rozliczającą wybrany rozrachunek?")});
    EXPECT_EQ(fnn.usuniete, QStringList{QString::number(op2)});
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM FINANSE WHERE ID = %1").arg(op2)), 0);
    EXPECT_EQ(stan(n2), QStringLiteral("150.00|100.00|0"));
    sprawdzSumy();

    // N3's operation deleted by the cash logic while settled: refused by the database, nothing changes;
    // after its settlement goes, it can be.
    komunikaty.clear();
    EXPECT_LT(fnn.Usun(QString::number(op3), nullptr), 1);
    EXPECT_FALSE(komunikaty.texts().isEmpty());
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM FINANSE WHERE ID = %1").arg(op3)), 1);
    EXPECT_EQ(stan(n3), QStringLiteral("80.00|0.00|1"));
    TAppMapa bezOperacji{{QStringLiteral("NIE_USUWAJ_FNN"), QStringLiteral("1")}};
    EXPECT_EQ(logika<LogRzr2Fnn>(kRzr2Fnn).Usun(
                  tekst(QStringLiteral("SELECT ID FROM ROZRACHUNKI_2_FINANSE WHERE FK_RZR = ") + n3), &bezOperacji),
              1);
    EXPECT_EQ(fnn.Usun(QString::number(op3), nullptr), 1);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM FINANSE WHERE ID = %1").arg(op3)), 0);
    EXPECT_EQ(stan(n3), QStringLiteral("0.00|80.00|0"));
    sprawdzSumy();
}

TEST_F(Rozliczanie, KilkaRozrachunkowJednaOperacja)
{
    const QString n4 = nowy("N4", "10"), n5 = nowy("N5", "20"), n6 = nowy("N6", "30");
    // N5 already settled by an operation of its own.
    const QString op5 = operacja(rkb, knt, "20");
    wykonaj(rozliczenieSql(n5, op5, "20"));
    const QString dzisiaj = tekst(QStringLiteral("SELECT CURRENT_DATE FROM RDB$DATABASE"));

    const int op = slot(sloty::rzr::kRozliczRozrachunki, QStringLiteral("0"), QStringList{n4, n5, n6}.join(u','));
    ASSERT_GT(op, 0);
    EXPECT_EQ(operacjaOpis(op),
              QStringLiteral("40.00|KP|%1|1|1|1|Zapłata za %2, %3").arg(knt, numer("N4"), numer("N6")));
    // Created with its total and title: the stand-in got them, no update followed.
    EXPECT_EQ(fnn.wstawione.back().at(QStringLiteral("NUMER_OBCY")),
              QStringLiteral("Zapłata za %1, %2").arg(numer("N4"), numer("N6")));
    EXPECT_EQ(rozliczenia(n4), QStringLiteral("10.00|") + dzisiaj);
    EXPECT_EQ(rozliczenia(n6), QStringLiteral("30.00|") + dzisiaj);
    EXPECT_EQ(rozliczenia(n5), QStringLiteral("20.00|") + kDzisiaj);
    EXPECT_EQ(formularz.otwarcia.back().params.at(QStringLiteral("ROZLICZ")), QStringLiteral("1"));
    EXPECT_TRUE(formularz.otwarcia.back().wartosci.empty());

    // In the order N4, N6, N5 (the last passed over) the title keeps the separator after N6.
    const QString a4 = nowy("A4", "10"), a6 = nowy("A6", "30");
    const int opA = slot(sloty::rzr::kRozliczRozrachunki, QStringLiteral("0"), QStringList{a4, a6, n5}.join(u','));
    ASSERT_GT(opA, 0);
    EXPECT_EQ(operacjaOpis(opA),
              QStringLiteral("40.00|KP|%1|1|1|1|Zapłata za %2, %3, ").arg(knt, numer("A4"), numer("A6")));

    // Only settled rows: an operation of 0 titled "Zapłata za " and no settlement.
    const int settled = rozliczeniaKontrahenta();
    const int opZero = slot(sloty::rzr::kRozliczRozrachunki, QStringLiteral("0"), n5 + u',' + n4);
    ASSERT_GT(opZero, 0);
    EXPECT_EQ(operacjaOpis(opZero), QStringLiteral("0.00|KP|%1|1|1|1|Zapłata za ").arg(knt));
    EXPECT_EQ(rozliczeniaKontrahenta(), settled);
}

TEST_F(Rozliczanie, AnulowanieIZleListyNicNieZapisuja)
{
    const QString b1 = nowy("B1", "15"), b2 = nowy("B2", "25");
    const QString lista = b1 + u',' + b2;
    const int operacje = operacjeKontrahenta();
    // The report choice cancelled (the transaction already open), then the form cancelled.
    anulujRaport = true;
    EXPECT_EQ(slot(sloty::rzr::kRozliczRozrachunki, QStringLiteral("0"), lista), 0);
    EXPECT_TRUE(fnn.wstawione.empty());
    anulujRaport = false;
    forma.zatwierdz = false;
    EXPECT_EQ(slot(sloty::rzr::kRozliczRozrachunki, QStringLiteral("0"), lista), 0);
    EXPECT_EQ(fnn.wstawione.size(), 1u);
    // Slots 0 and 1 with the report choice cancelled: nothing made.
    anulujRaport = true;
    EXPECT_EQ(slot(sloty::rzr::kRozlicz, b1), 0);
    EXPECT_EQ(slot(sloty::rzr::kRozliczRozrachunek, b1), 0);
    EXPECT_EQ(fnn.wstawione.size(), 1u);
    // The operations' logic refusing: nothing stays, the code travels back.
    anulujRaport = false;
    forma.zatwierdz = true;
    fnn.wynikWstawienia = -5;
    EXPECT_EQ(slot(sloty::rzr::kRozliczRozrachunek, b1), -5);
    EXPECT_EQ(slot(sloty::rzr::kRozliczRozrachunki, QStringLiteral("0"), lista), -5);
    fnn.wynikWstawienia = 0;
    EXPECT_EQ(operacjeKontrahenta(), operacje);
    EXPECT_EQ(stan(b1), QStringLiteral("0.00|15.00|0"));
    EXPECT_EQ(stan(b2), QStringLiteral("0.00|25.00|0"));
    // A key list that is not whole numbers separated by commas, or whose first key is no receivable,
    // opens nothing.
    const std::size_t okna = raporty.wywolania.size();
    const QStringList zle = {QString(),
                             QStringLiteral("1;2"),
                             b1 + QStringLiteral(",x"),
                             b1 + QStringLiteral(") OR (1=1"),
                             b1 + u'\n' + b2,
                             QStringLiteral("987654321,") + b1};
    for (const QString &zla : zle) {
        SCOPED_TRACE(zla.toStdString());
        EXPECT_EQ(slot(sloty::rzr::kRozliczRozrachunki, QStringLiteral("0"), zla), 0);
    }
    EXPECT_EQ(raporty.wywolania.size(), okna);
    // Without the right nothing opens: each slot says so.
    prawa(QString());
    for (int i = 0; i < 3; ++i)
        komunikaty.expect(QStringLiteral("Nie masz odpowiednich uprawnień do wykonania tej operacji."));
    EXPECT_LT(slot(sloty::rzr::kRozlicz, b1), 1);
    EXPECT_LT(slot(sloty::rzr::kRozliczRozrachunek, b1), 1);
    EXPECT_LT(slot(sloty::rzr::kRozliczRozrachunki, QStringLiteral("0"), lista), 1);
    EXPECT_EQ(raporty.wywolania.size(), okna);
}

// Deleting a settlement: the question about its operation, or the information why not.
TEST_F(Rozliczanie, UsuniecieRozliczeniaIJegoOperacji)
{
    struct Przypadek
    {
        const char *nazwa;
        bool prawo;
        int rozliczenOperacji;
        bool nieUsuwaj;
        MessageAnswer odpowiedz;
        const char *komunikat;   // null: none
        bool operacjaZnika;
    };
    const Przypadek przypadki[] = {
        {"Tak", true, 1, false, MessageAnswer::Yes,
         "Czy usunąć również operację finansową rozliczającą wybrany rozrachunek?", true},
        {"Nie", true, 1, false, MessageAnswer::No,
         "Czy usunąć również operację finansową rozliczającą wybrany rozrachunek?", false},
        {"bez prawa", false, 1, false, MessageAnswer::Ok,
         "Jeżeli operacja finansowa rozliczająca ten rozrachunek powinna być usunięta, może to zrobić użytkownik z "
         "odpowiednimi uprawnieniami.",
         false},
        {"jedno z dwóch", true, 2, false, MessageAnswer::Ok,
         "Jeżeli operacja finansowa rozliczająca ten rozrachunek powinna być usunięta, należy to zrobić z poziomu "
         "ewidencji operacji finansowych, ponieważ istnieją jeszcze inne rozliczenia.",
         false},
        {"NIE_USUWAJ_FNN", true, 1, true, MessageAnswer::Ok, nullptr, false},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        const QString r = nowy("D", "100"), inny = nowy("E", "100");
        const QString op = operacja(rkb, knt, "100");
        wykonaj(rozliczenieSql(r, op, "40"));
        if (p.rozliczenOperacji == 2)
            wykonaj(rozliczenieSql(inny, op, "30"));
        const QString pk = tekst(QStringLiteral("SELECT ID FROM ROZRACHUNKI_2_FINANSE WHERE FK_RZR = ") + r);
        prawa(p.prawo ? vyn::test::PrawaLogiki() : vyn::test::PrawaLogikiBez({QStringLiteral("UPR_FNN_EWD")}));
        komunikaty.clear();
        if (p.komunikat)
            komunikaty.expect(QString::fromUtf8(p.komunikat), p.odpowiedz);
        fnn.usuniete.clear();
        TAppMapa params;
        if (p.nieUsuwaj)
            params[QStringLiteral("NIE_USUWAJ_FNN")] = QStringLiteral("1");
        EXPECT_EQ(logika<LogRzr2Fnn>(kRzr2Fnn).Usun(pk, &params), 1);
        EXPECT_EQ(komunikaty.texts(), p.komunikat ? QStringList{QString::fromUtf8(p.komunikat)} : QStringList());
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM ROZRACHUNKI_2_FINANSE WHERE ID = ") + pk), 0);
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM FINANSE WHERE ID = ") + op), p.operacjaZnika ? 0 : 1);
        EXPECT_EQ(fnn.usuniete, p.operacjaZnika ? QStringList{op} : QStringList());
        EXPECT_EQ(stan(r), QStringLiteral("0.00|100.00|0"));
        sprawdzSumy();
    }
    // A key that is no settlement: 0, nothing asked.
    komunikaty.clear();
    TAppMapa params;
    EXPECT_EQ(logika<LogRzr2Fnn>(kRzr2Fnn).Usun(QStringLiteral("987654321"), &params), 0);
    EXPECT_EQ(komunikaty.count(), 0);
}

}   // namespace
