// SPDX-License-Identifier: GPL-3.0-or-later
// Delivery lines: one planned from stock, from a document item or from an order item by
// the waybill logic and shown in its form (a cancelled form deletes it), refused on a waybill not in
// planning; their logic lowering a line's quantity but never raising it, and refusing a loaded line.

#include "TrpTestSupport.h"
#include "uLogLpe.h"
#include "GridDrag.h"
#include "uLogLprsp.h"
#include "ModalDriver.h"
#include "ufmLprspLst.h"
#include "ufrLprspEdc.h"
#include "uxfmLista.h"

using namespace trp_test;

// Named apart: the test files share one unity build.
namespace linie_specyfikacji {

constexpr int kLprsp = IDX("MI_LPRSP");

// Compared word for word with the recorded messages, so it has to follow the logic's text exactly.
const QString kStatus = QStringLiteral("Nieodpowiedni status do wykonania tej operacji!");

// A non-zero rezerwacja goes to REZERWACJA_PARTII; the table test uses 2 to make planning from
// stock ask for a batch, while the default 0 plans without asking.
QString produkt(const QString &kod, int rezerwacja = 0)
{
    return wiersz("G_PRD_ID", QStringLiteral("PRODUKTY"), QStringLiteral("KOD, REZERWACJA_PARTII"),
                  QStringLiteral("'%1', %2").arg(kod).arg(rezerwacja));
}

// A customer order for a contractor and its delivery address; its key.
struct Zamowienie
{
    // Keys stay text because they are spliced into SQL values and into the expected line strings
    // without conversion.
    QString dew, knt, adr;
};

// The inserts run in the order contractor, address, document, because each later row carries the
// keys of the earlier ones. The mark znak keeps the codes of several orders apart: "A" gives
// contractor LSP-A and document LSP/A.
Zamowienie zamowienie(const QString &znak)
{
    Zamowienie z;
    z.knt = wiersz("G_KNT_ID", QStringLiteral("KONTRAHENCI"), QStringLiteral("KOD, NAZWA"),
                   QStringLiteral("'LSP-%1', 'Odbiorca'").arg(znak));
    z.adr = wiersz("G_ADR_ID", QStringLiteral("ADRESY"), QStringLiteral("FK_ADR_KNT, NAZWA, MIASTO"),
                   QStringLiteral("%1, 'Dostawa', 'Łódź'").arg(z.knt));
    // The document type is looked up by its code ZO, so the row counts as an order whatever key
    // that type has. The three-argument arg() fills %1 to %3 in one pass, so text put in for one
    // marker is not searched for the next.
    z.dew = wiersz("G_DEW_ID", QStringLiteral("DOKUMENTY_EWIDENCJA"),
                   QStringLiteral("KOD, FK_DKM, FK_MGZ, FK_KNT, FK_DEW_ADR, FK_WLT, DATA_WYSTAWIENIA"),
                   QStringLiteral("'LSP/%1', (SELECT ID FROM DOKUMENTY WHERE KOD = 'ZO'), 1, %2, %3, 1, CURRENT_DATE")
                       .arg(znak, z.knt, z.adr));
    return z;
}

// The one quantity fills both ILOSC and ILOSC_JM, so "6" stores 6 and 6. The document need not be
// an order: other tests hang items on PZ and WZ documents to get an unrelated item and a loaded
// line.
QString pozycjaDokumentu(const QString &dew, const QString &prd, const char *ilosc)
{
    return wiersz("G_DPZ_ID", QStringLiteral("DOKUMENTY_POZYCJE"),
                  QStringLiteral("FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM"),
                  QStringLiteral("%1, %2, 1, 'P', %3, %3").arg(dew, prd, QLatin1String(ilosc)));
}

// "waybill product quantity contractor address batch document-item production-item" of each line of
// the waybill, in key order ("-" for NULL).
QString linie(const QString &lpe)
{
    // COALESCE is needed because one NULL would turn the joined text of that line into NULL and
    // drop it from the list. It also keeps NULL ("-") apart from a stored 0 ("0"). Ordering by key
    // puts a newly planned line last, which the table test relies on when it appends the expected
    // line to the earlier text. A waybill without lines gives an empty string.
    return tekst(
        QStringLiteral("SELECT LIST(X, '; ') FROM (SELECT FK_LPRSP_PRD || ' ' || CAST(ILOSC AS NUMERIC(18,1)) || ' ' "
                       "|| COALESCE(FK_LPRSP_KNT, '-') || ' ' || COALESCE(FK_LPRSP_ADR, '-') || ' ' || "
                       "COALESCE(FK_LPRSP_PRT, '-') || ' ' || COALESCE(FK_LPRSP_DPZ, '-') || ' ' || "
                       "COALESCE(FK_LPRSP_ZPRPZ, '-') AS X FROM LISTY_PRZEWOZOWE_SPECYFIKACJA "
                       "WHERE FK_LPRSP_LPE = %1 ORDER BY ID)")
            .arg(lpe));
}

// The login's system constant of the undetermined contractor, as the database holds it.
QString nieokreslony()
{
    const QString knt = tekst(QStringLiteral("SELECT KNT_NIEOKRESLONY FROM STALE_SYSTEMOWE"));
    // The shared constants of the running application get the same key that is returned, so a line
    // planned for the undetermined contractor can be compared with it. One test calls this
    // function just for this assignment and ignores the result.
    AppData->Systemowe()[QStringLiteral("KNT_NIEOKRESLONY")] = knt;
    return knt;
}

// The cases share one waybill and their lines pile up on it, so each case is judged by the
// difference between the lines before and after it, not by the full content.
TEST_F(Trp, PlanowanieLiniiTabela)
{
    magazynZaladunkowy();
    const QString tsm = pojazd(QStringLiteral("TSM-LSP"));
    const QString lpe = list(tsm, 1);
    // The second argument is the waybill's status: 1 is still in planning and takes lines, 2 is on
    // the road and refuses them.
    const QString wDrodze = list(tsm, 2);
    const QString knt = nieokreslony();
    const QString bezPartii = produkt(QStringLiteral("LSP-0"));
    const QString partiami = produkt(QStringLiteral("LSP-2"), 2);
    const Zamowienie z = zamowienie(QStringLiteral("A"));
    // Both items hold 6; the 8 and 5 in the names are the quantities production planned for them.
    // The line gets the smaller number: 8 against 6 gives 6.0, 5 against 6 gives 5.0. Separate
    // items are needed, since a line planned for one would use up its rest for the next case.
    const QString dpz8 = pozycjaDokumentu(z.dew, bezPartii, "6");
    const QString dpz5 = pozycjaDokumentu(z.dew, bezPartii, "6");
    const QString dpzAnul = pozycjaDokumentu(z.dew, bezPartii, "2");
    // A production item of no unit, as a production plan names it.
    const QString zprpz = wiersz("G_ZPRPZ_ID", QStringLiteral("ZLECENIE_PRODUKCYJNE_POZYCJE"),
                                 QStringLiteral("ZPRPZ_ILOSC, NUMER_PARTII"), QStringLiteral("8, 'P'"));
    // The middle of an expected line from a document item: the order's contractor and address,
    // then "-" for no batch. The item's key and the production item's key are appended in each
    // case.
    const QString zDokumentu = z.knt + u' ' + z.adr + QStringLiteral(" - ");
    const struct
    {
        const char *nazwa;
        TAppMapa params;
        int formularz;   // the form's answer: 1 the line's key (confirmed), 0 cancelled
        int wynik;       // 1: the new line's key
        // Empty means that no message at all may appear, not that the text goes unchecked.
        QString komunikat;
        int partie;       // batch lists opened
        QString dodana;   // the waybill's new line; empty: none
        bool produkt;     // the form opened with PRODUKT "1"
    } przypadki[] = {
        {"a waybill on the road", {{"ID_LPR", wDrodze}, {"ID_PRD", bezPartii}}, 1, 0, kStatus, 0, {}, false},
        {"no waybill list open", {{"ID_LPR", "0"}, {"ID_PRD", bezPartii}}, 1, 0, kStatus, 0, {}, false},
        {"a waybill key that is no number",
         {{"ID_LPR", lpe + QStringLiteral(" OR 1=1")}, {"ID_PRD", bezPartii}},
         1,
         0,
         kStatus,
         0,
         {},
         false},
        {"from stock, no batch",
         {{"ID_LPR", lpe}, {"ID_PRD", bezPartii}},
         1,
         1,
         {},
         0,
         bezPartii + QStringLiteral(" 1.0 ") + knt + QStringLiteral(" - - 0 0"),
         false},
        {"from stock, batch list cancelled", {{"ID_LPR", lpe}, {"ID_PRD", partiami}}, 1, 0, {}, 1, {}, false},
        {"a document item, production planned more than its rest",
         {{"ID_LPR", lpe},
          {"ID_DPZ", dpz8},
          {"RODZAJ_PLANOWANIA", "1"},
          {"ID_ZPRPZ", zprpz},
          {"ILOSC_ZAPLANOWANA", "8"}},
         1,
         1,
         {},
         0,
         bezPartii + QStringLiteral(" 6.0 ") + zDokumentu + dpz8 + u' ' + zprpz,
         true},
        {"a document item, production planned less",
         {{"ID_LPR", lpe},
          {"ID_DPZ", dpz5},
          {"RODZAJ_PLANOWANIA", "1"},
          {"ID_ZPRPZ", zprpz},
          {"ILOSC_ZAPLANOWANA", "5"}},
         1,
         1,
         {},
         0,
         bezPartii + QStringLiteral(" 5.0 ") + zDokumentu + dpz5 + u' ' + zprpz,
         true},
        {"a document item, its form cancelled",
         {{"ID_LPR", lpe}, {"ID_DPZ", dpzAnul}, {"RODZAJ_PLANOWANIA", "1"}},
         0,
         1,
         {},
         0,
         {},
         true},
        {"an item no order lists",
         {{"ID_LPR", lpe}, {"ID_DPZ", "987654321"}, {"RODZAJ_PLANOWANIA", "1"}},
         1,
         0,
         {},
         0,
         {},
         false},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        komunikaty.clear();
        // Created anew in each pass, so the record of openings starts empty and the count checked
        // below belongs to this case alone.
        FormularzZastepczy forma("MI_LPRSP");
        forma.praca = [&p](const QString &id, TAppMapa *, TAppMapa *) { return p.formularz ? id.toInt() : 0; };
        ListaZastepcza partie("MI_PDK");
        // Installed for every case, even those that expect no batch list, so that an unexpected
        // opening is counted. The answer 0 stands for a cancelled choice, after which no line may
        // be planned.
        partie.wynik = 0;
        const QString przed = linie(lpe);
        // The table is const while Operacja takes a pointer to a map it may change, so each case
        // works on its own copy.
        TAppMapa params = p.params;
        const int wynik = logika<TLog>(kLpe).Operacja(LogLpe::sPlanujStany, &params, nullptr, 0, nullptr);
        EXPECT_EQ(komunikaty.texts(), p.komunikat.isEmpty() ? QStringList() : QStringList{p.komunikat});
        EXPECT_EQ(partie.wywolania.size(), size_t(p.partie));
        const QString po = linie(lpe);
        if (p.dodana.isEmpty()) {
            EXPECT_EQ(po, przed) << "no line stays";
        } else {
            // The separator appears only when the waybill already has lines. The first stock line
            // stands alone; the next case then expects that line, "; " and its own line of 6.0.
            EXPECT_EQ(po, przed.isEmpty() ? p.dodana : przed + QStringLiteral("; ") + p.dodana);
        }
        // A wynik of 1 means that a line was saved and its form opened, even if the form was then
        // cancelled. The cancelled case therefore has wynik 1 with an empty dodana: one opening,
        // yet the same lines as before.
        const bool otwarta = p.wynik == 1;
        // Stops the test on a wrong count, since the checks below read the first opening.
        ASSERT_EQ(forma.otwarcia.size(), otwarta ? 1U : 0U);
        if (otwarta) {
            // The form opens in edit mode because the line already exists by then; this is also
            // why cancelling has to delete it.
            EXPECT_TRUE(forma.otwarcia[0].edycja);
            const TAppMapa opcje = p.produkt ? TAppMapa{{QStringLiteral("PRODUKT"), QStringLiteral("1")}} : TAppMapa();
            EXPECT_EQ(forma.otwarcia[0].params, opcje);
            // A confirmed form returns the new line's key. A cancelled one returns 1, which comes
            // from the deletion and is not a key.
            EXPECT_EQ(wynik, p.formularz ? forma.otwarcia[0].id.toInt() : 1) << "the delete's result";
        } else {
            EXPECT_EQ(wynik, p.wynik);
        }
    }
    EXPECT_EQ(linie(wDrodze), QString());
}

// The logic gets just a serial-number key and has to walk from it to the order detail, the
// document item and the order. A unit whose chain ends in a document that is no order is tried
// first, while the waybill is still empty, so that any line it left would show.
TEST_F(Trp, PlanowaniePozycjiZamowienia)
{
    magazynZaladunkowy();
    const QString lpe = list(pojazd(QStringLiteral("TSM-LSZ")), 1);
    const QString prd = produkt(QStringLiteral("LSZ-P"));
    const Zamowienie z = zamowienie(QStringLiteral("Z"));
    const QString dpz = pozycjaDokumentu(z.dew, prd, "3");
    const QString zsz = wiersz("G_ZSZ_ID", QStringLiteral("ZAMOWIENIA_SZCZEGOLY"), QStringLiteral("FK_DPZ"), dpz);
    // The unit links the two sides: FK_ZSZ leads to the order detail, and the production item
    // below points back to this row through FK_NSR.
    const QString nsr =
        wiersz("G_NSR_ID", QStringLiteral("NUMERY_SERYJNE"), QStringLiteral("NUMER_SERYJNY, FK_PRD, FK_ZSZ"),
               QStringLiteral("'LSZ-1', %1, %2").arg(prd, zsz));
    const QString zpr =
        wiersz("G_ZPR_ID", QStringLiteral("ZLECENIE_PRODUKCYJNE"), QStringLiteral("FK_MGZ, FK_DKM, FK_GPR, KOD"),
               QStringLiteral("1, (SELECT ID FROM DOKUMENTY WHERE KOD = 'ZPR'), 1, 'LSZ'"));
    // The unit has 2 planned in production while the order item has 3. The line is expected to
    // take 2.0, with the contractor and address of the order and the keys of both items.
    const QString zprpz = wiersz("G_ZPRPZ_ID", QStringLiteral("ZLECENIE_PRODUKCYJNE_POZYCJE"),
                                 QStringLiteral("FK_ZPR, FK_NSR, ZPRPZ_ILOSC, NUMER_PARTII"),
                                 QStringLiteral("%1, %2, 2, 'P'").arg(zpr, nsr));
    // An order detail on a line of no order: no document item of an order is found for it.
    const QString obcy = wiersz("G_DEW_ID", QStringLiteral("DOKUMENTY_EWIDENCJA"),
                                QStringLiteral("KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, DATA_WYSTAWIENIA"),
                                QStringLiteral("'LSZ/PZ', (SELECT ID FROM DOKUMENTY WHERE KOD = 'PZ'), 1, 1, 1, "
                                               "CURRENT_DATE"));
    const QString zszObcy = wiersz("G_ZSZ_ID", QStringLiteral("ZAMOWIENIA_SZCZEGOLY"), QStringLiteral("FK_DPZ"),
                                   pozycjaDokumentu(obcy, prd, "1"));
    const QString nsrObcy =
        wiersz("G_NSR_ID", QStringLiteral("NUMERY_SERYJNE"), QStringLiteral("NUMER_SERYJNY, FK_PRD, FK_ZSZ"),
               QStringLiteral("'LSZ-2', %1, %2").arg(prd, zszObcy));
    FormularzZastepczy forma("MI_LPRSP");
    forma.praca = [](const QString &id, TAppMapa *, TAppMapa *) { return id.toInt(); };
    TAppMapa bezPozycji{{QStringLiteral("ID_LPR"), lpe}, {QStringLiteral("ID_NSR"), nsrObcy}};
    EXPECT_EQ(logika<TLog>(kLpe).Operacja(LogLpe::sPlanujZsz, &bezPozycji, nullptr, 0, nullptr), 0);
    EXPECT_TRUE(forma.otwarcia.empty());
    EXPECT_EQ(linie(lpe), QString()) << "nothing planned for an unrelated item";
    TAppMapa params{{QStringLiteral("ID_LPR"), lpe}, {QStringLiteral("ID_NSR"), nsr}};
    const int wynik = logika<TLog>(kLpe).Operacja(LogLpe::sPlanujZsz, &params, nullptr, 0, nullptr);
    ASSERT_EQ(forma.otwarcia.size(), 1U);
    EXPECT_EQ(wynik, forma.otwarcia[0].id.toInt());
    EXPECT_EQ(linie(lpe),
              prd + QStringLiteral(" 2.0 ") + z.knt + u' ' + z.adr + QStringLiteral(" - ") + dpz + u' ' + zprpz)
        << "the unit's planned quantity, within the item's rest";
    // The messages are not cleared between the two calls, so this also shows that the unrelated
    // unit was turned down silently, with result 0.
    EXPECT_EQ(komunikaty.count(), 0);
}

// One line is carried through the whole test: it starts at 10, is lowered to 4 by the edits, and
// is then marked as loaded with that 4. Moving a section changes the quantities the later ones
// expect.
TEST_F(Trp, LiniaSpecyfikacjiEdycjaIUsuwanie)
{
    LogLprsp &log = logika<LogLprsp>(kLprsp);
    magazynZaladunkowy();
    const QString lpe = list(pojazd(QStringLiteral("TSM-LSE")), 1);
    const QString prd = produkt(QStringLiteral("LSE-P"));
    // Inserts directly, without the planning logic, so a line can start with any quantity. The
    // default "0" for dpz means a line that comes from no document item.
    const auto linia = [&](const char *ilosc, const QString &dpz = QStringLiteral("0")) {
        return wiersz("G_LPRSP_ID", QStringLiteral("LISTY_PRZEWOZOWE_SPECYFIKACJA"),
                      QStringLiteral("FK_LPRSP_LPE, FK_LPRSP_PRD, ILOSC, FK_LPRSP_DPZ"),
                      QStringLiteral("%1, %2, %3, %4").arg(lpe, prd, QLatin1String(ilosc), dpz));
    };
    const QString id = linia("10");
    // Returns an empty string when the row is gone, which the last check uses to prove the
    // deletion.
    const auto ilosc = [&](const QString &l) {
        return tekst(
            QStringLiteral("SELECT CAST(ILOSC AS NUMERIC(18,1)) || '' FROM LISTY_PRZEWOZOWE_SPECYFIKACJA WHERE ID = ")
            + l);
    };
    // The rows depend on their order, as each starts from the quantity the previous one left. From
    // 10, saving 10 passes, 12 is refused with -201, 4 is stored, and then 0 and -1 are refused
    // with -202 and leave 4.0.
    const struct
    {
        const char *nowa;
        int blad;   // 0: saved
        const char *zostaje;
    } edycje[] = {
        {"10", 0, "10.0"}, {"12", -201, "10.0"}, {"4", 0, "4.0"}, {"0", -202, "4.0"}, {"-1", -202, "4.0"},
    };
    for (const auto &e : edycje) {
        SCOPED_TRACE(e.nowa);
        komunikaty.clear();
        TAppMapa w{{QStringLiteral("ILOSC"), QLatin1String(e.nowa)}};
        QString pole;
        // Success returns the line's key and a refusal returns the negative code, so one
        // comparison covers both.
        EXPECT_EQ(log.Zapisz(true, id, pole, &w, true, true), e.blad ? e.blad : id.toInt());
        EXPECT_EQ(ilosc(id), QLatin1String(e.zostaje));
        EXPECT_EQ(komunikaty.texts(),
                  e.blad == -201 ? QStringList{QStringLiteral("Ilość do transportu nie może przekraczać ilości "
                                                              "zaplanowanej.")}
                      : e.blad == -202 ? QStringList{QStringLiteral("Ilość do transportu musi być większa od zera.")}
                                       : QStringList());
    }
    // The form: PRODUKT "1" for a line planned from a document item, none otherwise.
    {
        FormularzZastepczy forma("MI_LPRSP");
        forma.praca = [](const QString &l, TAppMapa *, TAppMapa *) { return l.toInt(); };
        const Zamowienie z = zamowienie(QStringLiteral("E"));
        const QString zPozycji = linia("1", pozycjaDokumentu(z.dew, prd, "1"));
        // The map goes in empty, so the PRODUKT seen in the second opening was added by the logic
        // from the line's link to a document item.
        TAppMapa params;
        EXPECT_EQ(log.Edytuj(id.toInt(), &params, nullptr, nullptr), id.toInt());
        EXPECT_EQ(log.Edytuj(zPozycji.toInt(), &params, nullptr, nullptr), zPozycji.toInt());
        ASSERT_EQ(forma.otwarcia.size(), 2U);
        EXPECT_EQ(forma.otwarcia[0].params, TAppMapa());
        EXPECT_EQ(forma.otwarcia[1].params, (TAppMapa{{"PRODUKT", "1"}}));
    }
    // A loaded line: neither edited nor deleted, no history row.
    const QString wydanie = wiersz("G_DEW_ID", QStringLiteral("DOKUMENTY_EWIDENCJA"),
                                   QStringLiteral("KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, DATA_WYSTAWIENIA"),
                                   QStringLiteral("'LSE/WZ', (SELECT ID FROM DOKUMENTY WHERE KOD = 'WZ'), 1, 1, 1, "
                                                  "CURRENT_DATE"));
    // This link between the line and an item of the WZ document is what makes the line count as
    // loaded; the line's own row stays unchanged.
    wiersz("G_L2D_ID", QStringLiteral("LPRSP_2_DPZ"), QStringLiteral("FK_L2D_LPRSP, FK_L2D_DPZ"),
           QStringLiteral("%1, %2").arg(id, pozycjaDokumentu(wydanie, prd, "4")));
    const auto historia = [&] {
        return liczba(QStringLiteral("SELECT COUNT(*) FROM HISTORIA WHERE ID_REKORDU = ") + id);
    };
    // Counted after the edits above, so history they may have written does not disturb the
    // comparison; only a row added by the refused actions would.
    const int wpisow = historia();
    FormularzZastepczy forma("MI_LPRSP");
    komunikaty.clear();
    TAppMapa params;
    EXPECT_EQ(log.Edytuj(id.toInt(), &params, nullptr, nullptr), 0);
    // Has to be set before the call, because the deletion first asks for confirmation. The loaded
    // state is refused only after the Yes, as the order of the expected messages shows.
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
    EXPECT_EQ(log.UsunRekord(id, &params), 0);
    EXPECT_EQ(komunikaty.texts(),
              (QStringList{QStringLiteral("Nie można edytować pozycji po załadunku!"),
                           QStringLiteral("Czy na pewno usunąć wskazany rekord?"),
                           QStringLiteral("Nie można usunąć pozycji po załadunku!")}));
    EXPECT_TRUE(forma.otwarcia.empty());
    EXPECT_EQ(ilosc(id), QStringLiteral("4.0"));
    EXPECT_EQ(historia(), wpisow);
    // A line not loaded goes.
    const QString wolna = linia("2");
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
    EXPECT_EQ(log.UsunRekord(wolna, &params), 1);
    EXPECT_EQ(ilosc(wolna), QString());
}

TEST_F(Trp, ListaSpecyfikacjiIUpuszczenieRezerwacji)
{
    magazynZaladunkowy();
    nieokreslony();
    const QString lpe = list(pojazd(QStringLiteral("TSM-LSL")), 1);
    const QString prd = produkt(QStringLiteral("LSL-P"));
    const Zamowienie z = zamowienie(QStringLiteral("L"));
    const QString dpz = pozycjaDokumentu(z.dew, prd, "3");
    QWidget rodzic;
    rodzic.resize(900, 300);
    // The field and value tie the list to one waybill; the same tie later tells the drop which
    // waybill to plan onto. The drag identifier names the list's side of the drag and drop.
    TAppMapa params{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_LPRSP_LPE")},
                    {QStringLiteral("_@FK_VALUE"), lpe},
                    {QStringLiteral("_@DRAGDROPID"), QStringLiteral("DRAG_PRZYDZIELENIE_LPP")}};
    auto *lista = qobject_cast<TfmLprspLst *>(AppIF->fmLista(kLprsp, kLprsp, kLprsp, &params, &rodzic));
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->getTitle().trimmed(), QStringLiteral("· SPECYFIKACJA DOKUMENTU ·"));
    EXPECT_EQ(kolumny(*lista, true),
              (QStringList{"PRD_KOD", "DEW_KOD", "KNT_KOD", "ILOSC", "UWAGI", "NUMER_PARTII", "DEW2_KOD",
                           "ILOSC_ZAREZERWOWANA", "STATUS_DOSTEPNOSCI", "ILOSC_BRAKUJACA", "NUMER_SERYJNY",
                           "STATUS_PRODUKCJI", "LPE_KOD", "OBJETOSC", "WAGA_NETTO", "WAGA_BRUTTO"}));
    // With false as its second argument kolumny gives 22 entries, against the 16 named above.
    EXPECT_EQ(kolumny(*lista, false).size(), 22);
    EXPECT_TRUE(lista->sbDodaj->isHidden());
    EXPECT_TRUE(lista->sbKlonuj->isHidden());
    EXPECT_EQ(lista->tvMain->rowCount(), 0);
    // A reservation row dropped through the base's drag entries: its rest planned as a line of the
    // list's waybill; a drag without rows is refused.
    TAppMapa zrodla{{QStringLiteral("_@DRAGDROPID"), QStringLiteral("DRAG_PRZYDZIELENIE_NSRZAM")}};
    TxfmLista rezerwacje(-1, IDX("MI_DPZRZR"), &zrodla, &rodzic);   // a drag source without its logic
    // This list is constructed directly and not through fmLista, so the test makes the set-up
    // calls itself, in this order, before it uses the grid.
    rezerwacje.AfterCreate();
    rezerwacje.BeforeShow();
    rezerwacje.Refresh(0);
    rezerwacje.tvMain->clearSelection();
    const vyn::widgets::GridDragPayload pusty(rezerwacje.tvMain, &rezerwacje, QString());
    EXPECT_FALSE(lista->tvMainDragOver(pusty));
    // Reading the list with a key focuses that row. The assertion confirms it before the focused
    // row is selected for dragging; otherwise another item could be dragged.
    rezerwacje.Refresh(dpz.toInt());
    ASSERT_EQ(rezerwacje.BiezaceId(), dpz.toInt());
    rezerwacje.tvMain->selectRow(rezerwacje.tvMain->focusedRow(), false);
    FormularzZastepczy forma("MI_LPRSP");
    forma.praca = [](const QString &id, TAppMapa *, TAppMapa *) { return id.toInt(); };
    const vyn::widgets::GridDragPayload ladunek(rezerwacje.tvMain, &rezerwacje, dpz);
    EXPECT_TRUE(lista->tvMainDragOver(ladunek));
    // The row key is 0 because the target is not a row of this grid: the line goes to the waybill
    // the list is tied to. On an empty list there would be no row to name anyway.
    lista->tvMainDragDrop(ladunek, 0);
    EXPECT_EQ(linie(lpe),
              prd + QStringLiteral(" 3.0 ") + z.knt + u' ' + z.adr + QStringLiteral(" - ") + dpz
                  + QStringLiteral(" 0"));
    EXPECT_EQ(lista->tvMain->rowCount(), 1) << "the list refreshed";
    // Both lists share the parent whose picture is taken, so the drag source is hidden first.
    rezerwacje.hide();
    zrzutOkna(&rodzic, "trp_specyfikacja_listu");
}

