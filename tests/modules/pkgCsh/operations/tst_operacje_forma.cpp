// SPDX-License-Identifier: GPL-3.0-or-later
// The operation's edit form, reached as the list reaches it (the logic object's add and edit): the
// amount's caption, the change calculator, the accounts page and the rate group by the register's
// kind and currency; the alert and "Dodaj" while no open report covers the issue date; the
// contractor's data and account; the rate from the rates table; the settlement flag written at
// once; what the save stores.

#include "AppDmTestSupport.h"
#include "CshTestSupport.h"
#include "EditorTypes.h"
#include "LayoutGroup.h"
#include "ModalDriver.h"
#include "uLogCommon.h"
#include "ufrFnnEdc.h"
#include "uvynOtwieracze.h"
#include "uvynTable.h"
#include "uvynZakladki.h"
#include "uxfmListaZalezna.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>

using namespace csh_test;
namespace w = vyn::widgets;

namespace {

// Values copied out of the form while it is open, so that a test can compare them after the modal
// command has returned.
struct WidokOperacji
{
    QString podpisKwoty;
    bool reszta = false, kursy = false, alert = false;
};

// Fixture of the form's tests. A test prepares rows in the database, opens the form through
// `dodaj` or `edytuj`, and its step copies what the form shows into local variables captured by
// reference. Most checks then run after the form has closed, on those locals and on the database.
class CshOperacjeForma : public Csh
{
protected:
    void SetUp() override
    {
        Csh::SetUp();
        // The user has no register of their own, so the register of a new operation comes from the
        // FK_RBN_ parameter that `dodaj` passes and not from a value left in the shared AppData.
        AppData->Uzytkownik()[QStringLiteral("FK_RBN")] = QStringLiteral("0");
    }
    // KSJ_ID is set by ResztaAlertIZapis in the AppData shared by the tests. Erasing it here, and
    // not at the end of that test, also covers a test that a failed ASSERT leaves early.
    void TearDown() override { AppData->Wartosci().erase(QStringLiteral("KSJ_ID")); }

    // The key of the document kind as text, because the maps given to the logic hold strings.
    static QString rodzaj(const char *kod) { return QString::number(LogCommon::DokumentSystemowy(QLatin1String(kod))); }

    // Runs the logic's command that opens the form; the form's step runs while it is open, then the
    // button named is pressed. The logic's result.
    static int wFormie(const std::function<int()> &polecenie, const std::function<void(TfrFnnEdc &)> &krok,
                       const char *przycisk)
    {
        // Both steps are queued before the command runs: the command does not return until the
        // form is closed, so nothing after it could drive the form.
        ModalDriver kierowca;
        kierowca
            .then([&](QWidget *okno) {
                auto *f = qobject_cast<TfrFnnEdc *>(okno);
                // An ASSERT returns from this lambda alone, which is void as the macro requires.
                // The code of `wFormie` after the command still runs.
                ASSERT_NE(f, nullptr);
                krok(*f);
            })
            .press(QLatin1String(przycisk));
        const int wynik = polecenie();
        // Steps left pending mean that no form came up. Without this check a refused command could
        // pass for a cancelled one, as both may give 0.
        EXPECT_EQ(kierowca.pending(), 0);
        return wynik;
    }

    // Adds an operation of the kind into the register as the list does.
    static int dodaj(const QString &rbn, const char *kod, const std::function<void(TfrFnnEdc &)> &krok,
                     const char *przycisk)
    {
        // The register goes in as a parameter of the call, the kind of document as an initial
        // value of the new row. The result is the key of the saved operation, or 0 when the form
        // is cancelled.
        TAppMapa params{{QStringLiteral("FK_RBN_"), rbn}}, wartosci{{QStringLiteral("FK_DKM"), rodzaj(kod)}};
        return wFormie([&] { return fnn().Dodaj(&params, &wartosci, nullptr); }, krok, przycisk);
    }

    // Edits the stored operation as the list does.
    static int edytuj(const QString &fnnId, const std::function<void(TfrFnnEdc &)> &krok, const char *przycisk,
                      TAppMapa params = {})
    {
        // The map of initial values stays empty, as the row already exists. `params` is taken by
        // value because the logic wants a pointer to a map it may change, and the caller's table
        // of cases must keep its own.
        TAppMapa wartosci;
        return wFormie([&] { return fnn().Edytuj(fnnId.toInt(), &params, &wartosci, nullptr); }, krok, przycisk);
    }

    // The application's date when it is set, else the system's. Report periods are counted from
    // this day so that they cover the date a new operation starts with.
    static QDate dzis() { return AppData->Data.isValid() ? AppData->Data.date() : QDate::currentDate(); }

    // A register of the kind (0 cash, 1 bank) with an open report over today; the register's key.
    static QString rejestrZRaportem(const QString &kod, int rodzajRejestru, const QString &wlt = QString())
    {
        const QString rbn = rejestr(kod, QString(), wlt);
        // `rejestr` is not told the kind, so RODZAJ is written afterwards, before any form reads
        // it.
        wykonaj(QStringLiteral("UPDATE RACHUNKI_BANKOWE SET RODZAJ = %1 WHERE ID = %2").arg(rodzajRejestru).arg(rbn));
        // The period runs from five days back to five days ahead, so a date six days off already
        // falls outside. The temporaries behind `qPrintable` live until the end of this statement,
        // long enough for the call.
        raport(rbn, kod + QStringLiteral("-R"), qPrintable(dzis().addDays(-5).toString(Qt::ISODate)),
               qPrintable(dzis().addDays(5).toString(Qt::ISODate)));
        return rbn;
    }

