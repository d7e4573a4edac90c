// SPDX-License-Identifier: GPL-3.0-or-later
// Statutory interest: each new or edited period checked against the stored ones by the database
// (both ends inclusive), the refusal naming the date at fault and putting the focus on it; empty
// dates refused before the check; the check failing with the connection lost; "Dodaj" proposing
// the month after the latest period; the list.

#include "DicTestSupport.h"
#include "EditorTypes.h"
#include "FormaTestSupport.h"
#include "ModalDriver.h"
#include "PolaczenieZakonczone.h"
#include "Convert.h"
#include "uAppDM.h"
#include "uAppLog.h"
#include "uLogOus.h"
#include "ufmOusLst.h"
#include "ufrOusEdc.h"

#include <QApplication>
#include <QDate>

namespace {

using namespace dic_test;
using vyn::rtl::MessageAnswer;

constexpr int kOus = IDX("MI_OUS");

// Each test starts with no stored periods, so overlap answers and row counts depend only on what
// that test inserts. okres writes a row straight through the test's connection, without the
// program's checks, while zapisz goes through the form as a user would.
class Odsetki : public OknaDic
{
protected:
    static void SetUpTestSuite() { OknaDic::SetUpTestSuite(); }
    void SetUp() override
    {
        // The base set-up comes first: it gives the user the rights back and builds the host
        // window the list test needs.
        OknaDic::SetUp();
        wykonaj(QStringLiteral("DELETE FROM ODSETKI_USTAWOWE"));
    }
    // A stored period; its key.
    static int okres(const char *od, const char *do_, const char *stawka = "11.25")
    {
        const int id = klucz("G_OUS_ID");
        wykonaj(
            QStringLiteral("INSERT INTO ODSETKI_USTAWOWE (ID, DATA_OD, DATA_DO, STAWKA) VALUES (%1, '%2', '%3', %4)")
                .arg(id)
                .arg(QLatin1String(od), QLatin1String(do_), QLatin1String(stawka)));
        return id;
    }
    // The form of record id ("0" a new one) with the dates (an invalid one: emptied) saved; the
    // result, the message shown and the editor holding the focus after a refusal.
    struct Zapis
    {
        int wynik = 0;
        QStringList komunikaty;
        QString fokus;
    };
    // For an existing record od is ignored, because the form keeps the start editor disabled on an
    // edit. An invalid QDate becomes an empty QVariant, which is how a test leaves a date blank.
    Zapis zapisz(const QString &id, const QDate &od, const QDate &do_, double stawka = 12.5)
    {
        Zapis z;
        // Drops what earlier calls in the same test recorded, so the result holds the messages of
        // this save alone.
        komunikaty.clear();
        z.wynik = OtworzFormularz<TfrOusEdc>(kOus, id, [&](TfrOusEdc &f) {
            if (id == u"0")
                f.dtData_Od->changeValue(od.isValid() ? QVariant(od) : QVariant());
            f.dtData_Do->changeValue(do_.isValid() ? QVariant(do_) : QVariant());
            f.meStawka->changeValue(stawka);
            f.btZatwierdz->click();
            // Lets pending events, such as a focus change, be handled before the form's state is
            // read.
            QCoreApplication::processEvents();
            // A form still visible after the click means the save was refused. After a successful
            // save this block is skipped and fokus stays empty.
            if (f.isVisible()) {
                QWidget *fokus = QApplication::focusWidget();
                // The focus may sit on a child widget inside the date editor, so an editor counts
                // as focused when it is the focus widget or an ancestor of it.
                for (QWidget *pole : std::initializer_list<QWidget *>{f.dtData_Od, f.dtData_Do})
                    if (fokus && (fokus == pole || pole->isAncestorOf(fokus)))
                        z.fokus = pole->objectName();
            }
        });
        z.komunikaty = komunikaty.texts();
        return z;
    }
};

TEST_F(Odsetki, OkresSprawdzanyZInnymiOkresami)
{
    // Every case is judged against one stored period, 1 to 31 January 2025. A start of 15 January
    // or an end of 10 January falls inside it and is blamed on that date. 1 December to 28
    // February has neither end inside but covers it whole, so it gets a message of its own, with
    // the focus on the start.
    const struct
    {
        const char *opis;
        QDate od, do_;
        int wynik;           // > 0: saved
        const char *tekst;   // the message, null: none
        const char *fokus;   // the editor focused, "": none
    } przypadki[] = {
        {"next month", {2025, 2, 1}, {2025, 2, 28}, 1, nullptr, ""},
        {"one day", {2025, 2, 5}, {2025, 2, 5}, 1, nullptr, ""},
        {"end before start",
         {2025, 2, 10},
         {2025, 2, 1},
         LogOus::iKONIEC_PRZED_POCZATKIEM,
         "Data końcowa nie może być wcześniejsza od początkowej!",
         "dtData_Do"},
        {"start inside",
         {2025, 1, 15},
         {2025, 2, 10},
         LogOus::iZLY_POCZATEK,
         "Niepoprawna data początkowa!",
         "dtData_Od"},
        {"end inside", {2024, 12, 20}, {2025, 1, 10}, LogOus::iZLY_KONIEC, "Niepoprawna data końcowa!", "dtData_Do"},
        {"around", {2024, 12, 1}, {2025, 2, 28}, LogOus::iZLE_DATY, "Niepoprawne daty", "dtData_Od"},
        // An empty date reaching the database's check would be answered -740, told as the check's
        // failure: a refusal naming the date shows it was refused before.
        {"no start", {}, {2025, 2, 28}, LogOus::iZLY_POCZATEK, "Niepoprawna data początkowa!", "dtData_Od"},
        {"no end", {2025, 2, 1}, {}, LogOus::iZLY_KONIEC, "Niepoprawna data końcowa!", "dtData_Do"},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.opis);
        // Accepted cases leave a row behind. Without this reset the period 1 to 28 February saved
        // by the first case would make the second one, 5 February, a refusal.
        wykonaj(QStringLiteral("DELETE FROM ODSETKI_USTAWOWE"));
        okres("2025-01-01", "2025-01-31");
        // The logic's answer and the field it names.
        TAppMapa wartosci{{QStringLiteral("DATA_OD"), p.od.isValid() ? vyn::rtl::DateToStr(p.od) : QString()},
                          {QStringLiteral("DATA_DO"), p.do_.isValid() ? vyn::rtl::DateToStr(p.do_) : QString()},
                          {QStringLiteral("STAWKA"), QStringLiteral("12.5")}};
        QString pole;
        if (p.tekst)
            komunikaty.expect(QString::fromUtf8(p.tekst));
        // Id "0" stands for a new record. The call judges the values without storing them: the
        // form saves the same period right after, and would be refused if this call had written
        // it.
        const int kod = AppIF->Logs.Val(kOus)->SprawdzPoprawnosc(QStringLiteral("0"), &wartosci, pole, false, false);
        EXPECT_EQ(kod, p.wynik);
        // The expected field name comes from the editor's name: "dtData_Od" loses its first two
        // characters and is upper-cased to "DATA_OD". No editor means no field.
        EXPECT_EQ(pole, QLatin1String(p.fokus).isEmpty() ? QString() : QString::fromLatin1(p.fokus).mid(2).toUpper());
        // The form as the user saves it.
        const Zapis z = zapisz(QStringLiteral("0"), p.od, p.do_);
        if (p.wynik > 0) {
            EXPECT_GT(z.wynik, 0);
            EXPECT_EQ(z.komunikaty, QStringList());
            // The row is read back from the database rather than from the form. The rate 12.5
            // comes back with four decimals, so the first case reads
            // "2025-02-01|2025-02-28|12.5000".
            EXPECT_EQ(tekstZBazy(QStringLiteral("SELECT DATA_OD || '|' || DATA_DO || '|' || STAWKA FROM "
                                                "ODSETKI_USTAWOWE WHERE ID = %1")
                                     .arg(z.wynik)),
                      QStringLiteral("%1|%2|12.5000").arg(p.od.toString(Qt::ISODate), p.do_.toString(Qt::ISODate)));
        } else {
            EXPECT_EQ(z.wynik, 0);   // the form stayed open after the refusal, then was cancelled
            EXPECT_EQ(z.komunikaty, QStringList{QString::fromUtf8(p.tekst)});
            EXPECT_EQ(z.fokus, QLatin1String(p.fokus));
            // Only the January row remains, so the refused period was not written.
            EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM ODSETKI_USTAWOWE")), 1);
        }
    }
}

