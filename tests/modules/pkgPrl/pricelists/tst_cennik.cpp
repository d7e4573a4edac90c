// SPDX-License-Identifier: GPL-3.0-or-later
// The price lists offscreen: the list leaves inactive lists out unless asked, the form's currency
// decides the price type of a new list, an existing list keeps its currency and type, a list in use
// or a system one cannot be made inactive, the default flag is set but never cleared here and the
// database keeps one default list, and "Dodaj" of the currency selects the new currency.

#include "FormaTestSupport.h"
#include "MessageRecorder.h"
#include "ModalDriver.h"
#include "PrlTestSupport.h"
#include "EditorTypes.h"
#include "uvynDbControls2.h"
#include "ufmCnnLst.h"
#include "ufrCnnEdc.h"
#include "uvynRefreshData.h"
#include "uxfrLista.h"
#include "vynStringList.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {

using namespace prl_test;
namespace w = vyn::widgets;

// Google Test cases that open the real price list window and edit form through the helpers and
// `AppIF`, on rows each test inserts for itself. A callback acts on the shown form and copies what
// it sees into locals, and the test checks them after the window has closed. Those locals start at
// values the checks would reject, so a callback that never ran fails the test. Rights are applied
// again before each test, and a test that replaces an entry in the `AppIF` registry has to put it
// back.
class Cennik : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { aplikacja(); }
    void SetUp() override { prawa(vyn::test::PrawaLogiki()); }
};

// Opens the form (id "0" a new one); `kroki` act on the shown form.
int forma(const QString &id, const std::function<void(TfrCnnEdc &)> &kroki, bool zapisz = false)
{
    // `zapisz` is false by default, for callers that only look at the form; the caller that passes
    // true takes a result above 0 as a successful save.
    return OtworzFormularz<TfrCnnEdc>(kCnn, id, kroki, zapisz);
}

// Picks a currency by its visible code the way a user would; a code missing from the combo gives
// index -1 and fails the test here.
void wybierzWalute(TfrCnnEdc &f, const QString &kod)
{
    auto *combo = f.cbFk_Wlt->findChild<QComboBox *>();
    ASSERT_NE(combo, nullptr);
    const int i = combo->findText(kod);
    ASSERT_GE(i, 0) << kod.toStdString();
    combo->setCurrentIndex(i);
    // Qt emits `activated` only for a choice made by the user, not for `setCurrentIndex`, so it is
    // emitted by hand to reach handlers connected to it.
    Q_EMIT combo->activated(i);
}

TEST_F(Cennik, ListaPomijaNieaktywneBezParametru)
{
    cennik(QStringLiteral("LC-AKTYWNY"));
    cennik(QStringLiteral("LC-NIEAKTYWNY"), 1, 0, 1);
    for (const char *pokaz : {"", "0", "1"}) {
        SCOPED_TRACE(pokaz);
        TAppMapa params;
        // With no characters in `pokaz` the key is not added at all, so that pass covers an absent
        // parameter, not one with a blank value.
        if (*pokaz)
            params[QStringLiteral("POKAZ_NIEAKTYWNE")] = QLatin1String(pokaz);
        QStringList kody;
        QString tytul;
        ModalDriver kierowca;
        // The steps are queued before `fmLista` opens the window; the codes and title are read
        // while it is shown, then the cancel button closes it.
        kierowca
            .then([&](QWidget *okno) {
                auto *lista = qobject_cast<TfmCnnLst *>(qobject_cast<TxfrLista *>(okno)->RamkaAktywna);
                ASSERT_NE(lista, nullptr);
                vyn::data::StringList k;
                lista->rdMain->GetDistinctList(&k, QStringLiteral("KOD"), false);
                for (int i = 0; i < k.count(); ++i)
                    kody << k.text(i);
                tytul = lista->getTitle();
                if (QLatin1String(pokaz) == u"1")
                    zrzut(okno, "prl_lista_cennikow.png");
            })
            .press(QStringLiteral("btAnuluj"));
        AppIF->fmLista(kCnn, false, kCnn, kCnn, &params, nullptr);
        EXPECT_TRUE(kody.contains(QStringLiteral("LC-AKTYWNY")));
        // The inactive list is expected for "1" alone: an absent parameter and "0" must both hide
        // it.
        EXPECT_EQ(kody.contains(QStringLiteral("LC-NIEAKTYWNY")), QLatin1String(pokaz) == u"1");
        EXPECT_TRUE(tytul.contains(QStringLiteral("LISTA CENNIKÓW"))) << tytul.toStdString();
    }
}

