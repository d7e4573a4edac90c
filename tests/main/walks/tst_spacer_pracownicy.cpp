// SPDX-License-Identifier: GPL-3.0-or-later
// The employee register as the program shows it: Pracownicy › Pracownicy opens the employee board;
// its employee list's own "Dodaj" saves a new employee from the card, "Edytuj" renames them, "Usuń"
// deletes them after the question; each row read back from a second connection. The card comes
// with later work on the plug-in: a stand-in at its opener plays the user and saves through the
// employee logic. A user without the right to add employees is refused at "Dodaj". Pracownicy ›
// Kalendarz pracowników opens the work calendar; a double click on a leave bar opens the leave form,
// whose save is read back; a user without the right to edit employee records gets the rights message.
#include "ProgramTestSupport.h"

#include "KalendarzSpacer.h"

#include "uAppLog.h"
#include "uLog.h"
#include "ModalDriver.h"

#include <QDate>

#include <optional>

namespace {

using namespace program;

const QString kKod = QStringLiteral("PRC-SPACER");

class SpacerPracownicy : public Program
{
protected:
    // The employee list of the board the navigation item opens, in the main window's current tab.
    TxfmListaBazowa *listaPracownikow()
    {
        if (!kliknij("nbrPracownicy", "nbiPrc"))
            return nullptr;
        QTabWidget *taby = okno->cxPageControl1;
        return taby->count() > 0 ? taby->currentWidget()->findChild<TxfmListaBazowa *>(QStringLiteral("fmPrcLst"))
                                 : nullptr;
    }

    // The card: the values given set on the row it was opened on, saved through the employee
    // logic; the row's key, or what the save answered.
    void kartaZapisuje(std::map<QString, QString> pola)
    {
        const int n = idx("MI_PRC");
        if (!m_karta)
            m_karta = AppIF->Edits.Exs(n) ? AppIF->Edits.Val(n) : TEditFormOpener();
        AppIF->Edits.InsOvr(
            n, [this, pola](int, bool, const QString &id, TAppMapa *params, TAppMapa *wartosci, QWidget *) {
                ++otwarciaKarty;
                TAppMapa w = wartosci ? *wartosci : TAppMapa();
                for (const auto &[pole, wartosc] : pola)
                    w[pole] = wartosc;
                const QString klucz = AppLog::vynValue(params, QStringLiteral("_@PK_VALUE"), id);
                QString blad;
                return AppIF->Logs.Val(idx("MI_PRC"))->Zapisz(true, klucz, blad, &w, true, true);
            });
    }

    // The stand-in captures the fixture: the program's own opener comes back when the test ends.
    void TearDown() override
    {
        if (m_karta)
            AppIF->Edits.InsOvr(idx("MI_PRC"), *m_karta);
        Program::TearDown();
    }

    int otwarciaKarty = 0;
    std::optional<TEditFormOpener> m_karta;
};

TEST_F(SpacerPracownicy, DodajEdytujUsunZNawigacji)
{
    pokazane();
    TxfmListaBazowa *lista = listaPracownikow();
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->getTitle(), QStringLiteral(" · PRACOWNICY · "));

    kartaZapisuje({{QStringLiteral("KOD"), kKod}, {QStringLiteral("NAZWISKO"), QStringLiteral("Spacerowa")}});
    lista->sbDodaj->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(otwarciaKarty, 1);
    const int id = zDrugiego(QStringLiteral("SELECT ID FROM PRACOWNICY WHERE KOD = '%1'").arg(kKod)).toInt();
    ASSERT_GT(id, 0);
    EXPECT_EQ(zDrugiego(QStringLiteral("SELECT NAZWISKO FROM PRACOWNICY WHERE ID = %1").arg(id)),
              QStringLiteral("Spacerowa"));

    lista->Refresh(id);
    ASSERT_EQ(lista->BiezaceId(), id);
    kartaZapisuje({{QStringLiteral("NAZWISKO"), QStringLiteral("Spacerowa-Nowak")}});
    lista->sbEdytuj->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(otwarciaKarty, 2);
    EXPECT_EQ(zDrugiego(QStringLiteral("SELECT NAZWISKO FROM PRACOWNICY WHERE ID = %1").arg(id)),
              QStringLiteral("Spacerowa-Nowak"));
    zdjecie(okno.get(), QStringLiteral("spacer_pracownicy"));

    lista->Refresh(id);
    ASSERT_EQ(lista->BiezaceId(), id);
    komunikaty.clear();
    komunikaty.expect(kCzyUsunac, vyn::rtl::MessageAnswer::Yes);
    lista->sbUsun->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(zDrugiego(QStringLiteral("SELECT COUNT(*) FROM PRACOWNICY WHERE ID = %1").arg(id)), QStringLiteral("0"));
    EXPECT_EQ(komunikaty.texts(), QStringList{kCzyUsunac});
    EXPECT_EQ(bledyLogu(), QStringList());