TEST_F(Odsetki, EdycjaPomijaWlasnyOkresIBlokujePoczatek)
{
    const int styczen = okres("2025-01-01", "2025-01-31");
    // Starts as the opposite of the expected value, so the test fails if the form never opens and
    // the lambda never runs.
    bool poczatek = true;
    QString tytul;
    OtworzFormularz<TfrOusEdc>(kOus, QString::number(styczen), [&](TfrOusEdc &f) {
        poczatek = f.dtData_Od->isEnabledTo(&f);
        tytul = f.stxTytul->text();
    });
    EXPECT_FALSE(poczatek);
    EXPECT_EQ(tytul, QStringLiteral(" · EDYCJA STAWKI · "));
    // The end date equals the stored one, so the period would collide with its own row if the
    // check did not leave out the record being edited. The rate alone changes, and the start must
    // survive untouched.
    const Zapis z = zapisz(QString::number(styczen), {}, QDate(2025, 1, 31), 13.0);
    EXPECT_EQ(z.wynik, styczen);
    EXPECT_EQ(z.komunikaty, QStringList());
    EXPECT_EQ(
        tekstZBazy(QStringLiteral("SELECT DATA_OD || '|' || STAWKA FROM ODSETKI_USTAWOWE WHERE ID = %1").arg(styczen)),
        QStringLiteral("2025-01-01|13.0000"));
}

