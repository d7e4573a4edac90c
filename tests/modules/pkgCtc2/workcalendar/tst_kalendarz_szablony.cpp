// SPDX-License-Identifier: GPL-3.0-or-later
// The work calendar in the scheduler frame: the controls each kind and right shows, the template
// picker and its legend, the day operations of template mode (add, edit, delete, clear, days from a
// pattern, save as, copy, the list) with their questions, and employee mode: the employee's
// template and leave, the one-time warning, and reads and writes in the employee form's
// transaction.

#include "FbQuery.h"
#include "FbTransaction.h"
#include "KalendarzTestSupport.h"
#include "ucxPageControlFrameController.h"
#include "uvynFrameController.h"
#include "uvynParametry.h"
#include "uKlnEtykiety.h"
#include "uvynDbTechIBC.h"
#include "uvynStoredProc.h"
#include "uvynTable.h"

#include <QCheckBox>
#include <QTabWidget>
#include <QToolButton>

using namespace kps_test;
namespace w = vyn::widgets;

namespace {

// Shown when a day operation is called with no single template to work on. The tests compare the
// whole text, so a change of wording in the frame has to be made here too.
const QString kBrakSzablonu = QStringLiteral("Proszę wybrać szablon.");
// The question asked before the first change in employee mode, because the days belong to a
// template that other employees may share.
const QString kOstrzezenie =
    QStringLiteral("Zmiany naniesione w kalendarzu będą zapisane w szablonie który może być przypisany do kilku "
                   "pracowników. Czy chcesz kontynuować?");
// The three rights that uncover the add, edit and delete buttons, in that order. The fixture
// grants all of them, and a test that needs fewer sets its own list.
const QString kWszystkiePrawa = QStringLiteral("UPR_PRC_KPR_DDJ,UPR_PRC_KPR_EDC,UPR_PRC_KPR_USN");

// Reads an ISO date such as "2024-07-01". Other text gives an invalid QDate, not an error.
QDate d(const char *iso)
{
    return QDate::fromString(QLatin1String(iso), Qt::ISODate);
}

QComboBox *szablony(TfmKalendarz &f)
{
    return lista(f.cbSzablony);
}

// The user's choice of the template in the picker.
void wybierzSzablon(TfmKalendarz &f, const QString &kod)
{
    QComboBox *c = szablony(f);
    ASSERT_TRUE(c);
    // findText returns -1 for a code the picker lacks. The picker has to have been filled after
    // the template was inserted, which is why the tests create their templates before they open
    // the frame.
    const int i = c->findText(kod);
    ASSERT_GE(i, 0) << kod.toStdString();
    wybierz(c, i);
}

// The event of the caption (the first one).
w::SchedulerEventRef zdarzenie(TfmKalendarz &f, const QString &podpis)
{
    for (const w::SchedulerEventRef &z : f.schMain->storage()->events())
        if (z.event()->caption == podpis)
            return z;
    return {};
}

// Inserts an employee and returns the new key as text, ready to be joined into SQL. An empty kps
// is written as NULL, which makes an employee without a template.
QString pracownik(const QString &kod, const QString &kps)
{
    const QString id = nastepny("G_PRC_ID");
    wykonaj(QStringLiteral("INSERT INTO PRACOWNICY (ID, KOD, FK_PRC_KPS) VALUES (%1, '%2', %3)")
                .arg(id, kod, kps.isEmpty() ? QStringLiteral("NULL") : kps));
    return id;
}

// Inserts a leave for the employee prc, from the first day to the last. The trailing underscore in
// do_ is there because "do" is a C++ keyword.
QString urlop(const QString &prc, const char *od, const char *do_)
{
    const QString id = nastepny("G_URP_ID");
    wykonaj(QStringLiteral("INSERT INTO URLOPY (ID, FK_PRC, DATA_OD, DATA_DO) VALUES (%1, %2, '%3', '%4')")
                .arg(id, prc, QLatin1String(od), QLatin1String(do_)));
    return id;
}

// The day-pattern dialog answered with the given values (over what the frame gave it).
struct DialogWzoru
{
    DialogWzoru()
    {
        // Read before the override below. Read after it, the saved opener would be the replacement
        // itself and the destructor would restore nothing.
        poprzedni = AppIF->Dialogs.Val(IDX("DI_SEL"));
        AppIF->Dialogs.InsOvr(IDX("DI_SEL"), [this](TAppMapa *wartosci, TAppMapa *, QWidget *) {
            // The copy is taken before the answers go in, so dane holds what the frame proposed,
            // such as the selected dates, and not what the test replied.
            dane = *wartosci;
            // Only the keys named in odpowiedz are replaced or added. The other values go back to
            // the frame as it gave them.
            for (const auto &[k, v] : odpowiedz)
                (*wartosci)[k] = v;
            return wynik;
        });
    }
    ~DialogWzoru() { AppIF->Dialogs.InsOvr(IDX("DI_SEL"), poprzedni); }
    // The opener holds the address of this object. A copy would restore the former opener when it
    // is destroyed, while the original is still in use.
    DialogWzoru(const DialogWzoru &) = delete;
    DialogWzoru &operator=(const DialogWzoru &) = delete;

    TDialogOpener poprzedni;
    TAppMapa dane;
    TAppMapa odpowiedz;
    // What the dialog returns to the frame: 1 confirms, 0 stands for a dialog closed without
    // confirming.
    int wynik = 1;
};

// Adds the rights and a short way to open the work calendar to the common calendar fixture. The
// base SetUp runs first, and the rights are granted after it.
class SzablonyRamki : public RamkaKalendarza
{
protected:
    void SetUp() override
    {
        RamkaKalendarza::SetUp();
        prawa(kWszystkiePrawa);
    }
    // Empties the rights list, because the tests change it and it outlives the frame they open.
    void TearDown() override { prawa(QString()); }
    // Opens the frame for TYP "PRC". Without a key it comes up in template mode; with one, FK_PRC
    // is added and it comes up in employee mode.
    std::unique_ptr<TfmKalendarz> pracy(const QString &fkPrc = QString())
    {
        TAppMapa p{{QStringLiteral("TYP"), QStringLiteral("PRC")}};
        if (!fkPrc.isEmpty())
            p[QStringLiteral("FK_PRC")] = fkPrc;
        return otworz(p);
    }
};

}   // namespace

