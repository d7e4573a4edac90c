// SPDX-License-Identifier: GPL-3.0-or-later
// The about page: its title, the labels it loads, the help-desk report address and the addresses it
// hands to the system browser (recorded through the shell-open function).

#include "AnalizyTestSupport.h"

#include "MessageRecorder.h"
#include "Shell.h"
#include "uAppConst.h"
#include "uAppInterface.h"
#include "IniFile.h"
#include "Paths.h"
#include "ufmOProgramie.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>

namespace {

using namespace analizy_test;

// A configuration value set anew (SetKnf never overwrites).
void knf(const char *klucz, const char *wartosc)
{
    IF->DelKnf(QString::fromLatin1(klucz));
    IF->SetKnf(QString::fromLatin1(klucz), QString::fromUtf8(wartosc));
}

// Read through the global AppConst at the time of the call, so it follows whichever constants
// ustawStale() installed last.
QString wersja()
{
    return AppConst->Const(QStringLiteral("PRN_WERSJA_PROGRAMU"));
}

// The fixture replaces two globals, the shell-open function and AppConst, and TearDown puts both
// back. Opened addresses collect in otwarte, so no browser starts, and the labels draw on the
// configuration, the constants and the firm's row set here.
class OProgramie : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        prepare();
        common_db::place(
            "MI_KNT", "KONTRAHENCI",
            common_db::fields(
                {{"ID", dbfInteger}, {"NAZWA", dbfText}, {"PRZEDSTAWICIEL", dbfText}, {"EMAIL", dbfText}}));
    }

    void SetUp() override
    {
        // The call returns the function it replaces, which is kept for TearDown. The recorder
        // answers true, as if the address had been opened.
        poprzednia = vyn::rtl::setShellFunction([this](const vyn::rtl::ShellRequest &r) {
            otwarte << r.target;
            return true;
        });
        poprzednieStale = AppConst;
        ustawStale(QStringLiteral("https://tarvo.example"));
        // Must match the ID that firma() updates, otherwise the page would read another
        // contractor's row.
        AppData->Systemowe()[QStringLiteral("KNT_FIRMA")] = QStringLiteral("2");
        knf("PROGRAM_CAPTION", "TARVO Free");
        knf("PROGRAM_NAME", "TARVO");
        firma(QStringLiteral("'Zażółć & Syn'"), QStringLiteral("'Jan Kowalski'"), QStringLiteral("'biuro@zazolc.pl'"));
    }

    void TearDown() override
    {
        // The fixture's own constants are freed with it after TearDown, so the global pointer has
        // to be moved off them first.
        AppConst = poprzednieStale;
        vyn::rtl::setShellFunction(poprzednia);
    }

    // The constants of an installation whose home page and help-desk addresses are given.
    void ustawStale(const QString &www)
    {
        {
            // The inner block ends the ini object's life before the constants are built, so that
            // both addresses are written by then.
            vyn::rtl::IniFile plik(vyn::rtl::basePath(TAppConst::InstallFileName()));
            plik.WriteString(QStringLiteral("install"), QStringLiteral("PRN_WWW"), www);
            plik.WriteString(QStringLiteral("install"), QStringLiteral("PRN_WWW_ZGLOSZENIA"),
                             QStringLiteral("https://pomoc.tarvo.example"));
        }
        // A test may call this again. The assignment frees the previous constants, so AppConst
        // must be pointed at the new ones straight away.
        stale = std::make_unique<TAppConst>();
        AppConst = stale.get();
    }

    // The own firm's contractor row (SQL literals or NULL).
    static void firma(const QString &nazwa, const QString &osoba, const QString &email)
    {
        // The values go into the statement as they are, so callers bring their own quotes; that is
        // what lets a test pass a bare NULL. The row is updated, not inserted, so it has to exist
        // already.
        sql(QStringLiteral("UPDATE KONTRAHENCI SET NAZWA = %1, PRZEDSTAWICIEL = %2, EMAIL = %3 WHERE ID = 2")
                .arg(nazwa, osoba, email));
    }

    static std::unique_ptr<TfmOProgramie> otworz(const TAppMapa &params = {})
    {
        auto f = std::make_unique<TfmOProgramie>(mapa(params), TvynMap<QObject *>(), nullptr);
        f->AfterCreate();
        return f;
    }

    vyn::rtl::ShellFunction poprzednia;
    TAppConst *poprzednieStale = nullptr;
    std::unique_ptr<TAppConst> stale;
    QStringList otwarte;
    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

}   // namespace

TEST_F(OProgramie, TytulTylkoGdyOtwierajacyGoNieDal)
{
    const struct
    {
        // An empty title differs from an absent one: only a missing TITLE key brings in the
        // default.
        TAppMapa params;
        const char *tytul;
    } przypadki[] = {
        {{}, " · O PROGRAMIE · "},
        {{{"TITLE", "Informacje"}}, "Informacje"},
        {{{"TITLE", ""}}, ""},
    };
    for (const auto &p : przypadki)
        EXPECT_EQ(otworz(p.params)->getTitle(), QString::fromUtf8(p.tytul));
    // The list-frame creator's form too.
    TAppMapa params;
    // AfterCreate() is not called on this path, so the title has to be in place once the
    // constructor returns.
    TfmOProgramie f(0, 0, &params, nullptr);
    EXPECT_EQ(f.getTitle(), QStringLiteral(" · O PROGRAMIE · "));
}

