// SPDX-License-Identifier: GPL-3.0-or-later
// The work-day dialog: a template day with no period, the hours enabled only for a working day and
// returned in any case, the working time past midnight, the dates in order, the values that open
// nothing, the calendar-day variant with its statuses and absence reason; and the calendar-day
// logic's keys.

#include "AppDmTestSupport.h"
#include "EditorTypes.h"
#include "EmpTestSupport.h"
#include "LayoutGroup.h"
#include "ModalDriver.h"
#include "uLogKdn.h"
#include "uvynDbControls2.h"
#include "ufrKlnPrcDlg.h"

#include <QDate>
#include <QLabel>
#include <QPushButton>
#include <QTime>

using namespace emp_test;

namespace {

const int kDialog = IDX("DI_KLN_PRC");

// Kept in alphabetical order, because klucze() returns the keys as the map iterates them and the
// tests compare the two lists element by element. FK_KZP_KPS, which the template tests pass in, is
// not listed: after a confirmed dialog it must be gone from the map.
const QStringList kKlucze = {"DATA_DO",    "DATA_OD", "FK_KDN_PNB", "FK_KSZ_KPS", "GODZINA_DO",
                             "GODZINA_OD", "KOLOR",   "STATUS",     "UWAGI"};

QStringList klucze(const TAppMapa &m)
{
    QStringList k;
    for (const auto &[klucz, wartosc] : m)
        k << klucz;
    return k;
}

// Adds a schedule template with only its code filled in and returns its key as text. The code is
// pasted between the quotes as it stands, so it must not contain an apostrophe.
QString szablon(const QString &kod)
{
    return vyn::test::wiersz("G_KPS_ID", QStringLiteral("KALENDARZ_PRACY_SZABLONY"), QStringLiteral("KOD"),
                             QStringLiteral("'%1'").arg(kod));
}

// The dialog opened through its opener with the values and parameters; `kroki` plays the user.
int otworz(TAppMapa &wartosci, TAppMapa params, const std::function<void(TfrKlnPrcDlg &)> &kroki)
{
    ModalDriver kierowca;
    int widziany = 0;
    // The step has to be queued before Dialog(), which returns only once the dialog is done.
    // ASSERT_NE leaves just this lambda, so with a window of another class widziany stays 0 and
    // the check after Dialog() reports it.
    kierowca.then([&](QWidget *okno) {
        auto *d = qobject_cast<TfrKlnPrcDlg *>(okno);
        ASSERT_NE(d, nullptr);
        ++widziany;
        kroki(*d);
        // A confirmation that succeeded has already closed the dialog; one that was refused, or a
        // step that never confirmed, ends here as cancelled.
        if (d->isVisible())
            d->btAnulujClick();
    });
    const int wynik = AppIF->Dialog(kDialog, &wartosci, &params, nullptr);
    EXPECT_EQ(widziany, 1);
    return wynik;
}

// Asks the layout whether the item is shown. QWidget::isVisible() would also be false whenever the
// window around it is hidden.
bool widoczny(const QWidget *w)
{
    return vyn::widgets::LayoutGroup::isShownInLayout(w);
}

// With neither DATA_OD nor DATA_DO given, the period is hidden and the dialog falls back to status
// 0 and 8:00 to 16:00. The template is shown but disabled.
TEST_F(Emp, DzienSzablonuBezOkresu)
{
    const QString kps = szablon(QStringLiteral("KPS-DLG"));
    TAppMapa wartosci{{QStringLiteral("FK_KZP_KPS"), kps}};
    const int wynik =
        otworz(wartosci, {{QStringLiteral("_@TITLE"), QStringLiteral(" · DZIEŃ PRACY · ")}}, [](TfrKlnPrcDlg &d) {
            d.show();
            EXPECT_FALSE(widoczny(d.lcgOkres));
            EXPECT_TRUE(widoczny(d.lcgSzablon));
            EXPECT_FALSE(d.lcgSzablon->isEnabled());
            EXPECT_FALSE(widoczny(d.lcgPowod));
            EXPECT_EQ(d.rgStatus->value().toInt(), 0);
            EXPECT_TRUE(d.lcgGodziny->isEnabled());
            EXPECT_EQ(d.dtGodzina_Pracy_Od->value().toTime(), QTime(8, 0));
            EXPECT_EQ(d.dtGodzina_Pracy_Do->value().toTime(), QTime(16, 0));
            EXPECT_EQ(d.laPracuje->text(), QStringLiteral(" Łącznie: 08:00"));
            // The colour travels as a number with red in the lowest byte: red is 255 (0x0000FF)
            // here, and green is 65280 (0x00FF00) in the next test. Reading it as Qt's RGB order
            // would swap red and blue.
            EXPECT_EQ(d.Kolor(), QColor(Qt::red));
            EXPECT_EQ(d.cbKolor->text(), QStringLiteral("Domyślny"));
            zrzutOkna(&d, "emp_dzien_szablonu");
            d.Zatwierdz();
        });
    EXPECT_EQ(wynik, 1);
    // The whole key list is compared before single values are read: indexing a missing key gives
    // an empty text, so the two empty dates below would pass even if the dialog had not written
    // them.
    EXPECT_EQ(klucze(wartosci), kKlucze);
    EXPECT_EQ(wartosci[QStringLiteral("DATA_OD")], QString());
    EXPECT_EQ(wartosci[QStringLiteral("DATA_DO")], QString());
    EXPECT_EQ(wartosci[QStringLiteral("STATUS")], QStringLiteral("0"));
    EXPECT_EQ(wartosci[QStringLiteral("KOLOR")], QStringLiteral("255"));
    EXPECT_EQ(wartosci[QStringLiteral("FK_KSZ_KPS")], kps);
}

// The status decides only whether the hours can be edited. For 1 and 2 the group is disabled, yet
// both times must still come back with the other values.
TEST_F(Emp, DzienWolnyWylaczaGodzinyICzasPrzezPolnoc)
{
    const QString kps = szablon(QStringLiteral("KPS-GDZ"));
    struct Przypadek
    {
        const char *nazwa;
        int status;
        QTime od, doGodziny;
        const char *lacznie;
    };
    // An end that is not later than the start belongs to the next day: 22:00 to 6:00 is 6 - 22 +
    // 24 = 8 hours, and equal times, 9:00 to 9:00, make 24:00 rather than 00:00.
    const Przypadek przypadki[] = {
        {"working day", 0, QTime(8, 0), QTime(16, 0), " Łącznie: 08:00"},
        {"night shift", 0, QTime(22, 0), QTime(6, 0), " Łącznie: 08:00"},
        {"day off", 1, QTime(7, 30), QTime(15, 0), " Łącznie: 07:30"},
        {"holiday", 2, QTime(9, 0), QTime(9, 0), " Łącznie: 24:00"},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        TAppMapa wartosci{{QStringLiteral("FK_KZP_KPS"), kps}, {QStringLiteral("KOLOR"), QStringLiteral("65280")}};
        QString lacznie;
        bool godziny = true;
        otworz(wartosci, {}, [&](TfrKlnPrcDlg &d) {
            EXPECT_EQ(d.Kolor(), QColor(Qt::green));
            d.rgStatus->changeValue(p.status);
            godziny = d.lcgGodziny->isEnabled();
            // Set in code even when the group is disabled, so that the total and the returned
            // hours are checked for days off as well.
            d.dtGodzina_Pracy_Od->changeValue(p.od);
            d.dtGodzina_Pracy_Do->changeValue(p.doGodziny);
            lacznie = d.laPracuje->text();
            d.Zatwierdz();
        });
        EXPECT_EQ(godziny, p.status == 0);
        EXPECT_EQ(lacznie, QString::fromUtf8(p.lacznie));
        EXPECT_EQ(wartosci[QStringLiteral("STATUS")], QString::number(p.status));
        EXPECT_EQ(wartosci[QStringLiteral("KOLOR")], QStringLiteral("65280"));
        QTime od, doGodziny;
        // Parsed back to QTime, so the check does not depend on how the dialog formats the hours.
        EXPECT_TRUE(vyn::rtl::TryStrToTime(wartosci[QStringLiteral("GODZINA_OD")], od));
        EXPECT_TRUE(vyn::rtl::TryStrToTime(wartosci[QStringLiteral("GODZINA_DO")], doGodziny));
        EXPECT_EQ(od, p.od);
        EXPECT_EQ(doGodziny, p.doGodziny);
    }
}

// The period starts reversed, 10 May to 3 May. The first confirmation must be refused with the
// dialog still open, and the second, after the end is moved to 14 May, must close it with 1.
TEST_F(Emp, OkresWKolejnosci)
{
    const QString kps = szablon(QStringLiteral("KPS-OKR"));
    TAppMapa wartosci{{QStringLiteral("FK_KZP_KPS"), kps},
                      {QStringLiteral("DATA_OD"), vyn::rtl::DateToStr(QDate(2027, 5, 10))},
                      {QStringLiteral("DATA_DO"), vyn::rtl::DateToStr(QDate(2027, 5, 3))}};
    QStringList widziane;
    const int wynik = otworz(wartosci, {}, [&](TfrKlnPrcDlg &d) {
        d.show();
        EXPECT_TRUE(widoczny(d.lcgOkres));
        d.Zatwierdz();
        // Taken between the two confirmations, since afterwards the dialog is closed. All messages
        // so far are copied, so an unexpected extra one fails the comparison too.
        widziane << komunikaty.texts() << (d.isVisible() ? QStringLiteral("otwarte") : QStringLiteral("zamknięte"));
        d.dtDataDo->changeValue(QDate(2027, 5, 14));
        d.Zatwierdz();
    });
    EXPECT_EQ(widziane,
              (QStringList{QStringLiteral("Data do nie może być mniejsza niż data od"), QStringLiteral("otwarte")}));
    EXPECT_EQ(wynik, 1);
    EXPECT_EQ(wartosci[QStringLiteral("DATA_DO")], vyn::rtl::DateToStr(QDate(2027, 5, 14)));
}

// Three inputs for which Dialog() must return -1 without showing a window: no values, a key that
// is not a number, and a numeric key with a status that is not a number.
TEST_F(Emp, BledneWartosciNicNieOtwieraja)
{
    const TAppMapa przypadki[] = {
        {},
        {{QStringLiteral("FK_KZP_KPS"), QStringLiteral("x")}},
        {{QStringLiteral("FK_KZP_KPS"), QStringLiteral("7")}, {QStringLiteral("STATUS"), QStringLiteral("x")}},
    };
    // Copied on purpose: Dialog() takes a pointer to a map it may change, and the cases are const.
    for (TAppMapa wartosci : przypadki) {
        ModalDriver kierowca;
        int pokazane = 0;
        // Meant not to run. If a window does appear, it is counted and closed, so the test fails
        // on the count.
        kierowca.then([&](QWidget *okno) {
            ++pokazane;
            okno->close();
        });
        TAppMapa params;
        EXPECT_EQ(AppIF->Dialog(kDialog, &wartosci, &params, nullptr), -1);
        EXPECT_EQ(pokazane, 0);
        kierowca.clear();
    }
}

// TRYB = KDN selects the calendar-day variant: no template key is needed, the period is shown
// instead of the template, and status 1 brings up the absence reason. The returned keys are the
// same as for a template day.
TEST_F(Emp, DzienPracownikaZPowodemNieobecnosci)
{
    const QString powod = vyn::test::wiersz("G_PBN_ID", QStringLiteral("POWODY_NIEOBECNOSCI"),
                                            QStringLiteral("KOD, OPIS"), QStringLiteral("'CH', 'Choroba'"));
    TAppMapa wartosci{{QStringLiteral("STATUS"), QStringLiteral("1")},
                      {QStringLiteral("DATA_OD"), vyn::rtl::DateToStr(QDate(2027, 6, 7))},
                      {QStringLiteral("DATA_DO"), vyn::rtl::DateToStr(QDate(2027, 6, 8))}};
    QStringList statusy;
    bool powodPrzyPracy = true;
    const int wynik = otworz(wartosci, {{QStringLiteral("TRYB"), QStringLiteral("KDN")}}, [&](TfrKlnPrcDlg &d) {
        d.show();
        EXPECT_TRUE(d.TrybDnia());
        EXPECT_FALSE(widoczny(d.lcgSzablon));
        EXPECT_TRUE(widoczny(d.lcgOkres));
        for (const auto &c : d.rgStatus->item()->properties().choices)
            statusy << QString::number(c.value.toInt()) + u'=' + c.description;
        EXPECT_TRUE(widoczny(d.lcgPowod));
        EXPECT_TRUE(d.lcgPowod->isEnabled());
        d.rgStatus->changeValue(0);
        // Joined with "or", so the later EXPECT_FALSE demands that the reason be both hidden and
        // disabled on a working day. The variable starts as true, so a step that never ran fails
        // as well.
        powodPrzyPracy = widoczny(d.lcgPowod) || d.lcgPowod->isEnabled();
        d.rgStatus->changeValue(1);
        // The reasons list answers with the chosen reason.
        const int n = IDX("MI_PBN");
        // The handler table is shared through AppIF, and the replacement captures the local powod
        // by reference. The previous handler is therefore put back right after the click and not
        // left to the end of the test.
        const auto stare = AppIF->ListWindows.Val(n);
        AppIF->ListWindows.InsOvr(n, [&](bool, int, int, TAppMapa *, QWidget *) { return powod.toInt(); });
        Q_EMIT d.edFkPbn->buttonClicked(0);
        AppIF->ListWindows.InsOvr(n, stare);
        EXPECT_EQ(d.edFkPbn->text(), QStringLiteral("Choroba"));
        zrzutOkna(&d, "emp_dzien_pracownika");
        d.Zatwierdz();
    });
    EXPECT_EQ(statusy,
              (QStringList{QStringLiteral("0=Dzień pracujący"), QStringLiteral("1=Nieobecny"),
                           QStringLiteral("2=Dzień wolny od pracy")}));
    EXPECT_FALSE(powodPrzyPracy);
    EXPECT_EQ(wynik, 1);
    EXPECT_EQ(klucze(wartosci), kKlucze);
    EXPECT_EQ(wartosci[QStringLiteral("FK_KDN_PNB")], powod);
    EXPECT_EQ(wartosci[QStringLiteral("STATUS")], QStringLiteral("1"));
}

// Keys must only grow, with gaps allowed. The last value is drawn directly from G_KDN_ID and must
// exceed b, which would not be expected if the logic numbered its rows from elsewhere, such as a
// counter running ahead of the generator.
TEST_F(Emp, LogikaDniKluczeZGeneratora)
{
    TLog *log = AppIF->Logs.Val(IDX("MI_KDN"));
    ASSERT_NE(dynamic_cast<LogKdn *>(log), nullptr);
    const int a = log->NewPKValue().toInt();
    const int b = log->NewPKValue().toInt();
    EXPECT_GT(a, 0);
    EXPECT_GT(b, a);
    EXPECT_GT(nastepnyZGeneratora("G_KDN_ID").toInt(), b);
}

}   // namespace
