// SPDX-License-Identifier: GPL-3.0-or-later
// The valuation logic as the plug-in registers it, on the application's connection: its messages,
// cancelling (the day proposed, the limits of converted data, the history row), one day's
// valuation and its message, the close and the rollback of a run, the simulation with its
// analysis tab, and a run refused while another workstation's is open. The period dialog is a
// scripted opener here; its own tests drive the real one.

#include "WycenaTestSupport.h"

#include "Convert.h"
#include "MessageRecorder.h"
#include "uAppDM.h"
#include "uLogWrz.h"
#include "uvynDbTech.h"
#include "uvynParametry.h"

#include <gtest/gtest.h>

namespace {

using namespace wycena_test;

// Drives the logic registered under MI_WRZ through its numbered operations: 5 opens a run, 3
// values a span of days, 4 ends the run, 1 cancels and 2 simulates. The fixture starts each test
// from odNowa() and login 1, and swaps the period dialog for a lambda that records what it was
// offered and writes back a scripted answer. A test therefore sets odpowiedz and wynikDialogu
// before it calls operacja(). Results are checked on several sides: the returned code, the result
// map, the recorded messages and the rows left in the database.
constexpr int kWrz = IDX("MI_WRZ");

// Dates go to and from the logic as text in the DateToStr form, while the SQL and the ruch() and
// run() helpers take ISO text, so the two forms must not be mixed.
QString data(int r, int m, int d)
{
    return vyn::rtl::DateToStr(QDate(r, m, d));
}

// The opener registered here captures the fixture, so it must not outlive it: TearDown puts the
// earlier opener back. The scripted answer and the recorded offer are members, which lets a test
// change the answer between two calls.
class LogikaWyceny : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { aplikacjaZRamkami(); }
    void SetUp() override
    {
        odNowa();
        zalogowany(1);
        log = dynamic_cast<LogWrz *>(AppIF->Logs.Val(kWrz));
        ASSERT_NE(log, nullptr);
        // Taken before the override below, as afterwards the map would give back only the scripted
        // opener.
        poprzedni = AppIF->Dialogs.Val(IDX("DI_WRZ"));
        // Both maps are copied before the answers are written in, so dialogWartosci holds what the
        // logic proposed and not what the script replied. Keys missing from odpowiedz keep the
        // proposed value, as when a user confirms a field untouched.
        AppIF->Dialogs.InsOvr(IDX("DI_WRZ"), [this](TAppMapa *w, TAppMapa *p, QWidget *) {
            ++dialogi;
            dialogWartosci = *w;
            dialogParametry = *p;
            for (const auto &[k, v] : odpowiedz)
                (*w)[k] = v;
            return wynikDialogu;
        });
        // The message counts in the tests start from zero, whatever the set-up above has raised.
        komunikaty.clear();
    }
    void TearDown() override { AppIF->Dialogs.InsOvr(IDX("DI_WRZ"), poprzedni); }

    // The parameters come by value, so the logic gets a map it may write to while a caller's
    // constant map, such as okres, can be used again. Without a result map a local one takes the
    // output and is dropped.
    int operacja(int k, TAppMapa params, int id = 0, TAppMapa *wynik = nullptr)
    {
        TAppMapa wlasny;
        return log->Operacja(k, &params, nullptr, id, wynik ? wynik : &wlasny);
    }
    // Joins the chosen columns of the record's history rows with '|'. LIST over no rows is null,
    // which COALESCE turns into an empty text, so an empty result means that the record has no
    // history.
    static QString historia(const QString &kolumny, int idRekordu)
    {
        return tekst(
            QStringLiteral("SELECT COALESCE(LIST(%1, '|'), '') FROM HISTORIA WHERE MI = %2 AND ID_REKORDU = %3")
                .arg(kolumny)
                .arg(kWrz)
                .arg(idRekordu));
    }

