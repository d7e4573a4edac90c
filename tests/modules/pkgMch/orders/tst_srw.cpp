// SPDX-License-Identifier: GPL-3.0-or-later
// Service order logic: validation and rights, orders raised from failure reports and notifications,
// the order transaction with the flags the edit form hands back, and the cyclic dates. The order's
// forms and dialogs are scripted; what is committed is read through a second connection.

#include "SrwTestSupport.h"

namespace {

using namespace srw_test;
using AppLog::vynValue;

TEST_F(Zlecenia, WalidacjaZlecenia)
{
    const int maszyna = obiekt(QStringLiteral("SRW-WAL"));
    const int pracownikZgl = pracownik(QStringLiteral("SRW-WAL"));
    const int uzyte = zgloszenie({maszyna, pracownikZgl});
    const int inne = zlecenie(maszyna);
    wykonaj(QStringLiteral("UPDATE SERWIS SET FK_SRW_SZG = %1 WHERE ID = %2").arg(uzyte).arg(inne));
    const QString obiektTxt = QString::number(maszyna);
    const struct
    {
        const char *pk, *obiekt, *zgloszenie, *priorytet;
        int wynik;
        const char *pole, *tekst;
    } przypadki[] = {
        {"0", "", "", "0", 1, "", ""},
        {"0", "", "", "_@NULL", 1, "", ""},
        {"0", "", "", "-1", -316, "PRIORYTET", "Niepoprawna wartość pola priorytet."},
        {"0", "", "", "abc", -316, "PRIORYTET", "Niepoprawna wartość pola priorytet."},
        {"0", "", "", "", -316, "PRIORYTET", "Niepoprawna wartość pola priorytet."},
        {"0", "0", "", "1", -301, "FK_SRW_MSZ", "Proszę wybrać obiekt!"},
        {"0", "", "uzyte", "1", -314, "FK_SRW_SZG", "Wybrane zgłoszenie awarii jest już powiązane z innym zleceniem!"},
        {"inne", "", "uzyte", "1", 1, "", ""},   // the order that holds the report
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(std::string(p.obiekt) + '|' + p.zgloszenie + '|' + p.priorytet);
        komunikaty.clear();
        TAppMapa w{{QStringLiteral("PRIORYTET"), tekst(p.priorytet)},
                   {QStringLiteral("FK_SRW_MSZ"), *p.obiekt ? tekst(p.obiekt) : obiektTxt}};
        if (*p.zgloszenie)
            w[QStringLiteral("FK_SRW_SZG")] = QString::number(uzyte);
        const QString pk = qstrcmp(p.pk, "inne") == 0 ? QString::number(inne) : tekst(p.pk);
        QString pole;
        EXPECT_EQ(srw().SprawdzPoprawnosc(pk, &w, pole, true, false), p.wynik);
        EXPECT_EQ(pole, tekst(p.pole));
        EXPECT_EQ(komunikaty.lastText(), tekst(p.tekst));
        EXPECT_EQ(srw().SprawdzPoprawnosc(pk, &w, pole, true, true), 1);   // skipped
    }
}

// An order given a report that another order holds is refused before its form opens.
TEST_F(Zlecenia, ZgloszenieInnegoZleceniaNieOtwieraFormularza)
{
    const int maszyna = obiekt(QStringLiteral("SRW-ZAJ"));
    const int raport = zgloszenie({maszyna, pracownik(QStringLiteral("SRW-ZAJ"))});
    const int inne = zlecenie(maszyna);
    wykonaj(QStringLiteral("UPDATE SERWIS SET FK_SRW_SZG = %1 WHERE ID = %2").arg(raport).arg(inne));
    formularz([](int id, TAppMapa *) { return id; });
    const int przed = ileZlecen();
    TAppMapa wartosci{{QStringLiteral("FK_SRW_MSZ"), QString::number(maszyna)},
                      {QStringLiteral("FK_SRW_SZG"), QString::number(raport)}};
    EXPECT_EQ(srw().Dodaj(nullptr, &wartosci, nullptr), 0);
    EXPECT_EQ(komunikaty.lastText(), tekst("Wybrane zgłoszenie awarii jest już powiązane z innym zleceniem!"));
    EXPECT_TRUE(atrapy().formularze.empty());
    EXPECT_EQ(ileZlecen(), przed);
}

// Without the right every operation refuses before any window opens.
TEST_F(Zlecenia, BezUprawnienNicSieNieOtwiera)
{
    const int maszyna = obiekt(QStringLiteral("SRW-UPR"));
    const int zlec = zlecenie(maszyna);
    formularz([](int, TAppMapa *) { return 1; });
    wykonanie([](int, TAppMapa *) { return 1; });
    dialog(kTypDlg, atrapy().rodzaje, [](TAppMapa *) { return 1; });
    const int przed = ileZlecen();
    const QString odmowa = QStringLiteral("Nie masz odpowiednich uprawnień do wykonania tej operacji.");
    const struct
    {
        const char *brak;
        std::function<int()> operacja;
    } przypadki[] = {
        {"UPR_MSZ_ZLC_DDJ", [] { return srw().Dodaj(nullptr, nullptr, nullptr); }},
        {"UPR_MSZ_ZLC_DDJ", [&] { return srw().Klonuj(zlec, nullptr, nullptr, nullptr); }},
        {"UPR_MSZ_ZLC_EDC", [&] { return srw().Edytuj(zlec, nullptr, nullptr, nullptr); }},
        {"UPR_MSZ_ZLC_USN", [&] { return srw().Usun(QString::number(zlec), nullptr); }},
        {"UPR_MSZ_ZLC_WKN", [&] { return srw().Operacja(1, nullptr, nullptr, zlec, nullptr); }},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.brak);
        komunikaty.clear();
        prawa(QString(kWszystkiePrawa).remove(tekst(p.brak)));
        EXPECT_EQ(p.operacja(), -321);
        EXPECT_EQ(komunikaty.texts(), QStringList{odmowa});
    }
    EXPECT_EQ(otwarcia(IDX("MI_MSZ")), 0);
    EXPECT_TRUE(atrapy().formularze.empty());
    EXPECT_TRUE(atrapy().wykonania.empty());
    EXPECT_TRUE(atrapy().rodzaje.empty());
    EXPECT_EQ(ileZlecen(), przed);
    EXPECT_EQ(ileZlecen(QStringLiteral("ID = %1").arg(zlec)), 1);
}

