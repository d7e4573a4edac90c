// SPDX-License-Identifier: GPL-3.0-or-later
// The registration step: its table against the full ordered list, what it registers, and the
// templates of the list-frame creators and the openers.
#include "EditItem.h"
#include "MessageRecorder.h"
#include "ModalDriver.h"
#include "uAppConst.h"
#include "DictionaryRecords.h"
#include "MarkdownTable.h"
#include "uAppDM.h"
#include "uAppSql.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppRepozytoria.h"
#include "uLog.h"
#include "uRejestracja.h"
#include "uvynInterface.h"
#include "uvynEditRepository.h"
#include "uvynParametry.h"
#include "uxfrDialog.h"
#include "uxfrEdycja.h"

#include <QDialog>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Every row of the step in its order; the rows after KODY_BLEDOW_FIREBIRD include the message
// action that KODY_BLEDOW_FIREBIRD relies on.
const QStringList kPelnaLista = {
    "cxerMain",
    "MODULY",
    "MI_DRAGDROPMANAGER",
    "MI_DD_PRODUKCJA",
    "MI_DD_PRACOWNICY",
    "MI_DD_TRANSPORT",
    "MI_DD_TECHNOLOGIE",
    "MI_DEWUWAGI",
    "MI_INFO",
    "PV_DYN",
    "MI_PANEL",
    "FAST_REPORT_EXPORT",
    "HIDE_COLUMNS",
    "KWOTA_SLOWNIE",
    "CREATE_CXPC_FRAME_CONTROLLER",
    "FRAME_REGISTER",
    "PRINT_GRID",
    "DB_CREATE",
    "DB_CONNECT",
    "DB_DISCONNECT",
    "GET_QUERY",
    "PREPARE_SQL",
    "REFRESH_SELECT_SQL",
    "MOD_SQL",
    "SELECT_RECORD",
    "DB_DELETE",
    "UPDATE_SQL",
    "SET_UP_EDIT_STYLES",
    "GET_EDIT_STYLE",
    "GET_EDIT_DISPLAY_FORMAT",
    "PRESENTATION_GENERATOR",
    "PREAPARE_DB_VALUE",
    "CHANGE_QUERY_CONTENT",
    "SQLITE_INSERT",
    "SQLITE_SELECT_RECORDSET",
    "SQLITE_DELETE",
    "MI_PRZEGLADARKA_POMOC",
    "MI_PRZEGLADARKA_SERWIS",
    "MI_ANALIZY",
    "MI_OPROGRAMIE",
    "MI_TST",
    "WERSJA_PLIKU",
    "SERVER_PROPERTIES",
    "REFRESH_PRESENTATION_ENTITY",
    "PRESENTATION_ENTITY_SELECTED_ID",
    "GET_DATASET",
    "SEL_RECORD_IBC",
    "DB_SELECT",
    "DB_SIMPLE_SELECT",
    "GET_PRESENTATION_ENTITY_POIONTER",
    "PRESENTATION_DO_REFRESH_WARUNEK",
    "GRID_ZAPISZ_INI",
    "GRID_WCZYTAJ_INI",
    "FOCUS_ON_RECORD",
    "PRESENTATION_CLOSE_DATA_SOURCE",
    "KODY_BLEDOW_FIREBIRD",
    "APLIKACJA_KOMUNIKAT",
    "SZYFROWANIE_LOCKBOX",
    "TvynBrakujaceDomeny",
    "TvynPresentationDlaForm",
    "TvynPkgTarvoActions",
    "TvynTarvo_Dkm",
    "TvynTarvo_Fnn",
    "TvynTarvo_Mgz",
    "TvynTarvo_Prd_Def",
    "TvynTarvo_Zam",
    "TvynTarvo_Crm",
    "DI_ZGLOS_BLAD",
    "DI_PRN_GRID",
    "DI_OKRES",
};

// Rows whose classes come with later work; this list can only shrink.
const QStringList kOczekujace = {};

// The container is checked by name before it is dereferenced, so asking for an action before
// anything was registered gives false instead of following a missing entry.
bool akcjaJest(const QString &nazwa)
{
    return IF->Kontenery.Exs(QStringLiteral("TvynAction"))
        && IF->Kontenery.Val(QStringLiteral("TvynAction"))->Exs(nazwa);
}

