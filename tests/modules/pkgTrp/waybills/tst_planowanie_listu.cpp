// SPDX-License-Identifier: GPL-3.0-or-later
// Documents and document items loaded onto a new waybill from the waybill logic: the lines of keys
// each passed to the database, a line that is no key skipped, the waybill's status refused by the
// waybill's texts, the first failure ending the run; chosen units loaded through the loaded items'
// logic and a production order planned onto a waybill, each committed only when a product was planned.

#include "LpeTestSupport.h"
#include "uAppDM.h"
#include "uvynTable.h"

using namespace trp_test;

namespace {

// An order with one item whose detail carries two units; the order's key, the item's key.
struct Zamowienie
{
    QString dew, dpz;
};

// Builds the chain from the product through the order and its item to the item's detail and units,
// in this sequence because each row needs the key of the one before. znak goes into the codes and
// serial numbers and keeps two orders apart.
Zamowienie zamowienie(const QString &znak)
{
    const QString prd =
        wiersz("G_PRD_ID", QStringLiteral("PRODUKTY"), QStringLiteral("KOD"), QStringLiteral("'PLN-%1'").arg(znak));
    Zamowienie z;
    z.dew = wiersz(
        "G_DEW_ID", QStringLiteral("DOKUMENTY_EWIDENCJA"),
        QStringLiteral("KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, DATA_WYSTAWIENIA"),
        QStringLiteral("'PLN/%1', (SELECT ID FROM DOKUMENTY WHERE KOD = 'ZO'), 1, 1, 1, CURRENT_DATE").arg(znak));
    z.dpz = wiersz("G_DPZ_ID", QStringLiteral("DOKUMENTY_POZYCJE"),
                   QStringLiteral("FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM"),
                   QStringLiteral("%1, %2, 1, 'P', 2, 2").arg(z.dew, prd));
    const QString zsz = wiersz("G_ZSZ_ID", QStringLiteral("ZAMOWIENIA_SZCZEGOLY"), QStringLiteral("FK_DPZ"), z.dpz);
    // Two units to match the item's quantity of 2, so loading one order adds exactly two rows to a
    // waybill.
    for (int i = 1; i <= 2; ++i)
        wiersz("G_NSR_ID", QStringLiteral("NUMERY_SERYJNE"), QStringLiteral("NUMER_SERYJNY, FK_PRD, FK_ZSZ"),
               QStringLiteral("'PLN-%1-%2', %3, %4").arg(znak).arg(i).arg(prd, zsz));
    return z;
}

// Counts loaded units, kept in LISTY_PRZEWOZOWE_POZYCJE; linii further down counts the waybill's
// lines, which are another table.
int zaladowanych(const QString &lpe)
{
    return liczba(QStringLiteral("SELECT COUNT(*) FROM LISTY_PRZEWOZOWE_POZYCJE WHERE FK_LPE = ") + lpe);
}

TEST_F(Trp, PlanowanieDokumentowIPozycjiTabela)
{
    magazynZaladunkowy();
    const QString tsm = pojazd(QStringLiteral("TSM-PLN"));
    // The second argument is the status: 0 accepts documents and items here, while 1 is refused
    // with -201 for documents and -208 for items.
    const QString nowy = list(tsm, 0);
    const QString planowany = list(tsm, 1);
    const Zamowienie a = zamowienie(QStringLiteral("A"));
    const Zamowienie b = zamowienie(QStringLiteral("B"));
    // The spaces at both ends belong to the text and are compared too.
    const QString status201 =
        QStringLiteral(" Ze wzgędu na status listu przewozowego wprowadzanie zmian jest niemożliwe! ");
    const QString status208 = QStringLiteral(" Status listu przewozowego nie pozwala na dodawanie pozycji ! ");
    // The rows share one database and build on each other, so their order matters. nowy goes from
    // 0 to 2 with A's item, stays at 2 when A is repeated, and reaches 4 with B, A having nothing
    // left to add. The unknown document then leaves it at 4.
    const struct
    {
        const char *nazwa;
        int operacja;
        const char *lista;
        QString linie, lpe;
        int wynik;
        QString komunikat;
        int jednostek;   // loaded on the waybill afterwards
    } przypadki[] = {
        {"no documents", LogLpe::sDewToLpp, "DEWID", QString(), nowy, 0, QString(), 0},
        {"no waybill", LogLpe::sDewToLpp, "DEWID", a.dew, QStringLiteral("987654321"), -1, QString(), 0},
        {"planned waybill", LogLpe::sDewToLpp, "DEWID", a.dew, planowany, -201, status201, 0},
        {"items on a planned waybill", LogLpe::sDpzToLpp, "DPZID", a.dpz, planowany, -208, status208, 0},
        {"items of a missing waybill", LogLpe::sDpzToLpp, "DPZID", a.dpz, QStringLiteral("987654321"), -1, QString(),
         0},
        // a line that is no key is skipped; A's two units, then nothing left of A
        {"an item and a word", LogLpe::sDpzToLpp, "DPZID", QStringLiteral("x; DROP\n") + a.dpz, nowy, 0, QString(), 2},
        {"A again", LogLpe::sDewToLpp, "DEWID", a.dew, nowy, 0, QString(), 2},
        {"B then A", LogLpe::sDewToLpp, "DEWID", b.dew + u'\n' + a.dew, nowy, 0, QString(), 4},
        {"an unknown document", LogLpe::sDewToLpp, "DEWID", QStringLiteral("987654321"), nowy, -911,
         QStringLiteral("Nie znaleziono dokumentu! [-911]"), 4},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        komunikaty.clear();
        // The name of the list parameter changes with the operation, DEWID for documents and DPZID
        // for items; the keys in it are separated by line breaks.
        TAppMapa params{{QLatin1String(p.lista), p.linie}, {QStringLiteral("PI_LPE_ID"), p.lpe}};
        EXPECT_EQ(logika<TLog>(kLpe).Operacja(p.operacja, &params, nullptr, 0, nullptr), p.wynik);
        EXPECT_EQ(komunikaty.texts(), p.komunikat.isEmpty() ? QStringList() : QStringList{p.komunikat});
        // Counted on nowy even in rows aimed at another waybill, so a refused run that loaded
        // units there would show up.
        EXPECT_EQ(zaladowanych(nowy), p.jednostek);
        EXPECT_EQ(zaladowanych(planowany), 0);
    }
}

TEST_F(Trp, PlanowanieJednostekTabela)
{
    magazynZaladunkowy();
    const QString tsm = pojazd(QStringLiteral("TSM-JPL"));
    // Status 1 takes chosen units, unlike the documents and items of the test above; status 2 is
    // refused with -208.
    const QString lpe = list(tsm, 1);
    const QString wDrodze = list(tsm, 2);
    const QString prd =
        wiersz("G_PRD_ID", QStringLiteral("PRODUKTY"), QStringLiteral("KOD"), QStringLiteral("'JPL-PRD'"));
    QStringList u;
    // These units hang on no order, so only their transport status decides whether they can be
    // planned.
    for (int i = 1; i <= 4; ++i)
        u << wiersz("G_NSR_ID", QStringLiteral("NUMERY_SERYJNE"), QStringLiteral("NUMER_SERYJNY, FK_PRD"),
                    QStringLiteral("'JPL-%1', %2").arg(i).arg(prd));
    // The fourth is planned on another waybill already.
    wiersz("G_LPP_ID", QStringLiteral("LISTY_PRZEWOZOWE_POZYCJE"), QStringLiteral("FK_LPE, FK_NSR"),
           QStringLiteral("%1, %2").arg(list(tsm, 1), u[3]));
    // Checks the starting point: unless the fourth unit counts as planned, the first row of the
    // table would not show that such units are left out.
    ASSERT_EQ(liczba(QStringLiteral("SELECT STATUS_TRANSPORTU FROM NUMERY_SERYJNE WHERE ID = ") + u[3]), 1);
    const QString brak = QStringLiteral("Brak produktów spełniających warunki do zaplanowania transportu.");
    // Rows build on one another. The first plans two of its three units, the second finds the same
    // three taken and plans none, and the third adds the one still free, which makes 3 on the
    // waybill.
    const struct
    {
        const char *nazwa;
        QString lista, lpe;
        // The waybill's key is known only at run time, so 1 stands for it and the loop puts the
        // key in. Other values are compared as they are: 0 when nothing was planned, -208 for the
        // refusal.
        int wynik;   // 1: the waybill's key
        QString komunikat;
        int zaladowanych;   // on the waybill afterwards, read from the test's connection
    } przypadki[] = {
        {"two free, one planned elsewhere", u[0] + u',' + u[1] + u',' + u[3], lpe, 1,
         QStringLiteral("Zaplanowano transport 2 produktów."), 2},
        {"all planned: nothing committed", u[0] + u',' + u[1] + u',' + u[3], lpe, 0, brak, 2},
        {"one free beside a word", QStringLiteral("1 OR 1=1, ") + u[2], lpe, 1,
         QStringLiteral("Zaplanowano transport 1 produktu."), 3},
        {"an empty list", QString(), lpe, 0, QString(), 3},
        {"a waybill on the road", u[2], wDrodze, -208,
         QStringLiteral(" Status listu przewozowego nie pozwala na dodawanie pozycji ! "), 0},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        komunikaty.clear();
        // This list is separated by commas, unlike the line breaks of DEWID and DPZID.
        TAppMapa params{{QStringLiteral("_@PK_LIST"), p.lista}};
        const int wynik = logika<TLog>(kLpe).Operacja(LogLpe::sPlanuj, &params, nullptr, p.lpe.toInt(), nullptr);
        EXPECT_EQ(wynik, p.wynik == 1 ? p.lpe.toInt() : p.wynik);
        EXPECT_EQ(komunikaty.texts(), p.komunikat.isEmpty() ? QStringList() : QStringList{p.komunikat});
        // Counted on the row's own waybill, so the last row reads the one on the road and expects
        // 0, not 3.
        EXPECT_EQ(zaladowanych(p.lpe), p.zaladowanych);
        // Checked after each row, so it covers the committed runs as well as those that planned
        // nothing or were refused.
        EXPECT_EQ(logika<LogLpe>(kLpe).Tabela()->getDbT(), AppDM->DbT) << "no transaction left open";
    }
    // A loaded unit is one piece of its product.
    EXPECT_EQ(tekst(QStringLiteral("SELECT LIST(DISTINCT FK_PRD || '|' || CAST(ILOSC AS INTEGER)) FROM "
                                   "LISTY_PRZEWOZOWE_POZYCJE WHERE FK_LPE = ")
                    + lpe),
              prd + QStringLiteral("|1"));
    // No waybill obtained: its creation cancelled at the route's choice; nothing said.
    komunikaty.clear();
    ListaZastepcza trasy("MI_TRS");
    trasy.wynik = 0;
    TAppMapa params{{QStringLiteral("_@PK_LIST"), u[2]}};
    EXPECT_EQ(logika<TLog>(kLpe).Operacja(LogLpe::sPlanuj, &params, nullptr, 0, nullptr), 0);
    // Without this count the 0 above could also come from a run that never reached the route's
    // choice.
    EXPECT_EQ(trasy.wywolania.size(), 1U);
    EXPECT_EQ(komunikaty.count(), 0);
}

// A production order with `wolnych` items each carrying a free unit of its own; its key.
QString zlecenie(const QString &znak, int wolnych)
{
    const QString prd =
        wiersz("G_PRD_ID", QStringLiteral("PRODUKTY"), QStringLiteral("KOD"), QStringLiteral("'ZPL-%1'").arg(znak));
    const QString zpr =
        wiersz("G_ZPR_ID", QStringLiteral("ZLECENIE_PRODUKCYJNE"), QStringLiteral("FK_MGZ, FK_DKM, FK_GPR, KOD"),
               QStringLiteral("1, (SELECT ID FROM DOKUMENTY WHERE KOD = 'ZPR'), 1, 'ZPL-%1'").arg(znak));
    // A unit and an item are made in pairs, the item pointing at its unit through FK_NSR, so an
    // order made with 3 offers three separate pieces to plan.
    for (int i = 1; i <= wolnych; ++i) {
        const QString nsr =
            wiersz("G_NSR_ID", QStringLiteral("NUMERY_SERYJNE"), QStringLiteral("NUMER_SERYJNY, FK_PRD"),
                   QStringLiteral("'ZPL-%1-%2', %3").arg(znak).arg(i).arg(prd));
        wiersz("G_ZPRPZ_ID", QStringLiteral("ZLECENIE_PRODUKCYJNE_POZYCJE"),
               QStringLiteral("FK_ZPR, FK_NSR, ZPRPZ_ILOSC, NUMER_PARTII"),
               QStringLiteral("%1, %2, 1, 'P'").arg(zpr, nsr));
    }
    return zpr;
}

// Planning a production order writes lines to the waybill's specification, so its effect is
// counted here and not with zaladowanych.
int linii(const QString &lpe)
{
    return liczba(QStringLiteral("SELECT COUNT(*) FROM LISTY_PRZEWOZOWE_SPECYFIKACJA WHERE FK_LPRSP_LPE = ") + lpe);
}

TEST_F(Trp, PlanowanieZleceniaProdukcyjnegoTabela)
{
    magazynZaladunkowy();
    const QString tsm = pojazd(QStringLiteral("TSM-ZPL"));
    const QString lpe = list(tsm, 1);
    const QString wDrodze = list(tsm, 2);
    const QString trzy = zlecenie(QStringLiteral("TRZY"), 3);
    const QString jedno = zlecenie(QStringLiteral("JEDNO"), 1);
    const QString brak = QStringLiteral("Brak produktów spełniających warunki do zaplanowania transportu.");
    // The count runs on through the rows: 3 after the first order, still 3 when it is repeated, 4
    // with the second order, and 4 after both keys that match no order.
    const struct
    {
        const char *nazwa;
        QString zpr, lpe;
        // 0 stands for the waybill's key even where nothing was planned, because this operation
        // still returns the key then; sPlanuj returns 0 in that case.
        int wynik;   // 0 with lpe: the waybill's key
        QStringList komunikaty;
        int linii;   // the waybill's lines afterwards, read from the test's connection
    } przypadki[] = {
        {"three free items", trzy, lpe, 0, {QStringLiteral("Zaplanowano transport 3 produktów.")}, 3},
        // the procedure answers the waybill with nothing planned: rolled back, the key returned
        {"all planned", trzy, lpe, 0, {brak}, 3},
        {"one free item", jedno, lpe, 0, {QStringLiteral("Zaplanowano transport 1 produktu.")}, 4},
        {"unknown order", QStringLiteral("987654321"), lpe, -105, {}, 4},
        {"an order key that is no number", QStringLiteral("1 OR 1=1"), lpe, -105, {}, 4},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        komunikaty.clear();
        TAppMapa params{{QStringLiteral("ZPR_ID"), p.zpr}};
        const int wynik =
            logika<TLog>(kLpe).Operacja(LogLpe::sPlanujZProdukcji, &params, nullptr, p.lpe.toInt(), nullptr);
        // Any value but 0 is expected literally, so -105 stays -105 while 0 turns into the row's
        // waybill.
        EXPECT_EQ(wynik, p.wynik ? p.wynik : p.lpe.toInt());
        EXPECT_EQ(komunikaty.texts(), p.komunikaty);
        EXPECT_EQ(linii(p.lpe), p.linii);
    }
    // A waybill on the road: the database's refusal, then nothing planned; the run's transaction ended.
    komunikaty.clear();
    // A fresh order with a free unit, so the refusal can only come from the waybill's status and
    // not from a lack of products.
    const QString inne = zlecenie(QStringLiteral("DROGA"), 1);
    TAppMapa params{{QStringLiteral("ZPR_ID"), inne}};
    EXPECT_EQ(logika<TLog>(kLpe).Operacja(LogLpe::sPlanujZProdukcji, &params, nullptr, wDrodze.toInt(), nullptr), -861);
    // An assertion that stops the test, since back() on the next line needs a text to be there.
    // The database's own message is only counted; the closing one is compared.
    ASSERT_EQ(komunikaty.texts().size(), 2) << komunikaty.texts().join(u'|').toStdString();
    EXPECT_EQ(komunikaty.texts().back(), brak);
    EXPECT_EQ(linii(wDrodze), 0);
    EXPECT_EQ(logika<LogLpe>(kLpe).Tabela()->getDbT(), AppDM->DbT) << "the records bound back to the main connection";
    // No waybill obtained: its creation cancelled at the route's choice.
    {
        komunikaty.clear();
        ListaZastepcza trasy("MI_TRS");
        trasy.wynik = 0;
        EXPECT_EQ(logika<TLog>(kLpe).Operacja(LogLpe::sPlanujZProdukcji, &params, nullptr, 0, nullptr), 0);
        EXPECT_EQ(trasy.wywolania.size(), 1U);
        // The message is given even though the choice was cancelled, whereas sPlanuj stays silent
        // in the same situation.
        EXPECT_EQ(komunikaty.texts(), QStringList{brak});
    }
    // A waybill made in the same run for an order with nothing left to plan: its creation commits on
    // its own and it stays, without lines.
    {
        komunikaty.clear();
        ListaZastepcza trasy("MI_TRS"), pojazdy("MI_TSM");
        // Both lists answer with real keys this time, so the creation gets past the route and the
        // vehicle to the waybill's form.
        trasy.wynik = trasa(QStringLiteral("TRS-ZPL")).toInt();
        pojazdy.wynik = tsm.toInt();
        QString nowy;
        ModalDriver forma;
        // The steps are queued before the operation starts, because the form opens and closes
        // inside it. The key is read from the form ahead of the press that confirms it.
        forma.then([&](QWidget *w) { nowy = qobject_cast<TfrLpeEdc *>(w)->PkValue; })
            .press(QStringLiteral("btZatwierdz"));
        // This order's three items went onto lpe in the first row of the table, so nothing of it
        // is left for the new waybill.
        TAppMapa wszystkie{{QStringLiteral("ZPR_ID"), trzy}};
        logika<TLog>(kLpe).Operacja(LogLpe::sPlanujZProdukcji, &wszystkie, nullptr, 0, nullptr);
        // Nothing pending means the form did open and both steps were carried out.
        EXPECT_EQ(forma.pending(), 0);
        EXPECT_EQ(komunikaty.texts(), QStringList{brak});
        // Stops here if no key was read, as it is appended to the query that follows.
        ASSERT_FALSE(nowy.isEmpty());
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM LISTY_PRZEWOZOWE_EWIDENCJA WHERE ID = ") + nowy), 1);
        EXPECT_EQ(linii(nowy), 0);
    }
    // Looks for lines of this order on any waybill, through the item each line points at: neither
    // the refused run nor the cancelled one left a line behind.
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM LISTY_PRZEWOZOWE_SPECYFIKACJA S JOIN "
                                    "ZLECENIE_PRODUKCYJNE_POZYCJE Z ON Z.ID = S.FK_LPRSP_ZPRPZ WHERE Z.FK_ZPR = ")
                     + inne),
              0);
}

