// SPDX-License-Identifier: GPL-3.0-or-later
// Card readings with a settlement period of January 2024: "Odczyt" through the real dialog (known,
// unknown, empty, inactive and unheld cards, a code two cards share, a cancel, a settled day), the list
// requeried on the new row; the form's saves and the deletes against the period, an empty or unreadable
// registration time, the required codes and the links left empty; the pickers' lists (active employees,
// cards, time recorders); the buttons a non-administrator sees; a walk from the list window through its
// buttons. Every result is read back through the test's own connection.

#include "AppDmTestSupport.h"
#include "EditorTypes.h"
#include "EmpTestSupport.h"
#include "FormaTestSupport.h"
#include "GridTableView.h"
#include "ModalDriver.h"
#include "uLogOdc.h"
#include "ufmOdcLst.h"
#include "ufmRjsLst.h"
#include "ufrOdcDlg.h"
#include "ufrOdcEdc.h"
#include "ufrRjsEdc.h"
#include "OknoGlowneTestSupport.h"
#include "uvynDbControls2.h"
#include "uxfrLista.h"

#include <QDate>
#include <QTabWidget>
#include <QTime>
#include <QToolButton>

using namespace emp_test;

namespace {

const int kOdc = IDX("MI_ODC");
// Compared whole with the message the program shows, so a change of wording there needs the same
// change here.
const QString kOkresZajety =
    QStringLiteral("Wybrana data rejstratora zawiera się już w którymś z okresów rozliczeniowych. "
                   "Dalsza operacja nie jest możliwa.");
const QString kBrakKarty = QStringLiteral("Nie znaleziono karty o podnaym numerze.");

// Each test begins with one settled period, January 2024, with empty card, reading and recorder
// tables and with an administrator's session. The helpers write and read through SQL, so what the
// program saved is checked apart from its own data sets.
class Odc : public Emp
{
protected:
    void SetUp() override
    {
        Emp::SetUp();
        prawa(vyn::test::PrawaLogiki() + QStringLiteral(",UPR_PRC_ODC"));
        // The user's map outlives the test, so the flag is kept here and put back in TearDown. The
        // tests run as an administrator unless they set it otherwise, since the list shows its
        // add, edit and delete buttons on this condition.
        m_administrator = AppData->Uzytkownik()[QStringLiteral("ADMINISTRATOR")];
        AppData->Uzytkownik()[QStringLiteral("ADMINISTRATOR")] = QStringLiteral("1");
        // Runs before the test too, since rows left by an interrupted run would upset the counts
        // of whole tables. The period has to come after it, because this empties ROZLICZENIA.
        sprzatnij();
        okres(QStringLiteral("2024-01-01"), QStringLiteral("2024-01-31"));
    }
    void TearDown() override
    {
        sprzatnij();
        AppData->Uzytkownik()[QStringLiteral("ADMINISTRATOR")] = m_administrator;
    }
    // Empties the four tables whole and not just the rows of one test, so tests may count all
    // readings. Readings go before the cards and recorders they link to.
    static void sprzatnij()
    {
        // The periods first: a reading of a settled day cannot be deleted.
        for (const char *tabela : {"ROZLICZENIA", "ODCZYTY", "KARTY", "REJESTRATORY"})
            wykonaj(QStringLiteral("DELETE FROM ") + QLatin1String(tabela));
        // Comes last, because readings and cards refer to employees. An employee made by a test
        // here needs a code starting with ODC- to be removed.
        wykonaj(QStringLiteral("DELETE FROM PRACOWNICY WHERE KOD STARTING WITH 'ODC-'"));
    }
    static void okres(const QString &od, const QString &doDnia)
    {
        // Both days belong to the period: with January, 2024-01-01 00:00 and 2024-01-31 23:59 are
        // refused, while midnight of 1 February is free.
        wykonaj(QStringLiteral("INSERT INTO ROZLICZENIA (ID, DATA_OD, DATA_DO) VALUES (NEXT VALUE FOR G_RZL_ID, "
                               "'%1', '%2')")
                    .arg(od, doDnia));
    }
    static QString karta(const char *kod, const QString &pracownik, bool nieaktywna = false)
    {
        const QString id = nastepnyZGeneratora("G_KRT_ID");
        // SYMBOL is S followed by the key, so it differs even where two cards share a KOD, and a
        // test can work it out from the returned key. An empty employee becomes NULL, a card held
        // by nobody.
        wykonaj(QStringLiteral("INSERT INTO KARTY (ID, KOD, SYMBOL, NIEAKTYWNY, FK_KRT_PRC) VALUES (%1, '%2', 'S%1', "
                               "%3, %4)")
                    .arg(id, QLatin1String(kod))
                    .arg(nieaktywna ? 1 : 0)
                    .arg(pracownik.isEmpty() ? QStringLiteral("NULL") : pracownik));
        return id;
    }
    static QString odczyt(const char *kiedy)
    {
        const QString id = nastepnyZGeneratora("G_ODC_ID");
        // Writes the row past the program's logic, so a reading can be placed inside a settled
        // period, as the deletion test does. The codes K and R are fixed and the links are left
        // out.
        wykonaj(QStringLiteral("INSERT INTO ODCZYTY (ID, TYP, KOD_KRT, KOD_RJS, DATACZAS_RJS) VALUES (%1, 0, 'K', 'R', "
                               "'%2')")
                    .arg(id, QLatin1String(kiedy)));
        return id;
    }
    // Each reading after key `po`: TYP/KOD_KRT/'KOD_RJS'/employee/card/device, NULL for a missing link.
    static QString odczyty(int po = 0)
    {
        // A missing link has to become the text NULL, because in SQL a concatenation with NULL is
        // NULL and LIST would drop the whole reading. Card 5 of employee 12 read with direction 1
        // gives 1/K-P/''/12/5/NULL, where the quotes make the empty recorder code visible. No rows
        // give an empty text.
        return tekst(
            QStringLiteral(
                "SELECT COALESCE(LIST(T, ','), '') FROM (SELECT TYP || '/' || KOD_KRT || '/''' || KOD_RJS || '''/' || "
                "COALESCE(FK_ODC_PRC, 'NULL') || '/' || COALESCE(FK_ODC_KRT, 'NULL') || '/' || "
                "COALESCE(FK_ODC_RJS, 'NULL') AS T FROM ODCZYTY WHERE ID > %1 ORDER BY ID)")
                .arg(po));
    }
    static int ileOdczytow() { return liczba(QStringLiteral("SELECT COUNT(*) FROM ODCZYTY")); }
    // "Odczyt" answered in the real dialog: the code typed, the direction chosen, approved or cancelled.
    static int odczytajKarte(const QString &kod, int typ, bool zatwierdz = true)
    {
        // The answer is queued before the operation starts, as the modal dialog holds
        // OperacjaObiektu until it closes.
        ModalDriver kierowca;
        kierowca.then([&](QWidget *okno) {
            auto *d = qobject_cast<TfrOdcDlg *>(okno);
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->stxTytul->text(), QStringLiteral(" · REJESTRACJA WEJŚCIA/WYJŚCIA · "));
            // The dialog has to open empty and with direction 0 each time, so nothing is carried
            // over from the reading before.
            EXPECT_EQ(d->edKod_Krt->value().toString(), QString());
            EXPECT_EQ(d->rgTyp->value().toInt(), 0);
            d->edKod_Krt->setValue(kod);
            d->rgTyp->setValue(typ);
            if (zatwierdz) {
                d->btZatwierdz->click();
            } else {
                // click() from code does not move the focus as a mouse press would, so the button
                // gets it first and the code field loses it as in real use.
                d->btAnuluj->setFocus();
                d->btAnuluj->click();
            }
        });
        const int wynik = TLog::OperacjaObiektu(kOdc, LogOdc::iODCZYTAJ_KARTE, nullptr, nullptr, 0, nullptr);
        // A step still pending means that no dialog opened and that the checks inside the step
        // were not run.
        EXPECT_EQ(kierowca.pending(), 0);
        return wynik;
    }
    // The reading form of record id filled by `kroki` and confirmed; its result.
    static int zapiszFormularz(const QString &id, const std::function<void(TfrOdcEdc &)> &kroki)
    {
        // The key "0" stands for a new reading. kroki runs on the open form before it is
        // confirmed, so checks of default values can be placed there too.
        return OtworzFormularz<TfrOdcEdc>(kOdc, id, kroki, true);
    }
    static void ustawRejestracje(TfrOdcEdc &f, const QDate &dzien, const QTime &czas)
    {
        // The two editors together make up the one column DATACZAS_RJS.
        f.dtData_Rej->setValue(dzien);
        f.dtCzas_Rej->setValue(czas);
    }