    LogWrz *log = nullptr;
    TDialogOpener poprzedni;
    int dialogi = 0;
    int wynikDialogu = 1;
    TAppMapa dialogWartosci, dialogParametry, odpowiedz;
    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

TEST_F(LogikaWyceny, KomunikatyGranicKonwersji)
{
    // The two codes treat the same argument differently: -1272 names the day it is given, -1273
    // the day after, so 31 May 2024 is told as 1 June.
    EXPECT_EQ(log->ListaBledow(-1272, data(2024, 5, 31)),
              QStringLiteral("Anulowanie wyceny magazynów można przeprowadzić najwcześniej od dn. %1, ponieważ w tym "
                             "dniu przeprowadzona była instalacja wersji 2.x systemu.")
                  .arg(data(2024, 5, 31)));
    EXPECT_EQ(log->ListaBledow(-1273, data(2024, 5, 31)),
              QStringLiteral("Anulowanie wyceny magazynów można przeprowadzić najwcześniej od dn. %1, ponieważ w tym "
                             "dniu przeprowadzona była instalacja wersji 2.1.13 systemu.")
                  .arg(data(2024, 6, 1)));
    EXPECT_EQ(log->ListaBledow(-1271, QString()), QString());
    // Two calls in a row must differ by exactly one, so nothing may draw a key between them.
    const int pierwszy = log->NewPKValue().toInt();
    EXPECT_EQ(log->NewPKValue().toInt(), pierwszy + 1);
}

TEST_F(LogikaWyceny, AnulowanieProponujeDzienISprawdzaGraniceKonwersji)
{
    // An empty valuation table: nothing to cancel, no dialog.
    EXPECT_EQ(operacja(1, {}), 0);
    EXPECT_EQ(dialogi, 0);

    const int wrz = run(QStringLiteral("2038-03-01"), QStringLiteral("2038-03-31"));
    // The dialog is left without confirming, so both calls below return 0 and the run stays whole
    // while only the proposal is read. With record 0 the application's current day is proposed,
    // with a run's ID that run's first day.
    wynikDialogu = 0;
    EXPECT_EQ(operacja(1, {}, 0), 0);
    EXPECT_EQ(dialogWartosci[QStringLiteral("DATA_OD")], vyn::rtl::DateToStr(AppData->Data.date()));
    EXPECT_EQ(dialogParametry, (TAppMapa{{QStringLiteral("ANULOWANIE_WYCENY"), QStringLiteral("1")}}));
    EXPECT_EQ(operacja(1, {}, wrz), 0);
    EXPECT_EQ(dialogWartosci[QStringLiteral("DATA_OD")], data(2038, 3, 1));

    // The limits of converted data: the day the message names, the version.
    wynikDialogu = 1;
    odpowiedz[QStringLiteral("DATA_OD")] = data(2038, 3, 10);
    struct Przypadek
    {
        const char *kod;
        QDate granica;
        int wynik;
        QString dzien;
        const char *wersja;
    };
    // The chosen day is 10 March in both cases. For 2.1.13 the limit is that very day and it is
    // still refused, the message naming the 11th; for 2.x the limit is the 11th, one day after the
    // choice, and the message names the limit itself. Different limits thus lead to the same day
    // in the text.
    const Przypadek przypadki[] = {
        {"2.1.13", QDate(2038, 3, 10), -1273, data(2038, 3, 11), "2.1.13"},
        {"2.x", QDate(2038, 3, 11), -1272, data(2038, 3, 11), "2.x"},
    };
    for (const Przypadek &p : przypadki) {
        // One limit at a time, so that the code returned can come only from the case being tried.
        wykonaj(QStringLiteral("DELETE FROM WYCENA_ROZCHODU_GRANICE"));
        wykonaj(QStringLiteral("INSERT INTO WYCENA_ROZCHODU_GRANICE (KOD, DATA_AKTUALIZACJI) VALUES ('%1', '%2')")
                    .arg(QLatin1String(p.kod), p.granica.toString(Qt::ISODate)));
        komunikaty.clear();
        EXPECT_EQ(operacja(1, {}, wrz), p.wynik) << p.kod;
        ASSERT_EQ(komunikaty.count(), 1) << p.kod;
        EXPECT_TRUE(komunikaty.lastText().contains(p.dzien + QStringLiteral(", ponieważ"))) << p.kod;
        EXPECT_TRUE(komunikaty.lastText().contains(QStringLiteral("wersji %1 systemu").arg(QLatin1String(p.wersja))));
    }
    // With no limit left, the same answer of 10 March that was refused twice now goes through.
    wykonaj(QStringLiteral("DELETE FROM WYCENA_ROZCHODU_GRANICE"));

    // Success: the run spanning the day ends before it, a history row of kind 2 for record 0.
    komunikaty.clear();
    const QString przed = historia(QStringLiteral("ID"), 0);
    EXPECT_EQ(operacja(1, {}, wrz), 1);
    EXPECT_EQ(komunikaty.count(), 0);
    EXPECT_EQ(tekst(QStringLiteral("SELECT DATA_DO FROM WYCENA_ROZCHODU WHERE ID = %1").arg(wrz)),
              QStringLiteral("2038-03-09"));
    const QString po = historia(QStringLiteral("OPIS || ':' || STATUS_ZMIANY"), 0);
    // Only the end of the list is compared, since record 0 may carry rows from earlier
    // cancellations; the list read beforehand serves just the failure text.
    EXPECT_TRUE(po.endsWith(QStringLiteral("Anulowanie wyceny magazynów do dnia %1:2").arg(data(2038, 3, 10))))
        << po.toStdString() << " " << przed.toStdString();
}

TEST_F(LogikaWyceny, DzienWycenyIJegoKomunikat)
{
    const int prd = produkt(1);
    ruch("PZ", prd, "5", QStringLiteral("2039-03-01"), "10");
    const int wz = ruch("WZ", prd, "2", QStringLiteral("2039-03-02"));
    // This product gets no receipt, so its issue has no batch to take a price from. The stock
    // control flag is set only after the issue has been entered.
    const int pozniej = produkt(1, 0);
    const int niepokryte = ruch("WZ", pozniej, "1", QStringLiteral("2039-03-03"));
    wykonaj(QStringLiteral("UPDATE PRODUKTY SET KONTROLUJ_STAN = 1 WHERE ID = %1").arg(pozniej));

    TAppMapa wynik;
    // The range is 2 March alone: the receipt of the day before supplies the price 10.00, and the
    // one issue line gives the count of 1.
    EXPECT_EQ(operacja(3,
                       {{QStringLiteral("DATA_OD"), data(2039, 3, 2)},
                        {QStringLiteral("DATA_DO"), data(2039, 3, 2)},
                        {QStringLiteral("ZAKSIEGUJ"), QStringLiteral("1")}},
                       0, &wynik),
              1);
    EXPECT_EQ(wynik[QStringLiteral("WYCENIONYCH_POZYCJI")], QStringLiteral("1"));
    EXPECT_EQ(cena(wz), QStringLiteral("10.00"));
    EXPECT_EQ(komunikaty.count(), 0);

    // The line the procedure names is told with its document's code.
    EXPECT_EQ(operacja(3,
                       {{QStringLiteral("DATA_OD"), data(2039, 3, 3)},
                        {QStringLiteral("DATA_DO"), data(2039, 3, 3)},
                        {QStringLiteral("ZAKSIEGUJ"), QStringLiteral("1")}},
                       0, &wynik),
              -1271);
    // The same map held "1" from the successful call, so this also shows that a failed call
    // overwrites the count.
    EXPECT_EQ(wynik[QStringLiteral("WYCENIONYCH_POZYCJI")], QStringLiteral("0"));
    EXPECT_EQ(komunikaty.texts(),
              (QStringList{QStringLiteral("Problem z wyceną pozycji dokumentu: WRZ/%1 (%2)")
                               .arg(dokumentPozycji(niepokryte))
                               .arg(niepokryte)}));

    // A failure that names no line has no message of its own.
    wykonaj(QStringLiteral("INSERT INTO WYCENA_ROZCHODU (ID, DATA_OD, DATA_DO, ZAMKNIETA) VALUES (NEXT VALUE FOR "
                           "G_WRZ_ID, '2039-03-01', '2039-03-02', 1)"));
    komunikaty.clear();
    // The same day was valued without trouble above; what has changed is the closed run that now
    // covers 1 to 2 March.
    EXPECT_EQ(operacja(3,
                       {{QStringLiteral("DATA_OD"), data(2039, 3, 2)},
                        {QStringLiteral("DATA_DO"), data(2039, 3, 2)},
                        {QStringLiteral("ZAKSIEGUJ"), QStringLiteral("1")}}),
              -1266);
    EXPECT_EQ(komunikaty.count(), 0);
}

TEST_F(LogikaWyceny, ZakonczenieZamykaLubCofaPrzebieg)
{
    const int prd = produkt(1);
    ruch("PZ", prd, "5", QStringLiteral("2040-03-01"), "10");
    const int wz = ruch("WZ", prd, "2", QStringLiteral("2040-03-02"));
    const TAppMapa okres{{QStringLiteral("DATA_OD"), data(2040, 3, 1)}, {QStringLiteral("DATA_DO"), data(2040, 3, 31)}};

    // A run that failed: rolled back from its first day, never closed, no history row (the history
    // only grows: a run's row is written when it closes).
    int wrz = operacja(5, okres);
    // A positive result is the new run's ID, which the queries and the closing call below depend
    // on, hence the fatal check.
    ASSERT_GT(wrz, 0);
    EXPECT_EQ(historia(QStringLiteral("ID"), wrz), QString());
    // The run belongs to login 1, counts nothing yet and is open. In SQL a null in any of the
    // joined columns would make the whole text null, so the match also shows that all three are
    // filled.
    EXPECT_EQ(tekst(QStringLiteral("SELECT UZT_ID || ':' || LICZBA_WYCENIONYCH_POZYCJI || ':' || ZAMKNIETA FROM "
                                   "WYCENA_ROZCHODU WHERE ID = %1")
                        .arg(wrz)),
              QStringLiteral("1:0:0"));
    // A day is valued while the run is open, so that the rollback has batch details and a price to
    // undo.
    EXPECT_EQ(wycen(QStringLiteral("2040-03-02"), QStringLiteral("2040-03-02")), QStringLiteral("1:1:"));
    TAppMapa koniec = okres;
    koniec[QStringLiteral("WRZ_ID")] = QString::number(wrz);
    koniec[QStringLiteral("WYNIK")] = QStringLiteral("0");
    TAppMapa zamknieta;
    // Returns 1 for a rollback as well as for a close: the code says that the ending worked, and
    // ZAMKNIETA in the result tells which of the two it was.
    EXPECT_EQ(operacja(4, koniec, 0, &zamknieta), 1);
    EXPECT_EQ(zamknieta[QStringLiteral("ZAMKNIETA")], QStringLiteral("0"));
    EXPECT_EQ(historia(QStringLiteral("ID"), wrz), QString());
    EXPECT_EQ(tekst(QStringLiteral("SELECT COUNT(*) FROM WYCENA_ROZCHODU")), QStringLiteral("0"));
    EXPECT_EQ(szczegoly(wz), QString());
    EXPECT_EQ(cena(wz), QStringLiteral("0.00"));

    // A run that went through: closed, its count and history note.
    const struct
    {
        const char *zerowe;
        QString opis;
    } przypadki[] = {
        {"0", QStringLiteral("Wycena magazynów")},
        {"1", QStringLiteral("Wycena magazynów z opcją akceptacji cen zerowych")},
    };
    for (const auto &p : przypadki) {
        // Clears the earlier run and its valuation but leaves the documents, so the issue entered
        // once at the top can be valued again in each pass.
        odNowa();
        wrz = operacja(5, okres);
        ASSERT_GT(wrz, 0);
        EXPECT_EQ(wycen(QStringLiteral("2040-03-02"), QStringLiteral("2040-03-02")), QStringLiteral("1:1:"));
        // koniec is carried over from the rollback and from the previous pass, so the run's ID and
        // the outcome have to be replaced each time.
        koniec[QStringLiteral("WRZ_ID")] = QString::number(wrz);
        koniec[QStringLiteral("WYNIK")] = QStringLiteral("1");
        // The count stored in the run is the one handed over here: the row held 0 when it was
        // opened and reads 1 after closing.
        koniec[QStringLiteral("WYCENIONYCH_POZYCJI")] = QStringLiteral("1");
        koniec[QStringLiteral("WYCENA_ROZCHODU_CENY_ZEROWE")] = QLatin1String(p.zerowe);
        EXPECT_EQ(operacja(4, koniec, 0, &zamknieta), 1) << p.zerowe;
        EXPECT_EQ(zamknieta[QStringLiteral("ZAMKNIETA")], QStringLiteral("1"));
        EXPECT_EQ(tekst(QStringLiteral("SELECT LICZBA_WYCENIONYCH_POZYCJI || ':' || ZAMKNIETA FROM WYCENA_ROZCHODU "
                                       "WHERE ID = %1")
                            .arg(wrz)),
                  QStringLiteral("1:1"));
        EXPECT_EQ(historia(QStringLiteral("OPIS || ':' || STATUS_ZMIANY"), wrz), p.opis + QStringLiteral(":0"));
    }
}

TEST_F(LogikaWyceny, SymulacjaOtwieraAnalizeRazIPotemJaPokazuje)
{
    zalogowany(8101);
    KontrolerZapisujacy kontroler;
    // The registry keeps a pointer to a local object, so the entry has to be removed before the
    // test returns. The checks here are all non-fatal, as a fatal one would leave early and skip
    // that removal.
    IF->FrameControllers.InsOvr(QStringLiteral("MAIN"), &kontroler);
    // A closed run up to 28 February makes 1 March the first day proposed.
    wykonaj(QStringLiteral("INSERT INTO WYCENA_ROZCHODU (ID, DATA_OD, DATA_DO, ZAMKNIETA) VALUES (NEXT VALUE FOR "
                           "G_WRZ_ID, '2041-01-01', '2041-02-28', 1)"));
    const int prd = produkt(1);
    ruch("PZ", prd, "5", QStringLiteral("2041-03-01"), "0");
    const int wz = ruch("WZ", prd, "2", QStringLiteral("2041-03-02"));
    // A leftover finding of the same login, which the simulation must replace: afterwards the list
    // holds only the issue fed by the zero-priced receipt.
    wykonaj(QStringLiteral("INSERT INTO TESTY (TEST_ID, CO_KOD, CO_ID, ILOSC, CENA, FK_LGW) VALUES ('WYCENA', 'DPZ', "
                           "1, 1, 1, 8101)"));
    // Only the last day is answered; the first stays as proposed, so the analysis covers 1 to 31
    // March.
    odpowiedz[QStringLiteral("DATA_DO")] = data(2041, 3, 31);

    EXPECT_EQ(operacja(2, {}), 1);
    EXPECT_EQ(dialogWartosci[QStringLiteral("DATA_OD")], data(2041, 3, 1));
    EXPECT_EQ(dialogParametry, (TAppMapa{{QStringLiteral("SYMULACJA"), QStringLiteral("1")}}));
    EXPECT_EQ(tekst(QStringLiteral("SELECT LIST(CO_ID) FROM TESTY WHERE FK_LGW = 8101")), QString::number(wz));
    const QString klucz = QStringLiteral("MI_%1").arg(IDX("MI_TWCRZ"));
    EXPECT_EQ(kontroler.parametry[QStringLiteral("FCN:MAIN_INDEX")], klucz);
    EXPECT_EQ(kontroler.parametry[QStringLiteral("FCN:FRAME_CREATOR_NAME")], klucz + QStringLiteral("_FRAME_CREATE"));
    EXPECT_EQ(kontroler.parametry[QStringLiteral("_@TITLE")], QStringLiteral(" · ANALIZA PRZED WYCENĄ · "));
    EXPECT_EQ(kontroler.parametry[QStringLiteral("FK_LGW")], QStringLiteral("8101"));
    EXPECT_EQ(kontroler.parametry[QStringLiteral("_@LOGIC_INDEX")], QStringLiteral("-1"));
    // The simulation leaves no batch details on the issue, unlike a real valuation.
    EXPECT_EQ(szczegoly(wz), QString());

    // Open already: brought to the front.
    EXPECT_EQ(operacja(2, {}), -2);
    EXPECT_EQ(kontroler.aktywacje, 1);
    // Left with "Anuluj": nothing runs.
    wynikDialogu = 0;
    EXPECT_EQ(operacja(2, {}), 0);
    EXPECT_EQ(kontroler.aktywacje, 1);
    IF->FrameControllers.Del(QStringLiteral("MAIN"));
}

TEST_F(LogikaWyceny, DrugiPrzebiegOdrzuconyZdaniemPoPolsku)
{
    zalogowany(8102);
    const TAppMapa okres{{QStringLiteral("DATA_OD"), data(2042, 3, 1)}, {QStringLiteral("DATA_DO"), data(2042, 3, 31)}};
    {
        // A second connection stands for the other workstation. It must stay open through the
        // refused attempt, and the end of this block closes it.
        vyn::fb::FbAttachment inne = TestDatabase::instance().openAttachment();
        vyn::fb::FbTransaction tr(inne);
        // The INSERT below does not name FK_LGW; the row takes 8103 from this session value, so it
        // has to be set first.
        inne.selectValue(tr,
                         QStringLiteral("SELECT RDB$SET_CONTEXT('USER_SESSION', 'LGW_ID', 8103) FROM RDB$DATABASE"));
        ASSERT_TRUE(inne.execute(tr,
                                 QStringLiteral("INSERT INTO WYCENA_ROZCHODU (ID, DATA_OD, DATA_DO) VALUES (NEXT "
                                                "VALUE FOR G_WRZ_ID, '2042-03-01', '2042-03-31')")));
        // Until the commit the application's own connection could not see the other run.
        tr.commit();
        EXPECT_LE(operacja(5, okres), 0);
        EXPECT_EQ(komunikaty.lastText(),
                  QStringLiteral("Wycena magazynów jest właśnie przeprowadzana na innym stanowisku."));
        EXPECT_EQ(tekst(QStringLiteral("SELECT LIST(FK_LGW) FROM WYCENA_ROZCHODU")), QStringLiteral("8103"));
    }
    // That workstation gone: its run gives way.
    const int wrz = operacja(5, okres);
    // The same request that was refused now succeeds, and the query after it finds just the new
    // run of login 8102, the abandoned one being gone.
    EXPECT_GT(wrz, 0);
    EXPECT_EQ(tekst(QStringLiteral("SELECT LIST(ID || ':' || FK_LGW) FROM WYCENA_ROZCHODU")),
              QStringLiteral("%1:8102").arg(wrz));
}

}   // namespace
