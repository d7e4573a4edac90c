// SPDX-License-Identifier: GPL-3.0-or-later
// The serial-number issue dialog on real documents and batches: codes read into the history, the
// queue driven by calling its step (the jobs run when the test lets queued calls through), the
// result texts and counters, the code that closes the dialog, and a job whose dialog went away.

#include "CzytnikTestSupport.h"
#include "ObcaLogika.h"
#include "OperacjeTestSupport.h"
#include "ufrNsr2Dlg.h"
#include "uAppData.h"

#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

using namespace dpz_test;

namespace {

// The code of one produced piece of a final product, stock-kept when asked.
QString kodSztuki(bool zarezerwowana = false, bool kontrolowana = false)
{
    const QString prd = produkt(QStringLiteral(", PRODUKT_KONCOWY, KONTROLUJ_STAN"),
                                kontrolowana ? QStringLiteral(", 1, 1") : QStringLiteral(", 1, 0"));
    return QStringLiteral("B") + sztukaProduktu(prd, zarezerwowana);
}

class DialogNsr2 : public Operacje
{
protected:
    void SetUp() override
    {
        logikaPrd().zeruj();
        komunikaty.clear();
        params = {{QStringLiteral("FK_MGZ"), QStringLiteral("1")}, {QStringLiteral("FK_DKM"), rodzajWydania()}};
    }

    static QString rodzajWydania()
    {
        static const QString rodzaj = rodzajDokumentu({.grupa = 0});
        return rodzaj;
    }

    std::unique_ptr<TfrNsr2Dlg> otworz()
    {
        auto d = std::make_unique<TfrNsr2Dlg>(&wartosci, &params, nullptr);
        d->Inicjalizuj();
        d->AfterCreate();
        d->tmr1->stop();   // the test drives the queue
        d->show();
        return d;
    }

    static void czytaj(TfrNsr2Dlg &d, const QString &kod)
    {
        d.edKod->setText(kod);
        d.edKodKeyDown();
    }

    // Queue steps, each followed by the queued job.
    static void kroki(TfrNsr2Dlg &d, int n)
    {
        for (int i = 0; i < n; ++i) {
            d.tmr1Timer();
            QCoreApplication::processEvents();
        }
    }

    static QStringList historia(const TfrNsr2Dlg &d) { return d.meKody->toPlainText().split(QLatin1Char('\n')); }

