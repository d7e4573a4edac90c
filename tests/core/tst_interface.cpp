// SPDX-License-Identifier: GPL-3.0-or-later
#include "CoreTestSupport.h"
#include "MessageRecorder.h"
#include "uvynAction.h"
#include "uvynModul.h"

#include <memory>
#include <stdexcept>

namespace {

// An action whose behaviour the test sets.
class TAkcja : public TvynAction
{
public:
    using Cialo = std::function<QVariant(TvynParametry *)>;
    TAkcja(const QString &nazwa, Cialo cialo) : TvynAction(nazwa), m_cialo(std::move(cialo)) {}
    QVariant Action(TvynParametry *p) override { return m_cialo(p); }

private:
    Cialo m_cialo;
};

// Fixture that owns the actions it registers, since the registry is handed bare pointers. Members
// of a derived class are destroyed before those of its base, so the actions go while reg still
// exists.
class Rejestr : public RejestrTest
{
protected:
    // Returns the action even when the registry refuses it, so a test can inspect a rejected
    // duplicate. The pointer stays valid when the vector grows, because only the unique_ptr moves
    // and not the action.
    TAkcja *dodaj(const QString &nazwa, TAkcja::Cialo cialo)
    {
        akcje.emplace_back(vynNew<TAkcja>(nazwa, std::move(cialo)));
        reg.ActReg(nazwa, akcje.back().get());
        return akcje.back().get();
    }
    std::vector<std::unique_ptr<TAkcja>> akcje;
};

TEST(TvynInterface, RegistersItsSystemModuleAtConstruction)
{
    // A registry of its own, without the fixture: the line is written during construction, before
    // SetUp could redirect the log, so it is read from the log's own list.
    TvynInterface reg;
    auto *system = dynamic_cast<TvynModul *>(reg.Obj(QStringLiteral("TvynModul"), QStringLiteral("system")));
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->getWersja().AsString(), QStringLiteral("3.0.0.0"));
    EXPECT_EQ(system->Parametry.Val(QStringLiteral("_@MODUL")), QVariant(QStringLiteral("system")));
    EXPECT_TRUE(reg.Konfiguracja.Exs(QStringLiteral("_@SYSTEM_INFO")));
    // Val() without a key reads the entry under Pos, which the Exs call above has just placed on
    // _@SYSTEM_INFO. Swapping the two checks would read another position.
    EXPECT_EQ(reg.Konfiguracja.Val()->Size(), 0u);
    EXPECT_EQ(bezCzasu(reg.Log->GetWlasnaLista().Linie()),
              QStringList{QStringLiteral("DEBUG | Zarejestrowano obiekt klasy TvynModul o nazwie system")});
}

TEST_F(Rejestr, ExeLogsStartAndEndAtTheCallersDepth)
{
    dodaj(QStringLiteral("WEWN"), [this](TvynParametry *p) {
        reg.Log->Debug(QStringLiteral("wewn"));
        p->InsOvr(QStringLiteral("_RESULT"), QStringLiteral("ok"));
        return QVariant(2);
    });
    // ZEWN passes its own map on to WEWN, so the _RESULT written by the inner action reaches the
    // outermost caller. The number goes back separately, as 2 + 1 = 3.
    dodaj(QStringLiteral("ZEWN"), [this](TvynParametry *p) {
        reg.Log->Warning(QStringLiteral("zewn"));
        return QVariant(reg.Exe(QStringLiteral("WEWN"), p).toInt() + 1);
    });
    TvynParametry p;
    wyczysc();
    EXPECT_EQ(reg.Exe(QStringLiteral("ZEWN"), &p), QVariant(3));
    EXPECT_EQ(p.Val(QStringLiteral("_RESULT")), QVariant(QStringLiteral("ok")));
    // Each dash is one level of depth. Start and end lines stand at the caller's level and the
    // body one deeper, so WEWN, called from depth 1, logs its own text with two dashes.
    EXPECT_EQ(wpisy(),
              QStringList({
                  "DEBUG | Rozpoczęcie akcji ZEWN z modułu ",
                  "WARN  | -zewn",
                  "DEBUG | -Rozpoczęcie akcji WEWN z modułu ",
                  "DEBUG | --wewn",
                  "DEBUG | -Koniec akcji WEWN z modułu ",
                  "DEBUG | Koniec akcji ZEWN z modułu ",
              }));
    // The depth must return to 0, or every later line in this log would carry extra dashes.
    EXPECT_EQ(reg.Log->GetZaglebienie(), 0);
}

