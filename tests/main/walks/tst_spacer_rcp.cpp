// SPDX-License-Identifier: GPL-3.0-or-later
// The work-time calendar as the program shows it: Produkcja › Kalendarz RCP opens the calendar
// waiting for a choice of workers; with one worker chosen (the workers' list answered by a
// stand-in) their registration is a bar of the day; a double click opens the work-time form, whose
// stop moved an hour earlier is saved and read back from a second connection. A user without the
// production right is not offered the item; run all the same, the bar's edit answers with the rights
// message and the row stays as it was.
#include "ProgramTestSupport.h"

#include "EditorTypes.h"
#include "KalendarzSpacer.h"
#include "ModalDriver.h"
#include "WyborPracownikow.h"

#include <QDate>
#include <QTime>

namespace {

using namespace program;

const QDate kDzien(2026, 11, 18);

class SpacerRcp : public Program
{
protected:
    // A worker's registration on a stage of an order item, 08:00 to 12:00 of the day; its key.
    QString rejestracja()
    {
        const QString zpr = wartoscZBazy(QStringLiteral("SELECT NEXT VALUE FOR G_ZPR_ID FROM RDB$DATABASE")).toString();
        wykonaj(QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE (ID, FK_MGZ, FK_DKM, FK_GPR, KOD) SELECT %1, 1, ID, "
                               "1, 'ZP-SPACER-RCP' FROM DOKUMENTY WHERE KOD = 'ZPR'")
                    .arg(zpr));
        const QString poz =
            wiersz("G_ZPRPZ_ID", QStringLiteral("ZLECENIE_PRODUKCYJNE_POZYCJE"),
                   QStringLiteral("FK_ZPR, NUMER_PARTII, ZPRPZ_ILOSC"), zpr + QStringLiteral(", 'P-SPACER-RCP', 10"));
        const QString epr = wiersz("G_EPR_ID", QStringLiteral("ETAPY_PRODUKCJI"),
                                   QStringLiteral("FK_ZPRPZ, FK_OTC, KOD, LP, REJESTRUJ_CZAS_PRACY, ROZPOCZETY"),
                                   poz + QStringLiteral(", 1, 'E-SPACER-RCP', 1, 1, 1"));
        pracownik = wiersz("G_PRC_ID", QStringLiteral("PRACOWNICY"), QStringLiteral("KOD, IMIE, NAZWISKO"),
                           QStringLiteral("'PRC-RCP', 'Jan', 'Rejestrowany'"));
        return wiersz("G_ECZ_ID", QStringLiteral("ETAPY_CZASY"),
                      QStringLiteral("FK_ECZ_PRC, FK_ECZ_EPR, FK_ECZ_ZPRPZ, FK_ECZ_ZPR, DATA_START, DATA_STOP"),
                      QStringLiteral("%1, %2, %3, %4, '2026-11-18 08:00:00', '2026-11-18 12:00:00'")
                          .arg(pracownik, epr, poz, zpr));
    }

    // The worker chosen through the chooser's first button, the day shown.
    void wybranyWDniu(TxfmKalendarzBazowy &f)
    {
        auto *wybor = f.findChild<vyn::widgets::ButtonEdit *>(QStringLiteral("edFk_Prc"));
        ASSERT_NE(wybor, nullptr);
        WybierzPracownikow({pracownik}, [wybor] { Q_EMIT wybor->buttonClicked(0); });
        EXPECT_EQ(wybor->text(), QStringLiteral("1 pracowników"));
        f.schMain->selectDays(kDzien, kDzien, true);
        f.Refresh();
    }

    QString stop(const QString &ecz) const
    {
        return zDrugiego(QStringLiteral("SELECT CAST(DATA_STOP AS VARCHAR(24)) FROM ETAPY_CZASY WHERE ID = ") + ecz);
    }

    QString pracownik;
};

TEST_F(SpacerRcp, KalendarzRcpDoFormularzaCzasuPracy)
{
    const QString ecz = rejestracja();
    pokazane();
    ASSERT_TRUE(kliknij("nbgrProdukcja", "nbiKalendarzRcp"));
    TxfmKalendarzBazowy *f = kalendarzZakladki(*okno);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->getTitle(), QStringLiteral(" KALENDARZ - RCP "));
    EXPECT_TRUE(f->schMain->isHidden());   // no worker chosen yet
    EXPECT_EQ(f->laMain->text(), QStringLiteral("Wybierz pracowników"));
    wybranyWDniu(*f);
    EXPECT_FALSE(f->schMain->isHidden());
    ASSERT_TRUE(barKalendarza(*f, ecz).isValid());
    zdjecie(okno.get(), QStringLiteral("spacer_kalendarz_rcp"));

    // The work-time form opens from the bar: the stop moved to 11:00 and saved.
    ModalDriver kierowca;
    QStringList okna;
    kierowca
        .then([&](QWidget *w) {
            okna << QString::fromLatin1(w->metaObject()->className());
            if (auto *czas = w->findChild<vyn::widgets::TimeEdit *>(QStringLiteral("dtCzas_Stop")))
                czas->changeValue(QTime(11, 0));
        })
        .press(QStringLiteral("btZatwierdz"));
    dwuklikNaBarze(*f, barKalendarza(*f, ecz));
    EXPECT_EQ(kierowca.pending(), 0);
    EXPECT_EQ(okna, QStringList{"TfrEczEdc"});
    EXPECT_EQ(stop(ecz), QStringLiteral("2026-11-18 11:00:00.0000"));
    EXPECT_TRUE(barKalendarza(*f, ecz).isValid());   // read again after the save
    EXPECT_EQ(komunikaty.texts(), QStringList());
    EXPECT_EQ(bledyLogu(), QStringList());

    // Without the production right: the item is not offered; run all the same, the bar's edit
    // answers with the rights message, no form opens, the row is as it was.
    nowaSesjaBezPrawa("UPR_PRD");
    EXPECT_FALSE(kliknij("nbgrProdukcja", "nbiKalendarzRcp"));
    EXPECT_EQ(okno->cxPageControl1->count(), 0);
    okno->KliknijElement(QStringLiteral("nbiKalendarzRcp"));
    QCoreApplication::processEvents();
    TxfmKalendarzBazowy *g = kalendarzZakladki(*okno);
    ASSERT_NE(g, nullptr);
    wybranyWDniu(*g);
    ASSERT_TRUE(barKalendarza(*g, ecz).isValid());
    edycjaBaruOdmowiona(*g, barKalendarza(*g, ecz), komunikaty);
    EXPECT_EQ(stop(ecz), QStringLiteral("2026-11-18 11:00:00.0000"));
}

}   // namespace