TEST_F(SzablonyRamki, EachKindShowsItsControlsByItsRights)
{
    // One row of the table: the opening parameters and rights, then which controls have to be
    // visible. A null widok means that the view is not checked for that kind.
    struct Przypadek
    {
        const char *typ, *wariant, *fkPrc, *prawa;
        bool dodaj, edytuj, usun, wyczysc, panel, maszyny;
        const char *widok;
    };
    // The add, edit and delete buttons follow their rights, while clear shows in the work calendar
    // even with an empty rights list, as the third row has it. That row also gives an employee
    // key: the template panel goes and the view becomes monthly. The SRW and ZPR rows hold the add
    // right and still show no add button.
    const Przypadek przypadki[] = {
        {"PRC", "", "", "UPR_PRC_KPR_DDJ", true, false, false, true, true, false, "Roczny"},
        {"PRC", "", "", "UPR_PRC_KPR_EDC,UPR_PRC_KPR_USN", false, true, true, true, true, false, "Roczny"},
        {"PRC", "", "1", "", false, false, false, true, false, false, "Miesięczny"},
        {"SRW", "", "", "UPR_PRC_KPR_DDJ", false, false, false, false, false, true, nullptr},
        {"SRW", "SERWIS", "", "", false, false, false, false, false, false, nullptr},
        {"ZPR", "", "", "UPR_PRC_KPR_DDJ", false, false, false, false, false, false, nullptr},
    };
    for (const Przypadek &c : przypadki) {
        SCOPED_TRACE(std::string(c.typ) + "/" + c.wariant + "/" + c.fkPrc + "/" + c.prawa);
        // Set before the frame is opened, so that it comes up with the rights of this row and not
        // with the full list from SetUp.
        prawa(QLatin1String(c.prawa));
        // An empty FK_PRC is passed as a parameter here, not left out. The rows with "" expect the
        // template panel, so an empty key has to count as no employee.
        auto f = otworz({{QStringLiteral("TYP"), QLatin1String(c.typ)},
                         {QStringLiteral("WARIANT"), QLatin1String(c.wariant)},
                         {QStringLiteral("FK_PRC"), QLatin1String(c.fkPrc)}});
        ASSERT_TRUE(f);
        // isHidden tells whether the control itself was hidden. isVisible would also depend on the
        // parents being on screen, and would fail for a frame that is not shown.
        EXPECT_EQ(!f->sbDodaj->isHidden(), c.dodaj);
        EXPECT_EQ(!f->sbEdytuj->isHidden(), c.edytuj);
        EXPECT_EQ(!f->sbUsun->isHidden(), c.usun);
        EXPECT_EQ(!f->sbWyczysc->isHidden(), c.wyczysc);
        EXPECT_EQ(!f->paPrc->isHidden(), c.panel);
        EXPECT_EQ(!f->edFk_Msz->isHidden(), c.maszyny);
        EXPECT_EQ(!f->cbUrzadzeniaPowiazane->isHidden(), c.maszyny);
        // Disabled in every row, also in the one where it is visible.
        EXPECT_FALSE(f->cbUrzadzeniaPowiazane->isEnabled());
        EXPECT_TRUE(f->sbPomoc->isHidden());
        EXPECT_TRUE(f->stxTytul->isHidden());
        if (c.widok) {
            EXPECT_EQ(f->cbWidok->currentText(), QString::fromUtf8(c.widok));
        }
        // The warning is armed in employee mode only.
        EXPECT_EQ(f->Ostrzezenie(), *c.fkPrc != 0);
    }
    // "Pomoc" only in the work calendar with a help link other than "" and "0".
    const struct
    {
        const char *typ, *link;
        bool widoczny;
    } pomoc[] = {{"PRC", "https://pomoc/kalendarz", true}, {"PRC", "0", false}, {"ZPR", "https://pomoc", false}};
    for (const auto &c : pomoc) {
        SCOPED_TRACE(std::string(c.typ) + " " + c.link);
        // The link has to be in the configuration before the frame is opened. It is removed
        // straight after, ahead of the ASSERT, so that a failure cannot leave it for other tests.
        IF->SetKnf(QStringLiteral("SST_HELP_LINKS"), QStringLiteral("fmKalendarz"), QLatin1String(c.link));
        auto f = otworz({{QStringLiteral("TYP"), QLatin1String(c.typ)}});
        IF->DelKnf(QStringLiteral("SST_HELP_LINKS"), QStringLiteral("fmKalendarz"));
        ASSERT_TRUE(f);
        EXPECT_EQ(!f->sbPomoc->isHidden(), c.widoczny);
    }
}

