// SPDX-License-Identifier: GPL-3.0-or-later
// The base frame, frame creators and the frame-register action over a tabbed controller.
#include "Convert.h"
#include "FramesTestSupport.h"
#include "ucxPageControlFrameController.h"
#include "uvynFrameController.h"
#include "uvynParametry.h"

#include <QTabWidget>
#include <stdexcept>

namespace {

// Follows frames from their creator actions to the tabs of a controller. Test frames write their
// events to one list, zdarzenia, shared by the whole program; the fixture registers the creators
// and the controller by name, and otworz runs FRAME_REGISTER with the names of both. The order of
// events, the tabs and the log then show what happened, also for a frame whose constructor throws.
QStringList &zdarzenia()
{
    static QStringList lista;
    return lista;
}

class RamkaTestowa : public TvynFrame
{
public:
    RamkaTestowa(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
        : TvynFrame(std::move(params), std::move(objects), owner)
    {}
    // The destructor leaves an entry too, so a test can count the frames released.
    ~RamkaTestowa() override { zdarzenia() << QStringLiteral("~") + getTitle(); }

    void Inicjalizuj() override { zdarzenia() << QStringLiteral("Inicjalizuj:") + getTitle(); }
    void AfterCreate() override { zdarzenia() << QStringLiteral("AfterCreate:") + (parent() ? "parent" : "none"); }
    void BeforeShow() override { zdarzenia() << QStringLiteral("BeforeShow"); }
    void OnShow() override { zdarzenia() << QStringLiteral("OnShow"); }
    void Refresh(int n) override { zdarzenia() << QStringLiteral("Refresh:") + QString::number(n); }
};

class RamkaWadliwa : public TvynFrame
{
public:
    RamkaWadliwa(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
        : TvynFrame(std::move(params), std::move(objects), owner)
    {
        // The base part is already built, so C++ destroys it again while the exception passes on
        // to the creator.
        throw std::runtime_error("brak danych ramki");
    }
};

}   // namespace

TEST(Ramka, KonstruktoryKopiujaParametry)
{
    TvynFrame pusta;
    EXPECT_EQ(pusta.getTitle(), QString());
    EXPECT_EQ(pusta.objectName(), QStringLiteral("vynFrame"));
    EXPECT_EQ(pusta.size(), QSize(320, 240));

    TvynMap<QString> tekst(QStringLiteral("TITLE"), QStringLiteral("Maszyny"));
    QObject wlasny;
    TvynMap<QObject *> obiekty(QStringLiteral("FCR:FRAME_OWNER"), &wlasny);
    {
        TvynFrame ramka(tekst, obiekty, nullptr);
        // Changed after construction: the frame keeps Maszyny because it has its own copy of the
        // map.
        tekst.InsOvr(QStringLiteral("TITLE"), QStringLiteral("Inne"));
        EXPECT_EQ(ramka.getTitle(), QStringLiteral("Maszyny"));
        // The frame only refers to wlasny, which outlives it and serves the next frame as well.
        EXPECT_EQ(ramka.ObiektyRamki.Val(QStringLiteral("FCR:FRAME_OWNER")), &wlasny);
    }

    TvynParametry p(QStringLiteral("_@SQL_INDEX"), 12);
    p.Obiekty.Ins(QStringLiteral("FCR:FRAME_OWNER"), &wlasny);
    TvynFrame zParametrow(p, nullptr);
    EXPECT_EQ(zParametrow.GetParam(QStringLiteral("_@SQL_INDEX")), QStringLiteral("12"));
    EXPECT_EQ(zParametrow.ObiektyRamki.Val(QStringLiteral("FCR:FRAME_OWNER")), &wlasny);

    const std::map<QString, QString> trzy{{"A", "1"}, {"B", "2"}, {"C", "3"}};
    TvynFrame zMapy(7, 9, &trzy, nullptr);
    EXPECT_EQ(zMapy.GetParam("A") + zMapy.GetParam("B") + zMapy.GetParam("C"), QStringLiteral("123"));
    EXPECT_EQ(zMapy.ParametryRamki.Size(), 3u);
}

class RejestracjaRamek : public FramesTest
{
protected:
    void SetUp() override
    {
        // The list outlives a test, so entries of earlier frames, those of their destructors
        // included, must go first.
        zdarzenia().clear();
        akcja<TvynFCn_FrameRegister>(QStringLiteral("FRAME_REGISTER"));
        akcja<TvynFrameCreator<RamkaTestowa>>(QStringLiteral("MI_1_FRAME_CREATE"));
        akcja<TvynFrameCreator<RamkaWadliwa>>(QStringLiteral("MI_2_FRAME_CREATE"));
        reg.FrameControllers.Ins(QStringLiteral("MAIN"), &kontroler);
    }

