// SPDX-License-Identifier: GPL-3.0-or-later
// The list-frame creator and the list-window opener over recording classes of the real bases.

#include "RejestracjaTestSupport.h"
#include "dialogs/UnansweredDialogs.h"
#include "uvynOtwieracze.h"

#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

using namespace rejestracja_test;

namespace {

// The creator and the opener are templates, run here over classes that append their lifecycle
// calls to one shared record, zapis(). SetUp empties it, and a test that compares the calls of a
// later opening empties it again first, because the lists are compared whole and in order. The
// windows are answered through otworz, which queues the action before the blocking call.
class Otwieracze : public ::testing::Test
{
protected:
    void SetUp() override
    {
        commonIF();
        zapis() = Zapis();
    }
    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

// The creator's full order: parameters change before AfterCreate, and the two show steps come
// last.
const QStringList kKolejnosc = {"Ramka", "ChangeParams", "AfterCreate", "BeforeShow", "OnShow"};

TEST_F(Otwieracze, TworcaZmieniaParametryTylkoBezJedynki)
{
    // The flag is compared as exact text: "01", " 1" and "true" still change the parameters, and
    // "1" alone leaves them as they are.
    const struct
    {
        const char *wartosc;   // null: no key
        bool zmiana;
    } przypadki[] = {{nullptr, true}, {"0", true},  {"true", true}, {"2", true},
                     {"01", true},    {" 1", true}, {"1", false}};
    for (const auto &p : przypadki) {
        zapis() = Zapis();
        TAppMapa params;
        if (p.wartosc)
            params[QStringLiteral("_@NO_CHANGE_PARAMS")] = QLatin1String(p.wartosc);
        // Declared after params, so it is destroyed first and takes its child frame with it while
        // the map is still alive. The "~Ramka" this records is wiped at the start of the next
        // round.
        QWidget rodzic;
        TvynFrame *ramka = UtworzRamke<RamkaTestowa>(1, 2, &params, &rodzic);
        ASSERT_NE(ramka, nullptr);
        // For "1" the expected list shrinks to Ramka, AfterCreate, BeforeShow, OnShow; the order
        // of the rest stays.
        QStringList oczekiwane = kKolejnosc;
        if (!p.zmiana)
            oczekiwane.removeAll(QStringLiteral("ChangeParams"));
        EXPECT_EQ(zapis().wywolania, oczekiwane) << (p.wartosc ? p.wartosc : "brak");
        // AfterCreate runs before the frame is put into the parent's layout.
        EXPECT_FALSE(zapis().umieszczonaPrzyAfterCreate);
        EXPECT_EQ(zapis().mapaRamki, &params);
        EXPECT_EQ(ramka->parentWidget(), &rodzic);
    }
}

TEST_F(Otwieracze, TworcaWypelniaRodzicaIDajeOsobneRamki)
{
    QWidget rodzic;
    rodzic.resize(400, 300);
    TAppMapa params;
    TvynFrame *pierwsza = UtworzRamke<RamkaTestowa>(1, 2, &params, &rodzic);
    TvynFrame *druga = UtworzRamke<RamkaTestowa>(1, 2, &params, &rodzic);
    ASSERT_NE(pierwsza, nullptr);
    ASSERT_NE(druga, nullptr);
    EXPECT_NE(pierwsza, druga);
    // Leaves the first frame alone in the parent, so that it can be expected to fill the whole of
    // it.
    delete druga;
    rodzic.show();
    // Layout changes are applied through events, so they have to be processed before the geometry
    // is read.
    QApplication::processEvents();
    EXPECT_EQ(pierwsza->geometry(), rodzic.rect());
    rodzic.resize(520, 330);
    QApplication::processEvents();
    EXPECT_EQ(pierwsza->geometry(), rodzic.rect());
}

TEST_F(Otwieracze, TworcaBezMapyDajePustaNaCzasZyciaRamki)
{
    QWidget rodzic;
    TvynFrame *ramka = UtworzRamke<RamkaTestowa>(1, 2, nullptr, &rodzic);
    ASSERT_NE(ramka, nullptr);
    ASSERT_NE(zapis().mapaRamki, nullptr);
    EXPECT_TRUE(zapis().mapaRamki->empty());   // still alive after the creator returned
    EXPECT_TRUE(zapis().wywolania.contains(QStringLiteral("ChangeParams")));
}

TEST_F(Otwieracze, WyjatekNieOpuszczaTworcy)
{
    QWidget rodzic;
    // Marks the end of the log so far, so that lines from earlier tests cannot satisfy the search
    // below.
    const qsizetype linie = logLineCount();
    TAppMapa poAfterCreate{{QStringLiteral("WYJATEK"), QStringLiteral("AfterCreate")}};
    TvynFrame *ramka = UtworzRamke<RamkaTestowa>(1, 2, &poAfterCreate, &rodzic);
    ASSERT_NE(ramka, nullptr);   // as far as it got: not placed, not shown
    // The frame notes "AfterCreate" before it throws, so that step is listed and the show steps
    // are not.
    EXPECT_EQ(zapis().wywolania, QStringList({"Ramka", "ChangeParams", "AfterCreate"}));
    EXPECT_EQ(rodzic.layout(), nullptr);
    EXPECT_TRUE(logLinesSince(linie).join(u'\n').contains(QStringLiteral("UtworzRamke: AfterCreate")));

    // Here the constructor itself throws, so there is no frame to hand back and the result is
    // null.
    TAppMapa wKonstruktorze{{QStringLiteral("WYJATEK"), QStringLiteral("Ramka")}};
    EXPECT_EQ(UtworzRamke<RamkaTestowa>(1, 2, &wKonstruktorze, &rodzic), nullptr);
}

// Runs the opener; while its window is shown modally, `dzialanie` acts on it.
int otworz(bool wybierz, TAppMapa *params, const std::function<void(OknoTestowe &)> &dzialanie)
{
    bool modalne = false;
    // A window that is not modal returns at once: the guard drops the pending call with this frame.
    const QObject straz;
    const vyn::test::DialogsRunTheirOwnLoop petla;   // the timer answers the window
    // A zero timer fires once an event loop runs, here the window's own modal loop, so it must be
    // set before OtworzListe blocks.
    QTimer::singleShot(0, &straz, [&] {
        auto *okno = dynamic_cast<OknoTestowe *>(QApplication::activeModalWidget());
        modalne = okno != nullptr;
        if (okno)
            dzialanie(*okno);
    });
    const int wynik = OtworzListe<RamkaTestowa, OknoTestowe>(wybierz, 0, 0, params, nullptr);
    // Fails when the opener returns any result but -1 without the action having met a modal
    // OknoTestowe.
    EXPECT_TRUE(modalne || wynik == -1);
    return wynik;
}

void anuluj(OknoTestowe &okno)
{
    okno.Zamknij(0);
}

TEST_F(Otwieracze, OknoBezMapyModalneZPustaMapa)
{
    EXPECT_EQ(otworz(false, nullptr,
                     [](OknoTestowe &okno) {
                         // The frame belongs to its window, and without the choosing mode it gets
                         // no double-click handler.
                         EXPECT_EQ(okno.RamkaAktywna->parentWidget(), &okno);
                         EXPECT_FALSE(okno.RamkaAktywna->OnRecordDblClick);
                         anuluj(okno);
                     }),
              0);
    ASSERT_NE(zapis().mapaOkna, nullptr);
    // For null params one empty map is made and shared by the window and the frame.
    EXPECT_EQ(zapis().mapaOkna, zapis().mapaRamki);
    EXPECT_FALSE(zapis().zatwierdzanie);
    // The modal path has no ChangeParams at all. "~Okno" precedes "~Ramka" because the window's
    // destructor body runs before its QWidget base deletes the children.
    EXPECT_EQ(zapis().wywolania, QStringList({"Okno", "Ramka", "AfterCreate", "BeforeShow", "~Okno", "~Ramka"}));
}

TEST_F(Otwieracze, OknoNaWierzchuTylkoDlaJedynki)
{
    for (const char *wartosc : {"true", " 1", "01", "0", ""}) {
        TAppMapa params{{QStringLiteral("_@STAY_ON_TOP_FORM"), QLatin1String(wartosc)}};
        EXPECT_EQ(otworz(true, &params, anuluj), 0) << wartosc;
    }
    zapis() = Zapis();
    TAppMapa params{{QStringLiteral("_@STAY_ON_TOP_FORM"), QStringLiteral("1")}};
    const TAppMapa przed = params;
    // The window is not modal, so the opener returns at once and the queued anuluj is dropped with
    // the guard.
    EXPECT_EQ(otworz(true, &params, anuluj), -1);
    // The window's constructor stores this pointer and its destructor clears it, which is how the
    // test reaches the window and later sees it gone.
    OknoTestowe *okno = OknoTestowe::ostatnie();
    ASSERT_NE(okno, nullptr);
    EXPECT_TRUE(okno->isVisible());   // NOLINT(clang-analyzer-cplusplus.NewDelete): false report, the window left open
    EXPECT_EQ(zapis().wywolania,
              QStringList({"Okno", "Ramka", "ChangeParams", "AfterCreate", "BeforeShow", "Okno.ChangeParams"}));
    // Writes three keys through Params, which Okno.ChangeParams has pointed at OwnParams, so the
    // caller's map still equals its earlier copy.
    okno->Wybierz();   // the window works on its own copy
    EXPECT_EQ(params, przed);
    QApplication::processEvents();
    // Delete-on-close only posts a deferred delete, which processEvents outside a running loop
    // does not carry out; it has to be sent explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(OknoTestowe::ostatnie(), nullptr);   // freed itself on close
}

TEST_F(Otwieracze, WyborPodwojnymKliknieciem)
{
    TAppMapa params;
    EXPECT_EQ(otworz(true, &params,
                     [](OknoTestowe &okno) {
                         ASSERT_TRUE(okno.RamkaAktywna->OnRecordDblClick);
                         // The result 17 and the three keys show that the handler ends in Wybierz.
                         // A modal window keeps the caller's map as its Params, so the choice is
                         // written straight into it.
                         okno.RamkaAktywna->tvMainCellDblClick(0, -1);
                     }),
              17);
    EXPECT_TRUE(zapis().wybor);
    EXPECT_EQ(params[QStringLiteral("_@MULTISELECT")], QStringLiteral("0"));
    EXPECT_EQ(params[QStringLiteral("_@ITEMS_COUNT")], QStringLiteral("1"));
    EXPECT_EQ(params[QStringLiteral("_@PK_LIST")], QStringLiteral("17"));
}

TEST_F(Otwieracze, TrybZatwierdzaniaBezObslugiWyboru)
{
    // The confirming mode wins over the requested choice: no double-click handler is set, and the
    // id of the closing button comes back unchanged.
    for (const int przycisk : {1, 2, 0}) {
        TAppMapa params{{QStringLiteral("_@LISTA_ZATWIERDZ"), QStringLiteral("1")}};
        EXPECT_EQ(otworz(true, &params,
                         [przycisk](OknoTestowe &okno) {
                             EXPECT_FALSE(okno.RamkaAktywna->OnRecordDblClick);
                             okno.Zamknij(przycisk);
                         }),
                  przycisk);
        EXPECT_TRUE(zapis().zatwierdzanie);
    }
}

TEST_F(Otwieracze, NieudaneOtwarcieUsuwaOkno)
{
    for (const char *krok : {"Ramka", "AfterCreate", "BeforeShow"}) {
        zapis() = Zapis();
        TAppMapa params{{QStringLiteral("WYJATEK"), QLatin1String(krok)}};
        EXPECT_EQ((OtworzListe<RamkaTestowa, OknoTestowe>(false, 0, 0, &params, nullptr)), -1);
        EXPECT_TRUE(zapis().wywolania.contains(QStringLiteral("~Okno"))) << krok;
        // A throw in the constructor comes before "Ramka" is noted and skips the destructor,
        // giving 0 and 0; the two later steps give 1 and 1. Unequal counts would mean a leaked
        // frame.
        EXPECT_EQ(zapis().wywolania.count(QStringLiteral("Ramka")), zapis().wywolania.count(QStringLiteral("~Ramka")))
            << krok;
    }
}

}   // namespace