    ZastepcaRzw rzw;
    TAppMapa wartosci, params;
};

TEST_F(DialogNsr2, UkladIStanPoczatkowy)
{
    AppData->Wartosci()[QStringLiteral("THREAD_ACTIVE")] = QStringLiteral("1");
    auto d = otworz();
    EXPECT_EQ(AppData->Wartosci()[QStringLiteral("THREAD_ACTIVE")], QStringLiteral("0"));
    EXPECT_EQ(d->size(), QSize(518, 408));
    EXPECT_EQ(d->stxTytul->text(), QStringLiteral(" · WYDANIE CZYTNIKIEM · "));
    EXPECT_FALSE(d->btZatwierdz->isVisible());
    EXPECT_EQ(d->btAnuluj->text(), QStringLiteral("Zakończ"));
    EXPECT_EQ(params[QStringLiteral("_@SECOND_BUTTON_CAPTION")], QStringLiteral("Zakończ"));
    EXPECT_EQ(d->lliRazem->text(), QStringLiteral("0"));
    EXPECT_EQ(d->lliBledy->text(), QStringLiteral("0"));
    EXPECT_EQ(d->tmr1->interval(), 1000);
    EXPECT_FALSE(d->meKody->focusPolicy() & Qt::TabFocus);
    // Entering the history sends the focus back to the code field.
    d->meKody->setFocus();
    ASSERT_EQ(d->focusWidget(), d->meKody);
    QFocusEvent wejscie(QEvent::FocusIn);
    QCoreApplication::sendEvent(d->meKody, &wejscie);
    QCoreApplication::processEvents();
    EXPECT_EQ(d->focusWidget(), d->edKod);
    for (const char *napis :
         {"Kod kreskowy", "( Kod kreskowy \"0\" zamyka okno ) ", "Historia", "Razem kodów", "    w tym niewydanych "}) {
        bool jest = false;
        for (const QLabel *l : d->findChildren<QLabel *>())
            jest = jest || l->text() == QString::fromUtf8(napis);
        EXPECT_TRUE(jest) << napis;
    }
}

// Codes in the order read, one job at a time: the texts of their results, the counters, and a
// second code read within the same tick handed over only after the first result was collected.
TEST_F(DialogNsr2, KolejkaWynikiILiczniki)
{
    const QString dobry = kodSztuki();
    const QString zarezerwowany = kodSztuki(true);
    const QString bezStanu = kodSztuki(false, true);
    // The kind's lines before: the automatic draft may be one an earlier case of the program left.
    const QString linieRodzaju =
        QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_POZYCJE P JOIN DOKUMENTY_EWIDENCJA E ON "
                       "E.ID = P.FK_DEW WHERE E.FK_DKM = ")
        + rodzajWydania();
    const int przed = wartosc(linieRodzaju).toInt();
    auto d = otworz();
    czytaj(*d, QString());
    czytaj(*d, dobry);
    d->tmr1Timer();
    EXPECT_EQ(historia(*d), (QStringList{QStringLiteral(": Przetwarzanie..."), dobry}));
    QCoreApplication::processEvents();
    EXPECT_EQ(historia(*d).at(1), dobry);
    kroki(*d, 1);
    EXPECT_EQ(historia(*d).at(1), dobry + QStringLiteral(": Przetwarzanie..."));
    czytaj(*d, zarezerwowany);
    czytaj(*d, bezStanu);
    kroki(*d, 4);
    EXPECT_EQ(historia(*d),
              (QStringList{QStringLiteral(": Brak numeru seryjnego lub nie jest on w produkcji jednostkowej."),
                           dobry + QStringLiteral(": Produkt dodany do dokumentu"),
                           zarezerwowany + QStringLiteral(": Produkt zarezerwowany."),
                           bezStanu + QStringLiteral(": Brak wystarczającej ilości produktu na stanie")}));
    EXPECT_EQ(d->lliRazem->text(), QStringLiteral("4"));
    EXPECT_EQ(d->lliBledy->text(), QStringLiteral("3"));
    EXPECT_TRUE(komunikaty.texts().isEmpty());
    EXPECT_EQ(AppData->Wartosci().count(QStringLiteral("THREAD_RESULT_1")), 0U);
    // The good piece, alone, sits on the automatic draft of the kind, reserved from its batch.
    const QString dew =
        wartosc(QStringLiteral("SELECT MAX(ID) FROM DOKUMENTY_EWIDENCJA WHERE FK_DKM = ") + rodzajWydania()).toString();
    EXPECT_GE(wartosc(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_POZYCJE WHERE FK_DEW = ") + dew).toInt(), 1);
    EXPECT_EQ(wartosc(linieRodzaju).toInt(), przed + 1);
    obraz(d.get(), "nsr2dlg");
}

// Pieces go onto one draft; the code "00" closes the dialog when the queue reaches it and the
// codes after it stay unhandled.
TEST_F(DialogNsr2, JedenBrudnopisIKodZamykajacy)
{
    const QString pierwszy = kodSztuki();
    const QString drugi = kodSztuki();
    const QString trzeci = kodSztuki();
    auto d = otworz();
    for (const QString &kod : {pierwszy, drugi, QStringLiteral("00"), trzeci})
        czytaj(*d, kod);
    kroki(*d, 2);
    EXPECT_TRUE(d->isVisible());
    kroki(*d, 1);
    EXPECT_FALSE(d->isVisible());
    kroki(*d, 2);
    EXPECT_EQ(historia(*d).at(3), trzeci);
    EXPECT_EQ(d->lliRazem->text(), QStringLiteral("2"));
    const auto dokumentSztuki = [](const QString &kod) {
        return wartosc(QStringLiteral("SELECT MAX(L.FK_DEW) FROM DOKUMENTY_POZYCJE L JOIN PARTIE P ON "
                                      "P.RD_FK_PRT_PRD = L.FK_PRD AND 'B' || P.ID = '%1' WHERE L.FK_DEW <> "
                                      "(SELECT D.FK_DEW FROM DOKUMENTY_POZYCJE D WHERE D.ID = P.FK_PRT_DPZ)")
                           .arg(kod))
            .toInt();
    };
    EXPECT_GT(dokumentSztuki(pierwszy), 0);
    EXPECT_EQ(dokumentSztuki(drugi), dokumentSztuki(pierwszy));
    EXPECT_EQ(dokumentSztuki(trzeci), 0);

    // After the draft's approval the next piece starts a new one.
    ASSERT_EQ(wartosc(QStringLiteral("EXECUTE PROCEDURE P_DEW_1TO2(%1, NULL)").arg(dokumentSztuki(pierwszy))).toInt(),
              1);
    auto nowy = otworz();
    czytaj(*nowy, trzeci);
    kroki(*nowy, 2);
    EXPECT_GT(dokumentSztuki(trzeci), dokumentSztuki(pierwszy));
}

// Result keys an earlier dialog left are cleared when the dialog opens: the first line waits for
// its own job, not for a stale result of line 0.
TEST_F(DialogNsr2, StaryWynikNiePrzyjety)
{
    const QString kod = kodSztuki();
    AppData->Wartosci()[QStringLiteral("THREAD_RESULT_0")] = QStringLiteral("-205");
    AppData->Wartosci()[QStringLiteral("THREAD_KOMUNIKAT_0")] = QStringLiteral("stary");
    auto d = otworz();
    EXPECT_EQ(AppData->Wartosci().count(QStringLiteral("THREAD_RESULT_0")), 0U);
    EXPECT_EQ(AppData->Wartosci().count(QStringLiteral("THREAD_KOMUNIKAT_0")), 0U);
    czytaj(*d, kod);
    d->tmr1Timer();   // the job is queued, not yet run
    d->tmr1Timer();
    EXPECT_EQ(historia(*d), QStringList{kod + QStringLiteral(": Przetwarzanie...")});
    EXPECT_EQ(d->lliRazem->text(), QStringLiteral("0"));
    EXPECT_EQ(d->lliBledy->text(), QStringLiteral("0"));
    QCoreApplication::processEvents();
    kroki(*d, 1);
    EXPECT_EQ(historia(*d), QStringList{kod + QStringLiteral(": Produkt dodany do dokumentu")});
    EXPECT_EQ(d->lliRazem->text(), QStringLiteral("1"));
    EXPECT_EQ(d->lliBledy->text(), QStringLiteral("0"));
}

// A batch blocked for issue refuses the reservation: the line stays on the draft without it.
TEST_F(DialogNsr2, NieudanaRezerwacja)
{
    const QString kod = kodSztuki();
    wykonaj(QStringLiteral("UPDATE PARTIE SET PRT_BLOKADA = 1 WHERE 'B' || ID = '%1'").arg(kod));
    auto d = otworz();
    czytaj(*d, kod);
    kroki(*d, 2);
    EXPECT_EQ(historia(*d), QStringList{kod + QStringLiteral(": Produkt nie mógł zostać zarezerwowany.")});
    EXPECT_EQ(d->lliBledy->text(), QStringLiteral("1"));
    EXPECT_EQ(wartosc(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_POZYCJE L JOIN PARTIE P ON P.RD_FK_PRT_PRD = "
                                     "L.FK_PRD AND 'B' || P.ID = '%1' WHERE L.ID <> P.FK_PRT_DPZ")
                          .arg(kod))
                  .toInt(),
              1);
    EXPECT_EQ(wartosc(QStringLiteral("SELECT COUNT(*) FROM REZERWACJE R JOIN PARTIE P ON P.ID = R.FK_RZW_PRT "
                                     "WHERE 'B' || P.ID = '%1'")
                          .arg(kod))
                  .toInt(),
              0);
}

// Closing the dialog while its job waits in the target-warehouse list of a transfer kind: the job
// ends ("Błąd tworzenia dokumentu" for the closed list), hands over and nothing further opens.
TEST_F(DialogNsr2, ZamkniecieWTrakcieZadania)
{
    const QString przesuniecie = rodzajDokumentu({.grupa = 0});
    wykonaj(QStringLiteral("UPDATE DOKUMENTY SET MAGAZYN = 1 WHERE ID = ") + przesuniecie);
    params[QStringLiteral("FK_DKM")] = przesuniecie;
    auto d = otworz();
    int otwarcia = 0;
    Zastepca<decltype(AppIF->ListWindows), TListWindowOpener> magazyny(AppIF->ListWindows, IDX("MI_MGZ"),
                                                                       [&](bool, int, int, TAppMapa *, QWidget *owner) {
                                                                           ++otwarcia;
                                                                           EXPECT_EQ(owner, d.get());
                                                                           d->close();
                                                                           return 0;
                                                                       });
    czytaj(*d, kodSztuki());
    czytaj(*d, kodSztuki());
    kroki(*d, 1);
    EXPECT_EQ(otwarcia, 1);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(AppData->Wartosci()[QStringLiteral("THREAD_ACTIVE")], QStringLiteral("0"));
    EXPECT_EQ(TfrNsr2Dlg::TekstWyniku(AppData->Wartosci()[QStringLiteral("THREAD_RESULT_0")].toInt()),
              QStringLiteral("Błąd tworzenia dokumentu"));
    kroki(*d, 3);
    EXPECT_EQ(otwarcia, 1);
    EXPECT_TRUE(komunikaty.texts().isEmpty());
    AppData->Wartosci().erase(QStringLiteral("THREAD_RESULT_0"));
}

// A job whose dialog is gone before it runs issues nothing and still hands over, as a failed one.
TEST_F(DialogNsr2, ZadanieBezDialogu)
{
    const QString kod = kodSztuki();
    auto d = otworz();
    czytaj(*d, kod);
    d->tmr1Timer();
    d.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(AppData->Wartosci()[QStringLiteral("THREAD_ACTIVE")], QStringLiteral("0"));
    EXPECT_EQ(AppData->Wartosci()[QStringLiteral("THREAD_RESULT_0")], QStringLiteral("-207"));
    EXPECT_EQ(wartosc(QStringLiteral("SELECT COUNT(*) FROM PARTIE P JOIN REZERWACJE R ON R.FK_RZW_PRT = P.ID "
                                     "WHERE 'B' || P.ID = '%1'")
                          .arg(kod))
                  .toInt(),
              0);
    AppData->Wartosci().erase(QStringLiteral("THREAD_RESULT_0"));
}

TEST(TekstyWynikowNsr2, Tabela)
{
    const struct
    {
        int wynik;
        const char *tekst;
    } przypadki[] = {
        {15, "Produkt dodany do dokumentu"},
        {-205, "Brak wystarczającej ilości produktu na stanie"},
        {-206, "Produkt zarezerwowany"},
        {-207, "Błąd dodawania produktu do dokumentu."},
        {-208, "Błąd tworzenia dokumentu"},
        {-210, "Brak numeru seryjnego lub nie jest on w produkcji jednostkowej."},
        {-211, "Produkt zarezerwowany."},
        {-212, "Produkt nie mógł zostać zarezerwowany."},
        {-106, "Produkt niezaplanowany do produkcji."},
        {-105, "Niepoprawny numer seryjny"},
        {-1, "Produkt dodany do dokumentu"},
    };
    for (const auto &p : przypadki)
        EXPECT_EQ(TfrNsr2Dlg::TekstWyniku(p.wynik), QString::fromUtf8(p.tekst)) << p.wynik;
}

}   // namespace