TEST_F(SzablonyRamki, ThePickerChoosesTheTemplateShownAndItsLegend)
{
    const QString kps = szablon(QStringLiteral("KAL-LEGENDA"));
    // The days are inserted out of date order on purpose. Colour 65280 goes in first but starts on
    // 6 June, after 255 on 3 June, so a legend in insertion order would fail. Colour 255 comes
    // back on 10 June and still has to give a single box.
    dzien(kps, "2024-06-06", "2024-06-06", 1, 65280);
    dzien(kps, "2024-06-03", "2024-06-05", 0, 255);
    dzien(kps, "2024-06-08", "2024-06-08", 2, 16711680);
    dzien(kps, "2024-06-10", "2024-06-10", 0, 255);
    // Ten days from 2 to 11 September, each with a colour of its own from 100 to 109, which is one
    // more than the legend has boxes.
    const QString wiele = szablon(QStringLiteral("KAL-KOLORY"));
    for (int i = 0; i < 10; ++i) {
        // Kept in a variable because constData points into it, and the text has to live until
        // dzien has used it.
        const QByteArray dzienIso = QDate(2024, 9, 2 + i).toString(Qt::ISODate).toLatin1();
        dzien(wiele, dzienIso.constData(), dzienIso.constData(), 1, 100 + i);
    }
    auto f = pracy();
    ASSERT_TRUE(f);
    QComboBox *c = szablony(*f);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->itemText(0), QStringLiteral("Wszystkie"));
    // The first template is chosen at the start.
    EXPECT_EQ(c->currentIndex(), 1);

    wybierzSzablon(*f, QStringLiteral("KAL-LEGENDA"));
    // The condition on FK_PRC keeps the rows of employees, such as their leave, out of the
    // template's view.
    EXPECT_EQ(f->Zapytanie(), QStringLiteral("SELECT * FROM V_KND_PRC WHERE FK_PRC IS NULL AND FK_KPS = ") + kps);
    // One event for each inserted row: the range from 3 to 5 June counts once, not three times.
    EXPECT_EQ(zdarzenia(*f).size(), 4);
    EXPECT_FALSE(f->paLegenda->isHidden());
    // The colours in the order of their first day; each described by its first day.
    const int kolory[] = {255, 65280, 16711680};
    // The status chooses the wording: 0 is the working day, 1 the day off and 2 the holiday. In
    // date order the statuses of the inserted days are 0, 1 and 2.
    const QString opisy[] = {QStringLiteral("Dzień roboczy od 07:00 do 15:00"), QStringLiteral("Dzień wolny"),
                             QStringLiteral("Święto")};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(f->ccbKolor[i]->isHidden());
        EXPECT_EQ(f->ccbKolor[i]->property("kolor").toInt(), kolory[i]);
        EXPECT_FALSE(f->laKolor[i]->isHidden());
        // Sixteen characters reach just to the end of "Dzień roboczy od", so the hours are not
        // compared. The two other descriptions are shorter and are compared whole.
        EXPECT_TRUE(f->laKolor[i]->text().startsWith(opisy[i].left(16))) << f->laKolor[i]->text().toStdString();
    }
    EXPECT_TRUE(f->ccbKolor[3]->isHidden());
    f->schMain->goToDate(d("2024-06-03"));
    obraz(f.get(), "kalendarz_pracy_rok");

    // More than nine colours: the first nine.
    wybierzSzablon(*f, QStringLiteral("KAL-KOLORY"));
    // Colours 100 to 108 take the boxes. The tenth, 109, has none and is left out.
    for (int i = 0; i < TfmKalendarz::iKOLORY; ++i) {
        EXPECT_EQ(f->ccbKolor[i]->property("kolor").toInt(), 100 + i);
        EXPECT_FALSE(f->ccbKolor[i]->isHidden());
    }

    // "Wszystkie": every template's days, the legend empty, and no day operation.
    wybierz(c, 0);
    EXPECT_EQ(f->Zapytanie(), QStringLiteral("SELECT * FROM V_KND_PRC WHERE FK_PRC IS NULL"));
    // Four days of the first template and ten of the second make 14. The check is "at least"
    // because templates from elsewhere in the database are shown as well.
    EXPECT_GE(zdarzenia(*f).size(), 14);
    EXPECT_FALSE(f->paLegenda->isHidden());
    for (int i = 0; i < TfmKalendarz::iKOLORY; ++i) {
        EXPECT_TRUE(f->ccbKolor[i]->isHidden());
        EXPECT_TRUE(f->laKolor[i]->isHidden());
    }
    komunikaty.clear();
    f->sbDodajClick();
    f->Usun();
    f->sbWyczyscClick();
    f->btZaznaczClick();
    // Four calls and four equal messages: each operation stops at the missing template and asks
    // nothing else, such as whether to delete.
    EXPECT_EQ(komunikaty.texts(), QStringList(4, kBrakSzablonu));
}

// A colour the template has no day of (a list read before a day was removed) keeps its box and
// shows no label, also where the pair described another colour before; the colours after it are
// described by their days.
TEST_F(SzablonyRamki, AColourWithoutADayKeepsItsBoxWithoutALabel)
{
    const QString kps = szablon(QStringLiteral("KAL-BEZ-DNIA"));
    dzien(kps, "2024-07-01", "2024-07-05", 0, 255);
    dzien(kps, "2024-07-06", "2024-07-07", 1, 65280);
    auto f = pracy();
    ASSERT_TRUE(f);
    wybierzSzablon(*f, QStringLiteral("KAL-BEZ-DNIA"));
    // Both labels have to be visible first. Otherwise a hidden label after the refill would not
    // show that the refill had hidden it.
    ASSERT_FALSE(f->laKolor[0]->isHidden());
    ASSERT_FALSE(f->laKolor[1]->isHidden());

    // The legend is filled directly with a list that differs from the template's days. 8421504 has
    // no day and takes the first pair, which described 255 until now. The 255 with a space in
    // front still has to be read as a number and matched to its days.
    f->WypelnijLegende({QStringLiteral("8421504"), QStringLiteral("65280"), QStringLiteral(" 255")});
    struct Para
    {
        int kolor;
        bool opis;
        QString tekst;
    } const pary[] = {
        {8421504, false, QString()},
        {65280, true, QStringLiteral("Dzień wolny")},
        {255, true, QStringLiteral("Dzień roboczy od ")},
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(f->ccbKolor[i]->isHidden());
        EXPECT_EQ(f->ccbKolor[i]->property("kolor").toInt(), pary[i].kolor);
        // The box is painted with the converted colour, while the "kolor" property keeps the
        // number as stored.
        EXPECT_EQ(f->ccbKolor[i]->palette().color(QPalette::Window), kln::KolorEtykiety(pary[i].kolor));
        EXPECT_EQ(f->laKolor[i]->isHidden(), !pary[i].opis);
        if (pary[i].opis) {
            EXPECT_TRUE(f->laKolor[i]->text().startsWith(pary[i].tekst)) << f->laKolor[i]->text().toStdString();
        }
    }
    // Pairs beyond the list are hidden, box and label alike, unlike the pair of a colour without a
    // day, which keeps its box.
    for (int i = 3; i < TfmKalendarz::iKOLORY; ++i) {
        EXPECT_TRUE(f->ccbKolor[i]->isHidden());
        EXPECT_TRUE(f->laKolor[i]->isHidden());
    }
    obraz(f->paLegenda, "kalendarz_pracy_legenda_bez_dnia");
}

