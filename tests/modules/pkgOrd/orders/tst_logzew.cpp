// SPDX-License-Identifier: GPL-3.0-or-later
// The order logic at MI_ZEW with the windows it opens faked: the document register's logic (the
// contractor choice and the approval), its header form and the order's item window; what is left in
// the database is read from a connection of the test's own.

#include "OrdTestSupport.h"
#include "ZatwierdzonySql.h"
#include "MessageRecorder.h"
#include "uAppLog.h"
#include "uLog.h"
#include "uLogCommon.h"
#include "uOrdSloty.h"
#include "uvynDbTech.h"
#include "uvynTable.h"
#include "Convert.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using ord_test::liczba;
using ord_test::wartosc;
using ord_test::wykonaj;

// The document register's logic as the order logic calls it: slot 2 the contractor choice, slot 0
// the approval, and its own edit; each answers as the case sets it.
struct LogDewZapis : TLog
{
    LogDewZapis() : TLog(IDX("MI_DEW"))
    {
        UstawOperacje(0, [this](TAppMapa *, QWidget *, int id, TAppMapa *) {
            zatwierdzone.push_back(id);
            return wynikZatwierdzenia;
        });
        UstawOperacje(2, [this](TAppMapa *p, QWidget *, int, TAppMapa *) {
            ++wybory;
            if (p && wynikWyboru > 0)
                (*p)[QStringLiteral("FK_KNT")] = QStringLiteral("1");
            return wynikWyboru;
        });
    }
    int Edytuj(int id, TAppMapa *, TAppMapa *, QWidget *) override
    {
        edytowane << id;
        return id;
    }
    int wynikWyboru = 1;
    int wynikZatwierdzenia = 1;
    int wybory = 0;
    std::vector<int> zatwierdzone;   // not QList: comparing an emptied QList with an empty one passes a null to memcmp
    QList<int> edytowane;
};

// The draft kind of a customer (ZO) or supplier (ZD) order.
QString rodzaj(const char *kod)
{
    return wartosc(QStringLiteral("SELECT ID FROM DOKUMENTY WHERE KOD = '%1'").arg(QLatin1String(kod)));
}