TEST_F(Odsetki, DodajProponujeNastepnyOkres)
{
    // The empty-table case is counted from the database's date, which may differ from the
    // workstation's clock.
    const QDate serwer =
        QDate::fromString(tekstZBazy(QStringLiteral("SELECT CURRENT_DATE FROM RDB$DATABASE")), Qt::ISODate);
    ASSERT_TRUE(serwer.isValid());
    const struct
    {
        const char *opis;
        std::vector<std::pair<const char *, const char *>> okresy;
        // The proposal runs from the day after the latest end to the end of that month, 29
        // February in 2024. With no periods it starts tomorrow and ends a month from today: on 10
        // March, 11 March to 10 April.
        QDate od, do_;
    } przypadki[] = {
        {"after January", {{"2024-12-01", "2024-12-31"}, {"2025-01-01", "2025-01-31"}}, {2025, 2, 1}, {2025, 2, 28}},
        {"leap year", {{"2024-01-01", "2024-01-31"}}, {2024, 2, 1}, {2024, 2, 29}},
        {"empty table", {}, serwer.addDays(1), serwer.addMonths(1)},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.opis);
        wykonaj(QStringLiteral("DELETE FROM ODSETKI_USTAWOWE"));
        for (auto [od, do_] : p.okresy)
            okres(od, do_);
        QVariant od, do_;
        QString tytul;
        ModalDriver kierowca;
        // The step is queued before Dodaj, which returns only once the form is closed. The values
        // are copied out here because the form is not available afterwards.
        kierowca.then([&](QWidget *okno) {
            auto *f = qobject_cast<TfrOusEdc *>(okno);
            ASSERT_NE(f, nullptr);
            od = f->dtData_Od->value();
            do_ = f->dtData_Do->value();
            tytul = f->stxTytul->text();
            f->btAnuluj->setFocus();
            f->btAnuluj->click();
        });
        EXPECT_EQ(AppIF->Logs.Val(kOus)->Dodaj(nullptr, nullptr, nullptr), 0);
        // Nothing pending proves that the form did open and the step ran.
        EXPECT_EQ(kierowca.pending(), 0);
        EXPECT_EQ(od.toDate(), p.od);
        EXPECT_EQ(do_.toDate(), p.do_);
        EXPECT_EQ(tytul, QStringLiteral(" · NOWA STAWKA · "));
    }
}

