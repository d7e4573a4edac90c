// SPDX-License-Identifier: GPL-3.0-or-later
// The loyalty windows: the card list with its footer and the read-only tab of the current card's
// operations, the read-only ledger (no add, edit, clone or delete by button, menu or double click; a
// caller's own switch kept), the card editor for a new card (the undetermined contractor, the
// contractor list, no FK_KNT without one) and an existing one (its contractor fixed), and a walk from
// the card list window through its own buttons to the saved rows.

#include "GridSummary.h"
#include "GridTableView.h"
#include "LoyTestSupport.h"
#include "EditorTypes.h"
#include "FormaTestSupport.h"
#include "ufmKljLst.h"
#include "ufmPljLst.h"
#include "ufmPljToKljLst.h"
#include "ufrKljEdc.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynZakladki.h"
#include "uxfrLista.h"

#include <QAction>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <map>
#include <memory>

using namespace loy_test;

namespace {

// Builds the list frames in a host widget. A frame belongs to a unique_ptr in the test body and so
// goes before the host, a fixture member; the other way round the host, as a Qt parent, would
// delete it and the pointer would delete it again.
class ListyKart : public Loy
{
protected:
    void SetUp() override
    {
        // The base has to run first: it grants the card rights, empties the tables and resets the
        // settings.
        Loy::SetUp();
        host = std::make_unique<QWidget>();
        host->resize(900, 500);
    }
    // Asks the application for a list and hands the frame over to the caller. A frame of the wrong
    // type is recorded as a failure and comes back as null, since ASSERT cannot be used in a
    // function that returns a value; the caller must assert on the result before using it.
    template <class T>
    std::unique_ptr<T> ramka(int n, int logika, TAppMapa params = {})
    {
        // Kept in the fixture so that the address given to fmLista outlives this call. There is
        // one map, so a second call overwrites the first frame's parameters.
        m_params = std::move(params);
        auto *l = dynamic_cast<T *>(AppIF->fmLista(n, logika, n, &m_params, host.get()));
        EXPECT_NE(l, nullptr);
        return std::unique_ptr<T>(l);
    }
    // The keys in the order shown; rows that are no data rows are skipped.
    static QStringList klucze(const TxfmListaBazowa &l)
    {
        QStringList w;
        for (int r = 0; r < l.tvMain->rowCount(); ++r)
            if (l.tvMain->isDataRow(r))
                w << l.tvMain->value(r, QStringLiteral("tvMainID")).toString();
        return w;
    }
    // The columns in order as "FIELD width", "FIELD -" when hidden; a shown column narrower than its
    // caption grows, so a width is given as the declared one when the column is at least as wide.
    static QStringList kolumny(const TxfmListaBazowa &l, const std::map<QString, int> &szerokosci)
    {
        QStringList w;
        for (int i = 0; i < l.tvMain->columnCount(); ++i) {
            const auto &k = l.tvMain->column(i);
            const auto it = szerokosci.find(k.field);
            // With 31 declared for STATUS, a real width of 40 is reported as 31 and passes, while
            // 28 is reported as 28 and fails. A field absent from the map gives its real width,
            // which must then match exactly.
            const int szerokosc = it != szerokosci.end() && k.width >= it->second ? it->second : k.width;
            w << (k.visible ? QStringLiteral("%1 %2").arg(k.field).arg(szerokosc) : k.field + QStringLiteral(" -"));
        }
        return w;
    }
    // No add, edit, clone or delete offered.
    static void bezEdycji(const TxfmListaBazowa &l)
    {
        // isHidden is asked because isVisible is false for any button while its window is not
        // shown, which would prove nothing. Actions keep a flag of their own, so isVisible will do
        // for them.
        for (const QToolButton *b : {l.sbDodaj, l.sbEdytuj, l.sbKlonuj, l.sbUsun})
            EXPECT_TRUE(b->isHidden()) << b->objectName().toStdString();
        for (const QAction *a : {l.miDodajRekord, l.miEdytujRekord, l.miKlonujRekord, l.miUsunRekord})
            EXPECT_FALSE(a->isVisible());
    }
    std::unique_ptr<QWidget> host;
    TAppMapa m_params;
};

TEST_F(ListyKart, ListaKartZZakladkaOperacji)
{
    const QString firma = kontrahent(QStringLiteral("KLJ-L"));
    const QString k1 = karta(QStringLiteral("L-1"), firma);
    const QString k2 = karta(QStringLiteral("L-2"), QStringLiteral("NULL"), 1);
    // Two operations for the first card and one for the second, so the row count alone tells whose
    // operations the tab holds.
    punkty(k1, 12, 2);
    punkty(k1, -2, 1);
    punkty(k2, 7, 2);
    auto l = ramka<TfmKljLst>(kKlj, kKlj);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->getTitle(), QStringLiteral(" · KARTY LOJALNOŚCIOWE · "));
    // These three columns may have grown to fit their captions; the other widths must be met
    // exactly.
    EXPECT_EQ(kolumny(*l, {{"RD_LICZBA_PUNKTOW", 94}, {"KONTRAHENT_NAZWA", 100}, {"STATUS", 31}}),
              QStringList({"ID -", "NUMER 100", "RD_LICZBA_PUNKTOW 94", "KONTRAHENT_KOD 156", "KONTRAHENT_NAZWA 100",
                           "STATUS 31", "KONTRAHENT_EMAIL 100"}));
    // Compared as a whole, order included: the number of cards under NUMER, then the sum under the
    // points.
    const std::vector<vyn::widgets::SummaryItem> stopka = {
        {QStringLiteral("tvMainNUMER"), vyn::widgets::SummaryKind::Count, QStringLiteral("# kart"), QString()},
        {QStringLiteral("tvMainRD_LICZBA_PUNKTOW"), vyn::widgets::SummaryKind::Sum, QStringLiteral("#"), QString()}};
    EXPECT_EQ(l->tvMain->footerSummaries(), stopka);
    l->Refresh(k1.toInt());
    EXPECT_EQ(klucze(*l), QStringList({k1, k2}));
    ASSERT_EQ(l->pcDetails->tabText(0), QStringLiteral("Lista operacji"));
    auto *operacje = qobject_cast<TfmPljToKljLst *>(l->Zakladki->Lista(0));
    ASSERT_NE(operacje, nullptr);
    EXPECT_EQ(operacje->LogicIndex, kPlj);
    // The tab is tied to the card through its parameters: FK_KLJ names the linking field, and the
    // second switch makes the tab read-only.
    EXPECT_EQ(AppLog::vynValue(operacje->Params, QStringLiteral("_@FK_FIELD")), QStringLiteral("FK_KLJ"));
    EXPECT_EQ(AppLog::vynValue(operacje->Params, QStringLiteral("_@DISABLE_EDITING")), QStringLiteral("1"));
    bezEdycji(*operacje);
    EXPECT_EQ(kolumny(*operacje, {}),
              QStringList({"DATA 100", "LICZBA_PUNKTOW 105", "TYP_OPERACJI_TXT 100", "NUMER_KARTY -", "KNT_KOD -",
                           "KNT_NAZWA -", "KNT_MAIL -", "DEW_KOD 100"}));
    // The tab follows the current card.
    operacje->Refresh(0);
    EXPECT_EQ(operacje->tvMain->rowCount(), 2);
    host->show();
    zrzutOkna(host.get(), "loy_karty_lista");
    // After the current card changes, the tab is refreshed before it is read. The single row with
    // 7 points is the second card's; the first has 12 and -2.
    l->Refresh(k2.toInt());
    operacje->Refresh(0);
    ASSERT_EQ(operacje->tvMain->rowCount(), 1);
    EXPECT_EQ(operacje->tvMain->value(0, QStringLiteral("tvMainLICZBA_PUNKTOW")).toInt(), 7);
}