TEST_F(Cennik, WalutaObcaNowegoCennikaWymuszaNetto)
{
    waluta(QStringLiteral("EUR-C"), "4.2");
    // The base currency's code is read from the database, so the test does not depend on which
    // currency is marked as base.
    const QString podstawowa = tekst(QStringLiteral("SELECT KOD FROM WALUTY WHERE PODSTAWOWA = 1"));
    bool wlaczonyNaStart = false, wlaczonyObca = true, wlaczonyZnow = false, dodajWidoczny = false;
    int typObca = -1;
    QString etykieta;
    forma(QStringLiteral("0"), [&](TfrCnnEdc &f) {
        wlaczonyNaStart = f.rgNetto->isEnabled();
        dodajWidoczny = f.btJm_Dodaj->isVisible();
        // The type is moved to 1 first, so the 0 read after choosing EUR-C shows that the currency
        // change reset it and is not just a leftover starting value.
        f.rgNetto->changeValue(1);
        wybierzWalute(f, QStringLiteral("EUR-C"));
        wlaczonyObca = f.rgNetto->isEnabled();
        typObca = f.rgNetto->value().toInt();
        etykieta = f.laWlt_Kod->text() + u'/' + f.laWlt_Kod2->text();
        zrzut(&f, "prl_cennik_nowy_eur.png");
        wybierzWalute(f, podstawowa);
        wlaczonyZnow = f.rgNetto->isEnabled();
    });
    EXPECT_TRUE(wlaczonyNaStart);
    EXPECT_TRUE(dodajWidoczny);
    EXPECT_FALSE(wlaczonyObca);
    EXPECT_EQ(typObca, 0);
    EXPECT_EQ(etykieta, QStringLiteral("EUR-C/EUR-C"));
    EXPECT_TRUE(wlaczonyZnow);
}

TEST_F(Cennik, IstniejacyCennikBlokujeWaluteITyp)
{
    const int cnn = cennik(QStringLiteral("LC-EDYCJA"));
    std::map<QString, bool> wlaczone;
    bool dodajWidoczny = true;
    forma(QString::number(cnn), [&](TfrCnnEdc &f) {
        const std::pair<const char *, QWidget *> kontrolki[] = {
            {"edKod", f.edKod},         {"cbFk_Wlt", f.cbFk_Wlt},           {"rgNetto", f.rgNetto},
            {"meKorekta", f.meKorekta}, {"rgCena", f.rgCena_Aktualizowana}, {"cbZaokraglenie", f.cbZaokraglenie},
            {"meOffset", f.meOffset},   {"ckNieaktywny", f.ckNieaktywny},   {"ckDomyslny", f.ckDomyslny}};
        for (const auto &[nazwa, k] : kontrolki)
            wlaczone[QLatin1String(nazwa)] = k->isEnabled();
        dodajWidoczny = f.btJm_Dodaj->isVisible();
        zrzut(&f, "prl_cennik_edycja.png");
    });
    // Whole maps are compared, so a change to any of the nine controls fails the test; only the
    // currency and the price type are expected to be locked.
    const std::map<QString, bool> oczekiwane = {{"edKod", true},     {"cbFk_Wlt", false},    {"rgNetto", false},
                                                {"meKorekta", true}, {"rgCena", true},       {"cbZaokraglenie", true},
                                                {"meOffset", true},  {"ckNieaktywny", true}, {"ckDomyslny", true}};
    EXPECT_EQ(wlaczone, oczekiwane);
    EXPECT_FALSE(dodajWidoczny);
}

