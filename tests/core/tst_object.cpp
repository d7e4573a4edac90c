// SPDX-License-Identifier: GPL-3.0-or-later
#include "CoreTestSupport.h"
#include "uvynAction.h"
#include "uvynModul.h"

#include <memory>

namespace {

// Tests how objects made through vynNew get their Inicjalizuj hook, which name an object ends up
// with, how a module reads its version from its parameters and how it checks the modules it
// requires. The two local action classes append to slad on each hook run, so a test sees both
// which override ran and how often. The tests take the registry reg and the captured log from the
// fixture. They call wyczysc() just before the step they look at, so that wpisy() then holds the
// lines of that step alone.
class TPodstawa : public TvynAction
{
public:
    explicit TPodstawa(const QString &nazwa) : TvynAction(nazwa) {}
    void Inicjalizuj() override { slad << QStringLiteral("podstawa"); }
    QVariant Action(TvynParametry *) override { return 1; }
    QStringList slad;
};

// The hook prints a member that this constructor sets. An entry "pochodna:42" therefore shows that
// it ran after construction was complete; a virtual call made inside the TPodstawa constructor
// would have left "podstawa" instead.
class TPochodna : public TPodstawa
{
public:
    TPochodna() : TPodstawa(QStringLiteral("POCHODNA")), ustawionaWKonstruktorze(42) {}
    void Inicjalizuj() override { slad << QStringLiteral("pochodna:%1").arg(ustawionaWKonstruktorze); }
    int ustawionaWKonstruktorze;
};

using Obiekty = RejestrTest;

TEST_F(Obiekty, VynNewRunsTheMostDerivedHookOnce)
{
    std::unique_ptr<TPochodna> akcja(vynNew<TPochodna>());
    EXPECT_EQ(akcja->slad, QStringList{QStringLiteral("pochodna:42")});
    // Registration must notice that vynNew has already run the hook: the trace stays at one entry.
    reg.ActReg(QStringLiteral("POCHODNA"), akcja.get());
    EXPECT_EQ(akcja->slad.size(), 1);

    // An object made without vynNew still gets its hook, once, when it is registered.
    auto reczna = std::make_unique<TPochodna>();
    EXPECT_TRUE(reczna->slad.isEmpty());
    reg.ObjReg(reczna.get());   // refused: same name; the hook has run all the same
    EXPECT_EQ(reczna->slad, QStringList{QStringLiteral("pochodna:42")});
}

TEST_F(Obiekty, RegisteredNameWinsButDestructionNamesTheConstructorName)
{
    {
        std::unique_ptr<TPodstawa> akcja(vynNew<TPodstawa>(QStringLiteral("A")));
        ASSERT_TRUE(reg.ActReg(QStringLiteral("B"), akcja.get()));
        EXPECT_EQ(akcja->getNazwa(), QStringLiteral("B"));
        EXPECT_EQ(akcja->Opisz(), QStringLiteral("ClassName: TPodstawa; Nazwa: B"));
        EXPECT_EQ(akcja->Parametry.Val(QStringLiteral("_@GRUPA")), QVariant(QStringLiteral("TvynAction")));
        wyczysc();
    }
    EXPECT_EQ(wpisy(), QStringList{QStringLiteral("DEBUG | Niszczenie obiektu A")});

    // The name given as an argument (Y) beats the "_@NAZWA" entry (X), while the unrelated entry
    // INNY is carried into the object.
    TvynParametry parametry(QStringLiteral("_@NAZWA"), QStringLiteral("X"));
    parametry.Ins(QStringLiteral("INNY"), 1);
    std::unique_ptr<TvynObject> obiekt(vynNew<TvynObject>(QStringLiteral("Y"), parametry));
    EXPECT_EQ(obiekt->getNazwa(), QStringLiteral("Y"));
    EXPECT_EQ(obiekt->Parametry.Val(QStringLiteral("INNY")), QVariant(1));
    EXPECT_EQ(obiekt->Odswiez(), QVariant(0));
    EXPECT_EQ(obiekt->ClassName(), QStringLiteral("TvynObject"));
}

TEST_F(Obiekty, ModuleVersionComesFromItsParameters)
{
    // An invalid variant leaves "_@WERSJA" out altogether, which is a different case from a text
    // that cannot be parsed. The temporary pointer lives until the end of the full expression, so
    // the version is read before the module is destroyed.
    const auto wersja = [](const QVariant &tekst) {
        TvynParametry p;
        if (tekst.isValid())
            p.Ins(QStringLiteral("_@WERSJA"), tekst);
        return std::unique_ptr<TvynModul>(vynNew<TvynModul>(QStringLiteral("M"), p))->getWersja().AsString();
    };
    EXPECT_EQ(wersja(QStringLiteral("1.4")), QStringLiteral("1.4.0.0"));
    EXPECT_EQ(wersja(QVariant()), QStringLiteral("0.0.0.0"));
    EXPECT_EQ(wersja(QStringLiteral("abc")), QStringLiteral("0.0.0.0"));
    EXPECT_EQ(wersja(2), QStringLiteral("2.0.0.0"));

    std::unique_ptr<TvynModul> modul(vynNew<TvynModul>(QStringLiteral("M")));
    EXPECT_EQ(modul->Parametry.Val(QStringLiteral("_@GRUPA")), QVariant(QStringLiteral("TvynModul")));
    modul->Wersja = TvynVersion(3, 0, 0, 0);
    EXPECT_EQ(modul->Opisz(), QStringLiteral("ClassName: TvynModul; Nazwa: MWesja: 3.0.0.0; "));
}

TEST_F(Obiekty, RequiredModulesMustMatchExactly)
{
    TvynParametry p(QStringLiteral("_@WERSJA"), QStringLiteral("1.4.0.1"));
    std::unique_ptr<TvynModul> zalezny(vynNew<TvynModul>(QStringLiteral("ZALEZNY"), p));
    reg.ObjReg(zalezny.get());
    std::unique_ptr<TvynModul> modul(vynNew<TvynModul>(QStringLiteral("M")));

    struct Przypadek
    {
        const char *modul;
        const char *wersja;
        QStringList linie;
    };
    const std::vector<Przypadek> przypadki = {
        {"ZALEZNY", "1.4.0.1", {}},
        {"ZALEZNY", "1.4", {"ERROR | Do rejestracji wymagana jest zarejestrowana wersja 1.4.0.0 modułu ZALEZNY"}},
        {"system", "3.0", {}},
        {"BRAK",
         "1.0",
         {"ERROR | [IF->Obj] Nie zarejestrowano w kontenerze typu TvynModul obiektu o nazwie BRAK",
          "ERROR | Do rejestracji wymagana jest zarejestrowana wersja 1.0.0.0 modułu BRAK"}},
    };
    for (const Przypadek &przypadek : przypadki) {
        SCOPED_TRACE(przypadek.modul);
        // One module serves all the cases, so a requirement left from the previous round would be
        // checked again and add its lines to this one.
        modul->WymaganeModuly.Clr();
        modul->WymaganeModuly.Ins(QString::fromUtf8(przypadek.modul), TvynVersion(QString::fromUtf8(przypadek.wersja)));
        wyczysc();
        modul->SprawdzWymaganeModuly(&reg);
        EXPECT_EQ(wpisy(), przypadek.linie);
    }
}

}   // namespace
