// SPDX-License-Identifier: GPL-3.0-or-later
// The sale-price form offscreen, driven as a user would: the focus in the margin or the price edit
// decides the direction, the update mode decides it otherwise; the warnings of the margin; what the
// save writes by mode, read back through the test's own connection; a section that does not exist;
// and the sale-price list: inactive lists left out, the edit of the current row, refused without the
// right before any form.

#include "MessageRecorder.h"
#include "uAppLog.h"
#include "ModalDriver.h"
#include "PrlTestSupport.h"
#include "EditorTypes.h"
#include "LayoutGroup.h"
#include "uvynRefreshData.h"
#include "vynStringList.h"
#include "ufmCenLst.h"
#include "ufrCenEdc.h"
#include "uxfrLista.h"

#include "GridTableView.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>
#include <QTest>

namespace {

using namespace prl_test;
namespace w = vyn::widgets;

// Opens the sale-price form on a stored row, acts on its controls, and compares what the form
// displays and what the database holds afterwards. wiersz() creates product, list and price row;
// edytuj() opens that row, runs the given steps inside the modal form and then saves or cancels;
// zapisane() reads the row back. Typing goes through wpisz(), which moves the keyboard focus
// first, because the focused edit decides whether the price or the margin is computed. The last
// test replaces the registered opener of the form to see which rows the list would open, and
// registers the module again afterwards.
double wartosc(const w::EditorWidget *e)
{
    // An empty edit counts as 0, so an expected 0 does not tell an empty control from an entered
    // zero.
    return e->value().isNull() ? 0.0 : e->value().toDouble();
}

bool widoczny(QWidget *forma, const char *pozycja)
{
    // Asks the layout by item name, since the form hides whole items, caption and control
    // together.
    return w::LayoutGroup::isItemVisible(forma, QLatin1String(pozycja));
}

// Opens the form of the price row through the edit opener of MI_CEN; `kroki` act on the shown form.
int edytuj(int cen, const std::function<void(TfrCenEdc &)> &kroki, bool zapisz = true)
{
    ModalDriver kierowca;
    // Queued before the opener is called, because that call returns only after the form has
    // closed.
    kierowca.then([&](QWidget *okno) {
        auto *forma = qobject_cast<TfrCenEdc *>(okno);
        ASSERT_NE(forma, nullptr);
        // The steps run before the save. click() does not move the focus by itself, so the save
        // starts with the focus where the steps left it.
        kroki(*forma);
        // A refused save leaves the form open: it is cancelled then, and the test sees the result.
        if (zapisz)
            forma->btZatwierdz->click();
        // Reached with the form still visible in two cases: the caller asked for no save, or the
        // save was refused. Without the cancel the modal call would not return.
        if (forma->isVisible())
            forma->btAnuluj->setFocus(), forma->btAnuluj->click();
    });
    // The opener's result goes back to the test; the tests that save expect it to be above 0.
    const int wynik = AppIF->Edits.Val(kCen)(kCen, true, QString::number(cen), nullptr, nullptr, nullptr);
    EXPECT_EQ(kierowca.pending(), 0);
    return wynik;
}

// Sends key presses to the inner line edit instead of calling setValue(), so the form goes through
// the same focus and change handling as with a user.
void wpisz(w::EditorWidget *e, const QString &tekst)
{
    e->setFocus();
    auto *linia = qobject_cast<QLineEdit *>(e->inputWidget());
    ASSERT_NE(linia, nullptr);
    // Selecting the old text makes the first key replace it; otherwise the digits would be added
    // to the stored value.
    linia->selectAll();
    QTest::keyClicks(linia, tekst);
}

struct Wiersz
{
    int prd = 0, cnn = 0, cen = 0;
};

// A product of purchase price `zakup` (minimum margin 5, VAT 23) and its row on a new list.
Wiersz wiersz(const QString &kod, const char *zakup, const QString &ustawienia, int wlt = 1, int brutto = 0)
{
    Wiersz r;
    // The one code serves both the product and the list, so it has to be new for each call.
    r.prd = produkt(kod, zakup, "5", "23");
    r.cnn = cennik(kod, wlt, brutto);
    r.cen = cena(r.prd, r.cnn);
    // The settings are written after the row exists and override what it got on creation. The text
    // is scanned again for %2, so it must not contain a percent marker.
    wykonaj(QStringLiteral("UPDATE CENY SET %1 WHERE ID = %2").arg(ustawienia).arg(r.cen));
    return r;
}

// The fields are price, margin, offset, CENA_ZAOKRAGLONA and update mode, parted by a bar.
QString zapisane(int cen)
{
    return tekst(QStringLiteral("SELECT CAST(CENA_WALUTA AS NUMERIC(18,2)) || '|' || CAST(KOREKTA AS NUMERIC(18,2)) "
                                "|| '|' || CAST(\"OFFSET\" AS NUMERIC(18,2)) || '|' || CENA_ZAOKRAGLONA || '|' || "
                                "CENA_AKTUALIZOWANA FROM CENY WHERE ID = %1")
                     .arg(cen));
}

// The message recorder is a member, so it is in place from before SetUp() until the test object is
// destroyed.
class FormaCen : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { aplikacja(); }
    void SetUp() override { prawa(vyn::test::PrawaLogiki()); }
    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

TEST_F(FormaCen, MarzaWpisanaDajeCeneAZapisMarzeIOffset)
{
    const Wiersz r =
        wiersz(QStringLiteral("F-AUTO"), "10",
               QStringLiteral("CENA_AKTUALIZOWANA = 1, KOREKTA = 20, ZAOKRAGLENIE = 0.01, \"OFFSET\" = 0"));
    double cena = 0, netto = 0;
    bool fokusMarzy = false;
    EXPECT_GT(edytuj(r.cen,
                     [&](TfrCenEdc &f) {
                         // Has to be read before wpisz(), which sets the focus itself and would
                         // hide where the form had put it.
                         fokusMarzy = f.meMarza->isAncestorOf(QApplication::focusWidget());
                         wpisz(f.meMarza, QStringLiteral("25"));
                         cena = wartosc(f.meCena);
                         netto = wartosc(f.meCena_Pln);
                         zrzut(&f, "prl_cena_automatyczna.png");
                     }),
              0);
    EXPECT_TRUE(fokusMarzy);   // FormShow's focus
    // 10 * 1.25 = 12.5; on a net list in PLN the price and its net value are the same.
    EXPECT_DOUBLE_EQ(cena, 12.5);
    EXPECT_DOUBLE_EQ(netto, 12.5);
    EXPECT_EQ(zapisane(r.cen), QStringLiteral("12.50|25.00|0.00|1|1"));
}

TEST_F(FormaCen, CenaWpisanaWTrybieAutomatycznymZapisujeWyliczonaMarze)
{
    const Wiersz r = wiersz(QStringLiteral("F-CENA"), "8",
                            QStringLiteral("CENA_AKTUALIZOWANA = 1, KOREKTA = 0, ZAOKRAGLENIE = 0.01, \"OFFSET\" = 0"));
    double marza = 0;
    EXPECT_GT(edytuj(r.cen,
                     [&](TfrCenEdc &f) {
                         // Typing puts the focus in the price, and that outweighs the automatic
                         // mode: the margin follows as (10 - 8) / 8 = 25 and replaces the stored 0
                         // on saving.
                         wpisz(f.meCena, QStringLiteral("10"));
                         marza = wartosc(f.meMarza);
                     }),
              0);
    EXPECT_DOUBLE_EQ(marza, 25);
    EXPECT_EQ(zapisane(r.cen), QStringLiteral("10.00|25.00|0.00|1|1"));
}

TEST_F(FormaCen, TrybRecznyZachowujeKorekteIZerujeOffset)
{
    // The stored values disagree on purpose: a price of 9 on a purchase of 10 means a margin of
    // -10, while KOREKTA says 7. That shows which of the two the form displays and which one the
    // save keeps.
    const Wiersz r = wiersz(
        QStringLiteral("F-RECZNA"), "10",
        QStringLiteral("CENA_AKTUALIZOWANA = 0, KOREKTA = 7, ZAOKRAGLENIE = 1, \"OFFSET\" = 0.5, CENA_WALUTA = 9"));
    bool ukryteUstawienia = false;
    double marzaPokazana = -1;
    EXPECT_GT(edytuj(r.cen,
                     [&](TfrCenEdc &f) {
                         // The margin edit shows the stored price's margin; rounding and offset are hidden.
                         marzaPokazana = wartosc(f.meMarza);
                         ukryteUstawienia = !widoczny(&f, "lciOffset") && !widoczny(&f, "lciZaokraglenie");
                         wpisz(f.meCena, QStringLiteral("11"));
                         zrzut(&f, "prl_cena_reczna.png");
                     }),
              0);
    EXPECT_DOUBLE_EQ(marzaPokazana, -10);
    EXPECT_TRUE(ukryteUstawienia);
    // The typed 11 would mean a margin of 10, yet KOREKTA stays 7; the offset of 0.5 is cleared.
    EXPECT_EQ(zapisane(r.cen), QStringLiteral("11.00|7.00|0.00|1|0"));
}

TEST_F(FormaCen, OstrzezeniaMarzy)
{
    const Wiersz r =
        wiersz(QStringLiteral("F-OSTRZ"), "10",
               QStringLiteral("CENA_AKTUALIZOWANA = 1, KOREKTA = 10, ZAOKRAGLENIE = 0.01, \"OFFSET\" = 0"));
    // The product's minimum margin is 5, set by wiersz(). A margin equal to it raises no warning,
    // and a negative one shows the negative warning alone.
    const struct
    {
        const char *marza;
        bool ujemna, ponizej;
    } przypadki[] = {{"-5", true, false}, {"3", false, true}, {"5", false, false}};
    for (const auto &c : przypadki) {
        SCOPED_TRACE(c.marza);
        bool ujemna = false, ponizej = false;
        // Each case ends in a cancel, so all three open the same unchanged row.
        edytuj(
            r.cen,
            [&](TfrCenEdc &f) {
                wpisz(f.meMarza, QLatin1String(c.marza));
                ujemna = widoczny(&f, "lciMarzaUjemnaImg");
                ponizej = widoczny(&f, "lciMarzaPonizejImg");
                zrzut(&f, qPrintable(QStringLiteral("prl_cena_marza_%1.png").arg(QLatin1String(c.marza))));
            },
            false);
        EXPECT_EQ(ujemna, c.ujemna);
        EXPECT_EQ(ponizej, c.ponizej);
    }
}

TEST_F(FormaCen, ZmianaTrybuLiczyWKierunkuTrybu)
{
    const Wiersz r = wiersz(QStringLiteral("F-TRYB"), "8",
                            QStringLiteral("CENA_AKTUALIZOWANA = 1, KOREKTA = 50, ZAOKRAGLENIE = 0.01, \"OFFSET\" = 0, "
                                           "CENA_WALUTA = 10"));
    double marzaPoRecznym = 0, cenaPoAutomatycznym = 0;
    edytuj(
        r.cen,
        [&](TfrCenEdc &f) {
            // With the focus in the margin or the price, the focus and not the mode would decide
            // the direction, and the two switches below would not be tested.
            f.btZatwierdz->setFocus();   // neither edit has the focus
            // Switching to manual computes from the price: (10 - 8) / 8 = 25 replaces the stored
            // 50.
            f.rgCena_Aktualizowana->changeValue(0);
            marzaPoRecznym = wartosc(f.meMarza);   // from the price 10.00
            // The first switch left 25 here, so the margin is set again before going back to
            // automatic; 8 * 1.5 then gives 12.
            f.meMarza->setValue(50);
            f.rgCena_Aktualizowana->changeValue(1);
            cenaPoAutomatycznym = wartosc(f.meCena);   // from the margin 50
        },
        false);
    EXPECT_DOUBLE_EQ(marzaPoRecznym, 25);
    EXPECT_DOUBLE_EQ(cenaPoAutomatycznym, 12);
}

TEST_F(FormaCen, WalutaObcaIBruttoLiczaJakBaza)
{
    const int eur = waluta(QStringLiteral("EUR-F"), "4");
    // The offset is left at what the new row holds; the expected 2.5 = 10 / 4 and 12.3 = 10 * 1.23
    // leave no room for one.
    const Wiersz obcy = wiersz(QStringLiteral("F-EUR"), "10",
                               QStringLiteral("CENA_AKTUALIZOWANA = 1, KOREKTA = 0, ZAOKRAGLENIE = 0.01"), eur);
    const Wiersz brutto = wiersz(QStringLiteral("F-BRUTTO"), "10",
                                 QStringLiteral("CENA_AKTUALIZOWANA = 1, KOREKTA = 0, ZAOKRAGLENIE = 0.01"), 1, 1);
    const struct
    {
        const char *nazwa;
        Wiersz r;
        double cena, netto;
        bool podstawa;
    } przypadki[] = {{"EUR at 4", obcy, 2.5, 10, true}, {"gross, VAT 23", brutto, 12.3, 10, false}};
    for (const auto &c : przypadki) {
        SCOPED_TRACE(c.nazwa);
        double cena = 0, netto = 0;
        bool podstawa = false;
        QString kurs;
        edytuj(
            c.r.cen,
            [&](TfrCenEdc &f) {
                wpisz(f.meMarza, QStringLiteral("0"));
                cena = wartosc(f.meCena);
                netto = wartosc(f.meCena_Pln);
                // The group with the base-currency value is expected for the EUR list and not for
                // the gross PLN list: it depends on the currency, not on the price type.
                podstawa = widoczny(&f, "lcgPodstawa");
                kurs = f.edKurs->value().toString();
                zrzut(&f, qPrintable(QStringLiteral("prl_cena_%1.png").arg(c.r.cnn)));
            },
            false);
        EXPECT_DOUBLE_EQ(cena, c.cena);
        EXPECT_DOUBLE_EQ(netto, c.netto);
        EXPECT_EQ(podstawa, c.podstawa);
        if (c.podstawa) {
            // The text holds a date in the middle that changes, so just its start and its end with
            // the rate are compared.
            EXPECT_TRUE(kurs.startsWith(QStringLiteral("Kurs z dn. ")) && kurs.endsWith(QStringLiteral(" = 4 PLN")))
                << kurs.toStdString();
        }
    }
}

TEST_F(FormaCen, KrokiZaokragleniaISekcjaNieistniejaca)
{
    const Wiersz r = wiersz(QStringLiteral("F-SEKCJA"), "10", QStringLiteral("ZAOKRAGLENIE = 0.1"));
    QStringList kroki;
    QString krok;
    // This local recorder hides the fixture's member of the same name, so the check below sees the
    // messages raised from here on.
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    edytuj(
        r.cen,
        [&](TfrCenEdc &f) {
            // The texts are read from the combo box inside the editor. They carry a decimal comma,
            // while the step was stored through SQL as 0.1 with a point.
            auto *combo = f.cbZaokraglenie->findChild<QComboBox *>();
            ASSERT_NE(combo, nullptr);
            for (int i = 0; i < combo->count(); ++i)
                kroki << combo->itemText(i);
            krok = combo->currentText();
            f.ControlsDep(7);
        },
        false);
    EXPECT_EQ(kroki, QStringList({"0,01", "0,1", "1", "10"}));
    EXPECT_EQ(krok, QStringLiteral("0,1"));
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Próba wywołania nieistniejącej sekcji 7!")});
}

// ---- the sale-price list ----

TfmCenLst *listaCen(TxfrLista &okno)
{
    // Gives null when the active frame is of another type; the caller asserts on that before using
    // it.
    return qobject_cast<TfmCenLst *>(okno.RamkaAktywna);
}

TEST_F(FormaCen, ListaCenPomijaNieaktywneIEdytujeBiezacyWiersz)
{
    const int prd = produkt(QStringLiteral("L-CENY"), "10");
    const int aktywny = cennik(QStringLiteral("L-AKTYWNY"));
    // The last argument makes the list inactive, the others keep their usual values.
    const int nieaktywny = cennik(QStringLiteral("L-NIEAKT"), 1, 0, 1);
    const int c1 = cena(prd, aktywny, QStringLiteral("CENA_WALUTA"), QStringLiteral("5"));
    cena(prd, nieaktywny, QStringLiteral("CENA_WALUTA"), QStringLiteral("6"));
    const int inny = cennik(QStringLiteral("L-DRUGI"));
    const int c2 = cena(prd, inny, QStringLiteral("CENA_WALUTA"), QStringLiteral("7"));

    std::vector<int> edytowane;
    QStringList tryby;   // each opening's read-only switch
    // Stands in for the real form: it notes the row id and the read-only switch and returns the id
    // as its result, so EditRecord() runs through without a second modal window.
    AppIF->Edits.InsOvr(kCen, [&](int, bool, const QString &id, TAppMapa *p, TAppMapa *, QWidget *) {
        edytowane.push_back(id.toInt());
        tryby << AppLog::vynValue(p, QStringLiteral("_@PODGLAD"));
        return id.toInt();
    });
    // The list is narrowed to one product. The request to show inactive lists is passed on
    // purpose: the inactive one must be missing all the same.
    TAppMapa params{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_PRD")},
                    {QStringLiteral("_@FK_VALUE"), QString::number(prd)},
                    {QStringLiteral("POKAZ_NIEAKTYWNE"), QStringLiteral("1")}};
    QStringList cenniki;
    QString tytul;
    int powiadomienia = 0;
    bool ukryteDodaj = false;
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    ModalDriver kierowca;
    kierowca.then([&](QWidget *okno) {
        TfmCenLst *lista = listaCen(*qobject_cast<TxfrLista *>(okno));
        ASSERT_NE(lista, nullptr);
        // Counted from here on: the refresh, the selection and the three edit attempts together
        // must raise it exactly once.
        lista->OnRecordChanged = [&](QObject *) { ++powiadomienia; };
        vyn::data::StringList kody;
        lista->rdMain->GetDistinctList(&kody, QStringLiteral("CNN_KOD"), false);
        for (int i = 0; i < kody.count(); ++i)
            cenniki << kody.text(i);
        tytul = lista->getTitle();
        ukryteDodaj = lista->sbDodaj->isHidden() && lista->sbUsun->isHidden() && lista->sbKlonuj->isHidden();
        // Makes c2 the current row. Everything is selected next, so a list that edited its
        // selection would open other ids too.
        lista->Refresh(c2);
        lista->tvMain->selectAll();
        zrzut(okno, "prl_lista_cen.png");
        lista->EditRecord();
        // The second attempt must stop before the opener and leave one message; it adds nothing to
        // the two recorded openings.
        prawa(QString());   // without any right nothing opens
        lista->EditRecord();
        // Seeing the sales area without UPR_SPR_ECNSP, the price opens to be read.
        prawa(vyn::test::PrawaLogikiBez({QStringLiteral("UPR_SPR_ECNSP")}));
        lista->EditRecord();
        // Full rights return before the list is closed, so the closing does not run under the
        // reduced set.
        prawa(vyn::test::PrawaLogiki());
    });
    kierowca.press(QStringLiteral("btAnuluj"));
    AppIF->fmLista(kCen, false, kCen, kCen, &params, nullptr);
    AppIF->Edits.Del(kCen);
    RejestrujModul(IF, AppIF, PrlTabelaRejestracji());
    EXPECT_EQ(kierowca.pending(), 0);
    // The product has a row in every list: those of the active lists are listed, the inactive one's never.
    cenniki.sort();
    // The expected codes are queried because other tests leave lists in the same database. LIST
    // promises no order, so both sides are sorted before comparing.
    QStringList aktywne = tekst(QStringLiteral("SELECT LIST(KOD, '|') FROM CENNIKI WHERE NIEAKTYWNY = 0"))
                              .split(u'|', Qt::SkipEmptyParts);
    aktywne.sort();
    EXPECT_EQ(cenniki, aktywne);
    EXPECT_TRUE(cenniki.contains(QStringLiteral("L-AKTYWNY")) && cenniki.contains(QStringLiteral("L-DRUGI")));
    EXPECT_FALSE(cenniki.contains(QStringLiteral("L-NIEAKT")));
    EXPECT_TRUE(tytul.contains(QStringLiteral("CENY SPRZEDAŻY"))) << tytul.toStdString();
    EXPECT_TRUE(ukryteDodaj);
    // Three attempts, two openings, both for the current row: the first with full rights and no
    // read-only switch, the last one read-only.
    EXPECT_EQ(edytowane, (std::vector<int>{c2, c2}));
    EXPECT_EQ(tryby, QStringList({QString(), QStringLiteral("1")}));
    EXPECT_EQ(powiadomienia, 1);
    EXPECT_EQ(komunikaty.count(), 1) << komunikaty.texts().join(u'\n').toStdString();
    (void)c1;
}

}   // namespace