// What the frames, dialogs and edit forms below leave behind for the tests to read. The map
// pointer is borrowed from whoever created the object, so it may be read only while that map
// lives.
struct Zdarzenia
{
    QStringList lista;
    bool flagaWKonstruktorze = false;
    const TAppMapa *mapa = nullptr;
};
// One record shared by the whole program. The objects under test are built inside templates that
// return a frame or a number, so they have no other way to report back.
Zdarzenia &zd()
{
    static Zdarzenia z;
    return z;
}

class RamkaListy : public TvynFrame
{
public:
    // The two numbers are ignored. Flag and map are noted before the throw, so both can be read
    // even when construction fails.
    RamkaListy(int, int, TAppMapa *params, QWidget *owner) : TvynFrame(owner)
    {
        // The flag has to be sampled here: the creator puts it back before it returns, so a later
        // look could not show that it was set.
        zd().flagaWKonstruktorze = FrameCreationActive;
        zd().mapa = params;
        if (AppLog::vynValue(params, QStringLiteral("WYJATEK")) == u"1")
            throw std::runtime_error("awaria konstruktora");
    }
    void ChangeParams() override { zd().lista << QStringLiteral("ChangeParams"); }
    void AfterCreate() override
    {
        zd().lista << QStringLiteral("AfterCreate");
        // The value 2 fails after the object exists, unlike 1, which fails inside the constructor.
        // The map is reached through the stored pointer, so it must still be alive when this hook
        // runs.
        if (AppLog::vynValue(zd().mapa, QStringLiteral("WYJATEK")) == u"2")
            throw std::runtime_error("awaria po konstruktorze");
    }
    void BeforeShow() override { zd().lista << QStringLiteral("BeforeShow"); }
    void OnShow() override { zd().lista << QStringLiteral("OnShow"); }
};

// A dialog of the dialog base that marks the values it is given.
class Dialog : public TxfrDialog
{
public:
    // Writing into the caller's values shows that the opener passed on the very map it was given;
    // a null values map is accepted and left alone.
    Dialog(TAppMapa *wartosci, TAppMapa *params, QWidget *owner) : TxfrDialog(wartosci, params, owner)
    {
        zd().mapa = params;
        if (wartosci)
            (*wartosci)[QStringLiteral("DIALOG")] = QStringLiteral("1");
    }
};