// Without an object the chooser asks for one; without a kind the kind dialog, which may also change
// the object. A cancelled chooser or dialog inserts nothing; the line comes from the object.
TEST_F(Zlecenia, DodajPytaOObiektIRodzaj)
{
    const int lin = linia(QStringLiteral("L-SRW-1"));
    const int maszyna = obiektNaLinii(QStringLiteral("SRW-DOD-1"), lin);
    const int druga = obiekt(QStringLiteral("SRW-DOD-2"));
    const int przed = ileZlecen();
    formularz([](int id, TAppMapa *) { return id; });

    TAppMapa params{{QStringLiteral("TRYB_SERWIS"), QStringLiteral("1")}};
    EXPECT_EQ(srw().Dodaj(&params, nullptr, nullptr), 0);   // the chooser cancelled
    const TAppMapa wybor = ostatnieParametry(IDX("MI_MSZ"));
    EXPECT_EQ(wybor.at(QStringLiteral("_@TITLE")), QStringLiteral(" WYBIERZ OBIEKT "));
    EXPECT_EQ(wybor.at(QStringLiteral("_@NO_DETAILS")), QStringLiteral("1"));
    EXPECT_EQ(wybor.at(QStringLiteral("TRYB_SERWIS")), QStringLiteral("1"));

    dialog(kTypDlg, atrapy().rodzaje, [](TAppMapa *) { return 0; });
    wybierz(IDX("MI_MSZ"), {maszyna, {}});
    EXPECT_EQ(srw().Dodaj(nullptr, nullptr, nullptr), 0);   // the kind dialog cancelled
    ASSERT_EQ(atrapy().rodzaje.size(), 1u);
    EXPECT_EQ(atrapy().rodzaje[0].wartosci.at(QStringLiteral("FK_SRW_MSZ")), QString::number(maszyna));
    EXPECT_EQ(atrapy().rodzaje[0].wartosci.at(QStringLiteral("TYP")), QStringLiteral("0"));
    EXPECT_TRUE(atrapy().formularze.empty());
    EXPECT_EQ(ileZlecen(), przed);

    // The dialog keeps the object and chooses "Remont".
    dialog(kTypDlg, atrapy().rodzaje, [](TAppMapa *w) {
        (*w)[QStringLiteral("TYP")] = QStringLiteral("2");
        return 1;
    });
    TAppMapa wartosci{{QStringLiteral("FK_SRW_MSZ"), QString::number(maszyna)}};
    const int id = srw().Dodaj(nullptr, &wartosci, nullptr);
    ASSERT_GT(id, 0);
    EXPECT_EQ(
        wartosc(QStringLiteral("SELECT TYP || '/' || FK_SRW_LNE || '/' || STATUS FROM SERWIS WHERE ID = %1").arg(id))
            .toString(),
        QStringLiteral("2/%1/0").arg(lin));

    // A line given is kept; the dialog moves the order to another object.
    dialog(kTypDlg, atrapy().rodzaje, [druga](TAppMapa *w) {
        (*w)[QStringLiteral("FK_SRW_MSZ")] = QString::number(druga);
        return 1;
    });
    const int innaLinia = linia(QStringLiteral("L-SRW-2"));
    TAppMapa zLinia{{QStringLiteral("FK_SRW_MSZ"), QString::number(maszyna)},
                    {QStringLiteral("FK_SRW_LNE"), QString::number(innaLinia)}};
    const int drugie = srw().Dodaj(nullptr, &zLinia, nullptr);
    ASSERT_GT(drugie, 0);
    EXPECT_EQ(wartosc(QStringLiteral("SELECT TYP || '/' || FK_SRW_MSZ || '/' || FK_SRW_LNE FROM SERWIS WHERE ID = %1")
                          .arg(drugie))
                  .toString(),
              QStringLiteral("0/%1/%2").arg(druga).arg(innaLinia));
}