    // Finds the copy button by its caption. Without one the result is null and the callers skip
    // the click, which leaves the clipboard empty and fails the comparison with the expected text.
    static QToolButton *kopiuj(w::ButtonEdit *pole)
    {
        for (QToolButton *b : pole->findChildren<QToolButton *>())
            if (b->text() == u"Kopiuj")
                return b;
        return nullptr;
    }

    // Reads the check box inside the editor. An editor without one counts as not ticked.
    static bool zaznaczony(w::CheckBoxEdit *pole)
    {
        const auto *c = pole->findChild<QCheckBox *>();
        return c && c->isChecked();
    }

    // Reads the parts that depend on the register's kind, its currency and its reports. Visibility
    // is asked of the layout by item name, since the whole group is shown or hidden, captions
    // included.
    static WidokOperacji widok(TfrFnnEdc &f)
    {
        WidokOperacji v;
        v.podpisKwoty = f.lciKwota->caption();
        v.reszta = w::LayoutGroup::isItemVisible(&f, QStringLiteral("lcgReszta"));
        v.kursy = w::LayoutGroup::isItemVisible(&f, QStringLiteral("lcgKursy"));
        // The alert counts as shown when the picture and the button beside it are both visible, so
        // false means that at least one of them is hidden.
        v.alert = w::LayoutGroup::isItemVisible(&f, QStringLiteral("imgAlert"))
            && w::LayoutGroup::isItemVisible(&f, QStringLiteral("btRbnLst"));
        return v;
    }
};

// Opens the form for a new operation once per case, reads its view and cancels. In a cash register
// the caption follows the document, "Kwota wpłaty" for KP and "Kwota wypłaty" for KW; in a bank
// register it is "Kwota przelewu" for both.
TEST_F(CshOperacjeForma, KwotaResztaIKursWedlugRejestru)
{
    const QString eur = tekst(QStringLiteral("SELECT ID FROM WALUTY WHERE KOD = 'EUR'"));
    // A rate of the system's type dated yesterday, so that the euro case finds one for today by
    // taking the last quoted on or before the day.
    wykonaj(QStringLiteral("INSERT INTO KURSY_WALUT (ID, FK_WLT, FK_TKR, DATA, KURS) VALUES (GEN_ID(G_KWL_ID, 1), %1, "
                           "(SELECT TKR_SYSTEMOWY FROM STALE_SYSTEMOWE), DATEADD(-1 DAY TO CURRENT_DATE), 4.3)")
                .arg(eur));
    const struct
    {
        const char *nazwa, *rodzajDokumentu;
        int rodzajRejestru;   // 0 cash, 1 bank
        bool waluta;
        const char *podpis;
        bool reszta, kursy;
    } przypadki[] = {
        {"FF-KASA-KP", "KP", 0, false, "Kwota wpłaty", true, false},
        {"FF-KASA-KW", "KW", 0, false, "Kwota wypłaty", true, false},
        {"FF-BANK", "KP", 1, false, "Kwota przelewu", false, false},
        {"FF-BANK-EUR", "KW", 1, true, "Kwota przelewu", false, true},
    };
    // Matched to the cases by position: the first and the fourth are pictured, an empty name means
    // no picture. A case added above needs its entry here, or the index runs past the end.
    const QByteArray zrzuty[] = {"csh_operacja_wplata", "", "", "csh_operacja_przelew_eur"};
    int n = 0;
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        const QString rbn = rejestr(QLatin1String(p.nazwa), QString(), p.waluta ? eur : QString());
        wykonaj(QStringLiteral("UPDATE RACHUNKI_BANKOWE SET RODZAJ = %1 WHERE ID = %2").arg(p.rodzajRejestru).arg(rbn));
        const QDate dzis = AppData->Data.isValid() ? AppData->Data.date() : QDate::currentDate();
        raport(rbn, QLatin1String(p.nazwa) + QStringLiteral("-R"), qPrintable(dzis.addDays(-5).toString(Qt::ISODate)),
               qPrintable(dzis.addDays(5).toString(Qt::ISODate)));
        WidokOperacji v;
        const QByteArray zrzut = zrzuty[n++];
        const int id = dodaj(
            rbn, p.rodzajDokumentu,
            [&](TfrFnnEdc &f) {
                // Read before the date is moved for the picture, so the check that no alert is
                // shown concerns the form as it opened.
                v = widok(f);
                if (zrzut.endsWith("eur"))   // the picture with the alert: a day after the report
                    f.dtData_Wystawienia->changeValue(QDateTime(dzis.addDays(6), QTime()));
                if (!zrzut.isEmpty()) {
                    f.resize(f.width(), 760);   // the offscreen screen is lower than the form
                    zrzutOkna(&f, zrzut.constData());
                }
            },
            "btAnuluj");
        EXPECT_EQ(id, 0) << komunikaty.texts().join(u'|').toStdString();
        EXPECT_EQ(v.podpisKwoty, QString::fromUtf8(p.podpis));
        EXPECT_EQ(v.reszta, p.reszta);
        EXPECT_EQ(v.kursy, p.kursy);
        EXPECT_FALSE(v.alert);
    }
    // Cancelled adds leave no operation behind.
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM FINANSE F JOIN RAPORTY_KB R ON R.ID = F.FK_RKB "
                                    "JOIN RACHUNKI_BANKOWE B ON B.ID = R.FK_RBN WHERE B.KOD STARTING WITH 'FF-'")),
              0);
}