class LogikaZamowien : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ord_test::aplikacja(); }

    void SetUp() override
    {
        m_staraDew = AppIF->Logs.Val(IDX("MI_DEW"));
        AppIF->Logs.InsOvr(IDX("MI_DEW"), &dew);
        AppIF->Edits.InsOvr(IDX("MI_DEW"),
                            [this](int, bool edycja, const QString &id, TAppMapa *, TAppMapa *w, QWidget *) {
                                return formularz(edycja, id, w);
                            });
        AppIF->ListWindows.InsOvr(IDX("MI_DPZZO"), [this](bool wybierz, int logika, int sql, TAppMapa *p, QWidget *) {
            return oknoPozycji(wybierz, logika, sql, p);
        });
        if (m_produkt.isEmpty()) {
            m_produkt = wartosc(QStringLiteral("SELECT NEXT VALUE FOR G_PRD_ID FROM RDB$DATABASE"));
            wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD) VALUES (%1, 'ZO%1')").arg(m_produkt));
        }
    }
    void TearDown() override
    {
        AppIF->Logs.InsOvr(IDX("MI_DEW"), m_staraDew);
        AppIF->Edits.Del(IDX("MI_DEW"));
        AppIF->ListWindows.Del(IDX("MI_DPZZO"));
    }

    TLog &zew() { return *AppIF->Logs.Val(IDX("MI_ZEW")); }

    // The header form: to add, a header of the values' kind stored and committed (as the form saves
    // on the main back-end); to edit or clone, a change or a copy written in the caller's transaction.
    int formularz(bool edycja, const QString &id, TAppMapa *w)
    {
        ++formularze;
        wartosciFormularza = w ? *w : TAppMapa();
        if (wynikFormularza <= 0)
            return wynikFormularza;
        TvynDbTech *dbt = AppIF->Tables.Val(IDX("MI_DEW"))->getDbT();
        if (edycja) {
            dbt->ModSql(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET UWAGI = 'zmienione' WHERE ID = ") + id);
            return id.toInt();
        }
        naglowek = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_DEW_ID FROM RDB$DATABASE"));
        const QString sql =
            QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_KNT2_, "
                           "FK_WLT, KWL_KURS, DATA_WYSTAWIENIA, STATUS) VALUES (%1, 'ZT/%1', %2, 1, 1, "
                           "%3, 1, 1, CURRENT_DATE, 0)")
                .arg(naglowek)
                .arg(AppLog::vynValue(w, QStringLiteral("FK_DKM")))
                .arg(AppLog::vynIntValue(w, QStringLiteral("FK_KNT2_"), 0));
        if (id == QLatin1String("0"))
            wykonaj(sql);
        else
            dbt->ModSql(sql);
        return naglowek;
    }

    // The item window: one line of 2 at 10 with its detail written in the order's transaction, then
    // the button the case presses.
    int oknoPozycji(bool wybierz, int logika, int sql, TAppMapa *p)
    {
        ++okna;
        parametryOkna = p ? *p : TAppMapa();
        EXPECT_TRUE(wybierz);
        EXPECT_EQ(logika, IDX("MI_ZSZ"));
        EXPECT_EQ(sql, IDX("MI_DPZZO"));
        const QString dew = AppLog::vynValue(p, QStringLiteral("_@FK_VALUE"));
        TvynDbTech *dbt = AppIF->Tables.Val(IDX("MI_DPZ"))->getDbT();
        dbt->ModSql(
            QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, "
                           "CENA_WALUTA, JM_KOD, JM_BAZOWA_KOD) VALUES (NEXT VALUE FOR G_DPZ_ID, %1, %2, 1, "
                           "'P', 2, 2, 10, 'SZT', 'SZT')")
                .arg(dew, m_produkt));
        dbt->ModSql(QStringLiteral("INSERT INTO ZAMOWIENIA_SZCZEGOLY (FK_DPZ) SELECT MAX(ID) FROM DOKUMENTY_POZYCJE "
                                   "WHERE FK_DEW = ")
                    + dew);
        return wynikOkna;
    }

    // "headers:lines:details" of the header made by the form, as committed.
    QString pozostalo() const
    {
        return wartosc(QStringLiteral("SELECT (SELECT COUNT(*) FROM DOKUMENTY_EWIDENCJA WHERE ID = %1) || ':' || "
                                      "(SELECT COUNT(*) FROM DOKUMENTY_POZYCJE WHERE FK_DEW = %1) || ':' || "
                                      "(SELECT COUNT(*) FROM ZAMOWIENIA_SZCZEGOLY Z JOIN DOKUMENTY_POZYCJE L ON "
                                      "L.ID = Z.FK_DPZ WHERE L.FK_DEW = %1) FROM RDB$DATABASE")
                           .arg(naglowek));
    }

    LogDewZapis dew;
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    int wynikFormularza = 1;
    int wynikOkna = 2;
    int formularze = 0;
    int okna = 0;
    int naglowek = 0;
    TAppMapa wartosciFormularza;
    TAppMapa parametryOkna;

private:
    TLog *m_staraDew = nullptr;
    static inline QString m_produkt;
};

TEST_F(LogikaZamowien, ObiektIJegoSloty)
{
    EXPECT_EQ(zew().Identyfikator(), IDX("MI_DEW"));
    // Keys from the document register's generator: two calls give two consecutive keys of G_DEW_ID.
    const int pierwszy = zew().NewPKValue().toInt();
    EXPECT_GT(pierwszy, 0);
    EXPECT_EQ(liczba(QStringLiteral("SELECT GEN_ID(G_DEW_ID, 0) FROM RDB$DATABASE")), pierwszy);
    // The slots built here answer 0 for any input; the others wait for the changes that build them.
    for (const int slot : {sloty::zew::kWydanie, sloty::zew::kSzczegolyZamowienia}) {
        TAppMapa p{{QStringLiteral("X"), QStringLiteral("1")}}, w;
        EXPECT_EQ(zew().Operacja(slot, &p, nullptr, 17, &w), 0) << slot;
        EXPECT_EQ(zew().Operacja(slot, nullptr, nullptr, 0, nullptr), 0) << slot;
    }
    QList<int> czekajace;
    for (int k = 0; k < 30; ++k)
        if (!zew().MaOperacje(k))
            czekajace << k;
    QList<int> oczekiwane;
    for (int k = 16; k < 30; ++k)
        oczekiwane << k;
    EXPECT_EQ(czekajace, oczekiwane);
}

