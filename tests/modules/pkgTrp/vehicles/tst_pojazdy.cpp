// SPDX-License-Identifier: GPL-3.0-or-later
// The vehicles: the list with its status pictures and system rows, the form of a new vehicle, the
// choice of its default driver among the employees, and the table layer's refusals of a save.

#include "GridTableView.h"
#include "ModalDriver.h"
#include "RepositoryDelegate.h"
#include "TrpTestSupport.h"
#include "EditItem.h"
#include "ufmTsmLst.h"
#include "ufrTsmEdc.h"
#include "uvynDbControls2.h"

#include <QAbstractItemView>
#include <QLabel>

using namespace trp_test;

namespace {

// These tests open the vehicle form and the vehicle list through the program's own registered
// openers and check what the user would see against the test database. The form is modal, so its
// steps are queued on a ModalDriver first, run while the opener's call is in progress, and leave
// their results in captured locals. otworzFormularz ends each visit with "btAnuluj"; the
// refused-save test queues its own steps because it has to press "btZatwierdz". liczbaZTekstu lets
// amounts be compared as numbers: "1 234,50" becomes 1234.5, and text that is no number, the empty
// one included, becomes 0.0.
double liczbaZTekstu(QString t)
{
    return t.replace(u',', u'.').remove(QChar(0xA0)).remove(u' ').toDouble();
}

// The vehicle form opened by its opener (new: key "0"), the steps run on it before it is cancelled.
int otworzFormularz(const QString &id, const std::function<void(TfrTsmEdc &)> &praca)
{
    // Queue the steps before the opener is called: it returns only once the form has closed, so
    // steps added later would come too late.
    ModalDriver kierowca;
    kierowca.then([&](QWidget *okno) {
        auto *f = qobject_cast<TfrTsmEdc *>(okno);
        // A failed assertion leaves only this lambda, so `praca` is skipped but the queued cancel
        // still closes the window.
        ASSERT_NE(f, nullptr);
        praca(*f);
    });
    kierowca.press(QStringLiteral("btAnuluj"));
    TAppMapa params, wartosci;
    // The second argument tells editing from adding: key "0" gives false and a new vehicle, any
    // other key gives true and opens that record.
    const int wynik = AppIF->Edits.Val(kTsm)(kTsm, id != u"0", id, &params, &wartosci, nullptr);
    // Steps left in the queue would mean that the form never opened or closed too early, and that
    // checks inside `praca` may not have run.
    EXPECT_EQ(kierowca.pending(), 0);
    return wynik;
}

TEST_F(Trp, NowyPojazdBezTypuIKierowcy)
{
    otworzFormularz(QStringLiteral("0"), [](TfrTsmEdc &f) {
        zrzutOkna(&f, "trp_pojazd_nowy");
        EXPECT_EQ(tytulFormy(&f), QStringLiteral("· NOWY SAMOCHÓD ·"));
        EXPECT_EQ(f.Typ()->GetId(), 0);
        EXPECT_EQ(f.Kierowca()->GetId(), 0);
        // Compared as a number, so "0", "0,00" and "0.00" all pass whatever format the control
        // uses.
        EXPECT_EQ(liczbaZTekstu(f.Kontrolki->GetValueFromControl(QStringLiteral("LADOWNOSC"))), 0.0);
        EXPECT_EQ(liczbaZTekstu(f.Kontrolki->GetValueFromControl(QStringLiteral("POJEMNOSC"))), 0.0);
        EXPECT_EQ(f.Kontrolki->GetValueFromControl(QStringLiteral("KOD")), QString());
        const QStringList jednostki = {f.findChild<QLabel *>(QStringLiteral("laLadownoscJm"))->text(),
                                       f.findChild<QLabel *>(QStringLiteral("laPojemnoscJm"))->text()};
        EXPECT_EQ(jednostki, (QStringList{"kg", "m3"}));
    });
}

TEST_F(Trp, KierowcaDomyslnyTylkoAktywny)
{
    const QString pierwszy = pracownik(QStringLiteral("KRW-PIERWSZY"));
    const QString aktywny = pracownik(QStringLiteral("KRW-AKTYWNY"));
    const QString nieaktywny = pracownik(QStringLiteral("KRW-NIEAKTYWNY"), true);
    const QString tsm = pojazd(QStringLiteral("TSM-KIEROWCA"), 0, pierwszy);
    // `wybrany` is the key the employee list answers with, 0 standing for a list closed without a
    // choice; in both cases that give no new driver the form has to keep the first one.
    const struct
    {
        const char *nazwa;
        int wybrany;
        QString kierowca;   // after the choice
        int komunikaty;
    } przypadki[] = {
        {"an active employee", aktywny.toInt(), aktywny, 0},
        {"an inactive employee", nieaktywny.toInt(), pierwszy, 1},
        {"the employee list closed", 0, pierwszy, 0},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        // Made anew in each pass, so its recorded calls start from none; the message log belongs
        // to the fixture and has to be cleared by hand.
        ListaZastepcza pracownicy("MI_PRC");
        pracownicy.wynik = p.wybrany;
        komunikaty.clear();
        otworzFormularz(tsm, [&](TfrTsmEdc &f) {
            // Holds in later passes too, because the passes before them cancelled the form and
            // left the stored driver alone.
            ASSERT_EQ(f.Kierowca()->GetId(), pierwszy.toInt());
            f.edFk_Prc_Kierowca_DomyslnyPropertiesButtonClick(1);   // another button does nothing
            // Checked between the two clicks, since the single call counted after the form closes
            // would not tell which button made it.
            EXPECT_TRUE(pracownicy.wywolania.empty());
            f.edFk_Prc_Kierowca_DomyslnyPropertiesButtonClick(0);
            EXPECT_EQ(QString::number(f.Kierowca()->GetId()), p.kierowca);
        });
        ASSERT_EQ(pracownicy.wywolania.size(), 1u);
        EXPECT_TRUE(pracownicy.wywolania[0].wybierz);
        EXPECT_EQ(pracownicy.wywolania[0].params,
                  (TAppMapa{{QStringLiteral("TYLKO_AKTYWNI"), QStringLiteral("1")},
                            {QStringLiteral("TYLKO_KIEROWCY"), QStringLiteral("1")}}));
        EXPECT_EQ(komunikaty.count(), p.komunikaty);
        // last() needs a non-empty list, so the text is read only where a message is expected.
        if (p.komunikaty > 0) {
            EXPECT_EQ(komunikaty.texts().last(), QStringLiteral("Nie można przydzielić nieaktywnego pracownika."));
        }
    }
    EXPECT_EQ(tekst(QStringLiteral("SELECT FK_PRC_KIEROWCA_DOMYSLNY FROM TABOR_SAMOCHODOWY WHERE ID = ") + tsm),
              pierwszy);   // every form was cancelled
}

TEST_F(Trp, ZapisOdrzuconyZostawiaFormularzIWpisane)
{
    // Takes the code that the second case then tries to use again.
    pojazd(QStringLiteral("TSM-ZAJETY"));
    const struct
    {
        const char *nazwa;
        QString kod;
        QString tekst;   // a part of the refusal
    } przypadki[] = {
        {"an empty code", QString(), QStringLiteral("Kod")},
        {"a code in use", QStringLiteral("TSM-ZAJETY"), QStringLiteral("unikalną")},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        const int przed = liczba(QStringLiteral("SELECT COUNT(*) FROM TABOR_SAMOCHODOWY"));
        komunikaty.clear();
        bool otwarty = false;
        QString wpisany;
        ModalDriver kierowca;
        // The empty-code case types nothing, as a new form starts with an empty code.
        if (!p.kod.isEmpty())
            kierowca.type(QStringLiteral("edKod"), p.kod);
        // The steps after "btZatwierdz" rely on the refusal: they run on the same form, still open
        // with the typed registration number, and the last one closes it.
        kierowca.type(QStringLiteral("edNumer_Rejestracyjny"), QStringLiteral("WA 12345"))
            .press(QStringLiteral("btZatwierdz"))
            .then([&](QWidget *okno) {
                otwarty = okno->isVisible();
                wpisany = qobject_cast<TfrTsmEdc *>(okno)->Kontrolki->GetValueFromControl(
                    QStringLiteral("NUMER_REJESTRACYJNY"));
            })
            .press(QStringLiteral("btAnuluj"));
        TAppMapa params, wartosci;
        EXPECT_LE(AppIF->Edits.Val(kTsm)(kTsm, false, QStringLiteral("0"), &params, &wartosci, nullptr), 0);
        EXPECT_EQ(kierowca.pending(), 0);
        EXPECT_TRUE(otwarty);
        EXPECT_EQ(wpisany, QStringLiteral("WA 12345"));
        // Stops the test before texts()[0] is read from an empty list.
        ASSERT_EQ(komunikaty.count(), 1);
        EXPECT_TRUE(komunikaty.texts()[0].contains(p.tekst)) << komunikaty.texts()[0].toStdString();
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM TABOR_SAMOCHODOWY")), przed);
    }
}

TEST_F(Trp, ListaPojazdowZeStatusemIWierszamiSystemowymi)
{
    const QString kierowca = pracownik(QStringLiteral("KRW-LISTA"));
    // `obraz` is the picture index expected for the status, with -1 for a status that has none.
    const struct
    {
        int status;
        const char *tekst;
        int obraz;
    } statusy[] = {{0, "Dostępny", 0}, {1, "W trasie", -1}, {2, "Niedostępny", -1}};
    // Filled in the order of `statusy`, so one index picks both a vehicle and its expected values
    // further down.
    QStringList pojazdy;
    for (const auto &s : statusy)
        pojazdy << pojazd(QStringLiteral("TSM-STATUS-%1").arg(s.status), s.status, kierowca);
    // The vehicle with status 2 becomes a system row, which this list has to show like the others.
    wykonaj(QStringLiteral("UPDATE TABOR_SAMOCHODOWY SET SYSTEMOWY = 1 WHERE ID = ") + pojazdy[2]);

    TAppMapa params;
    QWidget rodzic;
    rodzic.resize(900, 400);
    auto *lista = qobject_cast<TfmTsmLst *>(AppIF->fmLista(kTsm, kTsm, kTsm, &params, &rodzic));
    ASSERT_NE(lista, nullptr);
    zrzutOkna(&rodzic, "trp_pojazdy_lista");
    EXPECT_EQ(lista->getTitle().trimmed(), QStringLiteral("· TABOR SAMOCHODOWY ·"));
    // Both column checks compare order as well as names; the second leaves 6 of these 11, without
    // ID, NUMER_REJESTRACYJNY or OPIS among others.
    EXPECT_EQ(kolumny(*lista, false),
              (QStringList{"ID", "KOD", "TTS_KOD", "NUMER_REJESTRACYJNY", "STATUS", "LADOWNOSC", "POJEMNOSC", "OPIS",
                           "PRC_KOD", "PRC_IMIE", "PRC_NAZWISKO"}));
    EXPECT_EQ(kolumny(*lista, true), (QStringList{"KOD", "TTS_KOD", "STATUS", "LADOWNOSC", "POJEMNOSC", "PRC_KOD"}));
    // Found by name, then used for both the delegate and the cell value, so the two refer to the
    // same column.
    const int k = lista->ZnajdzKolumne(QStringLiteral("STATUS"));
    auto *tabela = lista->tvMain->findChild<QAbstractItemView *>();
    ASSERT_NE(tabela, nullptr);
    auto *delegat = qobject_cast<vyn::widgets::RepositoryDelegate *>(tabela->itemDelegateForColumn(k));
    ASSERT_NE(delegat, nullptr);
    ASSERT_NE(delegat->item(), nullptr);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(statusy[i].tekst);
        lista->Refresh(pojazdy[i].toInt());   // the system row too
        // The values below are read from the focused row, so the list must really stand on this
        // vehicle first.
        ASSERT_EQ(lista->BiezaceId(), pojazdy[i].toInt());
        const QVariant wartosc = lista->tvMain->value(lista->tvMain->focusedRow(), k);
        EXPECT_EQ(delegat->displayText(wartosc, QLocale()), QString::fromUtf8(statusy[i].tekst));
        // Starts at -2, a value no case expects, so a status missing from the choices fails
        // instead of passing for one without a picture.
        int obraz = -2;
        for (const auto &c : delegat->item()->properties().choices)
            if (c.value.toInt() == wartosc.toInt())
                obraz = c.image;
        EXPECT_EQ(obraz, statusy[i].obraz);
        EXPECT_EQ(lista->tvMain->value(lista->tvMain->focusedRow(), QStringLiteral("PRC_KOD")).toString(),
                  QStringLiteral("KRW-LISTA"));
    }
}

}   // namespace