TEST_F(Rejestr, MissingActionLogsOnceAndGivesZero)
{
    TvynParametry p(QStringLiteral("_@PARSE_MAP"), QStringLiteral("A=1:"));
    EXPECT_EQ(reg.Exe(QStringLiteral("BRAK"), &p), QVariant(0));   // no action registered yet: no container
    // Registering any action creates the TvynAction container, so the second call fails for
    // another reason: the container exists but the name is not in it.
    dodaj(QStringLiteral("JEST"), [](TvynParametry *) { return QVariant(1); });
    wyczysc();
    const QVariant wynik = reg.Exe(QStringLiteral("BRAK"), &p);
    // The type is checked apart from the value because QVariant equality can hold between
    // different numeric types, such as 0 and false.
    EXPECT_EQ(wynik.typeId(), QMetaType::Int);
    EXPECT_EQ(wynik.toInt(), 0);
    EXPECT_EQ(wpisy(),
              QStringList{"ERROR | [IF->Obj] Nie zarejestrowano w kontenerze typu TvynAction obiektu o nazwie BRAK"});
    EXPECT_EQ(p.Size(), 1u);   // left untouched
}

TEST_F(Rejestr, ThrowingActionGivesZeroAndRestoresDepth)
{
    // The return type must be written out: a body that only throws would be deduced as void, which
    // does not fit a function returning QVariant.
    dodaj(QStringLiteral("RZUCA"), [](TvynParametry *) -> QVariant { throw std::runtime_error("brak papieru"); });
    // An int is not a std::exception and has no message, so the log reports it as an unknown
    // exception.
    dodaj(QStringLiteral("RZUCA_INNE"), [](TvynParametry *) -> QVariant { throw 42; });
    // Carries on after the inner failure. The text "dalej" shows by its single dash that the depth
    // is back at the level of ZEWN and not still at that of RZUCA.
    dodaj(QStringLiteral("ZEWN"), [this](TvynParametry *p) {
        const QVariant wynik = reg.Exe(QStringLiteral("RZUCA"), p);
        reg.Log->Debug(QStringLiteral("dalej"));
        return wynik;
    });
    TvynParametry p;
    wyczysc();
    // This 0 is the result of RZUCA, handed on by ZEWN, which itself ends normally.
    EXPECT_EQ(reg.Exe(QStringLiteral("ZEWN"), &p), QVariant(0));
    EXPECT_EQ(reg.Exe(QStringLiteral("RZUCA_INNE")), 0);
    // An action that throws has a start line and an error line at the same depth, but no end line.
    EXPECT_EQ(wpisy(),
              QStringList({
                  "DEBUG | Rozpoczęcie akcji ZEWN z modułu ",
                  "DEBUG | -Rozpoczęcie akcji RZUCA z modułu ",
                  "ERROR | -[IF->Exe] Akcja RZUCA zakończyła się wyjątkiem: brak papieru",
                  "DEBUG | -dalej",
                  "DEBUG | Koniec akcji ZEWN z modułu ",
                  "DEBUG | Rozpoczęcie akcji RZUCA_INNE z modułu ",
                  "ERROR | [IF->Exe] Akcja RZUCA_INNE zakończyła się wyjątkiem: nieznany wyjątek",
              }));
    EXPECT_EQ(reg.Log->GetZaglebienie(), 0);
}