TEST_F(LogikaZamowien, KomunikatyIPrawa)
{
    const struct
    {
        int kod;
        const char *tekst;
    } teksty[] = {
        {-201, "Nie można edytować zatwierdzonego dokumentu."},
        {-202, "Nie można zrealizować dostawy z niezatwierdzonego dokumentu zamówienia."},
        {-203, "Nie można przywrócić zamówienia do brudnopisu ponieważ istnieją powiązania w module produkcji."},
        {-204, "Nie można przywrócić zamówienia do brudnopisu ponieważ wystawiono faktury zaliczkowe."},
        {-205, "Nie można wystawić dokumentu, ponieważ zamówienie zostało już zrealizowane."},
        {-207, "Aby wystawić fakturę finalną należy zarezerwować cały niezrealizowany asortyment."},
        {-220, "Brak uprawnień do wykonania tej operacji."},
        {-206, ""},
        {-1, ""},
    };
    for (const auto &t : teksty)
        EXPECT_EQ(zew().ListaBledow(t.kod, QString()), QString::fromUtf8(t.tekst)) << t.kod;

    // The order rights, whatever kind the values name.
    using P = TLog::Polecenie;
    const TAppMapa inny{{QStringLiteral("FK_DKM"), rodzaj("PZ")}};
    for (const auto &[polecenie, kod] : {std::pair{P::Dodaj, "UPR_ZMW_EWD"}, std::pair{P::Edytuj, "UPR_ZMW_EWD"},
                                         std::pair{P::Usun, "UPR_ZMW_EWD"}, std::pair{P::Brudnopis, "UPR_ZMW_BRD"}})
        EXPECT_EQ(zew().KodPrawa(polecenie, QStringLiteral("0"), &inny), QLatin1String(kod));

    // Without them nothing opens and nothing is stored.
    AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = QString();
    TAppMapa w{{QStringLiteral("FK_DKM"), rodzaj("ZO")}}, p;
    EXPECT_LE(zew().Dodaj(&p, &w, nullptr), 0);
    EXPECT_LE(zew().Edytuj(1, &p, &w, nullptr), 0);
    EXPECT_LE(zew().Klonuj(1, &p, &w, nullptr), 0);
    EXPECT_LE(zew().Usun(QStringLiteral("1"), &p), 0);
    AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = vyn::test::PrawaLogiki();
    EXPECT_EQ(dew.wybory, 0);
    EXPECT_EQ(formularze, 0);
    EXPECT_EQ(okna, 0);
    EXPECT_GE(komunikaty.count(), 4);
}