    // The readings list in a shown window of the test's own.
    static TfmOdcLst *listaOdczytow(TAppMapa &params, QWidget &rodzic)
    {
        // The window has to be shown, because isVisible() of a button is true only when its
        // ancestors are shown too. The list receives pointers to params and rodzic, so both belong
        // to the caller; the tests declare params first, so that it outlives the window.
        rodzic.resize(900, 400);
        auto *lista = qobject_cast<TfmOdcLst *>(AppIF->fmLista(kOdc, kOdc, kOdc, &params, &rodzic));
        rodzic.show();
        return lista;
    }

private:
    QString m_administrator;
};

// The plug-in registers the readings' logic with its one published operation, and the card-code dialog.
TEST_F(Odc, LogikaOdczytowPublikujeTylkoOdczytKarty)
{
    auto *log = dynamic_cast<LogOdc *>(AppIF->Logs.Val(kOdc));
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->Tabela(), AppIF->Tables.Val(kOdc));
    // Walks over all operation slots, so a second published operation would fail the test as well
    // as a missing one.
    for (int slot = 0; slot < TLog::iLICZBA_OPERACJI; ++slot) {
        EXPECT_EQ(log->MaOperacje(slot), slot == LogOdc::iODCZYTAJ_KARTE) << slot;
    }
    EXPECT_TRUE(AppIF->Dialogs.Exs(IDX("DI_ODC")));
    EXPECT_EQ(log->ListaBledow(-101, QString()), QString());
    EXPECT_EQ(log->ListaBledow(LogOdc::iBRAK_KARTY, QString()), kBrakKarty);
    EXPECT_EQ(log->ListaBledow(LogOdc::iOKRES_ROZLICZONY, QString()), kOkresZajety);
}