TEST_F(Rejestr, ExeUnpacksParseMapAndConvertsForTheShortForm)
{
    // Copied inside the action, which separates what the action saw from what is left in p after
    // the call.
    TvynMap<QVariant> widziane;
    dodaj(QStringLiteral("CZYTA"), [&](TvynParametry *p) {
        widziane = *p;
        return p->Val(QStringLiteral("WYNIK"));
    });
    TvynParametry p(QStringLiteral("A"), 5);
    p.Ins(QStringLiteral("_@PARSE_MAP"), QStringLiteral("A=1:B=2:"));
    reg.Exe(QStringLiteral("CZYTA"), &p);
    EXPECT_FALSE(widziane.Exs(QStringLiteral("_@PARSE_MAP")));
    // Exe removes the key from the caller's own map, whereas a direct ParseToTvynMap call leaves
    // it there.
    EXPECT_FALSE(p.Exs(QStringLiteral("_@PARSE_MAP")));
    EXPECT_EQ(widziane.Val(QStringLiteral("A")), QVariant(5));
    EXPECT_EQ(widziane.Val(QStringLiteral("B")), QVariant(QStringLiteral("2")));

    // The one-argument form runs with an empty map: the action's result is empty, hence 0.
    EXPECT_EQ(reg.Exe(QStringLiteral("CZYTA")), 0);
    dodaj(QStringLiteral("TEKST"), [](TvynParametry *) { return QVariant(QStringLiteral("17")); });
    dodaj(QStringLiteral("SLOWO"), [](TvynParametry *) { return QVariant(QStringLiteral("abc")); });
    // The one-argument form gives an int: the text "17" becomes 17, and "abc", which is no number,
    // becomes 0.
    EXPECT_EQ(reg.Exe(QStringLiteral("TEKST")), 17);
    EXPECT_EQ(reg.Exe(QStringLiteral("SLOWO")), 0);
    // The two-argument form hands back the action's QVariant unconverted, here a text, and it
    // accepts a null map.
    EXPECT_EQ(reg.Exe(QStringLiteral("TEKST"), nullptr), QVariant(QStringLiteral("17")));
}

TEST_F(Rejestr, FirstRegistrationWinsEverywhere)
{
    dodaj(QStringLiteral("X"), [](TvynParametry *) { return QVariant(1); });
    wyczysc();
    // The refused action is still owned by the fixture but is not attached to the registry, so
    // getIF gives null and Exe keeps running the first one.
    auto *druga = dodaj(QStringLiteral("X"), [](TvynParametry *) { return QVariant(2); });
    EXPECT_EQ(druga->getIF(), nullptr);
    EXPECT_EQ(reg.Exe(QStringLiteral("X")), 1);

    reg.SetKnf(QStringLiteral("G"), QStringLiteral("K"), 1);
    reg.SetKnf(QStringLiteral("G"), QStringLiteral("K"), 2);
    EXPECT_EQ(reg.Knf(QStringLiteral("G"), QStringLiteral("K")), QVariant(1));
    // Replacing a value takes a delete first: setting 2 over 1 was refused, while 3 is accepted
    // once the key is gone.
    reg.DelKnf(QStringLiteral("G"), QStringLiteral("K"));
    reg.SetKnf(QStringLiteral("G"), QStringLiteral("K"), 3);
    EXPECT_EQ(reg.Knf(QStringLiteral("G"), QStringLiteral("K")), QVariant(3));

    // The form without a group writes to _@SYSTEM_INFO, as the last log line checked below shows.
    reg.SetKnf(QStringLiteral("PROGRAM_NAME"), QStringLiteral("Tarvo"));
    reg.SetKnf(QStringLiteral("PROGRAM_NAME"), QStringLiteral("Inny"));
    EXPECT_EQ(reg.Knf(QStringLiteral("PROGRAM_NAME")), QVariant(QStringLiteral("Tarvo")));

    // Functions are put straight into the map, so a refusal is seen from the false that Ins
    // returns.
    EXPECT_TRUE(reg.Funkcje.Ins(QStringLiteral("F"), [](TvynParametry *) { return QVariant(1); }));
    EXPECT_FALSE(reg.Funkcje.Ins(QStringLiteral("F"), [](TvynParametry *) { return QVariant(2); }));
    TvynParametry p;
    EXPECT_EQ(reg.F(QStringLiteral("F"), &p), QVariant(1));

    // count compares whole lines, so each refusal must appear exactly once while other lines
    // written since wyczysc do not matter.
    const QStringList linie = wpisy();
    EXPECT_EQ(linie.count(QStringLiteral("ERROR | [IF->ObjReg] Nieudana próba rejestracji obiektu klasy TvynAction o "
                                         "nazwie X - obiekt już istnieje.")),
              1);
    EXPECT_EQ(linie.count(QStringLiteral(
                  "ERROR | [IF->Knf] Nieudana próba rejestracji klucza K w grupie G - klucz już istnieje.")),
              1);
    EXPECT_EQ(linie.count(QStringLiteral("ERROR | [IF->Knf] Nieudana próba rejestracji klucza PROGRAM_NAME w grupie "
                                         "_@SYSTEM_INFO - klucz już istnieje.")),
              1);
}

