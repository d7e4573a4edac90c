// SPDX-License-Identifier: GPL-3.0-or-later
// The company data form on the firm's row of KONTRAHENCI, saved through the logic object of MI_KNT
// (a plain stand-in until the contractors' own lands here): the tabs by program variant, the
// values every save adds, the tax identifier left alone, and the length limits of the fields. The
// bank-account list of MI_RBN is the dependent list base, its parameters recorded.

#include "CfgTestSupport.h"
#include "LogikaZastepcza.h"

#include "LayoutGroup.h"
#include "uAppLog.h"
#include "ufrFrmEdc.h"
#include "uvynDbControls2.h"
#include "uvynInterface.h"
#include "uvynOtwieracze.h"
#include "uvynZakladki.h"
#include "uxfmListaZalezna.h"

#include <QLineEdit>
#include <QTest>

namespace {

using namespace cfg_test;
namespace w = vyn::widgets;

// Drives the firm's form through real saves and reads the outcome back from its KONTRAHENCI row.
// The suite registers a save logic and a factory for the dependent list once; SetUp then grants
// rights, finds the firm's ID and remembers the program name, the main warehouse and a statement
// that restores the row, which TearDown uses. The maps gathered by listyRachunkow show whether the
// form built the accounts' list and with what parameters. Loops release the form with
// forma.reset() before the next pass changes the settings.
constexpr int kKnt = IDX("MI_KNT");
constexpr int kRbn = IDX("MI_RBN");

// The contractors' logic as far as this form needs it: the table record's save.
class LogKntTestowa : public TLog
{
public:
    // The right named here is the one SetUp adds to the logic's rights, so both must change
    // together.
    LogKntTestowa() : TLog(kKnt) { UstawPrawa(QStringLiteral("UPR_CRM_KNT_EDC")); }
};

// One vector shared by the factory lambda and the tests. It outlives a single test, hence the
// clearing in SetUp and before a pass that counts entries.
std::vector<TAppMapa> &listyRachunkow()
{
    static std::vector<TAppMapa> l;
    return l;
}

class Frm : public Formularz<TfrFrmEdc>
{
protected:
    static void SetUpTestSuite()
    {
        Formularz<TfrFrmEdc>::SetUpTestSuite();
        // A logic already registered under MI_KNT is kept, so the new object is made only when the
        // slot is free.
        if (!AppIF->Logs.Exs(kKnt))
            AppIF->Logs.InsOvr(kKnt, new LogKntTestowa);
        // A plain dependent list standing in for the accounts' frame, recording its parameters.
        AppIF->ListFrames.InsOvr(kRbn, [](int l, int s, TAppMapa *p, QWidget *rodzic) {
            // A null map is recorded as an empty one, so the vector's size still equals the number
            // of lists built.
            listyRachunkow().push_back(p ? *p : TAppMapa{});
            return UtworzRamke<TxfmListaZalezna>(l, s, p, rodzic);
        });
    }
    void SetUp() override
    {
        prawa(vyn::test::PrawaLogiki() + QStringLiteral(",UPR_CRM_KNT_EDC"));
        // ID 2 stands in when the system constant is zero or negative.
        firma = QString::number(
            AppLog::System(QStringLiteral("KNT_FIRMA")) > 0 ? AppLog::System(QStringLiteral("KNT_FIRMA")) : 2);
        program = IF->Knf(QStringLiteral("PROGRAM_NAME")).toString();
        magazyn = AppData->Val(0, QStringLiteral("MGZ_GLOWNY"));
        // The SELECT composes an UPDATE as text from the row's present values. With KOD ABC,
        // warehouse 1 and ID 2 it yields: UPDATE KONTRAHENCI SET KOD = 'ABC', FIRMA_FK_MGZ_ = 1,
        // NIP = NULL WHERE ID = 2. NIP goes back to NULL whatever it held.
        przywrocFirme =
            wartosc(QStringLiteral("SELECT 'UPDATE KONTRAHENCI SET KOD = ''' || KOD || ''', FIRMA_FK_MGZ_ = ' || "
                                   "FIRMA_FK_MGZ_ || ', NIP = NULL WHERE ID = ' || ID FROM KONTRAHENCI WHERE ID = ")
                    + firma);
        listyRachunkow().clear();
    }
    void TearDown() override
    {
        Formularz<TfrFrmEdc>::TearDown();
        ustawProgram(program);
        (*AppData->Mapa(0))[QStringLiteral("MGZ_GLOWNY")] = magazyn;
        wykonaj(przywrocFirme);
    }
    // As a fixture member it exists before SetUp runs and until after TearDown.
    const vyn::test::LogikaZastepcza logikaRachunkow{kRbn};   // of the accounts' stand-in list
    static void ustawProgram(const QString &nazwa)
    {
        // Deleting first makes the result independent of how SetKnf treats a key that is already
        // there.
        IF->DelKnf(QStringLiteral("PROGRAM_NAME"));
        IF->SetKnf(QStringLiteral("PROGRAM_NAME"), nazwa);
    }
    TfrFrmEdc &otworzFirme() { return otworz(kKnt, firma); }
    QString kolumna(const char *nazwa)
    {
        // Reads the stored row, not the form, so a check sees what the save wrote. The name goes
        // into the SQL text as it stands.
        return wartosc(QStringLiteral("SELECT %1 FROM KONTRAHENCI WHERE ID = %2").arg(QLatin1String(nazwa), firma));
    }