TEST_F(Odc, OdczytKartyZapisujeKodKierunekIUzytkownikaBezRegulyOkresu)
{
    const QString p = pracownik(QStringLiteral("ODC-P"));
    const QString held = karta("K-P", p);
    const QString nieaktywna = karta("K-N", p, true);
    const QString niczyja = karta("K-0", QString());
    // The first of two cards with the code K-2 has an employee, the second has none. A reading
    // linked to the second would show another card key and NULL for the employee.
    const QString pierwsza = karta("K-2", p);
    karta("K-2", QString());
    // A period covering today: the card-code path does not ask for it.
    okres(QDate::currentDate().addDays(-1).toString(Qt::ISODate),
          QDate::currentDate().addDays(1).toString(Qt::ISODate));
    // An inactive card still registers with its holder, a card held by nobody leaves the employee
    // link NULL, and an empty code is treated like an unknown card.
    const struct
    {
        const char *kod;
        int typ;
        bool zatwierdz;
        QString wiersz, komunikat;   // the new reading (empty: none written)
    } przypadki[] = {
        {"K-P", 1, true, QStringLiteral("1/K-P/''/%1/%2/NULL").arg(p, held), QString()},
        {"K-NIEMA", 0, true, QString(), kBrakKarty},
        {"", 0, true, QString(), kBrakKarty},
        {"K-N", 0, true, QStringLiteral("0/K-N/''/%1/%2/NULL").arg(p, nieaktywna), QString()},
        {"K-0", 1, true, QStringLiteral("1/K-0/''/NULL/%1/NULL").arg(niczyja), QString()},
        {"K-2", 0, true, QStringLiteral("0/K-2/''/%1/%2/NULL").arg(p, pierwsza), QString()},
        {"K-P", 1, false, QString(), QString()},
    };
    for (const auto &c : przypadki) {
        SCOPED_TRACE(std::string(c.kod) + (c.zatwierdz ? "" : " cancelled"));
        // The readings of today cannot be deleted any more: each case reads the rows after the last.
        const int po = liczba(QStringLiteral("SELECT COALESCE(MAX(ID), 0) FROM ODCZYTY"));
        komunikaty.clear();
        const int id = odczytajKarte(QLatin1String(c.kod), c.typ, c.zatwierdz);
        EXPECT_EQ(odczyty(po), c.wiersz);
        EXPECT_EQ(komunikaty.texts(), c.komunikat.isEmpty() ? QStringList() : QStringList{c.komunikat});
        // Two outcomes write nothing: an unknown card returns iBRAK_KARTY and shows a message,
        // while a cancel returns some value of 0 or less and shows none.
        if (c.wiersz.isEmpty()) {
            EXPECT_LE(id, 0);
            if (!c.komunikat.isEmpty()) {
                EXPECT_EQ(id, LogOdc::iBRAK_KARTY);
            }
            continue;
        }
        ASSERT_GT(id, 0);
        // The user's key; both times the server's, the registration one taken from the save.
        EXPECT_EQ(tekst(QStringLiteral("SELECT UZT_ID FROM ODCZYTY WHERE ID = %1").arg(id)),
                  AppData->Uzytkownik()[QStringLiteral("ID")]);
        // One moment must fill both columns, hence the equality. The 600 seconds leave room for a
        // slow run between the save and this check.
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM ODCZYTY WHERE ID = %1 AND DATACZAS_RJS = DATACZAS_ZAPIS "
                                        "AND ABS(DATEDIFF(SECOND FROM DATACZAS_ZAPIS TO CURRENT_TIMESTAMP)) < 600 "
                                        "AND RODZAJ = 0")
                             .arg(id)),
                  1);
    }
}

TEST_F(Odc, PrzyciskOdczytOdswiezaListeNaNowymWierszu)
{
    const QString p = pracownik(QStringLiteral("ODC-L"));
    karta("K-L", p);
    // Two earlier readings give the cursor other rows to stand on, so finding it on the new one
    // means something.
    odczyt("2024-02-01 08:00:00");
    odczyt("2024-02-02 08:00:00");
    TAppMapa params;
    QWidget rodzic;
    TfmOdcLst *lista = listaOdczytow(params, rodzic);
    ASSERT_NE(lista, nullptr);
    lista->Refresh(0);
    EXPECT_EQ(lista->getTitle(), QStringLiteral(" · ODCZYTY · "));
    EXPECT_EQ(lista->tvMain->rowCount(), 2);
    ModalDriver kierowca;
    kierowca.then([](QWidget *okno) {
        auto *d = qobject_cast<TfrOdcDlg *>(okno);
        ASSERT_NE(d, nullptr);
        d->edKod_Krt->setValue(QStringLiteral("K-L"));
        d->rgTyp->setValue(1);
        zrzutOkna(d, "emp_odczyt_dialog");
        d->btZatwierdz->click();
    });
    lista->sbOdczyt->click();
    EXPECT_EQ(kierowca.pending(), 0);
    // Generator keys rise, so the highest key is the new reading. The list must show a third row
    // and have its cursor on that key without the test calling Refresh again.
    const QString nowy = tekst(QStringLiteral("SELECT MAX(ID) FROM ODCZYTY"));
    EXPECT_EQ(lista->tvMain->rowCount(), 3);
    EXPECT_EQ(lista->tvMain->value(lista->tvMain->focusedRow(), QStringLiteral("ID")).toString(), nowy);
    EXPECT_EQ(lista->tvMain->value(lista->tvMain->focusedRow(), QStringLiteral("PRC_KOD")).toString(),
              QStringLiteral("ODC-L"));
    zrzutOkna(&rodzic, "emp_odczyty_lista");
    // A cancel neither writes nor requeries.
    kierowca.then([](QWidget *okno) {
        auto *d = qobject_cast<TfrOdcDlg *>(okno);
        d->btAnuluj->setFocus();
        d->btAnuluj->click();
    });
    lista->sbOdczyt->click();
    EXPECT_EQ(kierowca.pending(), 0);
    EXPECT_EQ(ileOdczytow(), 3);
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
}