// Activities given in params are added to the new order once each; keys that are no integers never
// reach the database. Cancelling the form leaves neither the order nor its activities.
TEST_F(Zlecenia, DzialaniaZParametrowWTransakcjiZlecenia)
{
    const int maszyna = obiekt(QStringLiteral("SRW-DZL"));
    const int a = dzialanie(QStringLiteral("Smarowanie"), 1);
    const int b = dzialanie(QStringLiteral("Kontrola"), 1);
    for (const bool zatwierdz : {false, true}) {
        SCOPED_TRACE(zatwierdz);
        int zlec = 0;
        formularz([&](int id, TAppMapa *) {
            zlec = id;
            EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM SERWIS WHERE ID = %1").arg(id)),
                      0);   // not committed yet
            return zatwierdz ? id : 0;
        });
        TAppMapa wartosci{{QStringLiteral("FK_SRW_MSZ"), QString::number(maszyna)},
                          {QStringLiteral("TYP"), QStringLiteral("1")}};
        TAppMapa params{{QStringLiteral("DZIALANIA"), QStringLiteral(" %1,%2, %1,abc,1 OR 1=1").arg(a).arg(b)}};
        const int wynik = srw().Dodaj(&params, &wartosci, nullptr);
        ASSERT_GT(zlec, 0);
        EXPECT_EQ(wynik, zatwierdz ? zlec : 0);
        EXPECT_EQ(ileZlecen(QStringLiteral("ID = %1").arg(zlec)), zatwierdz ? 1 : 0);
        EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM SERWIS_DZIALANIA WHERE FK_SDZ_SRW = %1").arg(zlec)),
                  zatwierdz ? 2 : 0);
        EXPECT_EQ(srw().Tabela()->getDbT(), AppDM->DbT);
        EXPECT_EQ(AppIF->Tables.Val(IDX("MI_SRWDZL"))->getDbT(), AppDM->DbT);
    }
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM SERWIS_DZIALANIA D JOIN SERWIS S ON S.ID = D.FK_SDZ_SRW "
                                 "WHERE S.FK_SRW_MSZ = %1 AND D.FK_SDZ_MSZ = %1 AND D.GLOWNE = 0")
                      .arg(maszyna)),
              2);
}

