// SPDX-License-Identifier: GPL-3.0-or-later
// The production order item's edit form offscreen on the real database: its four sets of controls by
// mode, the difference of the produced quantity, the split's refusals and hand-back (nothing saved),
// the recalculation's refusal without a selection, the titles and an unknown section.

#include "MfgTestSupport.h"

#include "Editors.h"
#include "LayoutGroup.h"
#include "MessageRecorder.h"
#include "ZlecenieTestSupport.h"
#include "SkladnikiTestSupport.h"
#include "GridTableView.h"
#include "uxfmListaBazowa.h"
#include "ufrZprPzEdc.h"
#include "uvynFormularz.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>
#include <gtest/gtest.h>

namespace forma_pozycji_test {

using namespace mfg_test;

// The form as its opener makes it, up to its showing.
struct Forma
{
    // The form receives pointers to this object's own maps, so what it hands back can be read from
    // wartosci and params afterwards. It is prepared but not shown: a case that needs layout or
    // focus calls show() itself.
    Forma(const QString &id, TAppMapa parametry, bool edycja = true) : params(std::move(parametry))
    {
        forma = std::make_unique<TfrZprPzEdc>(IDX("MI_ZPRPZ"), edycja, id, &wartosci, &params, nullptr);
        forma->Inicjalizuj();
        forma->AfterCreate();
        forma->BeforeShow();
    }
    // Which sets show: quantity group, quality flag, remarks, produced group, difference, components.
    QString widoczne() const
    {
        // isVisibleTo tells whether a widget would show once the form does, so this also works
        // before show(). Each widget gives one digit in the order listed: "000111" means that the
        // first three are hidden and the produced group, the difference and the components are
        // shown.
        QString s;
        for (const QWidget *w :
             std::initializer_list<const QWidget *>{forma->lcgIlosc, forma->liKontrola, forma->liUwagi,
                                                    forma->lcgWyprodukowana, forma->liRoznica, forma->lcgTab})
            s += w->isVisibleTo(forma.get()) ? u'1' : u'0';
        return s;
    }
    // Declared before the form, so they are destroyed after it; the form holds pointers to both.
    TAppMapa wartosci, params;
    std::unique_ptr<TfrZprPzEdc> forma;
};

class FormaPozycji : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { aplikacja(); }
    void SetUp() override { prawa(vyn::test::PrawaLogiki()); }
    // Each call makes its own order and serial number, so cases do not change each other's item.
    // With the counter at 3 the codes are ZPZ-FRM-3 and ZPZ-FRM-NSR-3.
    int pozycjaO(int status, const char *ilosc = "10")
    {
        const int zpr = zlecenie(QStringLiteral("ZPZ-FRM-%1").arg(++m_n), 2);
        return pozycja(numerSeryjny(QStringLiteral("ZPZ-FRM-NSR-%1").arg(m_n)), QString::number(zpr),
                       QLatin1String(ilosc), status);
    }
    // Static because the test framework builds a new fixture object for each test; a plain member
    // would start again at 0 and repeat the codes.
    static inline int m_n = 0;
};