// The period rule on the form's saves: the registration day decides, the time of day plays no part.
TEST_F(Odc, ZapisFormularzaWOkresieRozliczonymOdmowiony)
{
    const QString luty = odczyt("2024-02-10 08:00:00");
    // The cases stand in pairs around the edges: 31 January 23:59 is refused and 1 February 00:00
    // accepted, 1 January 00:00 refused and 31 December 23:59 accepted. The last two cases share
    // the row luty, so their order matters to the check after the loop.
    const struct
    {
        const char *opis;
        QString id;
        QDate dzien;
        QTime czas;
        bool zapisany;
    } przypadki[] = {
        {"new 2024-01-31 23:59", QStringLiteral("0"), QDate(2024, 1, 31), QTime(23, 59), false},
        {"new 2024-01-01 00:00", QStringLiteral("0"), QDate(2024, 1, 1), QTime(0, 0), false},
        {"new 2024-02-01 00:00", QStringLiteral("0"), QDate(2024, 2, 1), QTime(0, 0), true},
        {"new 2023-12-31 23:59", QStringLiteral("0"), QDate(2023, 12, 31), QTime(23, 59), true},
        {"stored moved into 2024-01-15", luty, QDate(2024, 1, 15), QTime(8, 0), false},
        {"stored moved to 2024-02-11", luty, QDate(2024, 2, 11), QTime(9, 30), true},
    };
    for (const auto &c : przypadki) {
        SCOPED_TRACE(c.opis);
        komunikaty.clear();
        const int przed = ileOdczytow();
        const int wynik = zapiszFormularz(c.id, [&](TfrOdcEdc &f) {
            // A stored row has its codes already. A new one needs them, or the save would be
            // refused for the missing code and not for the period.
            if (c.id == u"0") {
                f.edKod_Krt->setValue(QStringLiteral("K-F"));
                f.edKod_Rjs->setValue(QStringLiteral("R-F"));
            }
            ustawRejestracje(f, c.dzien, c.czas);
        });
        // QTime::toString() writes hours, minutes and seconds, so the first case looks for exactly
        // "2024-01-31 23:59:00".
        const QString zapisany = QStringLiteral("%1 %2").arg(c.dzien.toString(Qt::ISODate), c.czas.toString());
        const int takich =
            liczba(QStringLiteral("SELECT COUNT(*) FROM ODCZYTY WHERE DATACZAS_RJS = '%1'").arg(zapisany));
        if (c.zapisany) {
            EXPECT_GT(wynik, 0);
            EXPECT_EQ(takich, 1);
            EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
        } else {
            EXPECT_LE(wynik, 0);
            EXPECT_EQ(takich, 0);
            EXPECT_EQ(komunikaty.texts(), QStringList{kOkresZajety});
        }
        // An accepted new reading adds a row; moving luty changes a row in place, and a refusal
        // changes nothing.
        EXPECT_EQ(ileOdczytow(), przed + (c.zapisany && c.id == u"0" ? 1 : 0));
    }
    // luty ends with the time of the accepted move. The first 16 characters leave out the seconds
    // and their fractions.
    EXPECT_EQ(
        tekst(QStringLiteral("SELECT CAST(DATACZAS_RJS AS VARCHAR(24)) FROM ODCZYTY WHERE ID = ") + luty).left(16),
        QStringLiteral("2024-02-11 09:30"));
}