TEST_F(SzablonyRamki, DaysAreAddedEditedDeletedAndClearedInTheChosenTemplate)
{
    const QString kps = szablon(QStringLiteral("KAL-DNI"));
    auto f = pracy();
    ASSERT_TRUE(f);
    wybierzSzablon(*f, QStringLiteral("KAL-DNI"));
    // Answers the day dialog for the rest of the test and counts its openings, so that a refused
    // edit can be told from a confirmed one.
    DialogDnia dialog;

    // Add: the selected days, the last one the day before the selection's end.
    f->schMain->selectDays(d("2024-07-01"), d("2024-07-03"));
    f->sbDodajClick();
    EXPECT_EQ(dialog.dane[QStringLiteral("DATA_OD")], vyn::rtl::DateToStr(d("2024-07-01")));
    EXPECT_EQ(dialog.dane[QStringLiteral("DATA_DO")], vyn::rtl::DateToStr(d("2024-07-03")));
    // The text gives first day/last day:status:colour for each row. The three selected days are
    // stored as one row, hence the single event below.
    EXPECT_EQ(dni(kps), QStringLiteral("2024-07-01/2024-07-03:0:255"));
    ASSERT_EQ(zdarzenia(*f).size(), 1);
    EXPECT_EQ(komunikaty.count(), 0);

    // Edit: refused without its right; confirmed unchanged it keeps its days.
    const w::SchedulerEventRef z = f->schMain->storage()->events().front();
    f->schMain->selectEvent(z);
    // Only the add right is left, so the edit has to be refused before the dialog opens: the count
    // of openings stays at 1 from the add above.
    prawa(QStringLiteral("UPR_PRC_KPR_DDJ"));
    f->EdytujZdarzenie();
    EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Nie masz odpowiednich uprawnień do wykonania tej operacji."));
    EXPECT_EQ(dialog.otwarcia, 1);
    prawa(kWszystkiePrawa);
    f->schMain->selectEvent(f->schMain->storage()->events().front());
    f->EdytujZdarzenie();
    EXPECT_EQ(dialog.otwarcia, 2);
    EXPECT_EQ(dni(kps), QStringLiteral("2024-07-01/2024-07-03:0:255"));

    // Delete: the days of the template that start in the selected range; "Nie" keeps them.
    dzien(kps, "2024-07-08", "2024-07-08");
    dzien(kps, "2024-07-09", "2024-07-09");
    f->Refresh(0);
    // The event selected for the edit is dropped, so that the delete goes by the selected days
    // alone.
    f->schMain->clearEventSelection();
    f->schMain->selectDays(d("2024-07-08"), d("2024-07-09"));
    komunikaty.clear();
    komunikaty.answer(vyn::rtl::MessageAnswer::No);
    f->Usun();
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Czy na pewno usunąć wybrany rekord?")});
    // Three rows: the range from 1 to 3 July and the two single days just inserted.
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM KALENDARZ_PRACY_SZCZEGOLY WHERE FK_KSZ_KPS = ") + kps), 3);
    // The range now starts on 9 July, so the row of 8 July lies before it and has to stay. 10 July
    // has no row and does no harm.
    f->schMain->selectDays(d("2024-07-09"), d("2024-07-10"));
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
    f->Usun();
    EXPECT_EQ(dni(kps), QStringLiteral("2024-07-01/2024-07-03:0:255,2024-07-08/2024-07-08:0:255"));
    EXPECT_EQ(zdarzenia(*f).size(), 2);

    // Clear: only on "Tak".
    komunikaty.clear();
    komunikaty.answer(vyn::rtl::MessageAnswer::No);
    f->sbWyczyscClick();
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Czy na pewno wyczyścić szablon kalendarza pracy?")});
    EXPECT_FALSE(dni(kps).isEmpty());
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
    f->sbWyczyscClick();
    EXPECT_EQ(dni(kps), QString());
    EXPECT_TRUE(zdarzenia(*f).isEmpty());
}