TEST_F(FormaPozycji, ZestawyKontrolekWedlugTrybu)
{
    // The same two flags give "000111" at status 3 and "111000" at status 1, so the status decides
    // whether a correction is shown. At 4 the quantity flag changes nothing and only the remarks
    // remain.
    const struct
    {
        const char *tryb;
        int status;
        TAppMapa params;
        const char *widoczne;
    } przypadki[] = {
        {"remarks only", 2, {}, "001000"},
        {"quantity, split and quality flag", 2, {{"_EDYCJA_ILOSCI", "1"}}, "111000"},
        {"consumption correction at 3", 3, {{"KOREKTA_ZUZYCIA", "1"}, {"_EDYCJA_ILOSCI", "1"}}, "000111"},
        {"correction asked at 1 behaves as without it",
         1,
         {{"KOREKTA_ZUZYCIA", "1"}, {"_EDYCJA_ILOSCI", "1"}},
         "111000"},
        {"at 4 never quantity, split or flag", 4, {{"_EDYCJA_ILOSCI", "1"}}, "001000"},
        {"terminal split", 2, {{"_EDYCJA_ILOSCI", "1"}, {"TERMINAL_ZAKONCZ_PRODUKCJE", "1"}}, "100000"},
    };
    // Per mode: the form's height and the distance between its first two rows once laid out.
    std::vector<std::pair<int, int>> wymiary;
    for (const auto &c : przypadki) {
        SCOPED_TRACE(c.tryb);
        Forma f(QString::number(pozycjaO(c.status)), c.params);
        // Heights and positions are valid only once the layout has been applied, so the form is
        // shown and the pending events are handled before measuring.
        f.forma->show();
        QApplication::processEvents();
        // Both fields are mapped to the form's coordinates, because their own positions are
        // relative to whatever container holds them.
        wymiary.emplace_back(f.forma->height(),
                             f.forma->edFk_Nsr->mapTo(f.forma.get(), QPoint()).y()
                                 - f.forma->edFk_Zpr->mapTo(f.forma.get(), QPoint()).y());
        EXPECT_EQ(f.widoczne(), QLatin1String(c.widoczne));
        const bool terminal = c.params.count(QStringLiteral("TERMINAL_ZAKONCZ_PRODUKCJE")) > 0;
        // In the terminal the split is ticked from the start and its tick box is hidden; in the
        // other modes it starts unticked and is offered exactly where the quantity group shows.
        EXPECT_EQ(vyn::views::Zaznaczony(f.forma->ckRozdziel), terminal);
        EXPECT_EQ(f.forma->liRozdziel->isVisibleTo(f.forma.get()), !terminal && c.widoczne[0] == '1');
        // Two truth values are compared: 14 points are required in the terminal and any other size
        // is required elsewhere.
        EXPECT_EQ(f.forma->meZprpz_Ilosc->font().pointSize() == 14, terminal);
        zrzut(f.forma.get(),
              terminal                   ? "mfg_forma_pozycji_terminal"
                  : c.widoczne[3] == '1' ? "mfg_forma_pozycji_korekta"
                  : c.widoczne[0] == '1' ? "mfg_forma_pozycji_ilosc"
                                         : "mfg_forma_pozycji_uwagi");
    }
    // The terminal's form fits its four rows: lower than the quantity mode's, its rows as close.
    ASSERT_EQ(wymiary.size(), 6u);
    // Index 5 is the terminal case and index 1 the quantity case of the table above, so a case
    // inserted before them shifts these numbers.
    EXPECT_LT(wymiary[5].first, wymiary[1].first);
    EXPECT_EQ(wymiary[5].second, wymiary[1].second) << "the terminal's rows spread apart";
    EXPECT_EQ(Forma(QStringLiteral("1"), {}).forma->windowTitle().isEmpty(), false);
}

TEST_F(FormaPozycji, RoznicaISekcje)
{
    // The planned quantity is 10, the default of pozycjaO, and the difference is produced minus
    // planned: 10 gives 0 and 12 gives 2.
    Forma f(QString::number(pozycjaO(3)), {{QStringLiteral("KOREKTA_ZUZYCIA"), QStringLiteral("1")}});
    f.forma->ceZprpzIloscWyprodukowana->changeValue(10);
    EXPECT_DOUBLE_EQ(f.forma->edRoznica->value().toDouble(), 0);
    f.forma->ceZprpzIloscWyprodukowana->changeValue(12);
    EXPECT_DOUBLE_EQ(f.forma->edRoznica->value().toDouble(), 2);
    EXPECT_DOUBLE_EQ(f.forma->edIloscZaplanowana->value().toDouble(), 10);
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    // An unknown section only reports itself and the form goes on working, so the click after it
    // adds the second message to the same recorder.
    f.forma->ControlsDep(3);
    f.forma->btPrzelicz->click();
    EXPECT_EQ(komunikaty.texts(),
              (QStringList{QStringLiteral("Próba wywołania nieistniejącej sekcji 3!"),
                           QStringLiteral("Nie zaznaczono żadnej pozycji.")}));
}