// Deleting from the list's logic and by plain SQL: a reading of a settled day stays.
TEST_F(Odc, UsuniecieOdczytuZOkresuRozliczonegoOdmowione)
{
    const QString styczen = odczyt("2024-01-15 08:00:00");
    // The last minute of the settled month; the next row, at midnight of 1 February, stands just
    // beyond the edge and can be deleted.
    const QString ostatni = odczyt("2024-01-31 23:59:00");
    const QString luty = odczyt("2024-02-01 00:00:00");
    auto &log = vyn::test::logika<LogOdc>(kOdc);
    for (const QString &id : {styczen, ostatni}) {
        komunikaty.clear();
        // Suppresses the delete question, so the messages compared below hold nothing but the
        // refusal.
        TAppMapa params{{QStringLiteral("_@DONT_ASK"), QStringLiteral("1")}};
        EXPECT_LE(log.UsunRekord(id, &params), 0);
        EXPECT_EQ(komunikaty.texts(), QStringList{kOkresZajety});
        QString blad;
        // Plain SQL goes round the program's logic, so this refusal has to come from the database
        // itself. The error text may carry the exception's name or its message, and either will
        // do.
        EXPECT_FALSE(wykonajWBazie(QStringLiteral("DELETE FROM ODCZYTY WHERE ID = ") + id, &blad));
        EXPECT_TRUE(blad.contains(QStringLiteral("E_ODC_ROZLICZONY")) || blad.contains(kOkresZajety))
            << blad.toStdString();
    }
    // Several rows at once skip the rule: the database refuses, in Polish, and deletes none of them.
    komunikaty.clear();
    TAppMapa params{{QStringLiteral("_@DONT_ASK"), QStringLiteral("1")}};
    // luty could be deleted on its own and stands first in the list. That three readings remain
    // shows that the refusal of styczen leaves the whole operation without effect.
    EXPECT_LT(log.UsunWiele(luty + u',' + styczen, &params), 0);
    EXPECT_EQ(komunikaty.texts(), QStringList{kOkresZajety});
    EXPECT_EQ(ileOdczytow(), 3);
    komunikaty.clear();
    EXPECT_GT(log.UsunRekord(luty, &params), 0);
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
    EXPECT_EQ(tekst(QStringLiteral("SELECT LIST(ID, ',') FROM (SELECT ID FROM ODCZYTY ORDER BY ID)")),
              styczen + u',' + ostatni);
}

// An empty or unreadable registration time refuses the save with a message of its own and writes
// nothing; a stored row without one can still be deleted (no period holds it).
TEST_F(Odc, PustaLubNieczytelnaDataRejestratora)
{
    auto &log = vyn::test::logika<LogOdc>(kOdc);
    // An empty text, blanks, an impossible day and hour, and a word. They are handed straight to
    // Zapisz, since the form has separate date and time editors and no free text for the moment.
    for (const char *tekstDaty : {"", "   ", "32.13.2024 25:00", "wczoraj"}) {
        SCOPED_TRACE(tekstDaty);
        komunikaty.clear();
        TAppMapa w{{QStringLiteral("KOD_KRT"), QStringLiteral("K")},
                   {QStringLiteral("KOD_RJS"), QStringLiteral("R")},
                   {QStringLiteral("TYP"), QStringLiteral("0")},
                   {QStringLiteral("DATACZAS_RJS"), QLatin1String(tekstDaty)}};
        QString pole;
        EXPECT_EQ(log.Zapisz(false, QStringLiteral("0"), pole, &w, true, true), LogOdc::iZLA_DATA);
        EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Nieprawidłowa data rejestratora.")});
    }
    EXPECT_EQ(ileOdczytow(), 0);
    // The form with its date cleared: the same refusal.
    komunikaty.clear();
    // QVariant() empties the date editor while the time is left alone, so a time without a date
    // has to be refused as well.
    const int wynik = zapiszFormularz(QStringLiteral("0"), [](TfrOdcEdc &f) {
        f.edKod_Krt->setValue(QStringLiteral("K"));
        f.edKod_Rjs->setValue(QStringLiteral("R"));
        f.dtData_Rej->setValue(QVariant());
    });
    EXPECT_LE(wynik, 0);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Nieprawidłowa data rejestratora.")});
    EXPECT_EQ(ileOdczytow(), 0);
    // odczyt puts its argument in quotes and so cannot write NULL; the row is inserted with a time
    // that is taken away afterwards.
    const QString bezCzasu = odczyt("2024-02-01 00:00:00");
    wykonaj(QStringLiteral("UPDATE ODCZYTY SET DATACZAS_RJS = NULL WHERE ID = ") + bezCzasu);
    komunikaty.clear();
    TAppMapa params{{QStringLiteral("_@DONT_ASK"), QStringLiteral("1")}};
    EXPECT_GT(log.UsunRekord(bezCzasu, &params), 0);
    EXPECT_EQ(ileOdczytow(), 0);
}