// Follows one payout from the calculator through the alert to the saved row: the form is confirmed
// here, so the result is the key of a stored operation.
TEST_F(CshOperacjeForma, ResztaAlertIZapis)
{
    const QString rbn = rejestr(QStringLiteral("FZ-KASA"));
    wykonaj(QStringLiteral("UPDATE RACHUNKI_BANKOWE SET RODZAJ = 0 WHERE ID = ") + rbn);
    const QDate dzis = AppData->Data.isValid() ? AppData->Data.date() : QDate::currentDate();
    const QString rkb = raport(rbn, QStringLiteral("FZ-R1"), qPrintable(dzis.addDays(-3).toString(Qt::ISODate)),
                               qPrintable(dzis.addDays(3).toString(Qt::ISODate)));
    // The cash on hand covers the payout: no question about a balance below zero.
    wykonaj(QStringLiteral("UPDATE RACHUNKI_BANKOWE SET SALDO_BO = 100 WHERE ID = ") + rbn);
    AppData->Wartosci()[QStringLiteral("KSJ_ID")] = QStringLiteral("0");
    struct
    {
        // The starting values are ones the checks reject, so a step that never ran cannot pass: -1
        // is no expected amount, and the restored alert starts as true.
        double wplata = -1, reszta = -1, resztaPo150 = -1;
        bool alertPoDacie = false, alertPrzywrocony = true;
        QString komunikat;
    } v;
    const int id = dodaj(
        rbn, "KW",
        [&](TfrFnnEdc &f) {
            f.meKwota->changeValue(100.0);
            v.wplata = f.meWplata->value().toDouble();
            v.reszta = f.meReszta->value().toDouble();
            // Entering the amount 100 has already set the paid sum to 100 and the change to 0.
            // Raising the paid sum to 150 must leave the amount alone and give 150 - 100 = 50.
            f.meWplata->changeValue(150.0);
            v.resztaPo150 = f.meReszta->value().toDouble();
            // An issue date outside the report's period shows the alert; a click shows its hint.
            f.dtData_Wystawienia->changeValue(QDateTime(dzis.addDays(10), QTime()));
            v.alertPoDacie = w::LayoutGroup::isItemVisible(&f, QStringLiteral("imgAlert"));
            f.imgAlert->click();
            // The hint is taken as the first message of the test, so nothing before it may raise
            // one. `value(0)` gives an empty text when there is none, which fails the comparison
            // instead of reading past the list.
            v.komunikat = komunikaty.texts().value(0);
            // Back to a day within the report, which ends three days from today: the alert must
            // go, and the save that follows has a date the report covers.
            f.dtData_Wystawienia->changeValue(QDateTime(dzis, QTime()));
            v.alertPrzywrocony = w::LayoutGroup::isItemVisible(&f, QStringLiteral("imgAlert"));
        },
        "btZatwierdz");
    EXPECT_EQ(v.wplata, 100.0);
    EXPECT_EQ(v.reszta, 0.0);
    EXPECT_EQ(v.resztaPo150, 50.0);
    EXPECT_TRUE(v.alertPoDacie);
    EXPECT_EQ(v.komunikat, QStringLiteral("Wybrany raport jest zamknięty lub nie obejmuje zakresem daty wpłaty."));
    EXPECT_FALSE(v.alertPrzywrocony);
    // The key goes into the query below, so a failed save ends the test here.
    ASSERT_GT(id, 0);
    // Stored numbered by its kind, as a disbursement of the report, no longer provisional.
    const QString wiersz =
        tekst(QStringLiteral("SELECT KIERUNEK || '|' || NOWY || '|' || COALESCE(FK_KSJ, 0) || '|' "
                             "|| FK_RKB || '|' || CAST(KWOTA AS NUMERIC(18, 2)) || '|' || IIF(NUMER > 0, 'N', '-') "
                             "FROM FINANSE WHERE ID = %1")
                  .arg(id));
    // Read in order: direction -1 for a payout, NOWY 0 for no longer provisional, FK_KSJ 0 where
    // null reads as 0 too, the report's key, the amount, and N for a number above zero.
    EXPECT_EQ(wiersz, QStringLiteral("-1|0|0|%1|100.00|N").arg(rkb));
}