TEST_F(Rejestr, NamedFunctions)
{
    reg.Funkcje.Ins(QStringLiteral("Podwoj"), [this](TvynParametry *p) {
        reg.Log->Debug(QStringLiteral("w funkcji"));
        return QVariant(p->iVal(QStringLiteral("N"), 0) * 2);
    });
    reg.Funkcje.Ins(QStringLiteral("Rzuca"), [](TvynParametry *) -> QVariant { throw std::logic_error("zła dana"); });
    TvynParametry p(QStringLiteral("N"), 21);
    wyczysc();
    EXPECT_EQ(reg.F(QStringLiteral("Podwoj"), &p), QVariant(42));
    EXPECT_EQ(reg.F(QStringLiteral("Brak"), &p), QVariant(0));
    EXPECT_EQ(reg.F(QStringLiteral("Rzuca"), &p), QVariant(0));
    // Unlike Exe, F writes no end line. The function body logs one level deeper, and the error
    // after an exception is back at the caller's level.
    EXPECT_EQ(wpisy(),
              QStringList({
                  "DEBUG | Uruchomienie funkcji F o nazwie Podwoj",
                  "DEBUG | -w funkcji",
                  "ERROR | Nieodnaleziono w interfejsie funkcji F o nazwie Brak",
                  "DEBUG | Uruchomienie funkcji F o nazwie Rzuca",
                  "ERROR | [IF->F] Funkcja F o nazwie Rzuca zakończyła się wyjątkiem: zła dana",
              }));
    EXPECT_EQ(reg.Log->GetZaglebienie(), 0);
}

TEST_F(Rejestr, ObjAndKnfFailuresWriteOneLineEach)
{
    // Put in directly to make a container entry that exists but is null, which is a different
    // failure from a missing one.
    reg.Kontenery.Ins(QStringLiteral("ZEPSUTY"), nullptr);
    std::unique_ptr<TvynObject> obiekt(vynNew<TvynObject>(QStringLiteral("jest")));
    reg.ObjReg(obiekt.get());   // group = its class name
    // The object above must be registered first, as that creates the TvynObject container. The
    // null goes in directly because ObjReg refuses one.
    reg.Kontenery.Val(QStringLiteral("TvynObject"))->Ins(QStringLiteral("pusty"), nullptr);
    reg.SetKnf(QStringLiteral("G"), QStringLiteral("K"), 1);

    // Each call gives 0: null from Obj, the integer 0 from Knf.
    const auto obj = [this](const char *g, const char *n) {
        // The inner lambda runs after obj has returned, so it must copy g and n; references to
        // them would dangle. The pointer becomes 0 or 1 so that Obj and Knf failures compare with
        // the same QVariant.
        return [=, this] { return QVariant(reg.Obj(QString::fromUtf8(g), QString::fromUtf8(n)) ? 1 : 0); };
    };
    const auto knf = [this](const char *g, const char *k) {
        return [=, this] { return reg.Knf(QString::fromUtf8(g), QString::fromUtf8(k)); };
    };
    // The rows also fix which check comes first. An empty key is reported even though the group
    // BRAK is missing too, and likewise an empty name before its unknown class. In the last row
    // "k" misses the stored "K", since keys are case-sensitive.
    const std::vector<std::pair<std::function<QVariant()>, const char *>> przypadki = {
        {obj("G", ""), "[IF->Obj] Nie przekazano nazwy obiektu"},
        {obj("", "n"), "[IF->Obj] Nie przekazano klasy obiektu"},
        {obj("BRAK", "n"), "[IF->Obj] Nie zarejestrowano w interfejsie kontenera dla obiektów typu BRAK"},
        {obj("ZEPSUTY", "n"), "[IF->Obj] Niepoprawnie zarejestrowano w interfejsie kontener dla obiektów typu ZEPSUTY"},
        {obj("TvynObject", "n"), "[IF->Obj] Nie zarejestrowano w kontenerze typu TvynObject obiektu o nazwie n"},
        {obj("TvynObject", "pusty"), "[IF->Obj] Niepoprawnie zarejestrowano obiekt pusty w kontenerze typu TvynObject"},
        {knf("BRAK", ""), "[IF->Knf] Nie przekazano klucza."},
        {knf("", "K"), "[IF->Knf] Nie przekazano grupy."},
        {knf("BRAK", "K"),
         "[IF->Knf] Nie zarejestrowano w interfejsie kontenera dla parametrów konfiguracji z grupy BRAK"},
        {knf("G", "k"), "[IF->Knf] Nie zarejestrowano w kontenerze 'G' klucza o nazwie 'k'"},
    };
    for (const auto &[wywolanie, linia] : przypadki) {
        SCOPED_TRACE(linia);
        // Forgets the lines of the rows before, so that exactly one line is expected from each
        // call.
        wyczysc();
        EXPECT_EQ(wywolanie(), QVariant(0));
        EXPECT_EQ(wpisy(), QStringList{QStringLiteral("ERROR | ") + QString::fromUtf8(linia)});
    }
    EXPECT_EQ(reg.Obj(QStringLiteral("TvynObject"), QStringLiteral("jest")), obiekt.get());
}