// Required codes with the field message; the form's defaults; a reading with no employee, card or
// recorder chosen stores three NULL links.
TEST_F(Odc, FormularzWymagaKodowIZapisujePusteLaczaJakoNull)
{
    // One code is missing at a time, then both are present. Just the last case writes a row, which
    // is why a single reading is expected after the loop.
    const struct
    {
        const char *karta, *rejestrator;
        bool zapisany;
    } przypadki[] = {{"", "R", false}, {"K", "", false}, {"K", "R", true}};
    for (const auto &c : przypadki) {
        SCOPED_TRACE(std::string(c.karta) + "/" + c.rejestrator);
        komunikaty.clear();
        const int wynik = zapiszFormularz(QStringLiteral("0"), [&](TfrOdcEdc &f) {
            // These checks run on the untouched form, before anything is set, so they see its
            // defaults.
            EXPECT_EQ(f.stxTytul->text(), QStringLiteral(" · NOWY ODCZYT REJESTRATORA · "));
            EXPECT_EQ(f.rgTyp->value().toInt(), 0);
            EXPECT_EQ(f.dtData_Rej->value().toDate(), QDate::currentDate());
            EXPECT_EQ(f.dtData_Zapis->value().toDate(), QDate::currentDate());
            EXPECT_EQ(f.edFk_Odc_Prc->text(), QString());
            f.edKod_Krt->setValue(QLatin1String(c.karta));
            f.edKod_Rjs->setValue(QLatin1String(c.rejestrator));
            // March 2024 lies outside the settled January, so the period rule cannot be the cause
            // of a refusal here.
            ustawRejestracje(f, QDate(2024, 3, 4), QTime(7, 55));
            f.rgTyp->setValue(1);
            f.meUwagi->setValue(QStringLiteral("ręcznie"));
            if (c.zapisany)
                zrzutOkna(&f, "emp_odczyt_nowy");
        });
        if (c.zapisany) {
            EXPECT_GT(wynik, 0);
            EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
        } else {
            EXPECT_LE(wynik, 0);
            EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Pole 'opis...' nie może być puste!")});
        }
    }
    // The codes match no card and no device: the links stay NULL, not 0.
    EXPECT_EQ(odczyty(), QStringLiteral("1/K/'R'/NULL/NULL/NULL"));
    // The 24 characters are "ręcznie" with a blank, 8, and "2024-03-04 07:55", 16; the seconds
    // fall away.
    EXPECT_EQ(tekst(QStringLiteral("SELECT UWAGI || ' ' || DATACZAS_RJS FROM ODCZYTY")).left(24),
              QStringLiteral("ręcznie 2024-03-04 07:55"));
}

// The three pickers: the employee list asked for active ones, the card list as it is, the device list
// for time recorders (which the real list then shows, and nothing else); other buttons do nothing.
TEST_F(Odc, WybieraczePracownikaKartyIRejestratora)
{
    const QString p = pracownik(QStringLiteral("ODC-W"));
    const QString k = karta("K-W", p);
    const QString r = nastepnyZGeneratora("G_RJS_ID");
    wykonaj(QStringLiteral("INSERT INTO REJESTRATORY (ID, KOD, SYMBOL, TYP_URZADZENIA) VALUES (%1, 'R-W', 'RS', "
                           "'REJESTRATOR')")
                .arg(r));
    // A device of another type with a symbol of its own: if the list ignored TYP_URZADZENIA,
    // pokazane would hold KS as well.
    wykonaj(QStringLiteral("INSERT INTO REJESTRATORY (ID, KOD, SYMBOL, TYP_URZADZENIA) VALUES (NEXT VALUE FOR "
                           "G_RJS_ID, 'K-W', 'KS', 'KOLEKTOR')"));
    // These stand in for the lists behind the three pickers. Each notes the calls made to it and
    // answers with the key in wynik or with what wybor returns.
    ListaZastepcza pracownicy("MI_PRC");
    ListaZastepcza karty("MI_KRT");
    ListaZastepcza urzadzenia("MI_RJS");
    pracownicy.wynik = p.toInt();
    karty.wynik = k.toInt();
    QString pokazane;
    // Hands the parameters sent by the form to the real recorder list and notes the symbols it
    // shows, so the filter is checked on the side that has to apply it too. The form still gets
    // the key of R-W as its answer.
    urzadzenia.wybor = [&](const TAppMapa &params) {
        // fmLista takes a pointer to a map it may change, hence the copy of the constant
        // parameters.
        TAppMapa kopia = params;
        QWidget rodzic;
        auto *lista =
            qobject_cast<TfmRjsLst *>(AppIF->fmLista(urzadzenia.n, urzadzenia.n, urzadzenia.n, &kopia, &rodzic));
        if (!lista)
            return 0;
        lista->Refresh(0);
        QStringList s;
        for (int w = 0; w < lista->tvMain->rowCount(); ++w)
            s << lista->tvMain->value(w, QStringLiteral("SYMBOL")).toString();
        pokazane = s.join(u',');
        return r.toInt();
    };
    const int id = zapiszFormularz(QStringLiteral("0"), [&](TfrOdcEdc &f) {
        f.edKod_Krt->setValue(QStringLiteral("K-W"));
        f.edKod_Rjs->setValue(QStringLiteral("R-W"));
        ustawRejestracje(f, QDate(2024, 3, 5), QTime(8, 0));
        // Button 1 comes first and must do nothing; a reaction to it would give 2 calls for a list
        // instead of the 1 asserted below.
        for (int przycisk : {1, 0}) {
            f.edFk_Odc_PrcPropertiesButtonClick(przycisk);
            f.edFk_Odc_KrtPropertiesButtonClick(przycisk);
            f.edFk_Odc_RjsPropertiesButtonClick(przycisk);
        }
        EXPECT_EQ(f.edFk_Odc_Prc->text(), QStringLiteral("ODC-W"));
        EXPECT_EQ(f.edFk_Odc_Krt->text(), QStringLiteral("S") + k);
        EXPECT_EQ(f.edFk_Odc_Rjs->text(), QStringLiteral("RS"));
        zrzutOkna(&f, "emp_odczyt_wybrane");
    });
    ASSERT_GT(id, 0);
    for (const ListaZastepcza *l : {&pracownicy, &karty, &urzadzenia}) {
        // Stops the test before wywolania[0] is read from an empty record of calls.
        ASSERT_EQ(l->wywolania.size(), 1u);
        EXPECT_TRUE(l->wywolania[0].wybierz);
        EXPECT_EQ(l->wywolania[0].logika, l->n);
        EXPECT_EQ(l->wywolania[0].sql, l->n);
    }
    // The outer parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(pracownicy.wywolania[0].params, (TAppMapa{{QStringLiteral("TYLKO_AKTYWNI"), QStringLiteral("1")}}));
    EXPECT_EQ(karty.wywolania[0].params, TAppMapa());
    EXPECT_EQ(urzadzenia.wywolania[0].params,
              (TAppMapa{{QStringLiteral("TYP_URZADZENIA"), QStringLiteral("REJESTRATOR")}}));
    EXPECT_EQ(pokazane, QStringLiteral("RS"));
    EXPECT_EQ(odczyty(), QStringLiteral("0/K-W/'R-W'/%1/%2/%3").arg(p, k, r));
}