    // Builds the request with names for the controller and the creator, the frame's key and the
    // title. The result is 1 when a frame was opened or an open one activated, and 0 otherwise.
    int otworz(const QString &indeks, const QString &tworca, const QString &tytul,
               const QString &kontrolerNazwa = "MAIN")
    {
        TvynParametry p;
        p.Ins(QStringLiteral("FRG:FRAME_CONTROLLER_NAME"), kontrolerNazwa);
        p.Ins(QStringLiteral("FCN:FRAME_CREATOR_NAME"), tworca);
        p.Ins(QStringLiteral("FCN:MAIN_INDEX"), indeks);
        p.Ins(QStringLiteral("TITLE"), tytul);
        return reg.Exe(QStringLiteral("FRAME_REGISTER"), &p).toInt();
    }

    QTabWidget zakladki;
    // Declared after zakladki because it takes its address: members are built in this order and
    // destroyed in reverse.
    TcxPageControlFrameController kontroler{&zakladki, &reg};
};

TEST_F(RejestracjaRamek, OtwieraRazAPotemAktywuje)
{
    EXPECT_EQ(otworz("MI_1", "MI_1_FRAME_CREATE", "Maszyny", "NIE_MA"), 0);
    EXPECT_EQ(otworz("MI_1", "MI_1_FRAME_CREATE", "Maszyny"), 1);
    EXPECT_EQ(zdarzenia(), QStringList({"Inicjalizuj:Maszyny", "AfterCreate:parent", "BeforeShow", "OnShow"}));
    zdarzenia().clear();

    // The key MI_1 is open, so its frame is only refreshed; the new title is ignored and the tab
    // still reads Maszyny.
    EXPECT_EQ(otworz("MI_1", "MI_1_FRAME_CREATE", "Inny tytuł"), 1);
    EXPECT_EQ(zdarzenia(), QStringList({"Refresh:0"}));
    // The key, not the creator, identifies a frame: the same creator under MI_3 opens a second
    // tab.
    EXPECT_EQ(otworz("MI_3", "MI_1_FRAME_CREATE", "Budynki"), 1);
    ASSERT_EQ(zakladki.count(), 2);
    EXPECT_EQ(zakladki.tabText(0), QStringLiteral("Maszyny"));
    EXPECT_EQ(zakladki.tabText(1), QStringLiteral("Budynki"));
    EXPECT_EQ(zakladki.widget(0)->objectName(), QStringLiteral("MI_1"));
    EXPECT_EQ(kontroler.Val(QStringLiteral("MI_3"))->GetParam(QStringLiteral("_@HIDE_TITLE")), QStringLiteral("1"));

    TvynFrameController bazowy;
    reg.FrameControllers.Ins(QStringLiteral("BAZOWY"), &bazowy);
    EXPECT_EQ(otworz("MI_1", "MI_1_FRAME_CREATE", "Maszyny", "BAZOWY"), 0);
}

TEST_F(RejestracjaRamek, WyjatekWKonstruktorzeRamki)
{
    EXPECT_EQ(otworz("MI_2", "MI_2_FRAME_CREATE", "Wadliwa"), 0);
    EXPECT_EQ(zakladki.count(), 0);
    EXPECT_TRUE(wpisy().contains(
        QStringLiteral("ERROR | --[FRAME_CREATOR] MI_2_FRAME_CREATE: nie utworzono ramki: brak danych ramki")));

    // Called without the controller, the creator itself catches the exception, returns 0 and
    // leaves no object entry behind.
    TvynParametry p;
    EXPECT_EQ(reg.Exe(QStringLiteral("MI_2_FRAME_CREATE"), &p).toInt(), 0);
    EXPECT_FALSE(p.Obiekty.Exs(QStringLiteral("FCR:_CREATED_FRAME")));
}

TEST_F(RejestracjaRamek, TworcaPomijaNullIBezWlasciciela)
{
    TvynParametry p;
    p.Ins(QStringLiteral("TITLE"), vyn::rtl::NullVariant());
    p.Ins(QStringLiteral("_@SQL_INDEX"), QStringLiteral("17"));
    EXPECT_EQ(reg.Exe(QStringLiteral("MI_1_FRAME_CREATE"), &p).toInt(), 1);
    // No owner was given, so no parent will delete the frame and the test has to.
    std::unique_ptr<TvynFrame> ramka(qobject_cast<TvynFrame *>(p.Obiekty.Val(QStringLiteral("FCR:_CREATED_FRAME"))));
    ASSERT_TRUE(ramka);
    EXPECT_EQ(ramka->parent(), nullptr);
    EXPECT_FALSE(ramka->ParametryRamki.Exs(QStringLiteral("TITLE")));
    EXPECT_EQ(ramka->GetParam(QStringLiteral("_@SQL_INDEX")), QStringLiteral("17"));

    // The entry from the first call is still in p and is not replaced; the second frame is
    // deleted, yet the result is 1.
    EXPECT_EQ(reg.Exe(QStringLiteral("MI_1_FRAME_CREATE"), &p).toInt(), 1);
    EXPECT_EQ(p.Obiekty.Val(QStringLiteral("FCR:_CREATED_FRAME")), ramka.get()) << "an existing entry stays";
    EXPECT_EQ(zdarzenia().filter(QStringLiteral("~")).size(), 1) << "the unreachable second frame is released";
}