TEST_F(CshOperacjeForma, RejestrBezOtwartegoRaportu)
{
    // The list's add refuses a register without an open report; the form opened for another
    // register shows the alert once that register is chosen.
    const QString zamkniety = rejestr(QStringLiteral("FA-ZAMKNIETY"));
    // The report is created and closed at once, which leaves this register with no open report at
    // all.
    zamknij(raport(zamkniety, QStringLiteral("FA-Z1")));
    const QString otwarty = rejestr(QStringLiteral("FA-OTWARTY"));
    const QDate dzis = AppData->Data.isValid() ? AppData->Data.date() : QDate::currentDate();
    raport(otwarty, QStringLiteral("FA-O1"), qPrintable(dzis.addDays(-1).toString(Qt::ISODate)),
           qPrintable(dzis.addDays(1).toString(Qt::ISODate)));
    bool alert = false, przed = true;
    int raportPo = -1;
    dodaj(
        otwarty, "KP",
        [&](TfrFnnEdc &f) {
            // Taken before the register is changed, to show that the alert comes from the change
            // and was not there from the start.
            przed = w::LayoutGroup::isItemVisible(&f, QStringLiteral("imgAlert"));
            auto *c = qobject_cast<QComboBox *>(f.cbFk_Rbn->inputWidget());
            ASSERT_NE(c, nullptr);
            const int i = c->findText(QStringLiteral("FA-ZAMKNIETY"));
            ASSERT_GE(i, 0);
            c->setCurrentIndex(i);
            // `setCurrentIndex` does not emit `activated`, which Qt keeps for a choice made by the
            // user. It is emitted by hand so that the form reacts as to a real choice.
            Q_EMIT c->activated(i);
            const auto *r = qobject_cast<QComboBox *>(f.cbFk_Rkb->inputWidget());
            // The picker must be empty, as the closed report may not be offered. -1 stands for a
            // missing combo box, so it cannot be mistaken for the expected 0.
            raportPo = r ? r->count() : -1;
            alert = w::LayoutGroup::isItemVisible(&f, QStringLiteral("imgAlert"))
                && w::LayoutGroup::isItemVisible(&f, QStringLiteral("btRbnLst"));
        },
        "btAnuluj");
    EXPECT_FALSE(przed);
    EXPECT_EQ(raportPo, 0);
    EXPECT_TRUE(alert);
}

}   // namespace

namespace {

TEST_F(CshOperacjeForma, KontrahentIRachunek)
{
    const QString bank = rejestrZRaportem(QStringLiteral("FK-BANK"), 1);
    // A contractor's bank account (not a register), active unless said otherwise.
    const auto rachunek = [](const QString &knt, const char *numer, int domyslny, int nieaktywny) {
        // GEN_ID with step 0 reads the generator without moving it, so the code gets a number
        // without using up another key. REJESTR 0 keeps the row from being a register.
        wykonaj(QStringLiteral("INSERT INTO RACHUNKI_BANKOWE (ID, KOD, REJESTR, RODZAJ, FK_KNT, NR_RACHUNKU, DOMYSLNY, "
                               "NIEAKTYWNY) VALUES (GEN_ID(G_RBN_ID, 1), 'R' || GEN_ID(G_RBN_ID, 0), 0, 1, %1, '%2', "
                               "%3, %4)")
                    .arg(knt, QLatin1String(numer))
                    .arg(domyslny)
                    .arg(nieaktywny));
    };
    struct Rachunek
    {
        const char *numer;
        int domyslny, nieaktywny;
    };
    // Inactive accounts do not count. Among the active ones the default is shown, else the first;
    // the note appears for none or for more than one. In FK-JEDEN the default "44 44" is inactive,
    // so "33 33" is shown and, being the only active one, brings no note.
    const struct
    {
        const char *kod;
        std::vector<Rachunek> rachunki;
        const char *widoczny, *uwaga, *schowek;
    } przypadki[] = {
        {"FK-DWA",
         {{"12 3456 7890", 0, 0}, {"99 0000 1111", 0, 0}},
         "12 3456 7890",
         "Kontrahent posiada więcej niż jeden rachunek bankowy",
         "1234567890"},
        {"FK-DOMYSLNY",
         {{"11 1111", 0, 0}, {"22 2222", 1, 0}},
         "22 2222",
         "Kontrahent posiada więcej niż jeden rachunek bankowy",
         "222222"},
        {"FK-JEDEN", {{"33 33", 0, 0}, {"44 44", 1, 1}}, "33 33", "", "3333"},
        {"FK-ZADEN", {{"55 55", 1, 1}}, "", "Kontrahent nie posiada żadnego aktywnego rachunku bankowego", ""},
    };
    // Stands in for the contractors' list: `wynik` is the key it hands back as the user's choice,
    // 0 for a cancelled one, and `wywolania` records how it was called.
    vyn::test::ListaZastepcza kontrahenci("MI_KNT");
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.kod);
        const QString knt = nastepnyZGeneratora("G_KNT_ID");
        wykonaj(QStringLiteral("INSERT INTO KONTRAHENCI (ID, KOD, NAZWA, NAZWA2, ADRES, KOD_POCZTOWY, MIASTO, KRAJ) "
                               "VALUES (%1, '%2', 'Firma %2', NULL, 'ul. Polna 1', '00-950', 'Warszawa', 'Polska')")
                    .arg(knt, QLatin1String(p.kod)));
        for (const Rachunek &r : p.rachunki)
            rachunek(knt, r.numer, r.domyslny, r.nieaktywny);
        kontrahenci.wynik = knt.toInt();
        // The record is emptied for each case, so the count of one below concerns this case's
        // single click.
        kontrahenci.wywolania.clear();
        struct
        {
            QString rachunek, uwaga, nazwa, dane, schowekRachunku, schowekNazwy, rachunkiListy;
            bool stronaRachunkow = false;
        } v;
        dodaj(
            bank, "KP",
            [&](TfrFnnEdc &f) {
                f.edFk_Knt->buttonClicked(0);
                v.rachunek = f.edRachunek->value().toString();
                v.uwaga = f.laRachunek->text();
                v.nazwa = f.edNazwa->value().toString();
                v.dane = f.meDaneKnt->value().toString();
                // Cleared so that a copy button that is missing or does nothing leaves an empty
                // text and not the one copied in the previous case.
                QGuiApplication::clipboard()->clear();
                if (QToolButton *b = kopiuj(f.edRachunek))
                    b->click();
                v.schowekRachunku = QGuiApplication::clipboard()->text();
                if (QToolButton *b = kopiuj(f.edNazwa))
                    b->click();
                v.schowekNazwy = QGuiApplication::clipboard()->text();
                v.stronaRachunkow = w::LayoutGroup::isItemVisible(&f, QStringLiteral("lcgRachunki"));
                if (TxfmListaZalezna *l = f.Zakladki->Lista(f.lciRachunkiLista))
                    v.rachunkiListy = l->FkValue;
                if (QByteArray(p.kod) == "FK-DWA") {
                    f.resize(f.width(), 760);
                    zrzutOkna(&f, "csh_operacja_przelew");
                }
            },
            "btAnuluj");
        // The next lines read the first record, so its presence has to be certain.
        ASSERT_EQ(kontrahenci.wywolania.size(), 1u);
        EXPECT_TRUE(kontrahenci.wywolania[0].wybierz);
        EXPECT_EQ(kontrahenci.wywolania[0].params[QStringLiteral("_@NO_DETAILS")], QStringLiteral("1"));
        EXPECT_EQ(v.rachunek, QString::fromUtf8(p.widoczny));
        EXPECT_EQ(v.uwaga, QString::fromUtf8(p.uwaga));
        EXPECT_EQ(v.nazwa, QStringLiteral("Firma ") + QLatin1String(p.kod));
        // The contractor is stored with a null NAZWA2, which must not leave a blank line between
        // the name and the street.
        EXPECT_EQ(v.dane, QStringLiteral("Firma %1\nul. Polna 1\n00-950 Warszawa\nPolska").arg(QLatin1String(p.kod)));
        // The number goes without its spaces, the field keeps them.
        EXPECT_EQ(v.schowekRachunku, QString::fromUtf8(p.schowek));
        EXPECT_EQ(v.schowekNazwy, v.nazwa);
        EXPECT_TRUE(v.stronaRachunkow);
        EXPECT_EQ(v.rachunkiListy, knt);
    }
    // A cancelled choice keeps the contractor; a cash register has no account field nor page.
    kontrahenci.wynik = 0;
    const QString kasa = rejestrZRaportem(QStringLiteral("FK-KASA"), 0);
    bool strona = true, pole = true;
    QString nazwa = QStringLiteral("?");
    dodaj(
        kasa, "KP",
        [&](TfrFnnEdc &f) {
            nazwa = f.edNazwa->value().toString();
            // The list now answers 0, so the name read just before must still stand after the
            // click.
            f.edFk_Knt->buttonClicked(0);
            strona = w::LayoutGroup::isItemVisible(&f, QStringLiteral("lcgRachunki"));
            pole = w::LayoutGroup::isItemVisible(&f, QStringLiteral("lciRachunek"));
            EXPECT_EQ(f.edNazwa->value().toString(), nazwa);
        },
        "btAnuluj");
    EXPECT_FALSE(strona);
    EXPECT_FALSE(pole);
}