TEST_F(Trp, WyborPartiiProduktu)
{
    // The second argument goes into REZERWACJA_PARTII, the column that sets the three products
    // apart: only the one with 2 makes the batch list open.
    const auto produkt = [](const char *kod, int rezerwacja) {
        return wiersz("G_PRD_ID", QStringLiteral("PRODUKTY"), QStringLiteral("KOD, REZERWACJA_PARTII"),
                      QStringLiteral("'%1', %2").arg(QLatin1String(kod)).arg(rezerwacja));
    };
    const QString bezPartii = produkt("PRT-0", 0);
    const QString jednaPartia = produkt("PRT-1", 1);
    const QString partiami = produkt("PRT-2", 2);
    // A value shared by the whole program, not an argument of the call; the 4 comes back as FK_MGZ
    // among the parameters the batch list is opened with.
    AppData->Wartosci()[QStringLiteral("DRAG_PRZYDZIELANIE_SMG_FK_MGZ")] = QStringLiteral("4");
    const struct
    {
        const char *nazwa;
        QString prd;
        // Set to 7 even where the list must stay closed, so the expected -1 cannot be the list's
        // answer.
        int wybor;   // the batch list's answer
        int wynik;
        bool lista;
    } przypadki[] = {
        {"no batch needed", bezPartii, 7, -1, false},
        {"one batch, not chosen here", jednaPartia, 7, -1, false},
        {"batch chosen", partiami, 7, 7, true},
        {"choice cancelled", partiami, 0, 0, true},
        {"unknown product", QStringLiteral("987654321"), 7, -1, false},
        {"a key that is no number", QStringLiteral("1 OR 1=1"), 7, -1, false},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        // Made anew for each row, so the calls counted below belong to that row alone.
        ListaZastepcza partie("MI_PDK");
        partie.wynik = p.wybor;
        // Three kinds of result: -1 when there is no batch to choose, 0 when the choice was
        // cancelled, and otherwise the key chosen, 7 in this table.
        EXPECT_EQ(logika<LogLpe>(kLpe).SprawdzCzySaPartie(p.prd, nullptr), p.wynik);
        // Stops the test on a wrong count, because front() below needs a recorded call.
        ASSERT_EQ(partie.wywolania.size(), p.lista ? 1U : 0U);
        if (!p.lista)
            continue;
        const auto &w = partie.wywolania.front();
        EXPECT_TRUE(w.wybierz);
        EXPECT_EQ(w.logika, -1);
        // The complete map is compared. partiami can be written in directly because the rows that
        // get this far are those of that product.
        EXPECT_EQ(w.params,
                  (TAppMapa{{QStringLiteral("_@TITLE"), QStringLiteral(" · WYBIERZ PARTIĘ · ")},
                            {QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_PRD")},
                            {QStringLiteral("_@FK_VALUE"), partiami},
                            {QStringLiteral("_@DISABLE_LOGIC"), QStringLiteral("1")},
                            {QStringLiteral("_@DISABLE_EDITING"), QStringLiteral("0")},
                            {QStringLiteral("FK_MGZ"), QStringLiteral("4")},
                            {QStringLiteral("FK_PRD"), partiami},
                            {QStringLiteral("TRANSPORT"), QStringLiteral("1")}}));
    }
    // The value is removed from the shared map so that later tests in the same process do not find
    // it.
    AppData->Wartosci().erase(QStringLiteral("DRAG_PRZYDZIELANIE_SMG_FK_MGZ"));
}

}   // namespace