class Rejestracja : public ::testing::Test
{
protected:
    // Runs once, before the first test of the suite. The lambda reads the global constants object
    // at each call and captures nothing, and the interface must exist before its members are
    // filled.
    static void SetUpTestSuite()
    {
        AppIF = new TAppInterface();
        AppConst = new TAppConst();
        AppIF->AppConst = AppConst;
        AppIF->IConst = [](const QString &nazwa) { return AppConst->IConst(nazwa); };
    }
    // The shared record is static and outlives each test, so without this reset the calls of one
    // test would show up in the next.
    void SetUp() override { zd() = Zdarzenia(); }
    // GoogleTest builds a new fixture for every test, so each one starts with its own recorder and
    // sees only its own messages.
    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

TEST_F(Rejestracja, TabelaWKolejnosciKrokow)
{
    QStringList nazwy;
    QStringList oczekujace;
    for (const tarvo::KrokRejestracji &krok : tarvo::KrokiRejestracji()) {
        nazwy << krok.nazwa;
        // A row with an empty function is a step that is listed but has nothing to run; its name
        // must then stand in the waiting list above.
        if (!krok.wykonaj)
            oczekujace << krok.nazwa;
    }
    EXPECT_EQ(nazwy, kPelnaLista);
    // The call returns how many entries it removed, so 0 means that no name occurs twice. It
    // changes the list, which is why the comparison of the order comes first.
    EXPECT_EQ(nazwy.removeDuplicates(), 0);
    for (const QString &nazwa : oczekujace)
        EXPECT_TRUE(kOczekujace.contains(nazwa)) << qPrintable(nazwa);
}

// The objects db/PENDING.md lists as not created yet.
QStringList oczekujaceObiekty()
{
    // The path comes from a macro set by the build. A failure to read the file or find the table
    // is reported without stopping, so the function still returns, with an empty list.
    QFile plik(QStringLiteral(TARVO_PENDING_MD));
    QList<QStringList> wiersze;
    QString blad;
    if (!plik.open(QIODevice::ReadOnly)
        || !markdown::tableBelow(QString::fromUtf8(plik.readAll()).split(u'\n'), QStringLiteral("Pending objects"), 3,
                                 &wiersze, &blad))
        ADD_FAILURE() << "db/PENDING.md: " << qPrintable(blad);
    QStringList nazwy;
    for (const QStringList &w : wiersze)
        nazwy << w.value(0);
    return nazwy;
}

// Whether a record of the identifier's number is an object still pending.
bool oczekujacy(int numer, const QStringList &oczekujace)
{
    // Number and pending name must match on the same record. The search goes on past a record
    // whose number fits but whose name is not pending, since another record may satisfy both.
    for (std::span<const vyn::dict::Record> plik : vyn::dict::allRecords())
        for (const vyn::dict::Record &r : plik)
            if (AppIF->IConst(QLatin1String(r.identifier.text)) == numer && oczekujace.contains(QLatin1String(r.name)))
                return true;
    return false;
}

TEST_F(Rejestracja, KrokRejestrujeWszystkoRazem)
{
    // With the dictionary built as at start-up, a logic object finds its record; only an identifier
    // whose object waits in db/PENDING.md may say it has none.
    AppDM = new TAppDM();
    // Both global objects are in place before registration runs, because the logic objects it
    // creates look up their records at that moment.
    AppSql = new TAppSql();
    RegisterActionsAndModules();
    const QStringList oczekujace = oczekujaceObiekty();
    // The digits in the brackets are captured as the identifier: a text with [ 42 ] yields 42,
    // which is then looked up among the pending objects.
    static const QRegularExpression brak(
        QStringLiteral("^Nie znaleziono obiektu sql \\[ (\\d+) \\] dla obiektu logiki !$"));
    for (const QString &tekst : komunikaty.texts()) {
        const QRegularExpressionMatch m = brak.match(tekst);
        // Any message of another wording fails here too, because the match is tested first and the
        // lookup is skipped without it.
        EXPECT_TRUE(m.hasMatch() && oczekujacy(m.captured(1).toInt(), oczekujace)) << qPrintable(tekst);
    }
    // The list frames and the drag-and-drop boards: a frame creator and a list-frame creator each.
    const QStringList listy = {"MI_PANEL",
                               "MI_ANALIZY",
                               "MI_INFO",
                               "MI_TST",
                               "MI_PRZEGLADARKA_POMOC",
                               "MI_PRZEGLADARKA_SERWIS",
                               "MI_OPROGRAMIE",
                               "MI_DRAGDROPMANAGER",
                               "MI_DD_PRODUKCJA",
                               "MI_DD_PRACOWNICY",
                               "MI_DD_TRANSPORT",
                               "MI_DD_TECHNOLOGIE"};
    for (const tarvo::KrokRejestracji &krok : tarvo::KrokiRejestracji()) {
        const QString &n = krok.nazwa;
        // These rows are not expected to add an action under their own name. The list frames, the
        // pivot, the edit form, the dialogs and the MD5 action are checked separately below.
        if (!krok.wykonaj || n == u"cxerMain" || n == u"MODULY" || listy.contains(n) || n == u"PV_DYN"
            || n == u"MI_DEWUWAGI" || n == u"SZYFROWANIE_LOCKBOX" || n.startsWith(u"Tvyn") || n.startsWith(u"DI_"))
            continue;
        EXPECT_TRUE(akcjaJest(n)) << qPrintable(n);
    }
    for (const QString &lista : listy) {
        const int n = AppIF->IConst(lista);
        EXPECT_TRUE(AppIF->ListFrames.Exs(n)) << qPrintable(lista);
        // The action carries the number, not the row name: if a list's constant were 25, the
        // expected action would be MI_25_FRAME_CREATE.
        EXPECT_TRUE(akcjaJest(QStringLiteral("MI_%1_FRAME_CREATE").arg(n))) << qPrintable(lista);
    }
    const int pivot = AppIF->IConst(QStringLiteral("PV_DYN"));
    EXPECT_TRUE(AppIF->Pivots.Exs(pivot));
    EXPECT_TRUE(akcjaJest(QStringLiteral("PV_%1_FRAME_CREATE").arg(pivot)));
    for (const char *dialog : {"DI_PRN_GRID", "DI_OKRES", "DI_ZGLOS_BLAD"})
        EXPECT_TRUE(AppIF->Dialogs.Exs(AppIF->IConst(QString::fromLatin1(dialog)))) << dialog;
    EXPECT_TRUE(AppIF->Edits.Exs(AppIF->IConst(QStringLiteral("MI_DEWUWAGI"))));
    EXPECT_TRUE(akcjaJest(QStringLiteral("SZYFROWANIE_LOCKBOX::MD5")));
    for (const char *nazwa : {"PKG_TARVO_FORMA_LISTA", "PKG_TARVO_WYGENERUJ_RAMKE",
                              "LISTA_BAZOWA_MAKE_WHERE_FROM_FILTER", "DB_WYGENERUJ_ID"})
        EXPECT_TRUE(akcjaJest(QString::fromLatin1(nazwa))) << nazwa;
    // The same name must lead to the same item through either repository.
    EXPECT_EQ(TvynEditRepository::get(QStringLiteral("cxerKwota")),
              TAppRepozytoria::cxerMain().get(QStringLiteral("cxerKwota")));
}

TEST_F(Rejestracja, ZmianaParametrowTylkoBezJedynki)
{
    // The value is compared as text: 1 alone suppresses the call, while true and 01 do not. The
    // null entry leaves the key out of the map altogether.
    const struct
    {
        const char *wartosc;
        bool zmiana;
    } przypadki[] = {{"1", false}, {"true", true}, {"01", true}, {nullptr, true}};
    for (const auto &p : przypadki) {
        // Cleared for each case, so that the check of the full order after the loop sees the calls
        // of the last case alone.
        zd().lista.clear();
        TAppMapa params;
        if (p.wartosc)
            params[QStringLiteral("_@NO_CHANGE_PARAMS")] = QLatin1String(p.wartosc);
        // The parent is declared before the frame, so the frame is destroyed first and detaches
        // itself. In the other order the parent would delete its child and the smart pointer would
        // delete it again.
        QWidget rodzic;
        std::unique_ptr<TvynFrame> ramka(tarvo::UtworzRamkeListy<RamkaListy>(1, 2, &params, &rodzic));
        ASSERT_TRUE(ramka);
        EXPECT_EQ(zd().lista.contains(QStringLiteral("ChangeParams")), p.zmiana) << (p.wartosc ? p.wartosc : "brak");
        EXPECT_EQ(ramka->parentWidget(), &rodzic);
    }
    // The last case has no suppressing key, so all four hooks must have run, in this order.
    EXPECT_EQ(zd().lista, QStringList({"ChangeParams", "AfterCreate", "BeforeShow", "OnShow"}));
}

TEST_F(Rejestracja, FlagaTworzeniaIPustaMapa)
{
    std::unique_ptr<TvynFrame> ramka(tarvo::UtworzRamkeListy<RamkaListy>(1, 2, nullptr, nullptr));
    ASSERT_TRUE(ramka);
    EXPECT_TRUE(zd().flagaWKonstruktorze);
    EXPECT_FALSE(FrameCreationActive);
    // The frame's own empty map outlives the creator.
    ASSERT_NE(zd().mapa, nullptr);
    // The map is read while the smart pointer still holds the frame alive.
    EXPECT_TRUE(zd().mapa->empty());

    TAppMapa wadliwa{{QStringLiteral("WYJATEK"), QStringLiteral("1")}};
    // A throwing constructor leaves no frame, so the result is null, and the flag must be restored
    // on this path as well.
    EXPECT_EQ(tarvo::UtworzRamkeListy<RamkaListy>(1, 2, &wadliwa, nullptr), nullptr);
    EXPECT_FALSE(FrameCreationActive);
    TAppMapa pozniej{{QStringLiteral("WYJATEK"), QStringLiteral("2")}};
    // The failure now comes from AfterCreate, when the frame already exists. The creator hands
    // that frame back, and the caller owns it and has to delete it.
    std::unique_ptr<TvynFrame> czesciowa(tarvo::UtworzRamkeListy<RamkaListy>(1, 2, &pozniej, nullptr));
    EXPECT_NE(czesciowa, nullptr);
    EXPECT_FALSE(FrameCreationActive);

    // A creator run inside another leaves the flag set for the outer one.
    FrameCreationActive = true;
    // The creator must put back the value it found, not simply clear the flag.
    std::unique_ptr<TvynFrame> wewnetrzna(tarvo::UtworzRamkeListy<RamkaListy>(1, 2, nullptr, nullptr));
    EXPECT_TRUE(FrameCreationActive);
    // The flag is a global that SetUp does not touch, so it is cleared by hand for the tests that
    // follow.
    FrameCreationActive = false;
}

TEST_F(Rejestracja, DialogNiemodalnyIModalny)
{
    QWidget wlasciciel;
    TAppMapa wartosci;
    // With this parameter set to 1 the opener returns -1 at once and leaves the dialog open,
    // instead of waiting for a result.
    TAppMapa params{{QStringLiteral("_@STAY_ON_TOP_FORM"), QStringLiteral("1")}};
    EXPECT_EQ(OtworzDialog<Dialog>(&wartosci, &params, &wlasciciel), -1);
    // The opener returns just a number, so the dialog is found through its owner.
    Dialog *otwarty = wlasciciel.findChild<Dialog *>();
    ASSERT_NE(otwarty, nullptr);
    EXPECT_TRUE(otwarty->isVisible());
    delete otwarty;

    ModalDriver driver;
    // Arranged before the opener is called, because the modal call blocks until the dialog is
    // closed. A pending count of 0 afterwards shows that the close was used.
    driver.closeBox();
    EXPECT_EQ(OtworzDialog<Dialog>(&wartosci, nullptr, &wlasciciel), 0);
    EXPECT_EQ(driver.pending(), 0);
    ASSERT_NE(zd().mapa, nullptr);
    EXPECT_EQ(wartosci[QStringLiteral("DIALOG")], QStringLiteral("1"));
}

// An edit form of the edit base that records its arguments and fails when its values ask for it.
class Edycja : public TxfrEdycja
{
public:
    // The values come before the parameters here, the reverse of the order in which OtworzEdycje
    // takes them.
    Edycja(int indeks, bool edycja, const QString &id, TAppMapa *wartosci, TAppMapa *params, QWidget *owner)
        : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
    {
        zd().mapa = params;
        // Recorded before the throw, so the entry survives a failed opening. The last two texts
        // are filled in together, so a percent sign in the first is not taken for a placeholder.
        zd().lista << QStringLiteral("%1:%2:%3:%4")
                          .arg(indeks)
                          .arg(edycja)
                          .arg(id, AppLog::vynValue(wartosci, QStringLiteral("KOD")));
        if (AppLog::vynValue(wartosci, QStringLiteral("WYJATEK")) == u"1")
            throw std::runtime_error("awaria formy");
    }
};

TEST_F(Rejestracja, EdycjaZMapamiWedlugRoliIWyjatkiem)
{
    TAppMapa wartosci{{QStringLiteral("KOD"), QStringLiteral("A7")}, {QStringLiteral("WYJATEK"), QStringLiteral("1")}};
    TAppMapa params;
    // Parameters go in first and values second. The recorded pointer and the text 12:1:7:A7 show
    // that each map reached its own role; were they swapped, the code A7 would be missing. The
    // exception is turned into -1.
    EXPECT_EQ(OtworzEdycje<Edycja>(12, true, QStringLiteral("7"), &params, &wartosci, nullptr), -1);
    EXPECT_EQ(zd().mapa, &params);
    EXPECT_EQ(zd().lista, QStringList({"12:1:7:A7"}));
    // A null parameter map becomes an empty one.
    EXPECT_EQ(OtworzEdycje<Edycja>(12, false, QStringLiteral("0"), nullptr, &wartosci, nullptr), -1);
    ASSERT_NE(zd().mapa, nullptr);
    // The replacement must be a map of its own, not the values passed in its place. The pointer is
    // only compared, never followed, as the form is already gone.
    EXPECT_NE(zd().mapa, &wartosci);
}

// Counts its own destruction in a counter it does not own, which therefore has to outlive the
// object.
class Logika : public TLog
{
public:
    explicit Logika(int *licznik) : TLog(-1), m_licznik(licznik) {}
    ~Logika() override { ++*m_licznik; }

private:
    int *m_licznik;
};

TEST_F(Rejestracja, ZwolnienieObiektowLogiki)
{
    int usuniete = 0;
    auto *wspolny = new Logika(&usuniete);
    AppIF->Logs.InsOvr(3, new Logika(&usuniete));
    AppIF->Logs.InsOvr(10, wspolny);
    // One object sits in two slots, so three slots hold two objects. A count of 2 shows that the
    // shared one is deleted once; deleting slot by slot would destroy it twice.
    AppIF->Logs.InsOvr(599, wspolny);
    FreeLogicObjects();
    EXPECT_EQ(usuniete, 2);
    // Every slot has to read as null afterwards, both those of the shared object included, so that
    // no pointer to a deleted object remains.
    for (int i = 0; i < TAppInterface::Size(); ++i)
        EXPECT_EQ(AppIF->Logs.Val(i), nullptr);
}

}   // namespace
