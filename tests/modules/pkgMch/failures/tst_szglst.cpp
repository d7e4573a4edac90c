// SPDX-License-Identifier: GPL-3.0-or-later
// The failure-report lists made by their registered creators: a failure from the object's tab to a
// service order through the register, with the report form driven offscreen as a user would, the
// mail request recorded and the order's form scripted; the register's object filter.

#include "SzgTestSupport.h"
#include "EditorTypes.h"
#include "GridTableView.h"
#include "LayoutGroup.h"
#include "ufmSzgInfoLst.h"
#include "ufmSzgLst.h"
#include "ufmSzgZalLst.h"
#include "ufrSzgEdc.h"
#include "uvynDbControls2.h"

#include <QLabel>

#include <QApplication>
#include <QToolButton>

namespace {

using namespace szg_test;
using AppLog::vynValue;

// Drives the failure-report lists through the application's registered list creators and checks
// what reaches the tables, the recorded mail and the lists themselves. The fixture opens a list by
// its identifier, reads a column as texts and focuses a row by report number; the tests then click
// the list's own buttons. A click opens forms and pickers, so their answers and steps are queued
// before it and the outcome is read after it. Expected numbers are read by SQL, so a list is
// compared with the stored rows and not with itself.
class ListyZgloszen : public Zgloszenia
{
protected:
    template <class T>
    T *otworz(const char *mi, TAppMapa params)
    {
        // The creator returns a base frame. The cast gives null both when no frame came back and
        // when it is of another class, and the failed EXPECT still returns that null, so callers
        // assert on the pointer before using it.
        TvynFrame *ramka = AppIF->fmLista(AppIF->IConst(QLatin1String(mi)), kSzg, kSzg, &params, &okno);
        auto *lista = qobject_cast<T *>(ramka);
        EXPECT_NE(lista, nullptr) << mi;
        return lista;
    }

    // The texts of a field over the grid's rows, in their order.
    static QStringList kolumna(const TxfmListaBazowa *lista, const char *pole)
    {
        QStringList out;
        // The column is looked up once by field name, then one text is added for each row from row
        // 0. A comparison with a one-element list therefore also proves that the grid has no
        // second row.
        const int k = lista->tvMain->columnIndex(QLatin1String(pole));
        for (int r = 0; r < lista->tvMain->rowCount(); ++r)
            out << lista->tvMain->value(r, k).toString();
        return out;
    }

    static void ustawNa(TxfmListaBazowa *lista, int numer)
    {
        // A position in these texts is also the row index, because kolumna adds exactly one text
        // per row. indexOf gives -1 for a number that is not listed, which the assertion stops
        // before it reaches the grid.
        const int r = int(kolumna(lista, "NUMER").indexOf(QString::number(numer)));
        ASSERT_GE(r, 0) << numer;
        lista->tvMain->setFocusedRow(r);
    }

