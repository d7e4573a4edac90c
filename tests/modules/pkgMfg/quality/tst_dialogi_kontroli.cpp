// SPDX-License-Identifier: GPL-3.0-or-later
// The dialogs of quality control offscreen, opened through their registered openers: the finishing
// options (without options, an unreserved batch, the split and the two returns), and the quantity
// of a split or a reservation, confirmed and cancelled.

#include "MfgTestSupport.h"
#include "DialogAnswers.h"
#include "Editors.h"
#include "EditorTypes.h"
#include "MessageRecorder.h"
#include "ModalDriver.h"
#include "uAppLog.h"
#include "ufrKjkDialogi.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace mfg_test;
namespace w = vyn::widgets;

// Fixture for dialogs that are opened through AppIF->Dialog. Each test queues a step first and
// opens the dialog second, since the step has to work on the window while that call is still
// running; the results are checked once it returns.
class DialogiKontroli : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { aplikacja(); }
    // No case here expects a message, so one recorded at any point in a test fails it, with the
    // texts printed.
    void TearDown() override { EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'\n').toStdString(); }

    // The flags' states as "value/enabled" of split, defective-part return and whole-batch return.
    static QString stany(const TfrKjkZakonczDlg &d)
    {
        QStringList s;
        // The array order fixes the order of the three groups in the text: "1+ 0- 0-" means the
        // split is ticked and enabled while both returns are clear and disabled.
        for (const w::CheckBoxEdit *ck : {d.ckWydziel, d.ckGeneruj, d.ckGenerujCalyZwrot})
            s << QStringLiteral("%1%2").arg(ck->value().toBool() ? 1 : 0).arg(ck->isEnabled() ? "+" : "-");
        return s.join(u' ');
    }

    ModalDriver kierowca;
    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

TEST_F(DialogiKontroli, ZakonczenieKontroliPodajeOpcje)
{
    // The cases pin how the boxes depend on each other. Both returns stay disabled until the split
    // is ticked, and unticking it clears and disables them again. The returns exclude each other
    // and the last one clicked wins: split, defective part, whole batch ends as "1+ 0+ 1+" and
    // returns "101". An unreserved batch opens with the whole return ticked but locked, and that
    // flag is still returned, as "001".
    const struct
    {
        const char *opis;
        const char *rezerwacja, *bezOpcji;
        QStringList klikniecia;   // the boxes clicked in turn
        const char *poOtwarciu, *poKliknieciach;
        const char *flagi;   // WYDZIEL_WADLIWE_PARTIE, GENERUJ_ZWROT, GENERUJ_CALY_ZWROT returned
    } przypadki[] = {
        {"without options", "1", "1", {QStringLiteral("ckWydziel")}, "0- 0- 0-", "0- 0- 0-", "000"},
        {"an unreserved batch", "0", "0", {}, "0+ 0- 1-", "0+ 0- 1-", "001"},
        {"split, then the defective part, then the whole batch",
         "1",
         "0",
         {QStringLiteral("ckWydziel"), QStringLiteral("ckGeneruj"), QStringLiteral("ckGenerujCalyZwrot")},
         "0+ 0- 0-",
         "1+ 0+ 1+",
         "101"},
        {"the whole batch, then the defective part",
         "1",
         "0",
         {QStringLiteral("ckWydziel"), QStringLiteral("ckGenerujCalyZwrot"), QStringLiteral("ckGeneruj")},
         "0+ 0- 0-",
         "1+ 1+ 0+",
         "110"},
        {"split unticked again",
         "1",
         "0",
         {QStringLiteral("ckWydziel"), QStringLiteral("ckGeneruj"), QStringLiteral("ckWydziel")},
         "0+ 0- 0-",
         "0+ 0- 0-",
         "000"},
    };
    for (const auto &c : przypadki) {
        SCOPED_TRACE(c.opis);
        TAppMapa wartosci{{QStringLiteral("KOD"), QStringLiteral("KJK 7/2026")},
                          {QStringLiteral("REZERWACJA_PARTII"), QLatin1String(c.rezerwacja)}};
        TAppMapa params{{QStringLiteral("_@ZAKONCZ_BEZ_OPCJI"), QLatin1String(c.bezOpcji)}};
        QStringList widziane;
        // The step collects four texts in the order compared below: the title, the boxes at
        // opening, whether the code field is enabled, and the boxes after the clicks.
        kierowca.then([&](QWidget *okno) {
            auto *d = qobject_cast<TfrKjkZakonczDlg *>(okno);
            // A failed ASSERT in this lambda leaves only the lambda; the test body goes on after
            // the dialog call.
            ASSERT_NE(d, nullptr);
            widziane << d->stxTytul->text() << stany(*d) << QString::number(d->edKod->isEnabled());
            for (const QString &nazwa : c.klikniecia) {
                auto *ck = d->findChild<w::CheckBoxEdit *>(nazwa);
                ASSERT_NE(ck, nullptr) << nazwa.toStdString();
                // A disabled box is passed over, as a real click on it would do nothing. In the
                // case without options the click on ckWydziel is therefore skipped and the state
                // stays "0- 0- 0-".
                if (ck->isEnabled())
                    ck->changeValue(!ck->value().toBool());
            }
            widziane << stany(*d);
            zrzut(d, "kjk_zakonczenie.png");
            d->Zatwierdz();
        });
        EXPECT_GT(AppIF->Dialog(IDX("DI_KJK_ZAKONCZ"), &wartosci, &params, nullptr), 0);
        EXPECT_EQ(widziane,
                  (QStringList{QStringLiteral(" ZAKOŃCZENIE KONTROLI "), QLatin1String(c.poOtwarciu),
                               QStringLiteral("0"), QLatin1String(c.poKliknieciach)}));
        // The flags are joined into one text to match the table. A flag the dialog did not write
        // would add an empty string, so "00" would fail against "000".
        EXPECT_EQ(wartosci[QStringLiteral("WYDZIEL_WADLIWE_PARTIE")] + wartosci[QStringLiteral("GENERUJ_ZWROT")]
                      + wartosci[QStringLiteral("GENERUJ_CALY_ZWROT")],
                  QLatin1String(c.flagi));
        EXPECT_EQ(wartosci[QStringLiteral("KOD")], QStringLiteral("KJK 7/2026"));
    }
}

