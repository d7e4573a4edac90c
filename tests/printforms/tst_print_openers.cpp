// SPDX-License-Identifier: GPL-3.0-or-later
// A module's print opener as registered (AppIF->Prints) and called by the module's lists: the data
// identifier and title of the caller, the result table, the template id kept after a preview, and
// the export through a recorded FAST_REPORT_EXPORT.

#include "PrintTestSupport.h"
#include "dialogs/UnansweredDialogs.h"
#include "uvynAction.h"
#include "uvynParametry.h"
#include "uvynRejestracjaModulu.h"
#include "uxWyborSzablonu.h"

#include <QTimer>

namespace {

using namespace prn;

// Both templates belong to this one group and kDomyslny is its default, so a call that names no
// template loads 4701, and a result of 4702 can only come from a choice.
constexpr int kGrupa = 47;
constexpr int kDomyslny = 4701;
constexpr int kInny = 4702;

// A print form that notes its data identifier and, shown, switches to the other template before
// closing, as a user would in the preview.
class FormaZapisu : public TxfrFRWydrukBazowyPrn
{
public:
    FormaZapisu(int id, int n, const QString &t, QWidget *o, TAppMapa *p, TAppMapa *z)
        : TxfrFRWydrukBazowyPrn(id, n, t, o, p, z)
    {
        // The tests never hold the form itself, so what the constructor received goes into statics
        // that can still be read after drukuj returns.
        identyfikator = n;
        tytul = t;
    }
    static inline int identyfikator = 0;
    static inline QString tytul;
    static inline int pokazane = 0;

protected:
    void showEvent(QShowEvent *e) override
    {
        ++pokazane;
        TxfrFRWydrukBazowyPrn::showEvent(e);
        // The switch comes after the base class has handled the show, so it replaces a template in
        // a form already on display, and the opener's result can be told apart from the form's
        // last template.
        WczytajSchemat(kInny);
        // A zero timer fires only when the event loop runs again, so the dialog is accepted after
        // this handler has returned and not in the middle of being shown.
        QTimer::singleShot(0, this, &QDialog::accept);
    }
};

class EksportZapisu : public TvynAction
{
public:
    EksportZapisu() : TvynAction(QStringLiteral("FAST_REPORT_EXPORT")) {}
    // Copies the parameters into statics before answering, because the parameter object belongs to
    // the caller. The answer is wynik, which a test sets to play a failed export.
    QVariant Action(TvynParametry *p) override
    {
        ++wywolania;
        pokazDialog = p->Val(QStringLiteral("SHOW_DIALOG"));
        plik = p->Val(QStringLiteral("FILE_NAME")).toString();
        raport = p->Obiekty.Exs(QStringLiteral("REPORT"));
        return wynik;
    }
    static inline int wywolania = 0;
    static inline QVariant pokazDialog;
    static inline QString plik;
    static inline bool raport = false;
    // SetUp resets the call counter but not this value, so a test that sets it to false must put
    // true back.
    static inline QVariant wynik = QVariant(true);
};

class Otwieracz : public PrintTest
{
protected:
    // The forms of these cases accept themselves once shown, in their own modal loop.
    const vyn::test::DialogsRunTheirOwnLoop petla;
    static void SetUpTestSuite()
    {
        PrintTest::SetUpTestSuite();
        addTemplate(kDomyslny, "DOMYSLNY", kGrupa, listTemplate("Domyslny"), 1);
        addTemplate(kInny, "INNY", kGrupa, listTemplate("Inny"));
        // The action is created once and shared by all cases; the check keeps a repeated suite
        // set-up from creating a second one.
        if (!eksport)
            eksport = vynNew<EksportZapisu>();
    }
    void SetUp() override
    {
        PrintTest::SetUp();
        // "0" lets a call without PODGLAD open the preview; a test that needs direct printing sets
        // "1" after this.
        AppData->Uzytkownik()[QStringLiteral("WYDRUKI")] = QStringLiteral("0");
        FormaZapisu::pokazane = 0;
        EksportZapisu::wywolania = 0;
        // Print jobs end in wydrukowane instead of at a printer. The lambda captures this, so
        // TearDown has to put the former function back before the fixture is destroyed.
        poprzedni = vyn::report::setPrintFunction(
            [this](const vyn::report::PreparedReport &, const vyn::report::PrintSettings &s) {
                wydrukowane << s;
                return true;
            });
        // The registered action is looked up and taken out before the recording one goes in under
        // the same name; the pointer is kept so that TearDown can register it again.
        prawdziwy = IF->Obj(QStringLiteral("TvynAction"), QStringLiteral("FAST_REPORT_EXPORT"));
        IF->ObjUnr(prawdziwy);
        IF->ActReg(QStringLiteral("FAST_REPORT_EXPORT"), eksport);
        AppIF->Prints.InsOvr(IDX("PI_MSZPRN"), Wydruk<FormaZapisu>().wydruk);
    }
    void TearDown() override
    {
        // One test has already deleted this key itself, so this call also runs with no entry left.
        AppIF->Prints.Del(IDX("PI_MSZPRN"));
        IF->ObjUnr(eksport);
        IF->ObjReg(prawdziwy);
        vyn::report::setPrintFunction(poprzedni);
    }

    int drukuj(TAppMapa *params) { return Drukuj(wydruk(), 0, nullptr, params); }
    static const TOpisWydruku &wydruk()
    {
        // Holds the opener's key, the caller's data identifier and its title, in that order. It is
        // static because a reference to it is returned.
        static const TOpisWydruku opis{"PI_MSZPRN", "MI_MSZ", "Rejestr obiektu"};
        return opis;
    }