// Slot 4: notifications of two objects or two activity kinds make no order; notifications of one
// object and kind make one order with an activity row each (main only when alone), and the
// notifications go to status 1 with the order, or stay at 0 when it is cancelled.
TEST_F(Zlecenia, ZleceniaZPowiadomien)
{
    const int m1 = obiekt(QStringLiteral("SRW-PWD-1"));
    const int m2 = obiekt(QStringLiteral("SRW-PWD-2"));
    const int przeglad1 = dzialanie(QStringLiteral("Przegląd A"), 1);
    const int przeglad2 = dzialanie(QStringLiteral("Przegląd B"), 1);
    const int remont = dzialanie(QStringLiteral("Remont C"), 2);
    const int p1 = powiadomienie(przeglad1, m1);
    const int p2 = powiadomienie(przeglad2, m1);
    const int innyObiekt = powiadomienie(przeglad1, m2);
    const int innyRodzaj = powiadomienie(remont, m1);
    formularz([](int id, TAppMapa *) { return id; });
    const QString niemozliwe =
        tekst("Nie można wygenerować zlecenia. Wybrane powiadomienia dotyczą więcej niż jednego obiektu "
              "lub typu czynności.");
    const int przed = ileZlecen();
    for (const int drugie : {innyObiekt, innyRodzaj}) {
        komunikaty.clear();
        TAppMapa params{{QStringLiteral("PWD_IDS"), QStringLiteral("%1,%2").arg(p1).arg(drugie)}};
        EXPECT_EQ(srw().Operacja(4, &params, nullptr, 0, nullptr), -320);
        EXPECT_EQ(komunikaty.lastText(), niemozliwe);
    }
    TAppMapa bezListy;
    EXPECT_EQ(srw().Operacja(4, &bezListy, nullptr, 0, nullptr), 0);
    EXPECT_EQ(ileZlecen(), przed);
    EXPECT_TRUE(atrapy().formularze.empty());

    TAppMapa dwa{{QStringLiteral("PWD_IDS"), QStringLiteral("%1,%2").arg(p1).arg(p2)}};
    const int zlec = srw().Operacja(4, &dwa, nullptr, 0, nullptr);
    ASSERT_GT(zlec, 0);
    EXPECT_EQ(wartosc(QStringLiteral("SELECT TYP || '/' || FK_SRW_MSZ FROM SERWIS WHERE ID = %1").arg(zlec)).toString(),
              QStringLiteral("1/%1").arg(m1));
    EXPECT_EQ(ile(QStringLiteral(
                      "SELECT COUNT(*) FROM SERWIS_DZIALANIA WHERE FK_SDZ_SRW = %1 AND GLOWNE = 0 AND DATA IS NULL "
                      "AND FK_SDZ_DZL IN (%2, %3)")
                      .arg(zlec)
                      .arg(przeglad1)
                      .arg(przeglad2)),
              2);
    EXPECT_EQ(
        ile(QStringLiteral("SELECT COUNT(*) FROM POWIADOMIENIA WHERE STATUS = 1 AND ID IN (%1, %2)").arg(p1).arg(p2)),
        2);

    const int p3 = powiadomienie(remont, m2);
    for (const bool zatwierdz : {false, true}) {
        SCOPED_TRACE(zatwierdz);
        formularz([zatwierdz](int id, TAppMapa *) { return zatwierdz ? id : 0; });
        TAppMapa jedno{{QStringLiteral("PWD_IDS"), QString::number(p3)}};
        const int wynik = srw().Operacja(4, &jedno, nullptr, 0, nullptr);
        EXPECT_EQ(ile(QStringLiteral("SELECT STATUS FROM POWIADOMIENIA WHERE ID = %1").arg(p3)), zatwierdz ? 1 : 0);
        if (!zatwierdz) {
            EXPECT_EQ(wynik, 0);
            continue;
        }
        ASSERT_GT(wynik, 0);
        EXPECT_EQ(
            wartosc(QStringLiteral("SELECT TYP || '/' || FK_SRW_MSZ FROM SERWIS WHERE ID = %1").arg(wynik)).toString(),
            QStringLiteral("2/%1").arg(m2));
        EXPECT_EQ(
            ile(QStringLiteral(
                    "SELECT COUNT(*) FROM SERWIS_DZIALANIA WHERE FK_SDZ_SRW = %1 AND GLOWNE = 1 AND FK_SDZ_DZL = %2")
                    .arg(wynik)
                    .arg(remont)),
            1);
    }
}

