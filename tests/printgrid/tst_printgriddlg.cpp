// SPDX-License-Identifier: GPL-3.0-or-later
// The grid print options dialog through its opener: which boxes show, their defaults and the
// caller's values, the coupling of the two print choices, and the values map afterwards.
#include "CommonTestSupport.h"
#include "EditorTypes.h"
#include "LayoutGroup.h"
#include "ModalDriver.h"
#include "ufrPrintGridDlg.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using TMapa = std::map<QString, QString>;

TfrPrintGridDlg *dialog(QWidget *okno)
{
    return qobject_cast<TfrPrintGridDlg *>(okno);
}

// What the window shows: the title box and the three boxes, "-" for a hidden one, "x" for a checked
// one, "!" for one that cannot be changed.
QString stan(QWidget *okno)
{
    TfrPrintGridDlg *d = dialog(okno);
    const auto pole = [](vyn::widgets::CheckBoxEdit *ck, vyn::widgets::LayoutItem *e) -> QString {
        if (e->isHidden())
            return QStringLiteral("-");
        const bool x = ck->item()->checkState(ck->value()) == vyn::widgets::CheckState::Checked;
        return QString(x ? QStringLiteral("x") : QStringLiteral("o"))
            + (e->isEnabled() ? QString() : QStringLiteral("!"));
    };
    return d->edTytul->text() + u'|' + pole(d->ckKolumna, d->lciKolumna) + pole(d->ckDetail, d->lciDetail)
        + pole(d->ckRoz, d->lciRoz);
}

class PrintGridDlg : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { commonIF(); }

    // Opens the dialog, records what it shows, runs the steps and confirms (or cancels).
    int otworz(TMapa *wartosci, TMapa params, QString *widok, std::function<void(TfrPrintGridDlg *)> kroki = {},
               const char *przycisk = "btZatwierdz")
    {
        driver.then([widok, kroki](QWidget *w) {
            *widok = stan(w);
            if (kroki)
                kroki(dialog(w));
        });
        driver.press(QString::fromLatin1(przycisk));
        return OtworzDialog<TfrPrintGridDlg>(wartosci, &params, nullptr);
    }

    static void kliknij(vyn::widgets::CheckBoxEdit *ck)
    {
        QWidget *pole = ck->inputWidget();
        QTest::mouseClick(pole, Qt::LeftButton, {}, QPoint(6, pole->height() / 2));
    }

    ModalDriver driver;
};

TEST_F(PrintGridDlg, ParametersChooseTheBoxes)
{
    struct Przypadek
    {
        TMapa params;
        TMapa wartosci;
        const char *widok;
        TMapa wynik;
    };
    const Przypadek przypadki[] = {
        // Empty parameter map: only the title and the extra column; DET and ROZ by default checked.
        {{}, {}, "|o--", {{"TYT", ""}, {"DET", "1"}, {"ROZ", "1"}, {"UWAGI", "0"}}},
        // A list frame's defaults.
        {{{"DETAILCHECKBOX", "1"}, {"ROZCHECKBOX", "1"}, {"PRINT_GRID_MODE", "0"}},
         {{"DET", "0"}, {"ROZ", "1"}, {"TYT", "Lista towarów"}},
         "Lista towarów|oox",
         {{"TYT", "Lista towarów"}, {"DET", "0"}, {"ROZ", "1"}, {"UWAGI", "0"}}},
        // Without dependent tabs: both optional boxes hidden, their values as passed.
        {{{"DETAILCHECKBOX", "0"}, {"ROZCHECKBOX", "0"}, {"TYLKO_WYDRUK_ROZSZERZONY", "1"}},
         {{"DET", "0"}, {"ROZ", "1"}, {"UWAGI", "1"}},
         "|x--",
         {{"TYT", ""}, {"DET", "0"}, {"ROZ", "1"}, {"UWAGI", "1"}}},
        // Only the extended print: shown checked and locked.
        {{{"ROZCHECKBOX", "1"}, {"TYLKO_WYDRUK_ROZSZERZONY", "1"}},
         {},
         "|o-x!",
         {{"TYT", ""}, {"DET", "1"}, {"ROZ", "1"}, {"UWAGI", "0"}}},
        {{{"ROZCHECKBOX", "1"}, {"TYLKO_WYDRUK_ROZSZERZONY", "x"}},
         {{"ROZ", "0"}},
         "|o-o",
         {{"TYT", ""}, {"DET", "1"}, {"ROZ", "0"}, {"UWAGI", "0"}}},
    };
    for (const Przypadek &p : przypadki) {
        TMapa wartosci = p.wartosci;
        QString widok;
        EXPECT_EQ(otworz(&wartosci, p.params, &widok), 1) << p.widok;
        EXPECT_EQ(widok, QString::fromUtf8(p.widok));
        EXPECT_EQ(wartosci, p.wynik) << p.widok;
    }
}