TEST_F(ListyKart, RejestrPunktowTylkoDoOdczytu)
{
    const QString k1 = karta(QStringLiteral("R-1"));
    punkty(k1, 3, 2);
    punkty(k1, 4, 2);
    {
        // The block destroys this frame before ramka is called again and overwrites the shared
        // parameters.
        auto l = ramka<TfmPljLst>(kPlj, kPlj);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->getTitle(), QStringLiteral(" · PUNKTY LOJALNOŚCIOWE · "));
        // No parameters were given, so the frame has set the switch itself.
        EXPECT_EQ(AppLog::vynValue(l->Params, QStringLiteral("_@DISABLE_EDITING")), QStringLiteral("1"));
        bezEdycji(*l);
        EXPECT_EQ(kolumny(*l, {{"NUMER_KARTY", 100}, {"TYP_OPERACJI_TXT", 100}, {"LICZBA_PUNKTOW", 50}}),
                  QStringList({"ID -", "DATA 120", "NUMER_KARTY 100", "TYP_OPERACJI_TXT 100", "LICZBA_PUNKTOW 50",
                               "DEW_KOD 100", "KNT_KOD 150", "KNT_NAZWA -", "KNT_MAIL -"}));
        // front() on an empty list is undefined, hence the assertion; only the leading sort key is
        // checked.
        ASSERT_FALSE(l->tvMain->sortKeys().empty());
        EXPECT_EQ(l->tvMain->sortKeys().front().column, l->ZnajdzKolumne(QStringLiteral("DATA")));
        l->Refresh(0);
        EXPECT_EQ(klucze(*l).size(), 2);
        // A double click opens nothing and says nothing.
        ModalDriver kierowca;
        // The handler is called directly, on the first row, so no mouse event has to reach a
        // window that is not shown yet.
        l->tvMainCellDblClick(0, 1);
        EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
        host->show();
        zrzutOkna(host.get(), "loy_punkty_lista");
    }
    // A caller's own switch is kept.
    auto wlasna = ramka<TfmPljLst>(kPlj, kPlj, {{QStringLiteral("_@DISABLE_EDITING"), QStringLiteral("0")}});
    ASSERT_NE(wlasna, nullptr);
    // The default is filled in only where the caller gave nothing: 0 stays 0 and the add button
    // remains.
    EXPECT_EQ(AppLog::vynValue(wlasna->Params, QStringLiteral("_@DISABLE_EDITING")), QStringLiteral("0"));
    EXPECT_FALSE(wlasna->sbDodaj->isHidden());
}