// "Zatwierdź cyklicznie" runs the cyclic dialog before the commit and a cancelled dialog still
// commits the order; "Zatwierdź i wykonaj" opens the execution after the commit. Flags left in a
// reused params map from an earlier form do not act again.
TEST_F(Zlecenia, FlagiFormularzaPoZatwierdzeniu)
{
    const int maszyna = obiekt(QStringLiteral("SRW-FLG"));
    bool zatwierdzoneWCyklu = true;
    bool zatwierdzonePrzedWykonaniem = false;
    dialog(kCykliczneDlg, atrapy().cykle, [&](TAppMapa *w) {
        const int id = atrapy().formularze.back().id.toInt();
        zatwierdzoneWCyklu = ileZlecen(QStringLiteral("ID = %1").arg(id)) == 1;
        EXPECT_EQ(vynValue(w, QStringLiteral("ILE_ZLECEN")), QStringLiteral("1"));
        EXPECT_EQ(vynValue(w, QStringLiteral("CO_ILE_OKRESOW")), QStringLiteral("1"));
        return 0;
    });
    wykonanie([&](int id, TAppMapa *) {
        zatwierdzonePrzedWykonaniem = ileZlecen(QStringLiteral("ID = %1").arg(id)) == 1;
        return 0;
    });
    formularz([](int id, TAppMapa *params) {
        (*params)[QStringLiteral("CYKLICZNIE")] = QStringLiteral("1");
        (*params)[QStringLiteral("WYKONAJ")] = QStringLiteral("1");
        return id;
    });
    TAppMapa params;
    TAppMapa wartosci{{QStringLiteral("FK_SRW_MSZ"), QString::number(maszyna)},
                      {QStringLiteral("TYP"), QStringLiteral("3")}};
    const int id = srw().Dodaj(&params, &wartosci, nullptr);
    ASSERT_GT(id, 0);
    EXPECT_EQ(ileZlecen(QStringLiteral("ID = %1").arg(id)), 1);
    ASSERT_EQ(atrapy().cykle.size(), 1u);
    EXPECT_FALSE(zatwierdzoneWCyklu);
    ASSERT_EQ(atrapy().wykonania.size(), 1u);
    EXPECT_TRUE(zatwierdzonePrzedWykonaniem);
    EXPECT_EQ(atrapy().wykonania[0].indeks, kSrw);
    EXPECT_EQ(atrapy().wykonania[0].id, QString::number(id));

    // Editing with the same params map and a form that sets no flag: neither runs again.
    formularz([](int fid, TAppMapa *) { return fid; });
    EXPECT_EQ(srw().Edytuj(id, &params, nullptr, nullptr), id);
    EXPECT_EQ(atrapy().cykle.size(), 1u);
    EXPECT_EQ(atrapy().wykonania.size(), 1u);
    EXPECT_EQ(atrapy().formularze.back().indeks, kSrw);
    EXPECT_EQ(srw().Tabela()->getDbT(), AppDM->DbT);
}