// Clicks the status box on a settled operation, on an unsettled one and on a new one. The status
// is read while the form is still open, and again after it is cancelled, which tells a write made
// at the click from one made by the save.
TEST_F(CshOperacjeForma, FlagaIKwotyRozliczen)
{
    // The settlements plug-in's list stood in for by a plain dependent list without its logic.
    const TListFrameCreator stara = AppIF->ListFrames.Val(IDX("MI_RZR2FNN"));
    // The registry of list frames outlives the test, so the creator kept in `stara` is put back at
    // the end.
    AppIF->ListFrames.InsOvr(IDX("MI_RZR2FNN"), [](int, int sql, TAppMapa *params, QWidget *parent) {
        return UtworzRamke<TxfmListaZalezna>(-1, sql, params, parent);
    });
    const QString rbn = rejestr(QStringLiteral("FR-KASA"));
    const QString rkb = raport(rbn, QStringLiteral("FR-R1"), "2028-03-01", "2028-03-31");
    const QString rozliczona = operacja(rkb, QStringLiteral("100"));
    // Settles 40 of the 100, so the form should show 40 settled and 100 - 40 = 60 remaining.
    rozliczenie(rozliczona, "40");
    const QString wolna = operacja(rkb, QStringLiteral("100"));
    const auto status = [](const QString &id) {
        return tekst(QStringLiteral("SELECT STATUS FROM FINANSE WHERE ID = ") + id);
    };
    const struct
    {
        const char *nazwa;
        // A reference to one of the two keys above, which outlive this table.
        const QString &id;
        bool odmowa;
        double rozliczono;
    } przypadki[] = {
        {"settled: refused", rozliczona, true, 40.0},
        {"not settled: written at once, kept when the form is cancelled", wolna, false, 0.0},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        // Each case compares the whole list of messages, so those of the case before must not
        // remain.
        komunikaty.clear();
        struct
        {
            bool zaznaczony = false, lista = false;
            QString statusWFormie;
            double kwota = -1, rozliczono = -1, pozostalo = -1;
        } v;
        edytuj(
            p.id,
            [&](TfrFnnEdc &f) {
                // The amounts shown when the settlements page is chosen, and after the list's change.
                auto *strony = f.lcMainGroup3->tabs();
                // Qt emits `tabBarClicked` for a mouse click and not for a page set from code. It
                // is emitted by hand, because the amounts are worked out when the user picks the
                // page.
                Q_EMIT strony->tabBarClicked(strony->indexOf(f.findChild<QWidget *>(QStringLiteral("lcgRozliczenia"))));
                v.kwota = f.meDoRozliczenia->value().toDouble();
                v.rozliczono = f.meRozliczono->value().toDouble();
                v.pozostalo = f.mePozostalo->value().toDouble();
                TxfmListaZalezna *l = f.Zakladki->Lista(f.lciRozliczeniaLista);
                // The list must be tied to this operation and must have its change handler set,
                // through which the form learns of a changed settlement.
                v.lista = l && l->OnRecordChanged && l->FkValue == p.id;
                // The box starts ticked and the click tries to clear it. For the settled operation
                // the form refuses, so the box stays ticked and STATUS stays 1; for the other the
                // box clears and STATUS becomes 0.
                f.ckStatus->findChild<QCheckBox *>()->click();
                v.zaznaczony = zaznaczony(f.ckStatus);
                v.statusWFormie = QString();
                AppIF->Tables.Val(IDX("MI_FNN"))->SelectFieldPk(v.statusWFormie, QStringLiteral("STATUS"), p.id);
            },
            "btAnuluj");
        EXPECT_TRUE(v.lista);
        EXPECT_EQ(v.kwota, 100.0);
        EXPECT_EQ(v.rozliczono, p.rozliczono);
        EXPECT_EQ(v.pozostalo, 100.0 - p.rozliczono);
        EXPECT_EQ(v.zaznaczony, p.odmowa);
        EXPECT_EQ(v.statusWFormie.trimmed(), p.odmowa ? QStringLiteral("1") : QStringLiteral("0"));
        EXPECT_EQ(komunikaty.texts(),
                  p.odmowa ? QStringList{QStringLiteral(
                      "Przed zmianą statusu należy usunąć wszystkie rozliczenia operacji finansowej")}
                           : QStringList());
        // Cancelling the form does not bring the old status back: the unsettled operation keeps
        // the 0 written at the click.
        EXPECT_EQ(status(p.id), p.odmowa ? QStringLiteral("1") : QStringLiteral("0"));
    }
    // A new operation: the box writes into the provisional row, which the cancelled add takes back.
    QString statusNowej;
    int nowa = 0;
    dodaj(
        rbn, "KP",
        [&](TfrFnnEdc &f) {
            nowa = f.PkValue.toInt();
            f.ckStatus->findChild<QCheckBox *>()->click();
            AppIF->Tables.Val(IDX("MI_FNN"))->SelectFieldPk(statusNowej, QStringLiteral("STATUS"), f.PkValue);
        },
        "btAnuluj");
    // The form must have had a real row. With a key of 0 the count below would be zero in any case
    // and prove nothing.
    EXPECT_GT(nowa, 0);
    EXPECT_EQ(statusNowej.trimmed(), QStringLiteral("0"));
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM FINANSE WHERE ID = %1").arg(nowa)), 0);
    AppIF->ListFrames.InsOvr(IDX("MI_RZR2FNN"), stara);
}