TEST_F(PrintGridDlg, GridModeCouplesTheTwoPrints)
{
    const TMapa tryb{{"DETAILCHECKBOX", "1"}, {"ROZCHECKBOX", "1"}, {"PRINT_GRID_MODE", "1"}};
    TMapa wartosci{{"DET", "0"}, {"ROZ", "1"}};
    QString widok, poKliknieciu;
    EXPECT_EQ(otworz(&wartosci, tryb, &widok,
                     [&poKliknieciu](TfrPrintGridDlg *d) {
                         kliknij(d->ckDetail);
                         poKliknieciu = stan(d);
                     }),
              1);
    EXPECT_EQ(widok, QStringLiteral("|oox"));
    EXPECT_EQ(poKliknieciu, QStringLiteral("|ox-"));
    EXPECT_EQ(wartosci.at("DET"), QStringLiteral("1"));
    EXPECT_EQ(wartosci.at("ROZ"), QStringLiteral("0"));

    EXPECT_EQ(otworz(&wartosci, tryb, &widok,
                     [&poKliknieciu](TfrPrintGridDlg *d) {
                         kliknij(d->ckDetail);
                         poKliknieciu = stan(d);
                     }),
              1);
    EXPECT_EQ(widok, QStringLiteral("|oxo"));   // the rule acts on clicks only
    EXPECT_EQ(poKliknieciu, QStringLiteral("|oox"));
    EXPECT_EQ(wartosci.at("DET"), QStringLiteral("0"));
    EXPECT_EQ(wartosci.at("ROZ"), QStringLiteral("1"));

    // Without the grid mode the boxes change independently.
    TMapa niezalezne{{"DET", "0"}, {"ROZ", "1"}};
    EXPECT_EQ(otworz(&niezalezne, {{"DETAILCHECKBOX", "1"}, {"ROZCHECKBOX", "1"}}, &widok,
                     [&poKliknieciu](TfrPrintGridDlg *d) {
                         kliknij(d->ckDetail);
                         poKliknieciu = stan(d);
                     }),
              1);
    EXPECT_EQ(poKliknieciu, QStringLiteral("|oxx"));
}

TEST_F(PrintGridDlg, TitleLimitAndTheOtherKeys)
{
    TMapa wartosci{{"INNY", "znika"}, {"TYT", QString(60, u'a')}};
    QString widok, wpisany;
    EXPECT_EQ(otworz(&wartosci, {}, &widok,
                     [&wpisany](TfrPrintGridDlg *d) {
                         d->edTytul->inputWidget()->setFocus();
                         QTest::keyClicks(d->edTytul->inputWidget(), QStringLiteral("bbb"));
                         wpisany = d->edTytul->text();
                     }),
              1);
    EXPECT_EQ(wpisany, QString(50, u'a'));
    EXPECT_EQ(wartosci, (TMapa{{"TYT", QString(50, u'a')}, {"DET", "1"}, {"ROZ", "1"}, {"UWAGI", "0"}}));

    TMapa anulowane{{"INNY", "zostaje"}, {"DET", "0"}};
    EXPECT_EQ(otworz(&anulowane, {}, &widok, {}, "btAnuluj"), 0);
    EXPECT_EQ(anulowane, (TMapa{{"INNY", "zostaje"}, {"DET", "0"}}));
}

TEST_F(PrintGridDlg, TitleBandAndScreenshot)
{
    TMapa wartosci;
    QString tytul;
    const QString folder = qEnvironmentVariable("TARVO_SCREENSHOTS");
    EXPECT_EQ(otworz(&wartosci, {{"DETAILCHECKBOX", "1"}, {"ROZCHECKBOX", "1"}}, &tytul,
                     [&tytul, folder](TfrPrintGridDlg *d) {
                         tytul = d->stxTytul->text();
                         if (!folder.isEmpty())
                             d->grab().save(folder + QStringLiteral("/printgrid_dialog.png"));
                     }),
              1);
    EXPECT_EQ(tytul, QStringLiteral(" · WYDRUK LISTY · "));
}

}   // namespace