TEST_F(LogikaZamowien, Dodaj)
{
    const QString zo = rodzaj("ZO");
    const QString gprNd = wartosc(QStringLiteral("SELECT GPR_ND FROM STALE_SYSTEMOWE"));
    const struct
    {
        const char *nazwa;
        QString fkDkm;
        QString odbiorca;
        int wybor, form, okno, zatwierdzenie;
        bool wynikToNaglowek;   // the result is the new header's key (else the form's or 0)
        const char *zostalo;    // "headers:lines:details" committed afterwards
        const char *status;     // STATUS of the header, "" when none is left
        const char *komunikat;
    } przypadki[] = {
        {"no kind", QString(), QString(), 1, 1, 2, 1, false, "", "", ""},
        {"contractor choice cancelled", zo, QString(), 0, 1, 2, 1, false, "", "", ""},
        {"form cancelled", zo, QString(), 1, 0, 2, 1, false, "", "", ""},
        {"item window closed", zo, QStringLiteral("1"), 1, 1, 0, 1, false, "0:0:0", "", ""},
        {"saved as a draft", zo, QStringLiteral("0"), 1, 1, 2, 1, true, "1:1:1", "1", ""},
        {"approval refused", zo, QString(), 1, 1, 1, 0, true, "1:1:1", "1", "Dokument został zapisany do brudnopisu."},
        {"approved", zo, QString(), 1, 1, 1, 1, true, "1:1:1", "1", ""},
        {"not a customer order", rodzaj("ZD"), QString(), 1, 1, 2, 1, false, "0:0:0", "", nullptr},
    };
    for (const auto &c : przypadki) {
        SCOPED_TRACE(c.nazwa);
        dew.wynikWyboru = c.wybor;
        dew.wynikZatwierdzenia = c.zatwierdzenie;
        dew.zatwierdzone.clear();
        wynikFormularza = c.form;
        wynikOkna = c.okno;
        formularze = okna = naglowek = 0;
        parametryOkna.clear();
        komunikaty.clear();
        TAppMapa w, p;
        if (!c.fkDkm.isEmpty())
            w[QStringLiteral("FK_DKM")] = c.fkDkm;
        if (!c.odbiorca.isEmpty())
            w[QStringLiteral("FK_KNT2_")] = c.odbiorca;
        const int wynik = zew().Dodaj(&p, &w, nullptr);
        if (c.wynikToNaglowek) {
            EXPECT_EQ(wynik, naglowek);
            EXPECT_GT(wynik, 0);
        } else {
            EXPECT_LE(wynik, 0);
        }
        EXPECT_EQ(naglowek > 0 ? pozostalo() : QString(), QLatin1String(c.zostalo));
        if (*c.status) {
            EXPECT_EQ(wartosc(QStringLiteral("SELECT STATUS FROM DOKUMENTY_EWIDENCJA WHERE ID = %1").arg(naglowek)),
                      QLatin1String(c.status));
        }
        if (c.komunikat) {
            EXPECT_EQ(komunikaty.texts().join(u'|'), QString::fromUtf8(c.komunikat));
        }
        EXPECT_EQ(formularze, c.fkDkm.isEmpty() || c.wybor <= 0 ? 0 : 1);
        EXPECT_EQ(dew.zatwierdzone, c.okno == 1 && c.wynikToNaglowek ? std::vector<int>{naglowek} : std::vector<int>{});
        if (okna > 0) {
            // The window of the order's items in confirm mode, with its new line inserted at once.
            EXPECT_EQ(parametryOkna[QStringLiteral("_@AUTOINSERT")], QStringLiteral("1"));
            EXPECT_EQ(parametryOkna[QStringLiteral("_@LISTA_ZATWIERDZ")], QStringLiteral("1"));
            EXPECT_EQ(parametryOkna[QStringLiteral("_@TRANSACTION")], QStringLiteral("1"));
            EXPECT_EQ(parametryOkna[QStringLiteral("_@FK_FIELD")], QStringLiteral("FK_DEW"));
            EXPECT_EQ(parametryOkna[QStringLiteral("_@FK_VALUE")], QString::number(naglowek));
            EXPECT_EQ(parametryOkna[QStringLiteral("_@BUTTON_CAPTION")], QStringLiteral("Zapisz i zatwierdź dokument"));
            EXPECT_EQ(parametryOkna[QStringLiteral("_@SECOND_BUTTON")], QStringLiteral("Zapisz do brudnopisu"));
            EXPECT_EQ(parametryOkna[QStringLiteral("FK_GPR")], gprNd);
            EXPECT_EQ(parametryOkna.count(QStringLiteral("ID_KNT_ODBIORCA")),
                      c.odbiorca == QLatin1String("1") ? 1u : 0u);
        }
    }
}

TEST_F(LogikaZamowien, DodajPrzeliczaWartoscBrudnopisu)
{
    dew.wynikWyboru = 1;
    wynikOkna = 2;
    TAppMapa w{{QStringLiteral("FK_DKM"), rodzaj("ZO")}}, p;
    const int id = zew().Dodaj(&p, &w, nullptr);
    ASSERT_GT(id, 0);
    // One line of 2 at 10 net, 23 % VAT; the order not archived.
    EXPECT_EQ(wartosc(QStringLiteral("SELECT CAST(RD_WARTOSC AS NUMERIC(18,2)) || ':' || DEW_STATUS FROM "
                                     "DOKUMENTY_EWIDENCJA WHERE ID = %1")
                          .arg(id)),
              QStringLiteral("24.60:NZN"));
}