TEST_F(Rejestr, RegistrationOutsideAModuleCarriesNoModule)
{
    std::unique_ptr<TvynObject> obiekt(vynNew<TvynObject>(QStringLiteral("OB")));
    // Must be set before ObjReg, which then files the object under GRUPA instead of its class
    // name; the log line and the lookup below use GRUPA as well.
    obiekt->Parametry.Ins(QStringLiteral("_@GRUPA"), QStringLiteral("GRUPA"));
    wyczysc();
    EXPECT_TRUE(reg.ObjReg(obiekt.get()));
    EXPECT_FALSE(obiekt->Parametry.Exs(QStringLiteral("_@MODUL")));
    EXPECT_EQ(obiekt->getIF(), &reg);
    // Outside a module's registration no module is looked up, and no error is logged for it.
    EXPECT_EQ(wpisy(), QStringList({"DEBUG | Zarejestrowano obiekt klasy GRUPA o nazwie OB"}));
    EXPECT_EQ(reg.Obj(QStringLiteral("GRUPA"), QStringLiteral("OB")), obiekt.get());

    // Sets by hand the key that marks a module registration in progress. No module called MOD is
    // registered, yet its name is still written to the object.
    reg.SetKnf(QStringLiteral("rejestracja_modulu"), QStringLiteral("MOD"));
    std::unique_ptr<TvynObject> wModule(vynNew<TvynObject>(QStringLiteral("W")));
    reg.ObjReg(wModule.get());
    EXPECT_EQ(wModule->Parametry.Val(QStringLiteral("_@MODUL")), QVariant(QStringLiteral("MOD")));
    // Ends the simulated registration, since objects registered while the key exists are tagged
    // with MOD.
    reg.DelKnf(QStringLiteral("rejestracja_modulu"));
}

TEST_F(Rejestr, UnregisteringRemovesTheEntryOnly)
{
    std::unique_ptr<TvynObject> obiekt(vynNew<TvynObject>(QStringLiteral("OB")));
    reg.ObjReg(obiekt.get());
    EXPECT_TRUE(reg.ObjUnr(obiekt.get()));
    wyczysc();
    // The container still exists and only the name is gone; the one message covers both cases.
    EXPECT_FALSE(reg.ObjUnr(QStringLiteral("TvynObject"), QStringLiteral("OB")));
    EXPECT_EQ(wpisy(),
              QStringList{"ERROR | [IF->ObjUnr] Nieudana próba wyrejestrowania obiektu 'OB' typu 'TvynObject' - "
                          "nie odnaleziono kontenera lub klucza"});
    // Unregistering neither deletes the object nor clears its link to the registry. The unique_ptr
    // remains the owner, so the same object can be registered again.
    EXPECT_EQ(obiekt->getIF(), &reg);
    EXPECT_TRUE(reg.ObjReg(obiekt.get()));   // the name is free again

    std::unique_ptr<TvynObject> bezNazwy(vynNew<TvynObject>(QString()));
    wyczysc();
    // Unregistering an object without a name gives false and logs nothing: the single line
    // expected below comes from ObjReg.
    EXPECT_FALSE(reg.ObjUnr(bezNazwy.get()));
    EXPECT_FALSE(reg.ObjReg(nullptr));
    EXPECT_EQ(wpisy(), QStringList{"ERROR | [IF->ObjReg] Nie przekazano obiektu"});
}

TEST_F(Rejestr, MessagesGoToTheMessageBox)
{
    // Created before the first message so that both texts are recorded.
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    wyczysc();
    EXPECT_EQ(reg.Msg(QStringLiteral("Zapisano.")), 1);
    reg.Log->Msg(QStringLiteral("Błąd zapisu."));
    EXPECT_EQ(komunikaty.texts(), QStringList({"Zapisano.", "Błąd zapisu."}));
    // Neither way of showing a message, through the registry or through its log, leaves a log
    // line.
    EXPECT_TRUE(wpisy().isEmpty());
}

}   // namespace