TEST_F(Cennik, UzywanyLubSystemowyNieMozeBycNieaktywny)
{
    const int uzywany = cennik(QStringLiteral("LC-UZYWANY"));
    // A customer row pointing at the list through FK_CNN is what makes it count as used.
    wykonaj(QStringLiteral("INSERT INTO KONTRAHENCI (ID, KOD, FK_CNN) VALUES (%1, 'LC-KNT', %2)")
                .arg(klucz("G_KNT_ID"))
                .arg(uzywany));
    const int systemowy = cennik(QStringLiteral("LC-SYSTEMOWY"));
    wykonaj(QStringLiteral("UPDATE CENNIKI SET SYSTEMOWY = 1 WHERE ID = %1").arg(systemowy));
    // The control case: neither referenced nor a system list, so its inactive box must stay
    // enabled.
    const int wolny = cennik(QStringLiteral("LC-WOLNY"));
    for (const auto &[cnn, wlaczony] :
         {std::pair{uzywany, false}, std::pair{systemowy, false}, std::pair{wolny, true}}) {
        // Starts as the opposite of the expected state, e.g. true for the used list, where false
        // is expected.
        bool stan = !wlaczony;
        forma(QString::number(cnn), [&](TfrCnnEdc &f) { stan = f.ckNieaktywny->isEnabled(); });
        EXPECT_EQ(stan, wlaczony) << cnn;
    }
}

TEST_F(Cennik, DomyslnyNieDoOdznaczeniaAJedenWBazie)
{
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    const int pierwszy = cennik(QStringLiteral("LC-DOM-1"));
    const int drugi = cennik(QStringLiteral("LC-DOM-2"));
    wykonaj(QStringLiteral("UPDATE CENNIKI SET DOMYSLNY = 1 WHERE ID = %1").arg(pierwszy));
    // Checks the starting point: exactly one default list before the form is opened.
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM CENNIKI WHERE DOMYSLNY = 1")), 1);
    bool domyslnyWlaczony = true;
    forma(QString::number(pierwszy), [&](TfrCnnEdc &f) { domyslnyWlaczony = f.ckDomyslny->isEnabled(); });
    EXPECT_FALSE(domyslnyWlaczony);
    EXPECT_GT(forma(
                  QString::number(drugi),
                  [&](TfrCnnEdc &f) {
                      ASSERT_TRUE(f.ckDomyslny->isEnabled());
                      f.ckDomyslny->changeValue(true);
                  },
                  true),
              0);
    // LIST joins the ids of all default lists, so this checks both the count and the identity:
    // with ids 5 and 6, a first list still marked would give both ids instead of "6".
    EXPECT_EQ(tekst(QStringLiteral("SELECT LIST(ID) FROM CENNIKI WHERE DOMYSLNY = 1")), QString::number(drugi));
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'\n').toStdString();
}

TEST_F(Cennik, DodajWaluteWybieraNowa)
{
    const int wlt = IDX("MI_WLT");
    // Remembers whether an opener was registered as well as the opener itself, since the cleanup
    // differs for the two cases.
    const bool byl = AppIF->Edits.Exs(wlt);
    TEditFormOpener poprzedni = byl ? AppIF->Edits.Val(wlt) : TEditFormOpener();
    int nowa = 0;
    bool anuluj = false;
    // Stands in for the currency edit form: it returns the new row's key as a save would, or 0 as
    // a cancel would, without showing a window.
    AppIF->Edits.InsOvr(wlt, [&](int, bool, const QString &, TAppMapa *, TAppMapa *, QWidget *) {
        if (anuluj)
            return 0;
        nowa = klucz("G_WLT_ID");
        // The row is inserted before its key is returned, so the currency already exists when the
        // form goes on to select it.
        wykonaj(QStringLiteral("INSERT INTO WALUTY (ID, KOD) VALUES (%1, 'NOWA-W')").arg(nowa));
        return nowa;
    });
    int poDodaniu = 0, poAnulowaniu = 0;
    forma(QStringLiteral("0"), [&](TfrCnnEdc &f) {
        f.btJm_Dodaj->click();
        poDodaniu = f.Waluta()->GetId();
        // The opener captures this flag by reference, so the second click on the same button acts
        // as a cancel, which must leave the currency added by the first click selected.
        anuluj = true;
        f.btJm_Dodaj->click();
        poAnulowaniu = f.Waluta()->GetId();
    });
    EXPECT_GT(nowa, 0);
    EXPECT_EQ(poDodaniu, nowa);
    EXPECT_EQ(poAnulowaniu, nowa);
    // The opener holds references to this test's locals, so it must leave the shared registry
    // before the test returns: the earlier one is put back, or the entry is deleted if there was
    // none.
    if (byl)
        AppIF->Edits.InsOvr(wlt, poprzedni);
    else
        AppIF->Edits.Del(wlt);
}

}   // namespace