TEST_F(DialogiKontroli, IloscPartiiLubRezerwacji)
{
    // An empty value and "0" both give the split title; "1" gives the reservation title.
    const struct
    {
        const char *rezerwacja;
        const char *tytul;
    } przypadki[] = {
        {"", " · ROZDZIELENIE PARTII · "}, {"0", " · ROZDZIELENIE PARTII · "}, {"1", " · REZERWACJA ILOŚCI · "}};
    for (const auto &c : przypadki) {
        TAppMapa wartosci;
        TAppMapa params{{QStringLiteral("REZERWACJA_ILOSCI"), QLatin1String(c.rezerwacja)}};
        QString tytul, poczatkowa;
        kierowca.then([&](QWidget *okno) {
            auto *d = qobject_cast<TfrPrtIloscDlg *>(okno);
            ASSERT_NE(d, nullptr);
            tytul = d->stxTytul->text();
            // Read before the new quantity is set, so it is what the dialog starts with when the
            // caller's map is empty.
            poczatkowa = d->Kontrolki->GetValuesFromControls(false).at(QStringLiteral("ILOSC"));
            d->Kontrolki->SetValueToControl(QStringLiteral("ILOSC"), QStringLiteral("2,5"));
            zrzut(d, "prt_ilosc.png");
            d->Zatwierdz();
        });
        EXPECT_GT(AppIF->Dialog(IDX("DI_PRT_ILOSC"), &wartosci, &params, nullptr), 0) << c.rezerwacja;
        EXPECT_EQ(tytul, QString::fromUtf8(c.tytul));
        // Quantities are compared as numbers, not texts: "2,5" entered with a decimal comma is
        // expected back as 2.5.
        EXPECT_EQ(AppLog::vynStrToDouble(poczatkowa, -1), 0.0);
        EXPECT_EQ(AppLog::vynStrToDouble(wartosci[QStringLiteral("ILOSC")], -1), 2.5);
    }
}

// Cancel goes in two steps (the first Escape only moves the focus to "Anuluj"); either way the
// dialog answers 0 and leaves the caller's values as they were. The answers never wait: a dialog
// left open by its step is rejected and counted.
TEST_F(DialogiKontroli, IloscPartiiAnulowana)
{
    const struct
    {
        const char *opis;
        std::function<void(TfrPrtIloscDlg &)> anuluj;
    } przypadki[] = {
        {"the Anuluj button clicked", [](TfrPrtIloscDlg &d) { QTest::mouseClick(d.btAnuluj, Qt::LeftButton); }},
        {"Escape twice",
         [](TfrPrtIloscDlg &d) {
             QTest::keyClick(&d, Qt::Key_Escape);
             EXPECT_TRUE(d.isVisible());
             EXPECT_EQ(d.focusWidget(), d.btAnuluj);
             // The second Escape goes to the focused button, not to the dialog, which is how a key
             // press would travel after the focus has moved.
             QTest::keyClick(d.focusWidget(), Qt::Key_Escape);
         }},
    };
    for (const auto &c : przypadki) {
        SCOPED_TRACE(c.opis);
        TAppMapa wartosci{{QStringLiteral("ILOSC"), QStringLiteral("7")}};
        TAppMapa params;
        // Created anew for each case, so the count of unanswered dialogs covers this case alone.
        DialogAnswers odpowiedzi;
        bool otwarty = false;
        odpowiedzi.then([&](QWidget *okno) {
            auto *d = qobject_cast<TfrPrtIloscDlg *>(okno);
            ASSERT_NE(d, nullptr);
            otwarty = true;
            // The field is changed to 3 before cancelling; otherwise the 7 found afterwards would
            // not show that the edit was dropped.
            d->Kontrolki->SetValueToControl(QStringLiteral("ILOSC"), QStringLiteral("3"));
            c.anuluj(*d);
        });
        EXPECT_EQ(AppIF->Dialog(IDX("DI_PRT_ILOSC"), &wartosci, &params, nullptr), 0);
        EXPECT_TRUE(otwarty);
        EXPECT_EQ(odpowiedzi.unanswered(), 0);
        // Comparing the whole map also catches a key added by a cancelled dialog, not just a
        // changed quantity.
        EXPECT_EQ(wartosci, (TAppMapa{{QStringLiteral("ILOSC"), QStringLiteral("7")}}));
    }
}

}   // namespace