// The split: 0 and -1 refused with the focus on the quantity; in the terminal at most the bound; a
// split hands the quantity back without saving the remarks typed.
TEST_F(FormaPozycji, RozdzielenieIlosci)
{
    // One item serves all the cases because none of them saves; the query at the end of each round
    // confirms it.
    const int id = pozycjaO(2);
    const struct
    {
        const char *ilosc;
        bool terminal;
        int wynik;
        const char *komunikat;
    } przypadki[] = {
        {"0", false, -1, "Ilość musi być większa od zera."},
        {"-1", false, -1, "Ilość musi być większa od zera."},
        {"5", true, 1, nullptr},
        {"5.5", true, -1,
         "Ilość nie może być większa od minimalnej ilości zakończonej na wszystkich etapach produkcyjnych, równej 5"},
        {"3", false, 1, nullptr},
    };
    for (const auto &c : przypadki) {
        SCOPED_TRACE(c.ilosc);
        TAppMapa params{{QStringLiteral("_EDYCJA_ILOSCI"), QStringLiteral("1")}};
        // The bound is passed only in the terminal: 5 equals it and is accepted, 5.5 exceeds it
        // and is refused.
        if (c.terminal) {
            params[QStringLiteral("TERMINAL_ZAKONCZ_PRODUKCJE")] = QStringLiteral("1");
            params[QStringLiteral("MAX_ILOSC_DO_ROZDZIELENIA")] = QStringLiteral("5");
        }
        Forma f(QString::number(id), params);
        f.forma->show();
        f.forma->ckRozdziel->setValue(true);
        f.forma->meZprpz_Ilosc->setValue(QString::fromLatin1(c.ilosc).toDouble());
        f.forma->meUwagi->setValue(QStringLiteral("NIE ZAPISANE"));
        // Qt gives keyboard focus only inside the active window. The focus is first put on the
        // remarks, so finding it on the quantity later proves that the refusal moved it.
        QApplication::setActiveWindow(f.forma.get());
        f.forma->meUwagi->setFocus();
        MessageRecorder komunikaty{MessageRecorder::Expecting};
        EXPECT_EQ(f.forma->Zatwierdz(), c.wynik);
        EXPECT_EQ(komunikaty.texts(), c.komunikat ? QStringList{QString::fromUtf8(c.komunikat)} : QStringList());
        // An accepted split returns through both maps: the flag in params, the quantity in
        // wartosci. The quantity is compared as a number, since its text form may carry decimals.
        if (c.wynik > 0) {
            EXPECT_EQ(f.params[QStringLiteral("__ROZDZIEL_ILOSC")], QStringLiteral("1"));
            EXPECT_EQ(QString(f.wartosci[QStringLiteral("ZPRPZ_ILOSC")]).toDouble(),
                      QString::fromLatin1(c.ilosc).toDouble());
        } else {
            EXPECT_EQ(f.params.count(QStringLiteral("__ROZDZIEL_ILOSC")), 0u);
            const QWidget *fokus = QApplication::focusWidget();
            // The editor may pass the focus to a widget inside it, so a focused descendant counts
            // as well.
            EXPECT_TRUE(fokus == f.forma->meZprpz_Ilosc || f.forma->meZprpz_Ilosc->isAncestorOf(fokus));
            // The form keeps what was typed.
            EXPECT_DOUBLE_EQ(f.forma->meZprpz_Ilosc->value().toDouble(), QString::fromLatin1(c.ilosc).toDouble());
            EXPECT_EQ(f.forma->meUwagi->value().toString(), QStringLiteral("NIE ZAPISANE"));
        }
        // In SQL, joining text with NULL gives NULL, hence the COALESCE: an item without remarks
        // reads "|10".
        EXPECT_EQ(wartosc(QStringLiteral("SELECT COALESCE(UWAGI, '') || '|' || CAST(ZPRPZ_ILOSC AS INTEGER) FROM "
                                         "ZLECENIE_PRODUKCYJNE_POZYCJE WHERE ID = %1")
                              .arg(id))
                      .toString(),
                  QStringLiteral("|10"))
            << "nothing saved";
    }
}

TEST_F(FormaPozycji, Tytuly)
{
    Forma edycja(QString::number(pozycjaO(2)), {});
    EXPECT_TRUE(edycja.forma->findChildren<QWidget *>().size() > 0);
    // The heading is looked for in the form's labels, not in the window title. All their texts are
    // joined, so the test does not depend on which label carries it.
    const auto tytul = [](const TfrZprPzEdc &f) {
        QStringList teksty;
        for (const QLabel *l : f.findChildren<QLabel *>())
            teksty << l->text();
        return teksty.join(u'|');
    };
    EXPECT_TRUE(tytul(*edycja.forma).contains(QStringLiteral(" · EDYCJA POZYCJI ZLECENIA PRODUKCYJNEGO · ")));
    // An empty key together with edycja false opens the form for a new item, which changes the
    // heading.
    Forma nowa(QString(), {}, false);
    EXPECT_TRUE(tytul(*nowa.forma).contains(QStringLiteral(" · NOWY ... · ")));
}


