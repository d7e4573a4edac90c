// SPDX-License-Identifier: GPL-3.0-or-later
// The openers the plug-in registered for its rows, as another module calls them: a list window
// kept on top outliving its caller's map, picking a row with and without the confirm mode, a null
// parameter map, a frame creator told to keep the caller's map, and a form failing in AfterCreate.

#include "DicTestSupport.h"
#include "FormaTestSupport.h"
#include "MessageRecorder.h"
#include "ModalDriver.h"
#include "ufrTkrEdc.h"
#include "uxfrLista.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <stdexcept>

namespace {

using namespace dic_test;

class OtwieraczeDic : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { aplikacja(); }
    void SetUp() override { AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = wszystkiePrawa(); }
    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

TxfrLista *otwarteNaWierzchu()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *okno = qobject_cast<TxfrLista *>(w); okno && okno->isVisible())
            return okno;
    return nullptr;
}

TEST_F(OtwieraczeDic, OknoNaWierzchuPrzezywaMapeWywolujacego)
{
    {
        TAppMapa params{{QStringLiteral("_@STAY_ON_TOP_FORM"), QStringLiteral("1")},
                        {QStringLiteral("_@TITLE"), QStringLiteral(" WALUTY NA WIERZCHU ")}};
        EXPECT_EQ(AppIF->ListWindows.Val(kWlt)(false, kWlt, kWlt, &params, nullptr), -1);
    }
    QPointer<TxfrLista> okno = otwarteNaWierzchu();
    ASSERT_FALSE(okno.isNull());
    // The caller's map is gone: the window works on its own copy.
    TxfmListaBazowa *ramka = okno->RamkaAktywna;
    ASSERT_NE(ramka, nullptr);
    EXPECT_EQ(ramka->getTitle(), QStringLiteral(" WALUTY NA WIERZCHU "));
    ramka->Refresh(kEur);
    EXPECT_EQ(ramka->BiezaceId(), kEur);
    okno->close();
    // The window goes once its list has gone: two rounds of deferred deletes.
    for (int round = 0; round < 2 && !okno.isNull(); ++round)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(okno.isNull());   // freed itself on close
}

// Picks the rate type by a double click on its row in the list window; the window's result and
// whether the click closed it. In the confirm mode the click edits the row instead: its form is
// cancelled (`edycja` says it opened).
int wybierzPodwojnymKliknieciem(TAppMapa *params, int typ, bool &zamkniete, bool *edycja = nullptr)
{
    ModalDriver kierowca;
    kierowca.then([&](QWidget *o) {
        auto *okno = qobject_cast<TxfrLista *>(o);
        if (!okno) {
            ADD_FAILURE() << "not a list window";
            o->close();
            return;
        }
        TxfmListaBazowa *ramka = okno->RamkaAktywna;
        ramka->Refresh(typ);
        EXPECT_EQ(ramka->BiezaceId(), typ);
        ramka->tvMainCellDblClick(ramka->tvMain->focusedRow(), -1);
        QCoreApplication::processEvents();
        zamkniete = !okno->isVisible();
        if (!zamkniete)
            okno->Zamknij(0);
    });
    if (edycja)
        kierowca.then([edycja](QWidget *o) {
            auto *f = qobject_cast<TfrTkrEdc *>(o);
            *edycja = f != nullptr;
            if (f)
                f->btAnuluj->setFocus(), f->btAnuluj->click();
            else
                o->close();
        });
    const int wynik = AppIF->ListWindows.Val(kTkr)(true, kTkr, kTkr, params, nullptr);
    EXPECT_EQ(kierowca.pending(), 0);
    return wynik;
}

TEST_F(OtwieraczeDic, WyborZZatwierdzaniemIBez)
{
    const int typ = typKursu(QStringLiteral("OT-W"));
    const struct
    {
        const char *zatwierdz;   // null: no key
        bool zamyka;
        int wynik;
    } przypadki[] = {{nullptr, true, typ}, {"0", true, typ}, {"1", false, 0}};
    for (const auto &p : przypadki) {
        TAppMapa params;
        if (p.zatwierdz)
            params[QStringLiteral("_@LISTA_ZATWIERDZ")] = QLatin1String(p.zatwierdz);
        bool zamkniete = false;
        bool edycja = false;
        EXPECT_EQ(wybierzPodwojnymKliknieciem(&params, typ, zamkniete, p.zamyka ? nullptr : &edycja), p.wynik)
            << (p.zatwierdz ? p.zatwierdz : "-");
        EXPECT_EQ(zamkniete, p.zamyka) << (p.zatwierdz ? p.zatwierdz : "-");
        EXPECT_EQ(edycja, !p.zamyka) << (p.zatwierdz ? p.zatwierdz : "-");
    }
    // A null map is an empty one: the pick works the same.
    bool zamkniete = false;
    EXPECT_EQ(wybierzPodwojnymKliknieciem(nullptr, typ, zamkniete), typ);
    EXPECT_TRUE(zamkniete);
}

TEST_F(OtwieraczeDic, TworcaBezMapyIZMapaWywolujacego)
{
    QWidget rodzic;
    std::unique_ptr<TvynFrame> bezMapy(AppIF->ListFrames.Val(kWlt)(kWlt, kWlt, nullptr, &rodzic));
    ASSERT_NE(bezMapy, nullptr);
    auto *waluty = qobject_cast<TxfmListaBazowa *>(bezMapy.get());
    ASSERT_NE(waluty, nullptr);
    EXPECT_TRUE(kolumna(*waluty, "ID").contains(QString::number(kEur)));

    // Only "1" keeps the caller's map: the frame sees what the caller writes into it later.
    const struct
    {
        const char *wartosc;
        bool widzi;
    } przypadki[] = {{"1", true}, {"0", false}, {"true", false}};
    for (const auto &p : przypadki) {
        TAppMapa params{{QStringLiteral("_@NO_CHANGE_PARAMS"), QLatin1String(p.wartosc)},
                        {QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_WLT")}};
        std::unique_ptr<TvynFrame> ramka(AppIF->ListFrames.Val(kKwl)(kKwl, kKwl, &params, &rodzic));
        auto *kursy = qobject_cast<TxfmListaBazowa *>(ramka.get());
        ASSERT_NE(kursy, nullptr) << p.wartosc;
        params[QStringLiteral("PO_WYWOLANIU")] = QStringLiteral("tak");
        EXPECT_EQ(AppLog::vynValue(kursy->Params, QStringLiteral("PO_WYWOLANIU")) == u"tak", p.widzi) << p.wartosc;
    }
}

// The rate-type form failing as it is set up.
class TfrTkrEdcZBledem : public TfrTkrEdc
{
public:
    using TfrTkrEdc::TfrTkrEdc;
    void AfterCreate() override { throw std::runtime_error("AfterCreate"); }
};

TEST_F(OtwieraczeDic, WyjatekFormularzaDajeMinusJeden)
{
    EXPECT_EQ(OtworzEdycje<TfrTkrEdcZBledem>(kTkr, false, QStringLiteral("0"), nullptr, nullptr, nullptr), -1);
    // The registered opener of the same row still works with a null map: the new form, cancelled.
    bool pokazany = false;
    EXPECT_EQ(OtworzFormularz<TfrTkrEdc>(kTkr, QStringLiteral("0"), [&](TfrTkrEdc &) { pokazany = true; }), 0);
    EXPECT_TRUE(pokazany);
}

}   // namespace