// The cyclic dialog's numbers are checked after it closes.
TEST_F(Zlecenia, NiepoprawneParametryCyklu)
{
    const int zlec = zlecenie(obiekt(QStringLiteral("SRW-CYK-0")));
    const struct
    {
        const char *ile, *co, *okres;
    } przypadki[] = {{"0", "1", "4"}, {"1", "0", "4"}, {"1", "1", "0"},
                     {"1", "1", "6"}, {"x", "1", "1"}, {"-2", "1", "1"}};
    for (const auto &p : przypadki) {
        SCOPED_TRACE(std::string(p.ile) + '|' + p.co + '|' + p.okres);
        komunikaty.clear();
        dialog(kCykliczneDlg, atrapy().cykle, [&](TAppMapa *w) {
            (*w)[QStringLiteral("ILE_ZLECEN")] = tekst(p.ile);
            (*w)[QStringLiteral("CO_ILE_OKRESOW")] = tekst(p.co);
            (*w)[QStringLiteral("OKRES")] = tekst(p.okres);
            return 1;
        });
        EXPECT_EQ(srw().Operacja(2, nullptr, nullptr, zlec, nullptr), -310);
        EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Niepoprawne parametry dla przegladu cyklicznego!"));
    }
    dialog(kCykliczneDlg, atrapy().cykle, [](TAppMapa *) { return 0; });
    EXPECT_EQ(srw().Operacja(2, nullptr, nullptr, zlec, nullptr), 0);   // cancelled
    EXPECT_EQ(ileZlecen(QStringLiteral("FK_SRW_SRW_ZRODLO = %1").arg(zlec)), 0);
}

// The copies' dates: calendar months clamp to the month's end, hours are whole hours, and the wall
// clock ignores daylight-saving steps.
TEST_F(Zlecenia, PrzesuniecieCykliczne)
{
    const auto t = [](const char *tekst) { return QDateTime::fromString(QLatin1String(tekst), Qt::ISODate); };
    const struct
    {
        const char *od;
        int jednostka;
        qint64 ile;
        const char *cel;
        qint64 godziny;
    } przypadki[] = {
        {"2027-01-31T08:00:00", 4, 1, "2027-02-28T08:00:00", 672},
        {"2027-01-31T08:00:00", 4, 2, "2027-03-31T08:00:00", 1416},
        {"2027-01-31T08:00:00", 4, 3, "2027-04-30T08:00:00", 2136},
        {"2028-01-31T08:00:00", 4, 1, "2028-02-29T08:00:00", 696},
        {"2027-03-15T08:00:00", 4, 1, "2027-04-15T08:00:00", 744},   // across the last Sunday of March
        {"2027-10-15T08:00:00", 4, 1, "2027-11-15T08:00:00", 744},
        {"2027-05-01T10:30:00", 1, 24, "2027-05-02T10:30:00", 24},
        {"2027-05-01T10:30:00", 2, 3, "2027-05-04T10:30:00", 72},
        {"2027-05-01T10:30:00", 3, 2, "2027-05-15T10:30:00", 336},
        {"2028-02-29T10:30:00", 5, 1, "2029-02-28T10:30:00", 8760},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(std::string(p.od) + " -> " + p.cel);
        const QDateTime d = LogSrw::Przesun(t(p.od), p.jednostka, p.ile);
        EXPECT_EQ(d.date(), t(p.cel).date());
        EXPECT_EQ(d.time(), t(p.cel).time());
        EXPECT_EQ(LogSrw::OffsetGodzin(t(p.od), d), p.godziny);
    }
    // A second short of an hour counts as the whole hour.
    EXPECT_EQ(LogSrw::OffsetGodzin(t("2027-05-01T10:00:00"), t("2027-05-01T10:59:59")), 1);
    EXPECT_EQ(LogSrw::OffsetGodzin(t("2027-05-01T10:00:00"), t("2027-05-01T10:59:58")), 0);
}

}   // namespace