    QString firma, program, magazyn, przywrocFirme;
};

TEST_F(Frm, ZakladkaRachunkowWedlugWariantu)
{
    struct Przypadek
    {
        const char *program;
        bool rachunki;
    };
    for (const Przypadek &p : {Przypadek{"ZUNO", false}, Przypadek{"TARVO", true}}) {
        SCOPED_TRACE(p.program);
        ustawProgram(QLatin1String(p.program));
        // SetUp clears the records once per test, while this loop opens two forms.
        listyRachunkow().clear();
        TfrFrmEdc &f = otworzFirme();
        EXPECT_EQ(f.stxTytul->text(), QStringLiteral(" · PIECZĄTKA FIRMY · "));
        EXPECT_TRUE(w::LayoutGroup::isItemVisible(&f, QStringLiteral("lcgSzczegoly")));
        EXPECT_EQ(w::LayoutGroup::isItemVisible(&f, QStringLiteral("lciRachunki")), p.rachunki);
        // With the tab hidden the list must not even be built. The assertion also guards front()
        // below.
        ASSERT_EQ(listyRachunkow().size(), p.rachunki ? 1u : 0u);
        if (p.rachunki) {
            const TAppMapa &l = listyRachunkow().front();
            EXPECT_EQ(AppLog::vynValue(&l, QStringLiteral("_@FK_FIELD")), QStringLiteral("FK_KNT"));
            EXPECT_EQ(AppLog::vynValue(&l, QStringLiteral("_@FK_VALUE")), firma);
            EXPECT_EQ(AppLog::vynValue(&l, QStringLiteral("_@TRANSACTION")), QStringLiteral("1"));
            ASSERT_NE(f.Zakladki, nullptr);
        }
        zrzut(&f, p.rachunki ? "frm_edc.png" : "frm_edc_zuno.png");
        forma.reset();
    }
}

TEST_F(Frm, ZapisDopisujeFirmeIMagazynGlowny)
{
    // Warehouse 0 and KRAJ_STATUS 1 differ from what the save must leave, and a filled NIP would
    // reveal an overwrite.
    wykonaj(QStringLiteral("UPDATE KONTRAHENCI SET NIP = '123-456-78-90', FIRMA_FK_MGZ_ = 0, KRAJ_STATUS = 1 "
                           "WHERE ID = ")
            + firma);
    // Two warehouses show that the value follows the setting: the column goes from 0 to 1, then
    // from 1 to 7.
    for (const char *glowny : {"1", "7"}) {
        SCOPED_TRACE(glowny);
        (*AppData->Mapa(0))[QStringLiteral("MGZ_GLOWNY")] = QLatin1String(glowny);
        TfrFrmEdc &f = otworzFirme();
        f.btZatwierdzClick();
        EXPECT_GT(f.JakiWynik(), 0) << komunikaty.lastText().toStdString();
        // Three columns joined into one text: FIRMA 1, SYSTEMOWY 1, KRAJ_STATUS 0.
        EXPECT_EQ(kolumna("FIRMA") + kolumna("SYSTEMOWY") + kolumna("KRAJ_STATUS"), QStringLiteral("110"));
        EXPECT_EQ(kolumna("FIRMA_FK_MGZ_"), QLatin1String(glowny));
        EXPECT_EQ(kolumna("NIP"), QStringLiteral("123-456-78-90")) << "the tax identifier is never written";
        forma.reset();
    }
}

TEST_F(Frm, DlugoscPolOgraniczona)
{
    TfrFrmEdc &f = otworzFirme();
    struct Przypadek
    {
        const char *pole;
        int dlugosc;
    };
    for (const Przypadek &p : {Przypadek{"edSkrot", 35}, Przypadek{"edKod_Pocztowy", 10}, Przypadek{"edRegon", 20},
                               Przypadek{"edPesel", 20}}) {
        SCOPED_TRACE(p.pole);
        auto *e = f.findChild<w::TextEdit *>(QLatin1String(p.pole));
        ASSERT_NE(e, nullptr);
        auto *linia = qobject_cast<QLineEdit *>(e->inputWidget());
        ASSERT_NE(linia, nullptr);
        // Text loaded from the firm's row would use up part of the limit.
        linia->clear();
        // One key more than the limit: 36 letters typed into edSkrot must leave 35.
        QTest::keyClicks(linia, QString(p.dlugosc + 1, u'Z'));
        EXPECT_EQ(linia->text().size(), p.dlugosc);
    }
}

}   // namespace