// Opens the same stored operation three ways. Settling keeps the page and the status box but
// disables the box; without the right both are hidden. The register cannot be changed in any of
// the three, as the operation already belongs to a report.
TEST_F(CshOperacjeForma, RozliczanaIBezPrawa)
{
    const QString rbn = rejestr(QStringLiteral("FU-KASA"));
    const QString rkb = raport(rbn, QStringLiteral("FU-R1"), "2028-03-01", "2028-03-31");
    const QString id = operacja(rkb, QStringLiteral("10"));
    // Makes the row a finished operation and not a provisional one, the state a saved form leaves
    // behind.
    wykonaj(QStringLiteral("UPDATE FINANSE SET NOWY = 0 WHERE ID = ") + id);
    const struct
    {
        const char *nazwa;
        QString prawa;
        TAppMapa params;
        bool strona, pole, poleWlaczone, rejestrWlaczony;
    } przypadki[] = {
        {"settling",
         vyn::test::PrawaLogiki() + QStringLiteral(",UPR_FNN_EWD,UPR_FNN_RZR"),
         {{"ROZLICZ", "1"}},
         true,
         true,
         false,
         false},
        {"plain edit",
         vyn::test::PrawaLogiki() + QStringLiteral(",UPR_FNN_EWD,UPR_FNN_RZR"),
         {},
         true,
         true,
         true,
         false},
        {"without the settlements right", prawaBezRozliczen(), {}, false, false, false, false},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        // The rights are set before the form opens, since they decide what it shows.
        prawa(p.prawa);
        bool strona = false, pole = false, poleWlaczone = false, rejestrWlaczony = true;
        edytuj(
            id,
            [&](TfrFnnEdc &f) {
                strona = w::LayoutGroup::isItemVisible(&f, QStringLiteral("lcgRozliczenia"));
                // `isHidden` tells whether the box itself was hidden. `isVisible` would also be
                // false when just a parent is not shown, such as a page that is not the current
                // one.
                pole = !f.ckStatus->isHidden();
                poleWlaczone = f.ckStatus->isEnabled();
                rejestrWlaczony = f.cbFk_Rbn->isEnabled();
            },
            "btAnuluj", p.params);
        EXPECT_EQ(strona, p.strona);
        EXPECT_EQ(pole, p.pole);
        // For a hidden box the enabled state is of no interest, so the value in the table is not
        // compared.
        if (p.pole) {
            EXPECT_EQ(poleWlaczone, p.poleWlaczone);
        }
        EXPECT_EQ(rejestrWlaczony, p.rejestrWlaczony);
    }
}