TEST_F(ListyKart, EdytorNowejIIstniejacejKarty)
{
    const QString firma = kontrahent(QStringLiteral("KLJ-ED"));
    const QString nieokreslony =
        tekst(QStringLiteral("SELECT K.KOD FROM KONTRAHENCI K JOIN STALE_SYSTEMOWE S ON S.KNT_NIEOKRESLONY = K.ID"));
    ListaZastepcza lista("MI_KNT");
    // New: the undetermined contractor, then the chosen one; a cancelled choice keeps it.
    int id = OtworzFormularz<TfrKljEdc>(
        kKlj, QStringLiteral("0"),
        [&](TfrKljEdc &f) {
            EXPECT_EQ(f.stxTytul->text(), QStringLiteral(" · NOWA KARTA LOJALNOŚCIOWA · "));
            EXPECT_EQ(f.edFk_Knt->text(), nieokreslony);
            EXPECT_TRUE(f.edFk_Knt->isEnabled());
            f.edNumer->setValue(QStringLiteral("E-100"));
            // The list's answer has to be set before the button handler runs: first the company's
            // key, then 0 for a cancelled choice, after which the picker must still show KLJ-ED.
            lista.wynik = firma.toInt();
            f.edFk_KntPropertiesButtonClick(0);
            EXPECT_EQ(f.edFk_Knt->text(), QStringLiteral("KLJ-ED"));
            lista.wynik = 0;
            f.edFk_KntPropertiesButtonClick(0);
            EXPECT_EQ(f.edFk_Knt->text(), QStringLiteral("KLJ-ED"));
            zrzutOkna(&f, "loy_karta_nowa");
        },
        true);
    ASSERT_GT(id, 0);
    // The cancelled choice counts as a call too.
    ASSERT_EQ(lista.wywolania.size(), 2u);
    EXPECT_TRUE(lista.wywolania[0].wybierz);
    // The editor opens the list with other parameters than the logic's Dodaj does: no details at
    // all and no title.
    EXPECT_EQ(lista.wywolania[0].params, (TAppMapa{{QStringLiteral("_@NO_DETAILS"), QStringLiteral("1")}}));
    // The status was not touched in the form and is saved as 0; the contractor is the one chosen
    // before the cancelled attempt.
    EXPECT_EQ(
        tekst(QStringLiteral("SELECT NUMER || '/' || STATUS || '/' || FK_KNT FROM KARTY_LOJALNOSCIOWE WHERE ID = ")
              + QString::number(id)),
        QStringLiteral("E-100/0/") + firma);

    // Existing: number and status open, the contractor fixed.
    OtworzFormularz<TfrKljEdc>(
        kKlj, QString::number(id),
        [&](TfrKljEdc &f) {
            EXPECT_EQ(f.stxTytul->text(), QStringLiteral(" · EDYCJA KARTY LOJALNOŚCIOWEJ · "));
            // The picker shows the saved contractor but is disabled, so the save below must leave
            // FK_KNT as it was.
            EXPECT_FALSE(f.edFk_Knt->isEnabled());
            EXPECT_TRUE(f.edNumer->isEnabled());
            EXPECT_TRUE(f.ckStatus->isEnabled());
            EXPECT_EQ(f.edFk_Knt->text(), QStringLiteral("KLJ-ED"));
            f.edNumer->setValue(QStringLiteral("E-101"));
            // A ticked box is status 1, an inactive card.
            vyn::views::Zaznacz(f.ckStatus, true);
            zrzutOkna(&f, "loy_karta_istniejaca");
        },
        true);
    EXPECT_EQ(
        tekst(QStringLiteral("SELECT NUMER || '/' || STATUS || '/' || FK_KNT FROM KARTY_LOJALNOSCIOWE WHERE ID = ")
              + QString::number(id)),
        QStringLiteral("E-101/1/") + firma);

    // No contractor in the picker: the values hold no FK_KNT, the card none.
    TAppMapa wartosci;
    id = OtworzFormularz<TfrKljEdc>(
        kKlj, QStringLiteral("0"),
        [&](TfrKljEdc &f) {
            f.edNumer->setValue(QStringLiteral("E-102"));
            // A new card opens with the undetermined contractor, which would be saved if the
            // picker were not emptied.
            f.Kontrahent()->SetNullId(QString());
            // Read while the form is open; the map is declared outside the lambda because it is
            // checked after the form has closed.
            f.WczytajWartosci(&wartosci);
        },
        true);
    ASSERT_GT(id, 0);
    // count leaves the map as it is, while indexing would add the very key that has to be absent.
    EXPECT_EQ(wartosci.count(QStringLiteral("FK_KNT")), 0u);
    EXPECT_EQ(wartosci[QStringLiteral("NUMER")], QStringLiteral("E-102"));
    EXPECT_EQ(tekst(QStringLiteral("SELECT COALESCE(FK_KNT, 'NULL') FROM KARTY_LOJALNOSCIOWE WHERE ID = ")
                    + QString::number(id)),
              QStringLiteral("NULL"));
}