TEST_F(SzablonyRamki, DaysFromAPatternFollowTheDialogsChoice)
{
    // Each answer is applied to the same week, Monday 11 to Sunday 17 November 2024. Neighbouring
    // days are joined into one row, so the working days give a single range, while Monday and
    // Friday give two rows.
    const struct
    {
        const char *opis;
        TAppMapa odpowiedz;
        const char *dni;
    } przypadki[] = {
        // Working days: Monday to Friday of the week.
        {"working days", {{QStringLiteral("PRACUJACE"), QStringLiteral("1")}}, "2024-11-11/2024-11-15:0:255"},
        // Holidays: 11 November only.
        {"holidays", {{QStringLiteral("WOLNE"), QStringLiteral("1")}}, "2024-11-11/2024-11-11:0:255"},
        {"Monday and Friday",
         {{QStringLiteral("PN"), QStringLiteral("1")},
          {QStringLiteral("WT"), QStringLiteral("0")},
          {QStringLiteral("SR"), QStringLiteral("0")},
          {QStringLiteral("CZ"), QStringLiteral("0")},
          {QStringLiteral("PT"), QStringLiteral("1")},
          {QStringLiteral("SB"), QStringLiteral("0")},
          {QStringLiteral("ND"), QStringLiteral("0")}},
         "2024-11-11/2024-11-11:0:255,2024-11-15/2024-11-15:0:255"},
        // Every second day (the dialog ticks all seven with it).
        {"every second day",
         {{QStringLiteral("PARZYSTE_NIEPARZYSTE"), QStringLiteral("1")},
          {QStringLiteral("OKRES"), QStringLiteral("Dzień")},
          {QStringLiteral("INTERWAL"), QStringLiteral("2")},
          {QStringLiteral("PN"), QStringLiteral("1")},
          {QStringLiteral("WT"), QStringLiteral("1")},
          {QStringLiteral("SR"), QStringLiteral("1")},
          {QStringLiteral("CZ"), QStringLiteral("1")},
          {QStringLiteral("PT"), QStringLiteral("1")},
          {QStringLiteral("SB"), QStringLiteral("1")},
          {QStringLiteral("ND"), QStringLiteral("1")}},
         "2024-11-11/2024-11-11:0:255,2024-11-13/2024-11-13:0:255,2024-11-15/2024-11-15:0:255,2024-11-17/"
         "2024-11-17:0:255"},
    };
    for (const auto &c : przypadki) {
        SCOPED_TRACE(c.opis);
        // The position in the table makes the code unique, so each case begins with an empty
        // template.
        const QString kod = QStringLiteral("KAL-WZOR-") + QString::number(&c - przypadki);
        const QString kps = szablon(kod);
        auto f = pracy();
        ASSERT_TRUE(f);
        wybierzSzablon(*f, kod);
        f->schMain->selectDays(d("2024-11-11"), d("2024-11-17"));
        // Two dialogs take part: the pattern dialog decides which days are meant, and the day
        // dialog then gives the hours and the colour written to them.
        DialogWzoru wzor;
        wzor.odpowiedz = c.odpowiedz;
        DialogDnia dzienDialog;
        dzienDialog.zmiana = [](TAppMapa &w) {
            w[QStringLiteral("GODZINA_OD")] = QStringLiteral("07:00");
            w[QStringLiteral("GODZINA_DO")] = QStringLiteral("15:00");
            w[QStringLiteral("KOLOR")] = QStringLiteral("255");
        };
        f->btZaznaczClick();
        EXPECT_EQ(wzor.dane[QStringLiteral("DATA_OD")], vyn::rtl::DateToStr(d("2024-11-11")));
        EXPECT_EQ(wzor.dane[QStringLiteral("DATA_DO")], vyn::rtl::DateToStr(d("2024-11-17")));
        // The day dialog is given the chosen template, not only the dates.
        EXPECT_EQ(dzienDialog.dane[QStringLiteral("FK_KZP_KPS")], kps);
        EXPECT_EQ(dni(kps), QLatin1String(c.dni));
        EXPECT_EQ(komunikaty.count(), 0);
    }
    // Working days for a week, then holidays over it: 11 November held by its own entry, the
    // other days kept, no day covered twice.
    {
        // Both passes work on one template and one selection. The first writes 11 to 15 November
        // as a single row. The second has to put 11 November in a row of its own and shorten the
        // earlier one to 12 to 15.
        const QString kps = szablon(QStringLiteral("KAL-WZOR-DWA"));
        auto f = pracy();
        ASSERT_TRUE(f);
        wybierzSzablon(*f, QStringLiteral("KAL-WZOR-DWA"));
        f->schMain->selectDays(d("2024-11-11"), d("2024-11-17"));
        DialogDnia dzienDialog;
        DialogWzoru wzor;
        for (const char *klucz : {"PRACUJACE", "WOLNE"}) {
            // The whole map is replaced, so the PRACUJACE answer of the first pass is not sent
            // again with WOLNE in the second.
            wzor.odpowiedz = {{QLatin1String(klucz), QStringLiteral("1")}};
            dzienDialog.zmiana = [klucz](TAppMapa &w) {
                w[QStringLiteral("GODZINA_OD")] = QStringLiteral("07:00");
                w[QStringLiteral("GODZINA_DO")] = QStringLiteral("15:00");
                // Each pass has its own colour and status, so the result tells which pass wrote a
                // given day.
                w[QStringLiteral("KOLOR")] =
                    QLatin1String(klucz) == u"WOLNE" ? QStringLiteral("16711680") : QStringLiteral("255");
                w[QStringLiteral("STATUS")] =
                    QLatin1String(klucz) == u"WOLNE" ? QStringLiteral("2") : QStringLiteral("0");
            };
            f->btZaznaczClick();
        }
        EXPECT_EQ(dni(kps), QStringLiteral("2024-11-11/2024-11-11:2:16711680,2024-11-12/2024-11-15:0:255"));
    }
    // A dialog closed without confirming writes nothing.
    const QString kps = szablon(QStringLiteral("KAL-WZOR-NIE"));
    auto f = pracy();
    ASSERT_TRUE(f);
    wybierzSzablon(*f, QStringLiteral("KAL-WZOR-NIE"));
    DialogWzoru wzor;
    wzor.wynik = 0;
    DialogDnia dzienDialog;
    f->btZaznaczClick();
    // With the pattern dialog turned down, the day dialog must not even open.
    EXPECT_EQ(dzienDialog.otwarcia, 0);
    EXPECT_EQ(dni(kps), QString());
}