TEST_F(LogikaZamowien, EdytujIUsun)
{
    // A draft order with one line, committed.
    TAppMapa w{{QStringLiteral("FK_DKM"), rodzaj("ZO")}}, p;
    wynikOkna = 2;
    const int id = zew().Dodaj(&p, &w, nullptr);
    ASSERT_GT(id, 0);

    // A missing order.
    komunikaty.clear();
    EXPECT_EQ(zew().Edytuj(99999999, &p, &w, nullptr), -105);

    // Sent to a collector: "Nie" changes nothing; its deletion is refused with the Part's text.
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET DEW_KOLEKTOR_STATUS = 1 WHERE ID = %1").arg(id));
    formularze = okna = 0;
    komunikaty.clear();
    komunikaty.answer(vyn::rtl::MessageAnswer::No);
    EXPECT_EQ(zew().Edytuj(id, &p, &w, nullptr), 0);
    EXPECT_EQ(komunikaty.lastText(),
              QStringLiteral("Wybrany dokument został wysłany na kolektor. Edycja dokumentu "
                             "może spowodować niespójność niektórych danych. Czy kontynuować?"));
    EXPECT_EQ(formularze, 0);
    komunikaty.clear();
    EXPECT_EQ(zew().Usun(QString::number(id), &p), 0);
    EXPECT_EQ(komunikaty.lastText(),
              QStringLiteral("Usunięcie dokument nie jest możliwe, ponieważ został on wysłany "
                             "na kolektor. Przed usunięciem należy wycofać dokument z kolektora."));
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_EWIDENCJA WHERE ID = %1").arg(id)), 1);
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET DEW_KOLEKTOR_STATUS = 0 WHERE ID = %1").arg(id));

    // The item window left without a button rolls the header's change and the new line back.
    wynikOkna = 0;
    EXPECT_EQ(zew().Edytuj(id, &p, &w, nullptr), id);
    EXPECT_EQ(wartosc(QStringLiteral("SELECT COALESCE(UWAGI, '-') || ':' || (SELECT COUNT(*) FROM DOKUMENTY_POZYCJE "
                                     "WHERE FK_DEW = %1) FROM DOKUMENTY_EWIDENCJA WHERE ID = %1")
                          .arg(id)),
              QStringLiteral("-:1"));
    // "Zapisz do brudnopisu" keeps both, the lines numbered 1, 2.
    wynikOkna = 2;
    EXPECT_EQ(zew().Edytuj(id, &p, &w, nullptr), id);
    EXPECT_EQ(wartosc(QStringLiteral("SELECT UWAGI || ':' || (SELECT LIST(LP, ',') FROM (SELECT LP FROM "
                                     "DOKUMENTY_POZYCJE WHERE FK_DEW = %1 ORDER BY LP)) FROM DOKUMENTY_EWIDENCJA "
                                     "WHERE ID = %1")
                          .arg(id)),
              QStringLiteral("zmienione:1,2"));

    // A draft is deleted with its lines.
    EXPECT_EQ(zew().Usun(QString::number(id), &p), 1);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_EWIDENCJA WHERE ID = %1").arg(id)), 0);

    // An approved order goes to the document register's edit.
    const int zatwierdzone = zew().Dodaj(&p, &w, nullptr);
    ASSERT_GT(zatwierdzone, 0);
    wykonaj(vyn::test::ZatwierdzBezKsiegowania(QString::number(zatwierdzone)));
    formularze = 0;
    EXPECT_EQ(zew().Edytuj(zatwierdzone, &p, &w, nullptr), zatwierdzone);
    EXPECT_EQ(dew.edytowane, QList<int>{zatwierdzone});
    EXPECT_EQ(formularze, 0);
}

TEST_F(LogikaZamowien, KlonujDatujeDzisiaj)
{
    TAppMapa w{{QStringLiteral("FK_DKM"), rodzaj("ZO")}}, p;
    const int id = zew().Dodaj(&p, &w, nullptr);
    ASSERT_GT(id, 0);
    // A missing source gives the read's result and opens nothing.
    formularze = 0;
    TAppMapa k;
    EXPECT_LE(zew().Klonuj(99999999, &p, &k, nullptr), 0);
    EXPECT_EQ(formularze, 0);
    // The form gets the source's kind and today's date in all five dates; a cancelled form its result.
    wynikFormularza = 0;
    k = {{QStringLiteral("DATA_WYSTAWIENIA"), QStringLiteral("2020-01-01")}};
    EXPECT_EQ(zew().Klonuj(id, &p, &k, nullptr), 0);
    const QString dzis = vyn::rtl::DateToStr(LogCommon::CurrentDate().date());
    EXPECT_EQ(wartosciFormularza[QStringLiteral("FK_DKM")], rodzaj("ZO"));
    for (const char *data : {"DATA_EWIDENCJI", "DATA_WYSTAWIENIA", "DOKUMENT_DATA_WYSTAWIENIA", "DOKUMENT_DATA_WPLYWU",
                             "TERMIN_REALIZACJI"})
        EXPECT_EQ(wartosciFormularza[QLatin1String(data)], dzis) << data;
}

}   // namespace