// "Przelicz" over the selected components: a corrected one among them asks first; "Nie" leaves every
// consumption, "Tak" rewrites each selected one from the produced quantity and its recipe's share.
TEST_F(FormaPozycji, PrzeliczPoKorekcieSkladnika)
{
    const PozycjaSkladnikow p = pozycjaSkladnikow(QStringLiteral("ZPZ-FRM-PRZ"), 3, QStringLiteral("10"));
    const int prd = surowiec(QStringLiteral("SUR-FRM-PRZ"));
    const Skladnik poprawiony = skladnik(p, prd, QStringLiteral("7"), QStringLiteral("8"));
    const Skladnik zgodny = skladnik(p, prd, QStringLiteral("3"));
    const Skladnik pominiety = skladnik(p, prd, QStringLiteral("4"));
    // The recipe share is set to 2 for each 1 produced on all three components, so the expected
    // consumption is twice the produced quantity.
    wykonaj(QStringLiteral("UPDATE ZUZYCIE_SUROWCOW SET RECEPTURA_ILOSC_SUROWCA = 2, RECEPTURA_DLA_ILOSCI = 1 WHERE "
                           "FK_ZSR_ZPRPZ = %1")
                .arg(p.id));
    Forma f(QString::number(p.id), {{QStringLiteral("KOREKTA_ZUZYCIA"), QStringLiteral("1")}});
    auto *lista = qobject_cast<TxfmListaBazowa *>(f.forma->Skladniki.data());
    ASSERT_NE(lista, nullptr);
    const auto zaznacz = [&](const std::vector<int> &klucze) {
        lista->tvMain->clearSelection();
        for (int r = 0; r < lista->tvMain->rowCount(); ++r)
            if (std::find(klucze.begin(), klucze.end(), lista->tvMain->value(r, QStringLiteral("tvMainID")).toInt())
                != klucze.end())
                lista->tvMain->selectRow(r, true);
    };
    // The order is fixed as corrected, matching, left out, and the expected texts below follow it.
    const auto stan = [&]() -> QString {
        return zuzycie(poprawiony) + u'|' + zuzycie(zgodny) + u'|' + zuzycie(pominiety);
    };
    ASSERT_EQ(lista->tvMain->rowCount(), 3);
    // From here "Przelicz" has to give 5 * 2 / 1 = 10 for each selected component.
    f.forma->ceZprpzIloscWyprodukowana->changeValue(5);
    const QString pytanie = QStringLiteral(
        "Jedna lub więcej zaznaczonych pozycji miała wprowadzoną korektę zużycia. Czy mimo to kontynuować? ");
    // The order of the cases matters: "Nie" must still find the starting 7, 3 and 4, while "Tak"
    // overwrites the first two with 10. The third is not selected and keeps its 4.
    const struct
    {
        const char *opis;
        std::vector<int> zaznaczone;
        vyn::rtl::MessageAnswer odpowiedz;
        QStringList komunikaty;
        const char *stan;
    } przypadki[] = {
        {"a corrected one, \"Nie\"",
         {poprawiony.id, zgodny.id},
         vyn::rtl::MessageAnswer::No,
         {pytanie},
         "7.0000|3.0000|4.0000"},
        {"a corrected one, \"Tak\"",
         {poprawiony.id, zgodny.id},
         vyn::rtl::MessageAnswer::Yes,
         {pytanie},
         "10.0000|10.0000|4.0000"},
    };
    for (const auto &c : przypadki) {
        SCOPED_TRACE(c.opis);
        zaznacz(c.zaznaczone);
        MessageRecorder komunikaty{MessageRecorder::Expecting};
        // The answer has to be set before the click, because the question is asked and answered
        // while the click is being handled.
        komunikaty.answer(c.odpowiedz);
        f.forma->btPrzelicz->click();
        EXPECT_EQ(komunikaty.texts(), c.komunikaty);
        EXPECT_EQ(stan(), QLatin1String(c.stan));
    }
    // None corrected among the selected (the norm of the rewritten ones now differs): no question.
    wykonaj(
        QStringLiteral("UPDATE ZUZYCIE_SUROWCOW SET ILOSC_RECEPTURA = ILOSC_ZUZYTA WHERE ID = %1").arg(pominiety.id));
    // Now 3 * 2 / 1 = 6 is due for the one selected component. The other two keep the 10 of the
    // previous round although the produced quantity has changed.
    f.forma->ceZprpzIloscWyprodukowana->changeValue(3);
    zaznacz({pominiety.id});
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    f.forma->btPrzelicz->click();
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'\n').toStdString();
    EXPECT_EQ(stan(), QStringLiteral("10.0000|10.0000|6.0000"));
}

}   // namespace forma_pozycji_test