    // Handed to the list creator as the window for the frames; it stays hidden until a test needs
    // a picture.
    QWidget okno;
};

// Reads the report's number from the table by its id, as the value that the lists' NUMER column
// has to match.
int numerZgloszenia(int id)
{
    return ile(QStringLiteral("SELECT NUMER FROM SERWIS_ZGLOSZENIA WHERE ID = %1").arg(id));
}

// A failure from report to order: added on the object's tab (only the employee is asked for), the
// object's failures on the form's right, one taken by a double click; saved as a new report with
// its number and one mail request; "Zlecenie" in the register raises the order once, the report is
// accepted and leaves the information list; a second "Zlecenie" is refused and refreshes nothing.
TEST_F(ListyZgloszen, OdZgloszeniaDoZlecenia)
{
    const int maszyna = obiekt(QStringLiteral("SZG-E2E"));
    wykonaj(QStringLiteral("UPDATE MASZYNY SET NAZWA = 'Prasa hydrauliczna' WHERE ID = %1").arg(maszyna));
    // Three people are linked to the object: one without an address, one whose address has no "@",
    // one with a proper address. Only the third may appear among the recipients of the mail
    // request.
    pracownikObiektu(maszyna, QStringLiteral("SZG-E2E-1"), QString(), true);
    pracownikObiektu(maszyna, QStringLiteral("SZG-E2E-2"), QStringLiteral("bez-malpy.example.org"), true);
    pracownikObiektu(maszyna, QStringLiteral("SZG-E2E-3"), QStringLiteral("utrzymanie@example.org"), true);
    const int zglaszajacy = pracownik(QStringLiteral("SZG-E2E-Z"));
    wykonaj(QStringLiteral("UPDATE PRACOWNICY SET IMIE = 'Anna', NAZWISKO = 'Nowak' WHERE ID = %1").arg(zglaszajacy));
    // An activity of the object that is no failure. The form's list is later compared with exactly
    // one text, "Wyciek oleju", so this one showing up there would fail the test.
    wykonaj(QStringLiteral(
                "INSERT INTO MASZYNY_DZIALANIA (ID, FK_MDZ_MSZ, FK_MDZ_DZL) VALUES (NEXT VALUE FOR G_MDZ_ID, %1, %2)")
                .arg(maszyna)
                .arg(dzialanie(QStringLiteral("SZG-E2E-PRZEGLAD"), 1)));
    const int awaria = awariaObiektu(maszyna, QStringLiteral("Wyciek oleju"));

    auto *zakladka = otworz<TfmSzgZalLst>("MI_SZGZAL",
                                          {{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_SZG_MSZ")},
                                           {QStringLiteral("_@FK_VALUE"), QString::number(maszyna)},
                                           {QStringLiteral("_@TITLE"), tekst(" · Zgłoszenia · ")}});
    ASSERT_NE(zakladka, nullptr);
    EXPECT_TRUE(zakladka->sbKlonuj->isHidden());
    EXPECT_EQ(zakladka->sbGenerujSerwis->toolTip(), QStringLiteral("Generuj zlecenie serwisowe"));
    // The employee picker's answer has to be set before the click that opens it. No answer is set
    // for the object picker, which must stay closed because the tab already knows its object.
    wybierz(IDX("MI_PRC"), {zglaszajacy, {}});
    // Only queued here; it runs once the click below has opened the form. The parameter okno hides
    // the fixture's member of that name and is the form itself.
    driver.then([&](QWidget *okno) {
        auto *f = qobject_cast<TfrSzgEdc *>(okno);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->stxTytul->text(), tekst(" · NOWE ZGŁOSZENIE · "));
        EXPECT_EQ(f->Wybor(QStringLiteral("FK_SZG_MSZ"))->GetId(), maszyna);
        EXPECT_EQ(f->Wybor(QStringLiteral("FK_SZG_PRC"))->GetId(), zglaszajacy);
        EXPECT_EQ(f->dtData->value().toDate(), QDate::currentDate());
        EXPECT_FALSE(f->ckDataZatrzymania->value().toBool());
        EXPECT_FALSE(vyn::widgets::LayoutGroup::isItemVisible(okno, QStringLiteral("lciStatus")));
        TxfmListaBazowa *awarie = f->ListaAwarii();
        ASSERT_NE(awarie, nullptr);
        EXPECT_EQ(kolumna(awarie, "DZL_OPIS"), QStringList{QStringLiteral("Wyciek oleju")});
        awarie->tvMain->setFocusedRow(0);
        // The handler is called directly with the focused row. The failure it takes must then be
        // the form's own choice, which is checked before saving and again in the stored row.
        awarie->tvMainCellDblClick(0, awarie->tvMain->columnIndex(QStringLiteral("DZL_OPIS")));
        EXPECT_EQ(f->Wybor(QStringLiteral("FK_SZG_DZL"))->GetId(), awaria);
        okno->resize(std::max(okno->width(), 1000), std::max(okno->height(), 560));
        zrzut(okno, "zgloszenie_nowe.png");
    });
    driver.then(wpisz(QStringLiteral("meOpis"), QStringLiteral("Kapie spod siłownika")));
    driver.press(QStringLiteral("btZatwierdz"));
    // The queued steps are used up during this click: the checks, the typed description and the
    // confirmation. A step still pending afterwards would mean that the form did not get that far.
    zakladka->sbDodaj->click();
    EXPECT_EQ(driver.pending(), 0);
    // The object was created by this test, so the highest id among its reports is the one just
    // saved. The assertion prints the recorded messages, which tell why a save was refused.
    const int raport = ile(QStringLiteral("SELECT MAX(ID) FROM SERWIS_ZGLOSZENIA WHERE FK_SZG_MSZ = %1").arg(maszyna));
    ASSERT_GT(raport, 0) << komunikaty.texts().join(u'|').toStdString();
    EXPECT_EQ(otwarcia(IDX("MI_MSZ")), 0);
    ASSERT_EQ(otwarcia(IDX("MI_PRC")), 1);
    const TAppMapa wyborPracownika = ostatnieParametry(IDX("MI_PRC"));
    for (const char *klucz : {"_@NO_DETAILS", "_@NO_SYS_RECORDS", "TYLKO_AKTYWNI", "PRACOWNICY_UR"})
        EXPECT_EQ(vynValue(&wyborPracownika, QLatin1String(klucz)), QStringLiteral("1")) << klucz;
    const int numer = numerZgloszenia(raport);
    EXPECT_GT(numer, 0);
    // Status, employee and failure are compared as one text such as "0/12/34". A NULL in one of
    // them makes the whole SQL expression NULL, so an unset key cannot pass.
    EXPECT_EQ(tekstZgloszenia(raport, "STATUS || '/' || FK_SZG_PRC || '/' || FK_SZG_DZL"),
              QStringLiteral("0/%1/%2").arg(zglaszajacy).arg(awaria));
    ASSERT_EQ(poczta->wyslane.size(), 1u);
    const TAppMapa mail = poczta->wyslane[0].zadanie;
    // The whole map is compared, so an extra key would fail as well as a wrong text. The number in
    // the subject is the one read from the table.
    EXPECT_EQ(mail,
              (TAppMapa{{QStringLiteral("TEMAT"), QStringLiteral("Awaria %1").arg(numer)},
                        {QStringLiteral("TRESC"),
                         tekst("Obiekt: SZG-E2E/Prasa hydrauliczna\nZgłosił: (SZG-E2E-Z) Anna Nowak\n"
                               "Awaria: Wyciek oleju\nOpis: Kapie spod siłownika")},
                        {QStringLiteral("ODBIORCY"), QStringLiteral("utrzymanie@example.org")}}));
    EXPECT_EQ(poczta->wyslane[0].id, 0);
    EXPECT_EQ(poczta->wyslane[0].owner, zakladka);
    EXPECT_EQ(kolumna(zakladka, "NUMER"), QStringList{QString::number(numer)});

    // The register of this object and the information panel's list.
    auto *rejestr = otworz<TfmSzgLst>("MI_SZG", {{QStringLiteral("FK_SZG_MSZ"), QString::number(maszyna)}});
    auto *informacja = otworz<TfmSzgInfoLst>("MI_SZG_INFO",
                                             {{QStringLiteral("_@HIDE_TITLE"), QStringLiteral("1")},
                                              {QStringLiteral("_@DISABLE_EDITING"), QStringLiteral("1")}});
    ASSERT_TRUE(rejestr && informacja);
    EXPECT_TRUE(kolumna(informacja, "NUMER").contains(QString::number(numer)));
    EXPECT_EQ(rejestr->sbZlecenie->text(), QStringLiteral("Zlecenie"));
    EXPECT_EQ(rejestr->sbZlecenie->toolTip(), tekst("Utwórz zlecenie"));
    EXPECT_FALSE(rejestr->sbDrukuj->isHidden());
    // The scripted order form gives back the id it was called with.
    formularz([](int id, TAppMapa *) { return id; });
    // The counter is a running total, so its value before the click is kept: the first click must
    // add one, the refused second click nothing.
    const int odswiezen = OdswiezAwarieTestowe::uruchomienia();
    ustawNa(rejestr, numer);
    rejestr->sbZlecenie->click();
    EXPECT_EQ(OdswiezAwarieTestowe::uruchomienia(), odswiezen + 1);
    EXPECT_EQ(tekstZgloszenia(raport, "STATUS"), QStringLiteral("1"));
    const int srwNumer = ile(QStringLiteral("SELECT NUMER FROM SERWIS WHERE FK_SRW_SZG = %1").arg(raport));
    EXPECT_GT(srwNumer, 0);
    // The register shows the new order and status without a refresh from the test, unlike the
    // information list, which is refreshed by hand below.
    EXPECT_EQ(kolumna(rejestr, "SRW_NUMER"), QStringList{QString::number(srwNumer)});
    EXPECT_EQ(kolumna(rejestr, "STATUS"), QStringList{QStringLiteral("1")});
    informacja->Refresh(0);
    EXPECT_FALSE(kolumna(informacja, "NUMER").contains(QString::number(numer)));
    // The two other lists are hidden so that the register alone fills the window in the picture.
    zakladka->hide();
    informacja->hide();
    okno.resize(1300, 320);
    okno.show();
    rejestr->setGeometry(0, 0, 1300, 320);
    QApplication::processEvents();
    zrzut(&okno, "zgloszenia_rejestr.png");

    // Earlier messages are dropped so that the comparison below sees only what the second click
    // reports.
    komunikaty.clear();
    ustawNa(rejestr, numer);
    rejestr->sbZlecenie->click();
    EXPECT_EQ(komunikaty.texts(), QStringList{tekst("Dla wybranego zgłoszenia istnieje już zlecenie!")});
    EXPECT_EQ(OdswiezAwarieTestowe::uruchomienia(), odswiezen + 1);
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM SERWIS WHERE FK_SRW_SZG = %1").arg(raport)), 1);
    okno.hide();
}

// The register: its title and columns; all reports without an object parameter, that object's
// only with one.
TEST_F(ListyZgloszen, RejestrIFiltrObiektu)
{
    // Two objects with one report each, both by the same employee, so that only the object can
    // tell the reports apart.
    const int a = obiekt(QStringLiteral("SZG-FLT-A"));
    const int b = obiekt(QStringLiteral("SZG-FLT-B"));
    const int prc = pracownik(QStringLiteral("SZG-FLT-P"));
    const int zA = numerZgloszenia(zgloszenie({a, prc}));
    const int zB = numerZgloszenia(zgloszenie({b, prc}));

    auto *wszystkie = otworz<TfmSzgLst>("MI_SZG", {{QStringLiteral("FK_SZG_MSZ"), QString()}});
    ASSERT_NE(wszystkie, nullptr);
    EXPECT_EQ(wszystkie->stxTytul->text(), tekst(" · ZGŁOSZENIA AWARII · "));
    // Checked with contains because the unfiltered register also lists whatever other reports the
    // database holds; the filtered one below is compared exactly.
    const QStringList numery = kolumna(wszystkie, "NUMER");
    EXPECT_TRUE(numery.contains(QString::number(zA)) && numery.contains(QString::number(zB)));
    auto *jednego = otworz<TfmSzgLst>("MI_SZG", {{QStringLiteral("FK_SZG_MSZ"), QString::number(a)}});
    ASSERT_NE(jednego, nullptr);
    EXPECT_EQ(kolumna(jednego, "NUMER"), QStringList{QString::number(zA)});

    const vyn::widgets::GridTableView *tv = wszystkie->tvMain;
    QStringList widoczne;
    // Hidden columns are skipped and the rest joined in view order, so one comparison covers both
    // which columns show and their sequence.
    for (int c = 0; c < tv->columnCount(); ++c)
        if (tv->column(c).visible)
            widoczne << tv->column(c).field;
    EXPECT_EQ(widoczne.join(u' '),
              QStringLiteral("NUMER DATA STATUS DATA_ZATRZYMANIA PRIORYTET PRC_KOD MSZ_KOD MSZ_NAZWA "
                             "MSZ_PRIORYTET OPIS DZL_OPIS SRW_NUMER SRW_STATUS SAW_NAZWA PAW_NAZWA LMS_KOD"));
    EXPECT_EQ(tv->column(tv->columnIndex(QStringLiteral("STATUS"))).repositoryItem, QStringLiteral("imSzgStatus"));
}

}   // namespace