    static inline TvynAction *eksport = nullptr;
    TvynObject *prawdziwy = nullptr;
    QList<vyn::report::PrintSettings> wydrukowane;
    vyn::report::PrintFunction poprzedni;
};

// Builds call parameters that start with the group; a pair with the same key would replace it. For
// example {"PODGLAD", "0"} gives a map of two entries.
TAppMapa z(std::initializer_list<std::pair<const char *, const char *>> pary)
{
    TAppMapa m{{QStringLiteral("_@WSC_GRUPA"), QString::number(kGrupa)}};
    for (const auto &[k, v] : pary)
        m[QLatin1String(k)] = QLatin1String(v);
    return m;
}

TEST_F(Otwieracz, PodgladZachowujeSzablonIDaneWywolujacego)
{
    TAppMapa params = z({});
    EXPECT_EQ(drukuj(&params), kDomyslny);   // the preview changed the template, the result did not
    EXPECT_EQ(FormaZapisu::pokazane, 1);
    EXPECT_EQ(FormaZapisu::identyfikator, IDX("MI_MSZ"));
    EXPECT_EQ(FormaZapisu::tytul, QStringLiteral("Rejestr obiektu"));
    // An arbitrary text, "1" and an empty text all lead to the preview; with the first call that
    // makes the four shown forms counted below.
    for (const char *podglad : {"x", "1", ""}) {
        TAppMapa p = z({{"PODGLAD", podglad}});
        EXPECT_EQ(drukuj(&p), kDomyslny) << podglad;
    }
    EXPECT_EQ(FormaZapisu::pokazane, 4);
    EXPECT_TRUE(wydrukowane.isEmpty());
}

TEST_F(Otwieracz, DrukBezPodgladu)
{
    // Either setting is enough to skip the preview: first PODGLAD is "0" while the user's setting
    // is "0", then the user's setting is "1" while PODGLAD asks for a preview.
    TAppMapa bezPodgladu = z({{"PODGLAD", "0"}});
    EXPECT_EQ(drukuj(&bezPodgladu), kDomyslny);
    AppData->Uzytkownik()[QStringLiteral("WYDRUKI")] = QStringLiteral("1");
    TAppMapa zPodgladem = z({{"PODGLAD", "1"}});
    EXPECT_EQ(drukuj(&zPodgladem), kDomyslny);
    ASSERT_EQ(wydrukowane.size(), 2);
    EXPECT_FALSE(wydrukowane[0].showDialog);
    EXPECT_EQ(FormaZapisu::pokazane, 0);
}

TEST_F(Otwieracz, EksportZwracaWynikAkcji)
{
    // An export asks for the template when its group holds several (another case may have added one).
    FakeTemplateList lista;
    lista.answer = kDomyslny;
    AppData->Uzytkownik()[QStringLiteral("WYDRUKI")] = QStringLiteral("1");
    // The file name outranks both other settings: the call neither prints nor shows a form, though
    // the user's setting and PODGLAD are present.
    TAppMapa params = z({{"_@EXPORT_FILE_NAME", "/tmp/obiekt.pdf"}, {"PODGLAD", "1"}});
    // For an export the result is the action's answer as 1 or 0, not a template id.
    EXPECT_EQ(drukuj(&params), 1);
    EXPECT_EQ(EksportZapisu::wywolania, 1);
    EXPECT_EQ(EksportZapisu::pokazDialog, QVariant(0));
    EXPECT_EQ(EksportZapisu::plik, QStringLiteral("/tmp/obiekt.pdf"));
    EXPECT_TRUE(EksportZapisu::raport);
    EksportZapisu::wynik = QVariant(false);
    EXPECT_EQ(drukuj(&params), 0);
    EksportZapisu::wynik = QVariant(true);
    EXPECT_TRUE(wydrukowane.isEmpty());
    EXPECT_EQ(FormaZapisu::pokazane, 0);
}

TEST_F(Otwieracz, OdrzuconyWyborNicNieRobiADrugiWywolanieNiePyta)
{
    FakeTemplateList lista;
    lista.answer = 0;
    TAppMapa params = z({{"_@WYBOR_SZABLONU", "1"}});
    const int pierwszy = drukuj(&params);
    EXPECT_EQ(pierwszy, kDomyslny);
    EXPECT_EQ(lista.opened, 1);
    // The sum covers the three possible outcomes at once: preview, print and export.
    EXPECT_EQ(FormaZapisu::pokazane + int(wydrukowane.size()) + EksportZapisu::wywolania, 0);
    // The caller learns that the choice was cancelled; a later choice clears the mark.
    EXPECT_EQ(params[QLatin1String(kWyborSzablonuAnulowany)], QStringLiteral("1"));

    lista.answer = kInny;
    const int wybrany = drukuj(&params);
    EXPECT_EQ(wybrany, kInny);
    EXPECT_EQ(params.count(QLatin1String(kWyborSzablonuAnulowany)), 0U);
    // The id chosen before is passed along with the request to choose, and the list stays closed:
    // opened remains 2. The constData pointer lives only to the end of this statement, and z has
    // copied the text by then.
    TAppMapa kolejny = z({{"_@WYBOR_SZABLONU", "1"}, {"_@WSC_ID", QByteArray::number(wybrany).constData()}});
    EXPECT_EQ(drukuj(&kolejny), kInny);
    EXPECT_EQ(lista.opened, 2);
}

TEST_F(Otwieracz, BrakOtwieraczaToMinusJeden)
{
    AppIF->Prints.Del(IDX("PI_MSZPRN"));
    TAppMapa params = z({});
    // -1 marks a missing opener and so differs from 0, the result of a failed export.
    EXPECT_EQ(drukuj(&params), -1);
}

}   // namespace