// The hidden group picker offers the groups the stored operations carry, each once and in order,
// and shows the operation's own.
TEST_F(CshOperacjeForma, GrupyOperacji)
{
    const QString rkb = raport(rejestr(QStringLiteral("FG-KASA")), QStringLiteral("FG-R1"), "2028-04-01", "2028-04-30");
    // A repeated group, a null and an empty text: the repeated one may appear once, and the last
    // two must not add a blank entry.
    const char *const grupy[] = {"FG-B", "FG-A", "FG-B", nullptr, ""};   // null: none
    QString ostatnia;
    for (const char *grupa : grupy) {
        ostatnia = operacja(rkb, QStringLiteral("5"), "2028-04-02");
        // The text is put in quotes while a null becomes the bare word NULL, so the empty group is
        // stored as '' and both kinds of "none" are covered.
        wykonaj(QStringLiteral("UPDATE FINANSE SET NOWY = 0, GRUPA = %1 WHERE ID = %2")
                    .arg(grupa ? u'\'' + QLatin1String(grupa) + u'\'' : QStringLiteral("NULL"), ostatnia));
    }
    // The one edited, of group "FG-A".
    ostatnia = operacja(rkb, QStringLiteral("6"), "2028-04-03");
    // FG-A is now carried by two operations, and the picker must still offer it once.
    wykonaj(QStringLiteral("UPDATE FINANSE SET NOWY = 0, GRUPA = 'FG-A' WHERE ID = ") + ostatnia);
    QStringList pozycje;
    QString pokazana;
    edytuj(
        ostatnia,
        [&](TfrFnnEdc &f) {
            EXPECT_TRUE(f.cbGrupa->isHidden());
            const auto *c = qobject_cast<const QComboBox *>(f.cbGrupa->inputWidget());
            ASSERT_NE(c, nullptr);
            for (int i = 0; i < c->count(); ++i)
                pozycje << c->itemText(i);
            pokazana = c->currentText();
        },
        "btAnuluj");
    EXPECT_FALSE(pozycje.contains(QString()));
    EXPECT_EQ(pozycje.count(QStringLiteral("FG-A")), 1);
    EXPECT_EQ(pozycje.count(QStringLiteral("FG-B")), 1);
    // The order of the two is compared and not the whole list, because operations stored by other
    // tests may bring groups of their own.
    EXPECT_LT(pozycje.indexOf(QStringLiteral("FG-A")), pozycje.indexOf(QStringLiteral("FG-B")));
    EXPECT_EQ(pokazana, QStringLiteral("FG-A"));
}