TEST_F(SzablonyRamki, SaveAsCopyAndTheListKeepTheirTemplate)
{
    const QString kps = szablon(QStringLiteral("KAL-ZRODLO"));
    dzien(kps, "2024-05-06", "2024-05-08");
    const QString cel = szablon(QStringLiteral("KAL-CEL"));
    auto f = pracy();
    ASSERT_TRUE(f);
    wybierzSzablon(*f, QStringLiteral("KAL-ZRODLO"));
    // The same index holds the template list and the template's edit form. Both are replaced for
    // this test and put back at its end.
    const int n = IDX("MI_KPS");
    const TListWindowOpener lista = AppIF->ListWindows.Val(n);
    const TEditFormOpener edycja = AppIF->Edits.Val(n);
    // What the replaced list returns: the key of the chosen template, or 0 for a list closed
    // without a choice.
    int wybor = 0;
    TAppMapa parametryListy;
    AppIF->ListWindows.InsOvr(n, [&](bool, int, int, TAppMapa *params, QWidget *) {
        parametryListy = *params;
        return wybor;
    });
    QString nowy;
    // Stands in for the edit form: it creates the template as a saved form would and returns the
    // new key. The key is also kept in nowy, which shows afterwards that the form was opened.
    AppIF->Edits.InsOvr(n, [&](int, bool, const QString &, TAppMapa *, TAppMapa *, QWidget *) {
        nowy = szablon(QStringLiteral("KAL-NOWY"));
        return nowy.toInt();
    });

    // "Lista" closed without a choice keeps the template; a choice is shown.
    f->btSzablonLstClick();
    EXPECT_EQ(f->Szablon(), kps.toInt());
    EXPECT_EQ(parametryListy[QStringLiteral("_@REFRESH_ALL_AFTER_EDIT")], QStringLiteral("1"));
    wybor = cel.toInt();
    f->btSzablonLstClick();
    EXPECT_EQ(f->Szablon(), cel.toInt());
    // The list has moved the frame to the target, so the source has to be chosen again before
    // copying. Otherwise the target would be copied onto itself.
    wybierzSzablon(*f, QStringLiteral("KAL-ZRODLO"));

    // "Kopiuj do szablonu" and "Nie" to the overwrite question: nothing copied.
    komunikaty.answer(vyn::rtl::MessageAnswer::No);
    f->btKopiujDoInnegoSzablonuClick();
    EXPECT_EQ(dni(cel), QString());
    EXPECT_EQ(f->Szablon(), kps.toInt());
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
    f->btKopiujDoInnegoSzablonuClick();
    EXPECT_EQ(dni(cel), dni(kps));
    // A confirmed copy also moves the frame to the target, which is why the source is chosen once
    // more for "Zapisz szablon jako".
    EXPECT_EQ(f->Szablon(), cel.toInt());

    // "Zapisz szablon jako": the new template holds the same days and is shown.
    wybierzSzablon(*f, QStringLiteral("KAL-ZRODLO"));
    f->cxButton1Click();
    ASSERT_FALSE(nowy.isEmpty());
    EXPECT_EQ(dni(nowy), dni(kps));
    EXPECT_EQ(f->Szablon(), nowy.toInt());
    EXPECT_EQ(f->Zapytanie(), QStringLiteral("SELECT * FROM V_KND_PRC WHERE FK_PRC IS NULL AND FK_KPS = ") + nowy);
    // The replacements hold references to variables of this test, so the original openers go back
    // before those variables end.
    AppIF->ListWindows.InsOvr(n, lista);
    AppIF->Edits.InsOvr(n, edycja);
}

TEST_F(SzablonyRamki, AnEmployeesCalendarWarnsOnceAndDeletesLeaveWithTheDays)
{
    const QString kps = szablon(QStringLiteral("KAL-PRC"));
    dzien(kps, "2024-08-05", "2024-08-05");
    dzien(kps, "2024-08-06", "2024-08-06");
    const QString prc = pracownik(QStringLiteral("KAL-OSOBA"), kps);
    urlop(prc, "2024-08-05", "2024-08-06");
    auto f = pracy(prc);
    ASSERT_TRUE(f);
    // Employee mode joins two sources with OR: the days of the assigned template and the
    // employee's own rows.
    EXPECT_EQ(f->Zapytanie(),
              QStringLiteral("SELECT * FROM V_KND_PRC WHERE FK_KPS = ") + kps + QStringLiteral(" OR FK_PRC = ") + prc);
    // Two days of the template and one leave, which is a single event although it lasts two days.
    EXPECT_EQ(zdarzenia(*f).size(), 3);
    EXPECT_TRUE(f->paLegenda->isHidden());
    f->schMain->goToDate(d("2024-08-05"));
    f->ZmienWidok(5);
    obraz(f.get(), "kalendarz_pracownika");

    // The leave selected, the first day chosen: "Nie" to the warning changes nothing.
    const w::SchedulerEventRef z = zdarzenie(*f, QStringLiteral("U - Urlop"));
    ASSERT_TRUE(z.isValid());
    // A day range and an event are selected together. The range decides which template days go,
    // the event which leave goes.
    f->schMain->selectDays(d("2024-08-05"), d("2024-08-05"));
    f->schMain->selectEvent(z);
    komunikaty.answer(vyn::rtl::MessageAnswer::No);
    f->Usun();
    EXPECT_EQ(komunikaty.texts(), QStringList{kOstrzezenie});
    // "Nie" leaves the warning armed, so the next attempt asks again.
    EXPECT_TRUE(f->Ostrzezenie());
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM URLOPY WHERE FK_PRC = ") + prc), 1);
    // "Tak": the leave and the template's day of the range go; the warning is not asked again.
    f->schMain->selectEvent(zdarzenie(*f, QStringLiteral("U - Urlop")));
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
    f->Usun();
    EXPECT_FALSE(f->Ostrzezenie());
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM URLOPY WHERE FK_PRC = ") + prc), 0);
    // The leave ran from 5 to 6 August, but only 5 August was selected. The whole leave is gone,
    // while the template's day of 6 August stays.
    EXPECT_EQ(dni(kps), QStringLiteral("2024-08-06/2024-08-06:0:255"));
    komunikaty.clear();
    DialogDnia dialog;
    f->schMain->clearEventSelection();
    f->schMain->selectDays(d("2024-08-12"), d("2024-08-12"));
    f->sbDodajClick();
    // With the warning already answered "Tak", the add goes straight to the dialog and into the
    // employee's template.
    EXPECT_EQ(komunikaty.count(), 0);
    EXPECT_EQ(dni(kps), QStringLiteral("2024-08-06/2024-08-06:0:255,2024-08-12/2024-08-12:0:255"));

    // An employee without a template: only the own rows, and every day operation asks for one.
    const QString bez = pracownik(QStringLiteral("KAL-BEZ"), QString());
    urlop(bez, "2024-08-05", "2024-08-05");
    auto g = pracy(bez);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->Zapytanie(), QStringLiteral("SELECT * FROM V_KND_PRC WHERE FK_PRC = ") + bez);
    EXPECT_EQ(zdarzenia(*g).size(), 1);
    komunikaty.clear();
    g->sbDodajClick();
    g->Usun();
    g->sbWyczyscClick();
    // The missing template is reported ahead of the warning: this frame was opened for an employee
    // too, yet only the three messages appear.
    EXPECT_EQ(komunikaty.texts(), QStringList(3, kBrakSzablonu));
}