// From the card list window as the menu opens it: "Dodaj" with the editor, then "Edytuj" of that
// card, each read back; the ledger window offers no editing.
TEST_F(ListyKart, SpacerPrzezListeKart)
{
    // The whole card table as one text in key order. The inner COALESCE keeps a card without a
    // contractor in it, since a NULL part makes the entry NULL and LIST skips it; the outer one
    // gives an empty text for an empty table.
    const auto karty = [] {
        return tekst(QStringLiteral("SELECT COALESCE(LIST(T, ','), '') FROM (SELECT NUMER || '/' || STATUS || '/' || "
                                    "COALESCE(FK_KNT, 'NULL') AS T FROM KARTY_LOJALNOSCIOWE ORDER BY ID)"));
    };
    const QString nieokreslony = QString::number(AppLog::System(QStringLiteral("KNT_NIEOKRESLONY")));
    QStringList okna;
    QString poDodaniu, poEdycji;
    const auto okno = [&okna](QWidget *w) { okna << QString::fromLatin1(w->metaObject()->className()); };
    ModalDriver kierowca;
    // The steps are queued before the window opens, as fmLista below returns only once it is
    // closed. They check the list, add S-1 and confirm, read the table, set the same card inactive
    // and confirm, read again and close.
    kierowca
        .then([&](QWidget *w) {
            okno(w);
            w->resize(800, 450);
            auto *l = qobject_cast<TfmKljLst *>(qobject_cast<TxfrLista *>(w)->RamkaAktywna);
            // An assertion that fails in a step leaves only its lambda, not the test.
            ASSERT_NE(l, nullptr);
            EXPECT_EQ(l->getTitle(), QStringLiteral(" · KARTY LOJALNOŚCIOWE · "));
        })
        .press(QStringLiteral("sbDodaj"))
        .then(okno)
        .then([](QWidget *w) { qobject_cast<TfrKljEdc *>(w)->edNumer->setValue(QStringLiteral("S-1")); })
        .press(QStringLiteral("btZatwierdz"))
        .then([&](QWidget *) { poDodaniu = karty(); })
        .press(QStringLiteral("sbEdytuj"))
        .then(okno)
        .then([](QWidget *w) { vyn::views::Zaznacz(qobject_cast<TfrKljEdc *>(w)->ckStatus, true); })
        .press(QStringLiteral("btZatwierdz"))
        .then([&](QWidget *w) {
            poEdycji = karty();
            zrzutOkna(w, "loy_karty_okno");
        })
        .press(QStringLiteral("btAnuluj"));
    TAppMapa p;
    AppIF->fmLista(kKlj, false, kKlj, kKlj, &p, nullptr);
    // A step left over means that an expected window or button did not come.
    EXPECT_EQ(kierowca.pending(), 0);
    // One list window and two editors: the list stays open under both.
    EXPECT_EQ(okna, QStringList({"TxfrLista", "TfrKljEdc", "TfrKljEdc"}));
    // No contractor was chosen, so the new card holds the undetermined one the editor starts with.
    EXPECT_EQ(poDodaniu, QStringLiteral("S-1/0/") + nieokreslony);
    // Still one entry: the edit turned status 0 into 1 on the same row and added none.
    EXPECT_EQ(poEdycji, QStringLiteral("S-1/1/") + nieokreslony);

    // The ledger window gets a driver of its own; the press of btAnuluj closes it and lets fmLista
    // return.
    ModalDriver rejestr;
    rejestr
        .then([&](QWidget *w) {
            auto *l = qobject_cast<TfmPljLst *>(qobject_cast<TxfrLista *>(w)->RamkaAktywna);
            ASSERT_NE(l, nullptr);
            // The ledger is checked here in its own window, opened with an empty map, so the
            // read-only default must hold there as well as in the bare frame.
            bezEdycji(*l);
        })
        .press(QStringLiteral("btAnuluj"));
    TAppMapa q;
    AppIF->fmLista(kPlj, false, kPlj, kPlj, &q, nullptr);
    EXPECT_EQ(rejestr.pending(), 0);
}

}   // namespace