// Takes four readings of the rate and its date: after an earlier date, after a date with no rate,
// after another rate type, and after a rate entered through the button.
TEST_F(CshOperacjeForma, KursZTabeliKursow)
{
    const QString eur = tekst(QStringLiteral("SELECT ID FROM WALUTY WHERE KOD = 'EUR'"));
    const QString tkr = tekst(QStringLiteral("SELECT TKR_SYSTEMOWY FROM STALE_SYSTEMOWE"));
    const QString inny = nastepnyZGeneratora("G_TKR_ID");
    wykonaj(QStringLiteral("INSERT INTO TYPY_KURSU (ID, KOD) VALUES (%1, 'FKURS-INNY')").arg(inny));
    const auto kurs = [&](const QString &typ, const QDate &dzien, const char *wartosc) {
        wykonaj(QStringLiteral("INSERT INTO KURSY_WALUT (ID, FK_WLT, FK_TKR, DATA, KURS) VALUES (GEN_ID(G_KWL_ID, 1), "
                               "%1, %2, '%3', %4)")
                    .arg(eur, typ, dzien.toString(Qt::ISODate), QLatin1String(wartosc)));
    };
    const QDate d = dzis();
    // The system's type is quoted ten and three days ago at 4.1 and 4.3, the other type two days
    // ago at 4.25. The values all differ, so each reading tells which row was used.
    kurs(tkr, d.addDays(-10), "4.1");
    kurs(tkr, d.addDays(-3), "4.3");
    kurs(inny, d.addDays(-2), "4.25");
    const QString rbn = rejestrZRaportem(QStringLiteral("FKURS-EUR"), 1, eur);
    // Stands in for the form of a new rate: its work stores 4.5 for today and returns 1, as if the
    // user had saved it.
    vyn::test::FormularzZastepczy nowyKurs("MI_KWL");
    nowyKurs.praca = [&](const QString &, TAppMapa *, TAppMapa *) {
        kurs(tkr, d, "4.5");
        return 1;
    };
    struct Odczyt
    {
        double kurs = 0;
        QDate data;
    };
    std::vector<Odczyt> v;
    dodaj(
        rbn, "KP",
        [&](TfrFnnEdc &f) {
            const auto zapisz = [&] {
                v.push_back({f.meWaluta_Kurs->value().toDouble(), f.dtWaluta_Data_Kurs->value().toDateTime().date()});
            };
            // The rate date: the rate quoted then or last before.
            f.dtWaluta_Data_Kurs->changeValue(QDateTime(d.addDays(-5), QTime()));
            zapisz();
            // No rate so early: the user is told, what was shown stays.
            komunikaty.expect(
                QStringLiteral("Brak kursu waluty dla wskazanego typu kursu na ten dzień ani wcześniej."));
            // Twenty days ago is before the first quotation. The message is announced beforehand
            // and verified right after; the rate stays 4.1 and the date stays as entered.
            f.dtWaluta_Data_Kurs->changeValue(QDateTime(d.addDays(-20), QTime()));
            komunikaty.verify();
            zapisz();
            // Another type: from today.
            auto *typy = qobject_cast<QComboBox *>(f.cbFk_Tkr->inputWidget());
            const int i = typy ? typy->findText(QStringLiteral("FKURS-INNY")) : -1;
            ASSERT_GE(i, 0);
            typy->setCurrentIndex(i);
            Q_EMIT typy->activated(i);
            zapisz();
            // Back to the system's type before the button is pressed, because the new rate is
            // asked for with the type then chosen. No reading is taken here.
            typy->setCurrentIndex(
                typy->findText(tekst(QStringLiteral("SELECT KOD FROM TYPY_KURSU WHERE ID = ") + tkr)));
            Q_EMIT typy->activated(typy->currentIndex());
            // A rate entered now.
            f.btKurs->click();
            zapisz();
        },
        "btAnuluj");
    // An ASSERT that fails inside the step ends it early with fewer readings, so the count is
    // checked before the elements are.
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[0].kurs, 4.1);
    EXPECT_EQ(v[0].data, d.addDays(-10));
    EXPECT_EQ(v[1].kurs, 4.1);
    EXPECT_EQ(v[1].data, d.addDays(-20));
    EXPECT_EQ(v[2].kurs, 4.25);
    EXPECT_EQ(v[2].data, d.addDays(-2));
    EXPECT_EQ(v[3].kurs, 4.5);
    EXPECT_EQ(v[3].data, d);
    ASSERT_EQ(nowyKurs.otwarcia.size(), 1u);
    // Key 0 with editing off means a new rate. The currency and the type are passed on from the
    // operation, so the user need not choose them again.
    EXPECT_EQ(nowyKurs.otwarcia[0].id, QStringLiteral("0"));
    EXPECT_FALSE(nowyKurs.otwarcia[0].edycja);
    EXPECT_EQ(nowyKurs.otwarcia[0].wartosci[QStringLiteral("FK_WLT")], eur);
    EXPECT_EQ(nowyKurs.otwarcia[0].wartosci[QStringLiteral("FK_TKR")], tkr);
}

}   // namespace

namespace {

// An operation inserted whole, as a statement's import or a settling inserts it, opens for editing:
// its number stays when the form saves it, so no number is given up.
TEST_F(CshOperacjeForma, OperacjaWstawionaCalaZachowujeNumer)
{
    const QString rbn = rejestrZRaportem(QStringLiteral("FWC-BANK"), 1);
    // The helper returns the register's key alone. The register is new and has a single report, so
    // the highest key is that report's.
    const QString rkb = tekst(QStringLiteral("SELECT MAX(ID) FROM RAPORTY_KB WHERE FK_RBN = ") + rbn);
    TAppMapa wiersz{{QStringLiteral("FK_RKB"), rkb},
                    {QStringLiteral("DATA_WYSTAWIENIA"), vyn::rtl::DateToStr(dzis())},
                    {QStringLiteral("KIERUNEK"), QStringLiteral("-1")},
                    {QStringLiteral("KWOTA"), QStringLiteral("45.5")},
                    {QStringLiteral("NUMER_OBCY"), QStringLiteral("Opłata za rachunek")},
                    {QStringLiteral("FK_DKM"), rodzaj("KW")}};
    // Inserts the row in one go, without the form, and numbers it at once. Messages are printed on
    // failure, as the logic explains a refusal there.
    const int id = fnn().WstawNowyRekord(&wiersz);
    ASSERT_GT(id, 0) << komunikaty.texts().join(u'\n').toStdString();
    // The number is noted before the edit, to be compared with the one found after the save.
    const QString kod = tekst(QStringLiteral("SELECT KOD FROM FINANSE WHERE ID = %1").arg(id));
    QString tytul;
    bool auto_ = true;
    // The payout leaves the account below zero: asked first, saved on "Tak".
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
    const int wynik = edytuj(
        QString::number(id),
        [&](TfrFnnEdc &f) {
            tytul = f.stxTytul->text();
            // Automatic numbering must be off when the form opens, or the save could give the
            // operation another number.
            auto_ = f.sbAutonumerowanie->isChecked();
            f.edNumer_Obcy->changeValue(QStringLiteral("Opłata miesięczna"));
        },
        "btZatwierdz");
    EXPECT_GT(wynik, 0);
    EXPECT_TRUE(tytul.contains(QStringLiteral("EDYCJA DOKUMENTU"))) << tytul.toStdString();
    EXPECT_FALSE(auto_);
    // The changed foreign number proves that the save reached the row, and the unchanged code that
    // the number was kept.
    EXPECT_EQ(
        tekst(QStringLiteral("SELECT KOD || '|' || NUMER_OBCY || '|' || NOWY FROM FINANSE WHERE ID = %1").arg(id)),
        kod + QStringLiteral("|Opłata miesięczna|0"));
}

}   // namespace