TEST_F(OProgramie, EtykietyZNazwyProgramuIFirmy)
{
    auto f = otworz();
    EXPECT_EQ(f->laNazwa->text(), QStringLiteral("TARVO Free"));
    // Only containment is checked, so the label may carry other text around the version.
    EXPECT_TRUE(f->laWersja->text().contains(wersja()));
    EXPECT_EQ(f->laWww->text(), QStringLiteral("https://tarvo.example"));
    EXPECT_EQ(f->laFirma->text(), QStringLiteral("Zażółć & Syn"));
    EXPECT_EQ(f->laOsoba->text(), QStringLiteral("Jan Kowalski"));
    EXPECT_EQ(f->btPomoc->text(), QStringLiteral("POMOC"));
    EXPECT_EQ(f->btZglosProblem->text(), QStringLiteral("ZGŁOŚ PROBLEM"));
}

TEST_F(OProgramie, AdresZgloszeniaProblemu)
{
    const QString baza = QStringLiteral("https://pomoc.tarvo.example/index.php?a=add");
    // The version closes each address and is appended without encoding, so the expectation holds
    // for a version text that needs none.
    const QString ver = QStringLiteral("&ver=") + wersja();
    const struct
    {
        // The program name picks the category: TARVO gives catid=2 and ZUNO gives catid=1.
        // TarvoTest and an empty name give no catid at all, so a matching beginning is not enough.
        const char *program;
        const char *osoba;
        const char *email;
        QString adres;
    } przypadki[] = {
        {"TARVO", "'Jan Kowalski'", "'biuro@zazolc.pl'",
         baza + QStringLiteral("&catid=2&name=Jan%20Kowalski&email=biuro%40zazolc.pl") + ver},
        // No contact person: the firm's name, percent-encoded.
        {"ZUNO", "''", "'a+b@x.pl'",
         baza + QStringLiteral("&catid=1&name=Za%C5%BC%C3%B3%C5%82%C4%87%20%26%20Syn&email=a%2Bb%40x.pl") + ver},
        {"TarvoTest", "NULL", "NULL",
         baza + QStringLiteral("&name=Za%C5%BC%C3%B3%C5%82%C4%87%20%26%20Syn&email=") + ver},
        {"", "'Ola?&x=1'", "''", baza + QStringLiteral("&name=Ola%3F%26x%3D1&email=") + ver},
    };
    for (const auto &p : przypadki) {
        knf("PROGRAM_NAME", p.program);
        // The name and the firm's row change before the page is opened, so it sees the new values
        // whichever step of opening reads them.
        firma(QStringLiteral("'Zażółć & Syn'"), QString::fromUtf8(p.osoba), QString::fromUtf8(p.email));
        auto f = otworz();
        EXPECT_EQ(f->AdresZgloszenia(), p.adres) << p.program;
        // The list grows with each click, so it is emptied to compare this row's address alone.
        // The button must hand over exactly what AdresZgloszenia() returned.
        otwarte.clear();
        f->btZglosProblem->click();
        EXPECT_EQ(otwarte, QStringList({p.adres}));
    }
    EXPECT_TRUE(komunikaty.texts().isEmpty());
}

TEST_F(OProgramie, TylkoAdresyWwwIdaDoPrzegladarki)
{
    const struct
    {
        const char *www;
        bool otwarty;
    } przypadki[] = {
        {"https://tarvo.example", true},
        {"http://tarvo.example/o-nas", true},
        {"file:///etc/passwd", false},
        {"/usr/bin/xterm", false},
        {"", false},
    };
    for (const auto &p : przypadki) {
        // The home page is one of the constants, so they are rebuilt for each row before the page
        // is created.
        ustawStale(QString::fromLatin1(p.www));
        otwarte.clear();
        komunikaty.clear();
        otworz()->laWwwClick();
        // Each row ends in exactly one of two ways: the address is handed on without a message, or
        // the message appears and nothing is opened.
        EXPECT_EQ(otwarte, p.otwarty ? QStringList({QString::fromLatin1(p.www)}) : QStringList()) << p.www;
        EXPECT_EQ(komunikaty.texts(), p.otwarty ? QStringList() : QStringList({QStringLiteral("Brak URL.")})) << p.www;
    }
}

TEST_F(OProgramie, PomocPrzezFunkcjeRejestru)
{
    int wywolania = 0;
    // Starts at -1, which also stands for a null parameter list, so the 0 expected below proves
    // that a list was passed and was empty.
    qsizetype parametry = -1;
    IF->Funkcje.InsOvr(QStringLiteral("Sst_Pomoc"), [&](TvynParametry *p) {
        ++wywolania;
        parametry = p ? qsizetype(p->Size()) : -1;
        return QVariant();
    });
    otworz()->btPomoc->click();
    EXPECT_EQ(wywolania, 1);
    EXPECT_EQ(parametry, 0);
    // The registered function refers to this test's local variables, so it must be removed before
    // they go out of scope.
    IF->Funkcje.Del(QStringLiteral("Sst_Pomoc"));
    EXPECT_TRUE(otwarte.isEmpty());
}