TEST_F(SzablonyRamki, InTheEmployeeFormsTransactionTheFrameReadsAndWritesUncommittedDays)
{
    // The same steps run twice, ended once by a commit and once by a rollback. The codes differ
    // between the passes, so neither finds the other's template.
    for (const bool zatwierdz : {true, false}) {
        SCOPED_TRACE(zatwierdz);
        const QString kps = szablon(zatwierdz ? QStringLiteral("KAL-TR-T") : QStringLiteral("KAL-TR-N"));
        const QString prc = pracownik(zatwierdz ? QStringLiteral("KAL-TR-PT") : QStringLiteral("KAL-TR-PN"), kps);
        // The employee form: its records on a back-end of its own, in a transaction.
        LogKsz &dniLogika = logika<LogKsz>("MI_KSZ");
        TvynDbTechIBC *dbt = AppDM->NewDbT<TvynDbTechIBC>(false);
        ASSERT_GT(dniLogika.Transakcja(true, false, dbt), 0);
        // The view and the procedure that writes days have to use the form's connection as well.
        // Left on the program's own, they would work outside its transaction and the frame would
        // not see the uncommitted day.
        AppIF->Views.Val(IDX("MI_KND"))->ChangeDbT(dbt);
        AppIF->Procs.Val(IDX("SPI_P_KND_GENERUJ_DNI"))->ChangeDbT(dbt);
        vyn::fb::FbQuery wstaw(dbt->getTransaction(),
                               QStringLiteral("INSERT INTO KALENDARZ_PRACY_SZCZEGOLY (ID, FK_KSZ_KPS, STATUS, DZIEN, "
                                              "DZIEN_DO, KOLOR_ZAZNACZANIA) VALUES (%1, %2, 1, '2024-10-01', "
                                              "'2024-10-01', 255)")
                                   .arg(nastepny("G_KSZ_ID"), kps));
        ASSERT_TRUE(wstaw.open());

        auto f = otworz({{QStringLiteral("TYP"), QStringLiteral("PRC")},
                         {QStringLiteral("FK_PRC"), prc},
                         {QStringLiteral("_@TRANSACTION"), QStringLiteral("1")},
                         {QStringLiteral("KARTA_PRACOWNIKA"), QStringLiteral("1")}});
        ASSERT_TRUE(f);
        // The uncommitted day shows in the frame only.
        EXPECT_EQ(zdarzenia(*f).size(), 1);
        // dni reads outside the form's transaction. An empty result while the frame shows an event
        // proves that the day is not committed yet.
        EXPECT_EQ(dni(kps), QString());
        // A day added in the frame: in the form's transaction, confirmed after the warning.
        DialogDnia dialog;
        f->schMain->selectDays(d("2024-10-07"), d("2024-10-08"));
        komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
        f->sbDodajClick();
        EXPECT_EQ(komunikaty.texts(), QStringList{kOstrzezenie});
        EXPECT_EQ(zdarzenia(*f).size(), 2);
        EXPECT_EQ(dni(kps), QString());
        // The frame is closed before the transaction ends and its connection is deleted, as it
        // reads through both.
        f.reset();

        EXPECT_GT(dniLogika.Transakcja(false, zatwierdz, dbt), 0);
        // The view and the procedure are shared by the whole program. They go back to its own
        // connection before dbt is deleted, or they would be left with a deleted object.
        AppIF->Views.Val(IDX("MI_KND"))->ChangeDbT(AppDM->DbT);
        AppIF->Procs.Val(IDX("SPI_P_KND_GENERUJ_DNI"))->ChangeDbT(AppDM->DbT);
        AppDM->DeleteDbT(dbt);
        // After a commit both rows are there: the one inserted directly with status 1 and the one
        // added through the frame with status 0. After a rollback neither is.
        EXPECT_EQ(dni(kps),
                  zatwierdz ? QStringLiteral("2024-10-01/2024-10-01:1:255,2024-10-07/2024-10-08:0:255") : QString());
        // The second pass expects exactly one message, so the warning of this one must not remain
        // in the list.
        komunikaty.clear();
    }
}