TEST_F(Odsetki, UsuwanieBezKontroliINazwyTabeliSprawdzane)
{
    const int styczen = okres("2025-01-01", "2025-01-31");
    // The answer must be ready before the delete asks for confirmation.
    komunikaty.answer(MessageAnswer::Yes);
    EXPECT_EQ(AppIF->Logs.Val(kOus)->UsunRekord(QString::number(styczen), nullptr), 1);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM ODSETKI_USTAWOWE")), 0);
    // A table name carrying a statement is refused by the database's check and runs nothing.
    okres("2025-01-01", "2025-01-31");
    // If the text after the semicolon were run, the table would be empty and the count below would
    // be 0 instead of 1.
    TAppMapa wejscie{{QStringLiteral("PI_TABELA"), QStringLiteral("ODSETKI_USTAWOWE; DELETE FROM ODSETKI_USTAWOWE")},
                     {QStringLiteral("PI_POLE_OD"), QStringLiteral("DATA_OD")},
                     {QStringLiteral("PI_POLE_DO"), QStringLiteral("DATA_DO")},
                     {QStringLiteral("PI_DATA_OD"), QStringLiteral("2025-03-01")},
                     {QStringLiteral("PI_DATA_DO"), QStringLiteral("2025-03-31")},
                     {QStringLiteral("PI_ID"), QStringLiteral("0")},
                     {QStringLiteral("_@NO_MESSAGES"), QStringLiteral("1")}};
    TAppMapa wyniki;
    EXPECT_EQ(AppLog::SPExecute(IDX("SPI_P_OKRES_POPRAWNY"), &wejscie, &wyniki), -740);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM ODSETKI_USTAWOWE")), 1);
}

// The check itself failing: the workstation's connection ended under it (an administrator ending
// the attachment). The loss and the check's failure are told, nothing is written, and the next save
// attaches again and goes through.
TEST_F(Odsetki, KontrolaBezPolaczeniaOdmawiaZapisu)
{
    okres("2025-01-01", "2025-01-31");
    // Only the program's connection is ended. The test's own one is separate, so the count below
    // can still be read.
    zakonczPolaczenieProgramu();
    TAppMapa wartosci{{QStringLiteral("DATA_OD"), vyn::rtl::DateToStr(QDate(2025, 2, 1))},
                      {QStringLiteral("DATA_DO"), vyn::rtl::DateToStr(QDate(2025, 2, 28))},
                      {QStringLiteral("STAWKA"), QStringLiteral("12.5")}};
    QString pole;
    komunikaty.clear();
    EXPECT_EQ(AppIF->Logs.Val(kOus)->SprawdzPoprawnosc(QStringLiteral("0"), &wartosci, pole, false, false),
              LogOus::iBLAD_KONTROLI);
    // No date is at fault here, so no field is named.
    EXPECT_EQ(pole, QString());
    // The order matters: the lost connection is told first, then the failed check that followed
    // from it.
    EXPECT_EQ(komunikaty.texts(),
              (QStringList{TAppDM::TekstUtraconegoPolaczenia(-902, 335544856),
                           QStringLiteral("Wystąpił błąd kontroli zakresu dat!")}));
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM ODSETKI_USTAWOWE")), 1);

    // The same February period that could not be checked is now accepted, so the refusal came from
    // the connection and not from the dates.
    const Zapis z = zapisz(QStringLiteral("0"), QDate(2025, 2, 1), QDate(2025, 2, 28));
    EXPECT_GT(z.wynik, 0);
    EXPECT_EQ(z.komunikaty, QStringList());
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM ODSETKI_USTAWOWE")), 2);
}

TEST_F(Odsetki, Lista)
{
    // The later period is inserted first, so the ascending order expected below cannot come from
    // the order of insertion.
    okres("2025-02-01", "2025-02-28", "11.5");
    okres("2025-01-01", "2025-01-31");
    auto lista = otwartaLista<TfmOusLst>(kOus, host.get());
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->getTitle(), QStringLiteral(" ODSETKI USTAWOWE "));
    const QStringList od = kolumna(*lista, "DATA_OD");
    ASSERT_EQ(od.size(), 2);
    // Only the first ten characters, the ISO date, are parsed, so a time after the date would not
    // matter.
    EXPECT_LT(QDate::fromString(od[0].left(10), Qt::ISODate), QDate::fromString(od[1].left(10), Qt::ISODate))
        << od.join(u' ').toStdString();
    zrzutOkna(host.get(), "dic_odsetki.png");
}

}   // namespace
