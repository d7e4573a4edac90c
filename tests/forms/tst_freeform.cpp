// SPDX-License-Identifier: GPL-3.0-or-later
// The free form through its opener: sizing to the content, the ways to close it, the command hook.

#include "FormsTestSupport.h"
#include "LayoutGroup.h"
#include "uxfrFreeForm.h"
#include "uxfrOknoBazowe.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

using namespace forms_test;
using TMapa = std::map<QString, QString>;

// The content is a single widget of fixed size, so a change to that widget changes the measured
// content by the same amount.
class TfrTestFF : public TxfrFreeForm
{
public:
    TfrTestFF(QWidget *owner, TMapa *params) : TxfrFreeForm(owner, params)
    {
        tresc = new QWidget;
        tresc->setFixedSize(250, 100);   // the widest part of the content
        lcgMain->addItem(tresc);
    }
    // Makes the whole content w x h, as laid out for showing.
    void rozmiar(int w, int h)
    {
        // The group properties are changed before measuring, because the difference below must be
        // taken from the layout as it will be shown.
        ZmienWlasciwosciGrupy(lcMain);
        const QSize teraz = RozmiarTresci();
        // Only the difference goes to the widget. If the content measured 270 x 140 around the 250
        // x 100 widget, asking for 300 x 200 would give 280 x 160 and leave the 20 x 40 around it
        // alone.
        tresc->setFixedSize(tresc->width() + w - teraz.width(), tresc->height() + h - teraz.height());
    }
    QWidget *tresc = nullptr;
};

class FreeForm : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { prepare(); }
    ModalDriver driver;
};

TEST_F(FreeForm, TheClientAreaIsTheContentsSizeAfterBeforeShow)
{
    // With a screen height of 500 the 80 % limit is 400, so the 200 high form fits and the 700
    // high one does not. The entry is shared through AppData and is erased at the end.
    AppData->Wartosci()[QStringLiteral("WYSOKOSC_EKRANU")] = QStringLiteral("500");
    TfrTestFF f(nullptr, nullptr);
    f.rozmiar(300, 200);
    ASSERT_EQ(f.RozmiarTresci(), QSize(300, 200));
    f.AfterCreate();
    f.BeforeShow();
    EXPECT_EQ(f.size(), QSize(300, 200));

    TfrTestFF wysoki(nullptr, nullptr);
    wysoki.rozmiar(300, 700);
    wysoki.AfterCreate();
    EXPECT_EQ(wysoki.height(), 400) << "cut to 80 % of the screen";
    wysoki.BeforeShow();
    EXPECT_EQ(wysoki.height(), 700) << "the content's height again";
    AppData->Wartosci().erase(QStringLiteral("WYSOKOSC_EKRANU"));
}

TEST_F(FreeForm, EscapeTheCloseButtonAndTheCloseBoxAllGiveZero)
{
    // Each way of closing is queued before the opener is called, since the opener returns its
    // result after the form has closed.
    driver.key(Qt::Key_Escape);
    EXPECT_EQ(OtworzFreeForm<TfrTestFF>(1, nullptr, nullptr), 0);
    driver.press(QStringLiteral("btZatwierdz"));
    EXPECT_EQ(OtworzFreeForm<TfrTestFF>(1, nullptr, nullptr), 0);
    driver.closeBox();
    EXPECT_EQ(OtworzFreeForm<TfrTestFF>(1, nullptr, nullptr), 0);
    // Nothing left in the queue shows that all three forms really came up and were closed by the
    // driver.
    EXPECT_EQ(driver.pending(), 0);
}

TEST_F(FreeForm, TheCommandHookIsRegisteredWhileTheFormIsShown)
{
    TMapa params = {{QStringLiteral("_@TITLE"), QStringLiteral("Karta")}};
    driver.then([](QWidget *w) {
        EXPECT_EQ(qobject_cast<TxfrFreeForm *>(w)->stxTytul->text(), QStringLiteral("Karta"));
        ASSERT_TRUE(AppIF->FreeFormCmd.Exs(3));
        TMapa mapa;
        EXPECT_EQ(AppIF->FreeFormCmd.Val(3)(QStringLiteral("DOWOLNE"), &mapa), -1) << "the base handles nothing";
        EXPECT_FALSE(AppIF->FreeFormCmd.Exs(4));
        w->close();
    });
    EXPECT_EQ(OtworzFreeForm<TfrTestFF>(3, nullptr, &params), 0);
    EXPECT_FALSE(AppIF->FreeFormCmd.Exs(3));
    driver.then([](QWidget *w) { w->close(); });
    EXPECT_EQ(OtworzFreeForm<TfrTestFF>(12, nullptr, nullptr), 0) << "shown, not registered";
}

}   // namespace