// The list's buttons: never a clone; add, edit and delete only for an administrator; "Odczyt" for all.
TEST_F(Odc, NieadministratorBezEdycjiZOdczytem)
{
    const QString p = pracownik(QStringLiteral("ODC-N"));
    karta("K-N1", p);
    // An empty flag must count as no administrator, just like "0".
    const struct
    {
        const char *administrator;
        bool edycja;
    } przypadki[] = {{"1", true}, {"0", false}, {"", false}};
    for (const auto &c : przypadki) {
        SCOPED_TRACE(c.administrator);
        AppData->Uzytkownik()[QStringLiteral("ADMINISTRATOR")] = QLatin1String(c.administrator);
        TAppMapa params;
        QWidget rodzic;
        TfmOdcLst *lista = listaOdczytow(params, rodzic);
        ASSERT_NE(lista, nullptr);
        for (QToolButton *b : {lista->sbDodaj, lista->sbEdytuj, lista->sbUsun})
            EXPECT_EQ(b->isVisible(), c.edycja) << b->objectName().toStdString();
        EXPECT_FALSE(lista->sbKlonuj->isVisible());
        EXPECT_TRUE(lista->sbOdczyt->isVisible());
        EXPECT_EQ(lista->sbOdczyt->toolTip(), QStringLiteral("Rejestracja wejścia/wyjścia kodem karty"));
        // *c.administrator is the first character, which is false for an empty text, so the
        // picture is taken for "0" alone.
        if (!c.edycja && *c.administrator)
            zrzutOkna(&rodzic, "emp_odczyty_nieadministrator");
        const int przed = ileOdczytow();
        ModalDriver kierowca;
        kierowca.then([](QWidget *okno) {
            auto *d = qobject_cast<TfrOdcDlg *>(okno);
            ASSERT_NE(d, nullptr);
            d->edKod_Krt->setValue(QStringLiteral("K-N1"));
            d->btZatwierdz->click();
        });
        lista->sbOdczyt->click();
        EXPECT_EQ(kierowca.pending(), 0);
        // The reading is saved in all three cases, so the button not only shows but also works
        // without the administrator's flag.
        EXPECT_EQ(ileOdczytow(), przed + 1);
    }
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
}

TEST_F(Odc, SpacerDodajEdytujUsunZListyOdczytow)
{
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
    // Gives the table as one text, compared after each step of the walk. A NULL note would read
    // "-", so the expected "0/K-S/R-S/" after adding shows that an untouched note is stored as an
    // empty text.
    const auto wiersz = [] {
        return tekst(QStringLiteral("SELECT COALESCE(LIST(T, ','), '') FROM (SELECT TYP || '/' || KOD_KRT || '/' || "
                                    "KOD_RJS || '/' || COALESCE(UWAGI, '-') AS T FROM ODCZYTY ORDER BY ID)"));
    };
    const Spacer s = SpacerListy(
        kOdc,
        [](QWidget *w) {
            // The window that opens is the TxfrLista around the list; the readings list itself is
            // its active frame.
            auto *lista = qobject_cast<TfmOdcLst *>(qobject_cast<TxfrLista *>(w)->RamkaAktywna);
            ASSERT_NE(lista, nullptr);
            EXPECT_EQ(lista->getTitle(), QStringLiteral(" · ODCZYTY · "));
        },
        [](QWidget *w) {
            auto *f = qobject_cast<TfrOdcEdc *>(w);
            f->edKod_Krt->setValue(QStringLiteral("K-S"));
            f->edKod_Rjs->setValue(QStringLiteral("R-S"));
            // The form starts with today's date. 5 February 2024 lies outside the settled month
            // and can be recognised when the edit step opens the same reading again.
            f->dtData_Rej->setValue(QDate(2024, 2, 5));
        },
        [](QWidget *w) {
            auto *f = qobject_cast<TfrOdcEdc *>(w);
            EXPECT_EQ(f->stxTytul->text(), QStringLiteral(" · EDYCJA ODCZYTU REJESTRATORA · "));
            EXPECT_EQ(f->dtData_Rej->value().toDate(), QDate(2024, 2, 5));
            f->rgTyp->setValue(1);
            f->meUwagi->setValue(QStringLiteral("poprawione"));
        },
        wiersz, "emp_odczyty_spacer");
    // The form opens twice, once to add and once to edit. The delete adds no window to the record;
    // its question goes through komunikaty, which was told to answer Yes.
    EXPECT_EQ(s.okna, QStringList({"TxfrLista", "TfrOdcEdc", "TfrOdcEdc"}));
    EXPECT_EQ(s.poDodaniu, QStringLiteral("0/K-S/R-S/"));
    EXPECT_EQ(s.poEdycji, QStringLiteral("1/K-S/R-S/poprawione"));
    EXPECT_EQ(s.poUsunieciu, QString());
    EXPECT_EQ(komunikaty.count(), 1) << komunikaty.lastText().toStdString();   // the delete question
}