    // Without the right to add employees, in a new session: "Dodaj" answers with the rights
    // message, no card opens, nothing is written.
    nowaSesjaBezPrawa("UPR_PRC_EPR_DDJ");
    TxfmListaBazowa *bezPrawa = listaPracownikow();
    ASSERT_NE(bezPrawa, nullptr);
    kartaZapisuje({{QStringLiteral("KOD"), kKod}});
    otwarciaKarty = 0;
    dodawanieOdmowione(bezPrawa, QStringLiteral("PRACOWNICY"));
    EXPECT_EQ(otwarciaKarty, 0);
}

// The calendar cleared of a choice, as its chooser's second button does, on February 2027.
void wszyscyWLutym(TxfmKalendarzBazowy &f)
{
    auto *wybor = f.findChild<vyn::widgets::ButtonEdit *>(QStringLiteral("edFk_Prc"));
    ASSERT_NE(wybor, nullptr);
    Q_EMIT wybor->buttonClicked(1);
    f.schMain->selectDays(QDate(2027, 2, 1), QDate(2027, 2, 1), true);
    f.Refresh();
}

// The bar of the leave in the "Urlopy" register; invalid when not shown.
vyn::widgets::SchedulerEventRef barUrlopu(const TxfmKalendarzBazowy &f, const QString &id)
{
    return barKalendarza(f, id, QStringLiteral("Urlopy"));
}

TEST_F(SpacerPracownicy, KalendarzPracownikowDoFormularzaUrlopu)
{
    // An employee with a leave Monday to Friday; the walk shortens it by a day from the calendar.
    const QString prc = wiersz("G_PRC_ID", QStringLiteral("PRACOWNICY"),
                               QStringLiteral("KOD, IMIE, NAZWISKO, NUMER_SERYJNY, ILOSC_DNI_URLOPU"),
                               QStringLiteral("'PRC-KLN', 'Jan', 'Kalendarzowy', 'KLN-1', 26"));
    const QString urp =
        wiersz("G_URP_ID", QStringLiteral("URLOPY"), QStringLiteral("FK_PRC, DATA_OD, DATA_DO, ILOSC_DNI"),
               prc + QStringLiteral(", '2027-02-01', '2027-02-05', 5"));
    const auto odczyt = [&] {
        return zDrugiego(QStringLiteral("SELECT DATA_DO || '|' || ILOSC_DNI FROM URLOPY WHERE ID = ") + urp);
    };
    pokazane();
    ASSERT_TRUE(kliknij("nbrPracownicy", "nbiPrcKln"));
    TxfmKalendarzBazowy *f = kalendarzZakladki(*okno, QStringLiteral("fmPrcKln"));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->schMain->isHidden());   // no employee chosen yet
    wszyscyWLutym(*f);
    const vyn::widgets::SchedulerEventRef bar = barUrlopu(*f, urp);
    ASSERT_TRUE(bar.isValid());
    zdjecie(okno.get(), QStringLiteral("spacer_kalendarz_pracownikow"));

    // The leave form opens from the bar: the last day moved to Thursday, saved with its four days.
    ModalDriver kierowca;
    QStringList okna;
    QString liczba;
    kierowca
        .then([&](QWidget *w) {
            okna << QString::fromLatin1(w->metaObject()->className());
            if (auto *doDnia = w->findChild<vyn::widgets::DateEdit *>(QStringLiteral("dtDo")))
                doDnia->changeValue(QDate(2027, 2, 4));
            if (auto *urlop = w->findChild<vyn::widgets::TextEdit *>(QStringLiteral("edUrlop")))
                liczba = urlop->text();
        })
        .press(QStringLiteral("btZatwierdz"));
    dwuklikNaBarze(*f, bar);
    EXPECT_EQ(kierowca.pending(), 0);
    EXPECT_EQ(okna, QStringList{"TfrUrpEdc"});
    EXPECT_EQ(liczba, QStringLiteral("4"));
    EXPECT_EQ(odczyt(), QStringLiteral("2027-02-04|4"));
    EXPECT_TRUE(barUrlopu(*f, urp).isValid());   // read again after the save
    EXPECT_EQ(komunikaty.texts(), QStringList());
    EXPECT_EQ(bledyLogu(), QStringList());

    // Without the right to edit employee records: the rights message, no form, the row as it was.
    nowaSesjaBezPrawa("UPR_PRC_EPR_EDC");
    ASSERT_TRUE(kliknij("nbrPracownicy", "nbiPrcKln"));
    TxfmKalendarzBazowy *g = kalendarzZakladki(*okno, QStringLiteral("fmPrcKln"));
    ASSERT_NE(g, nullptr);
    wszyscyWLutym(*g);
    edycjaBaruOdmowiona(*g, barUrlopu(*g, urp), komunikaty);
    EXPECT_EQ(odczyt(), QStringLiteral("2027-02-04|4"));
}

}   // namespace