TEST_F(SzablonyRamki, FromTheMenuItemThroughTheFrameToTheSavedDays)
{
    // A static variable, so the action is registered once for the process even if the test is
    // repeated.
    static const bool rejestr = IF->ActReg(QStringLiteral("FRAME_REGISTER"), vynNew<TvynFCn_FrameRegister>());
    (void)rejestr;
    const QString kps = szablon(QStringLiteral("KAL-MENU"));
    QTabWidget zakladki;
    zakladki.resize(1200, 800);
    zakladki.show();
    // Removes a controller that may already hold the name, so that MAIN stands for the tab widget
    // of this test.
    IF->FrameControllers.Del(QStringLiteral("MAIN"));
    TvynParametry k;
    k.InsOvr(QStringLiteral("NAME"), QStringLiteral("MAIN"));
    k.Obiekty.Ins(QStringLiteral("PAGE_CONTROL"), &zakladki);
    TcxPageControlFrameControllerCreate().Action(&k);
    // The main window's item "Kalendarz pracy".
    const int n = IDX("MI_KALENDARZ");
    TvynParametry p;
    p.InsOvr(QStringLiteral("FRG:FRAME_CONTROLLER_NAME"), QStringLiteral("MAIN"));
    // The creator's name is built from the number of the menu item, so the frame is found by its
    // registration and not by its class.
    p.InsOvr(QStringLiteral("FCN:FRAME_CREATOR_NAME"), QStringLiteral("MI_%1_FRAME_CREATE").arg(n));
    p.InsOvr(QStringLiteral("FCN:MAIN_INDEX"), QStringLiteral("MI_KALENDARZ"));
    p.InsOvr(QStringLiteral("TYP"), QStringLiteral("PRC"));
    IF->Exe(QStringLiteral("FRAME_REGISTER"), &p);
    ASSERT_EQ(zakladki.count(), 1);
    EXPECT_EQ(zakladki.tabText(0).trimmed(), QStringLiteral("· KALENDARZ ·"));
    // The controller puts the frame somewhere inside the tab's page, so it is searched for among
    // the children.
    auto *f = zakladki.widget(0)->findChild<TfmKalendarz *>();
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->paPrc->isHidden());
    EXPECT_EQ(f->cbWidok->currentText(), QStringLiteral("Roczny"));

    wybierzSzablon(*f, QStringLiteral("KAL-MENU"));
    f->schMain->selectDays(d("2024-12-02"), d("2024-12-06"));
    DialogDnia dialog;
    // Only the colour is changed. The dates and the status stay as the frame proposed them, which
    // gives status 0 in the saved row.
    dialog.zmiana = [](TAppMapa &w) { w[QStringLiteral("KOLOR")] = QStringLiteral("65280"); };
    // A real click on the button, where the other tests call the handler, so the link between the
    // two is checked as well.
    f->sbDodaj->click();
    EXPECT_EQ(dialog.otwarcia, 1);
    EXPECT_EQ(dni(kps), QStringLiteral("2024-12-02/2024-12-06:0:65280"));
    EXPECT_EQ(zdarzenia(*f).size(), 1);
    // The legend is filled again after the add: the template had no colours when it was chosen.
    EXPECT_EQ(f->ccbKolor[0]->property("kolor").toInt(), 65280);
    // The controller works on the local tab widget, so it is removed before that widget is
    // destroyed.
    IF->FrameControllers.Del(QStringLiteral("MAIN"));
}

TEST_F(SzablonyRamki, AnEventWithoutAPositiveKeyIsNeitherEditedNorDeleted)
{
    const QString kps = szablon(QStringLiteral("KAL-KLUCZ"));
    // Inserted by hand with the key -7 to get a row whose key is not positive. It still shows as
    // an event, so it can be selected.
    wykonaj(QStringLiteral("INSERT INTO KALENDARZ_PRACY_SZCZEGOLY (ID, FK_KSZ_KPS, STATUS, DZIEN, DZIEN_DO, "
                           "KOLOR_ZAZNACZANIA) VALUES (-7, %1, 0, '2024-03-04', '2024-03-04', 255)")
                .arg(kps));
    auto f = pracy();
    ASSERT_TRUE(f);
    wybierzSzablon(*f, QStringLiteral("KAL-KLUCZ"));
    ASSERT_EQ(zdarzenia(*f).size(), 1);
    DialogDnia dialog;
    // The range covers the row's day as well, so a delete by days has the same chance to remove it
    // as a delete by event.
    f->schMain->selectDays(d("2024-03-04"), d("2024-03-04"));
    f->schMain->selectEvent(f->schMain->storage()->events().front());
    f->EdytujZdarzenie();
    EXPECT_EQ(dialog.otwarcia, 0);
    f->schMain->selectEvent(f->schMain->storage()->events().front());
    // The answer is "Tak", so what keeps the row is its key and not a refused question.
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
    f->Usun();
    EXPECT_EQ(dni(kps), QStringLiteral("2024-03-04/2024-03-04:0:255"));
    // The key is fixed, so the row is removed to let the same insert succeed in another run on
    // this database.
    wykonaj(QStringLiteral("DELETE FROM KALENDARZ_PRACY_SZCZEGOLY WHERE ID = -7"));
}

TEST_F(SzablonyRamki, WithTheRecordsOnTheProgramsBackEndTheTransactionParameterReadsCommittedDays)
{
    const QString kps = szablon(QStringLiteral("KAL-TR-WLASNY"));
    dzien(kps, "2024-10-14", "2024-10-15");
    const QString prc = pracownik(QStringLiteral("KAL-TR-WL"), kps);
    // The transaction parameter is given, but here the view stays on the program's own connection
    // and no form has opened a transaction. The frame has to open and read the committed days all
    // the same.
    auto f = otworz({{QStringLiteral("TYP"), QStringLiteral("PRC")},
                     {QStringLiteral("FK_PRC"), prc},
                     {QStringLiteral("_@TRANSACTION"), QStringLiteral("1")}});
    ASSERT_TRUE(f);
    EXPECT_EQ(zdarzenia(*f).size(), 1);
    // A day committed later shows on the next load.
    dzien(kps, "2024-10-21", "2024-10-21");
    f->Refresh(0);
    EXPECT_EQ(zdarzenia(*f).size(), 2);
}