// From the main window: "Rejestratory" opens the time recorders in a tab, where "Dodaj" saves a new
// one; "Odczyty" opens the readings in a second tab, where "Odczyt" registers a card's exit and the
// cursor stands on it. The window closes the program's session; the guard connects it again.
TEST_F(Odc, SpacerZOknaGlownegoRejestratorIOdczyt)
{
    prawa(vyn::test::PrawaLogiki() + QStringLiteral(",UPR_PRC,UPR_PRC_RJS,UPR_PRC_ODC"));
    const QString p = pracownik(QStringLiteral("ODC-G"));
    const QString k = karta("K-G", p);
    // Declared before the window and therefore destroyed after it, so the session is connected
    // again once the window has closed it.
    const okno_test::PolaczenieZaOknem polaczenie;
    TfrMain okno;
    okno.resize(1200, 700);
    okno_test::kontrolerZakladek(okno);
    okno.show();
    // The type cannot be deduced from the argument, hence the calls written as
    // zakladka.operator()<L>. It searches the tab that is current at the time of the call, so it
    // has to follow KliknijElement; with no tab, or no list of that name in it, the result is
    // null.
    const auto zakladka = [&okno]<class L>(const char *nazwa) {
        QWidget *strona = okno.cxPageControl1->currentWidget();
        return strona ? strona->findChild<L *>(QLatin1String(nazwa)) : nullptr;
    };

    okno.KliknijElement(QStringLiteral("nbiRjs"));
    auto *rjs = zakladka.operator()<TfmRjsLst>("fmRjsLst");
    ASSERT_NE(rjs, nullptr);
    EXPECT_EQ(rjs->getTitle(), QStringLiteral(" · REJESTRATORY · "));
    ModalDriver kierowca;
    // Both steps, filling the form and pressing its confirm button, are queued before the click on
    // sbDodaj, because the modal form holds that click until it closes.
    kierowca
        .then([](QWidget *w) {
            auto *f = qobject_cast<TfrRjsEdc *>(w);
            ASSERT_NE(f, nullptr);
            f->edKod->setValue(QStringLiteral("R-G"));
            f->edSymbol->setValue(QStringLiteral("RG"));
        })
        .press(QStringLiteral("btZatwierdz"));
    rjs->sbDodaj->click();
    EXPECT_EQ(kierowca.pending(), 0);
    // The test does not choose a device type, so REJESTRATOR here is what the program fills in for
    // a recorder added from this list.
    EXPECT_EQ(tekst(QStringLiteral("SELECT LIST(SYMBOL || '/' || TYP_URZADZENIA, ',') FROM REJESTRATORY")),
              QStringLiteral("RG/REJESTRATOR"));
    ASSERT_EQ(rjs->tvMain->rowCount(), 1);
    EXPECT_EQ(rjs->tvMain->value(rjs->tvMain->focusedRow(), QStringLiteral("SYMBOL")).toString(), QStringLiteral("RG"));

    okno.KliknijElement(QStringLiteral("nbiOdc"));
    // The first tab stays open and the new one becomes current, which is where zakladka looks
    // next.
    EXPECT_EQ(okno.cxPageControl1->count(), 2);
    auto *odc = zakladka.operator()<TfmOdcLst>("fmOdcLst");
    ASSERT_NE(odc, nullptr);
    kierowca.then([](QWidget *w) {
        auto *d = qobject_cast<TfrOdcDlg *>(w);
        ASSERT_NE(d, nullptr);
        d->edKod_Krt->setValue(QStringLiteral("K-G"));
        d->rgTyp->setValue(1);
        d->btZatwierdz->click();
    });
    odc->sbOdczyt->click();
    EXPECT_EQ(kierowca.pending(), 0);
    // A reading taken by card code has no recorder: its code is empty and its device link NULL,
    // even though the recorder R-G now exists.
    EXPECT_EQ(odczyty(), QStringLiteral("1/K-G/''/%1/%2/NULL").arg(p, k));
    ASSERT_EQ(odc->tvMain->rowCount(), 1);
    EXPECT_EQ(odc->tvMain->value(odc->tvMain->focusedRow(), QStringLiteral("ID")).toString(),
              tekst(QStringLiteral("SELECT ID FROM ODCZYTY")));
    zrzutOkna(&okno, "emp_rcp_okno_glowne");
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
}

}   // namespace