TEST_F(Trp, FormaLiniiSpecyfikacji)
{
    LogLprsp &log = logika<LogLprsp>(kLprsp);
    magazynZaladunkowy();
    const QString knt0 = nieokreslony();
    const QString lpe = list(pojazd(QStringLiteral("TSM-LSF")), 1);
    const QString prd = produkt(QStringLiteral("LSF-P"));
    const Zamowienie z = zamowienie(QStringLiteral("F"));
    // The second contractor receives only the products assigned to it: this one is not.
    const Zamowienie inny = zamowienie(QStringLiteral("F2"));
    wykonaj(QStringLiteral("UPDATE KONTRAHENCI SET TYLKO_PRZYDZIELONY_ASORTYMENT = 1 WHERE ID = ") + inny.knt);
    const auto linia = [&](const QString &dpz, const QString &knt, const QString &adr) {
        return wiersz("G_LPRSP_ID", QStringLiteral("LISTY_PRZEWOZOWE_SPECYFIKACJA"),
                      QStringLiteral("FK_LPRSP_LPE, FK_LPRSP_PRD, ILOSC, FK_LPRSP_DPZ, FK_LPRSP_KNT, FK_LPRSP_ADR"),
                      QStringLiteral("%1, %2, 2, %3, %4, %5").arg(lpe, prd, dpz, knt, adr));
    };
    // Both lines have the same contractor and address and differ only in the document item, so the
    // different behaviour of the form's fields comes from that link alone.
    const QString zPozycji = linia(pozycjaDokumentu(z.dew, prd, "2"), z.knt, z.adr);
    const QString wolna = linia(QStringLiteral("0"), z.knt, z.adr);
    const auto stan = [](const QString &l) {
        return tekst(
            QStringLiteral("SELECT COALESCE(FK_LPRSP_KNT, '-') || ' ' || COALESCE(FK_LPRSP_ADR, '-') || ' ' || "
                           "COALESCE(FK_LPRSP_PRT, '-') FROM LISTY_PRZEWOZOWE_SPECYFIKACJA WHERE ID = ")
            + l);
    };
    // A line from a document item: contractor, address and batch as planned.
    bool wlaczone = true;
    QString tytul;
    // The steps must be queued before Edytuj is called, because the form is modal and the call
    // returns only once it has closed. A pending count of 0 afterwards proves that the form
    // appeared and every step ran.
    ModalDriver pierwszy;
    pierwszy
        .then([&](QWidget *w) {
            auto *f = qobject_cast<TfrLprspEdc *>(w);
            ASSERT_NE(f, nullptr);
            tytul = tytulFormy(f);
            // True if even one of the three fields can be edited, so the expected false requires
            // all of them to be disabled.
            wlaczone = f->edFk_Knt->isEnabled() || f->edFk_Adr->isEnabled() || f->edFk_Prt->isEnabled();
            f->resize(520, 380);
            zrzutOkna(f, "trp_linia_specyfikacji");
        })
        .press(QStringLiteral("btAnuluj"));
    TAppMapa params;
    log.Edytuj(zPozycji.toInt(), &params, nullptr, nullptr);
    EXPECT_EQ(pierwszy.pending(), 0);
    EXPECT_EQ(tytul, QStringLiteral("· EDYCJA POZYCJI LISTU PRZEWOZOWEGO ·"));
    EXPECT_FALSE(wlaczone);
    // A free line: the same contractor again keeps the address, another clears it and shows the warning;
    // cleared contractor saved as the undetermined one, no address and no batch as NULL.
    ListaZastepcza kontrahenci("MI_KNT");
    // adresPoTym, adresPoInnym and ostrzezenie start opposite to what is expected, so a step that
    // never ran cannot pass for a success.
    bool adresPoTym = false, adresPoInnym = true, ostrzezenie = false, bezOstrzezenia = true;
    ModalDriver drugi;
    drugi
        .then([&](QWidget *w) {
            auto *f = qobject_cast<TfrLprspEdc *>(w);
            ASSERT_NE(f, nullptr);
            bezOstrzezenia = f->lciOstrzezenie->isHidden();
            // The answer is set before the signal, because the handler opens the contractor list
            // and uses its result within the same call.
            kontrahenci.wynik = z.knt.toInt();
            Q_EMIT f->edFk_Knt->buttonClicked(0);
            adresPoTym = f->Adres()->GetId() == z.adr.toInt();
            kontrahenci.wynik = inny.knt.toInt();
            Q_EMIT f->edFk_Knt->buttonClicked(0);
            adresPoInnym = f->Adres()->GetId() > 0;
            ostrzezenie = !f->lciOstrzezenie->isHidden();
            // Button 1 clears the contractor without opening the list, so just two list calls are
            // counted in the end. Confirming then stores the undetermined contractor.
            Q_EMIT f->edFk_Knt->buttonClicked(1);
        })
        .press(QStringLiteral("btZatwierdz"));
    EXPECT_EQ(log.Edytuj(wolna.toInt(), &params, nullptr, nullptr), wolna.toInt());
    EXPECT_EQ(drugi.pending(), 0);
    EXPECT_TRUE(bezOstrzezenia);
    EXPECT_TRUE(adresPoTym);
    EXPECT_FALSE(adresPoInnym);
    EXPECT_TRUE(ostrzezenie);
    EXPECT_EQ(kontrahenci.wywolania.size(), 2U);
    EXPECT_EQ(stan(wolna), knt0 + QStringLiteral(" - -"));
    // The first form was cancelled, so its line still has the planned contractor and address.
    EXPECT_EQ(stan(zPozycji), z.knt + u' ' + z.adr + QStringLiteral(" -"));
}

}   // namespace linie_specyfikacji
