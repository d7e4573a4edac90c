// SPDX-License-Identifier: GPL-3.0-or-later
// Adding issue lines: by a typed code over the database's stock for issue, from the stock list of
// mode 0, for a fixed product, as a document item, and for a product chosen in a list (slot 1) in a
// transaction with its reservations; the edit with its reservation review; removal.

#include "RbfTestSupport.h"
#include "uAppLog.h"
#include "uLogCommon.h"

using namespace lin_test;

namespace {

class DodawanieWydan : public Linie
{
protected:
    // Sets FK_CNN_ on the new document because the price tests read a line price that comes from
    // price list 1.
    static QString wydanie()
    {
        const QString dew = dokument(1);
        wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FK_CNN_ = 1 WHERE ID = %1").arg(dew));
        return dew;
    }
    // The leading '' || turns any column or expression into text, so a numeric(…,4) value compares
    // as "5.0000". SQL concatenation gives NULL as soon as one part is NULL, so a single empty
    // column in a joined list blanks the whole result, not just its own place.
    static QString pole(const QString &tabela, const QString &kolumny, const QString &id)
    {
        return tekst(QStringLiteral("SELECT '' || (%1) FROM %2 WHERE ID = %3").arg(kolumny, tabela, id));
    }
    // The values arrive by copy, so adding FK_DEW and whatever the call writes into the map never
    // reach the caller's table of cases. An empty mgz leaves FK_MGZ out of the parameters
    // altogether instead of passing an empty text; that is how the case without a warehouse is
    // made.
    int szukaj(const QString &kod, int tryb, const QString &dew, TAppMapa wartosci = {},
               const QString &mgz = QStringLiteral("1"))
    {
        TAppMapa params{{"KOD_WYSZUKIWANY", kod}, {"TRYB_WYSZUKIWANIA", QString::number(tryb)}};
        if (!mgz.isEmpty())
            params["FK_MGZ"] = mgz;
        wartosci["FK_DEW"] = dew;
        return rbf().DodajAsortymentDoSpecyfikacji(&params, nullptr, 0, &wartosci);
    }
};

TEST_F(DodawanieWydan, WyszukanieKoduTabela)
{
    const QString dew = wydanie();
    // A generator value as the suffix keeps the codes unique in a database that other tests fill
    // too; a repeated code would turn a single hit into iWIELE.
    const QString s = nastepny("G_PRD_ID");
    const QString jeden = towarNaSprzedaz({QStringLiteral("WJ") + s, QStringLiteral("KJ") + s});
    // A barcode of one product that is the code of another.
    towarNaSprzedaz({QStringLiteral("WD") + s, QStringLiteral("XD") + s});
    // Its code equals the barcode of the product before it, so one search text matches two cards
    // and the answer is iWIELE rather than either product.
    towarNaSprzedaz({QStringLiteral("XD") + s, QString()});
    const QString bezStanu = towarNaSprzedaz({QStringLiteral("WB") + s, QString(), 1, "0"});
    const QString cechy = towarNaSprzedaz({QStringLiteral("WC") + s, QString()});
    // A group of features with one value, attached to the product through the database's own
    // procedure, is what makes the search answer iZ_CECHAMI, although the code matches exactly one
    // product.
    const QString cgr = nastepny("G_CGR_ID");
    wykonaj(QStringLiteral("INSERT INTO CECHY_GRUPY (ID, NAZWA) VALUES (%1, 'Grupa')").arg(cgr));
    const QString cwr = nastepny("G_CWR_ID");
    wykonaj(QStringLiteral("INSERT INTO CECHY_WARTOSCI (ID, FK_CGR, WARTOSC) VALUES (%1, %2, 'A')").arg(cwr, cgr));
    wykonaj(QStringLiteral("UPDATE PRODUKTY SET FK_CGR = %1 WHERE ID = %2").arg(cgr, cechy));
    wykonaj(QStringLiteral("EXECUTE PROCEDURE P_PRD_DODAJ_WARTOSC_CECHY (%1, %2, 0)").arg(cechy, cwr));
    struct TPrzypadek
    {
        QString kod;
        int tryb;
        QString magazyn;
        // A positive value here is a marker and not the expected key: the real result is the new
        // line's key, known only after the call. Zero and the negative codes are compared exactly.
        int wynik;   // 1: a line of product `jeden`
    };
    // The order of the checks shows in the rows: an empty code with no warehouse gives iBRAK_KODU,
    // a filled code with no warehouse gives iBRAK_MAGAZYNU. Mode 0 answers 0 even for a code that
    // exists. The lower-case "wj" and "kj" find the upper-case code and barcode, so the search
    // ignores case.
    const TPrzypadek przypadki[] = {
        {"", 1, "", LogRbf::iBRAK_KODU},   // before the warehouse is looked at
        {QStringLiteral("WJ") + s, 1, "", LogRbf::iBRAK_MAGAZYNU},
        {QStringLiteral("WJ") + s, 0, "1", 0},
        {QStringLiteral("XD") + s, 1, "1", LogRbf::iWIELE},
        {QStringLiteral("WC") + s, 1, "1", LogRbf::iZ_CECHAMI},
        {QStringLiteral("WB") + s, 1, "1", LogRbf::iBRAK_STANU},
        {QStringLiteral("nic") + s, 1, "1", LogRbf::iNIE_ZNALEZIONO},
        {QStringLiteral("wj") + s, 1, "1", 1},
        {QStringLiteral("kj") + s, 2, "1", 1},   // both modes search barcodes and codes alike
    };
    for (const TPrzypadek &p : przypadki) {
        SCOPED_TRACE(p.kod.toStdString() + " tryb " + std::to_string(p.tryb));
        komunikaty.clear();
        FormaWydania forma(true);
        const int wynik = szukaj(p.kod, p.tryb, dew, {}, p.magazyn);
        if (p.wynik == 1) {
            ASSERT_GT(wynik, 0) << komunikaty.lastText().toStdString();
            EXPECT_EQ(pole("ROZCHODY_BUFOR", "FK_PRD", QString::number(wynik)), jeden);
            // The whole map is compared, so a further key handed to the form would fail here just
            // as a missing one would.
            EXPECT_EQ(forma.wartosci, (TAppMapa{{"FK_PRD", jeden}, {"FK_DEW", dew}}));
            EXPECT_EQ(komunikaty.count(), 0);
        } else {
            EXPECT_EQ(wynik, p.wynik);
            EXPECT_EQ(forma.otwarcia, 0);
            // A negative result must show exactly the text that ListaBledow gives for it, once;
            // the result 0 must stay silent.
            EXPECT_EQ(komunikaty.texts(),
                      p.wynik < 0 ? QStringList{rbf().ListaBledow(p.wynik, QString())} : QStringList());
        }
    }
    EXPECT_EQ(rbf().ListaBledow(LogRbf::iBRAK_STANU, QString()), QStringLiteral("Brak asortymentu w magazynie."));
    EXPECT_EQ(rbf().ListaBledow(LogRbf::iWIELE, QString()),
              QStringLiteral("W bazie znajduje się więcej niż jedna karta asortymentu o podanych kryetriach."));
    // A code outside the known ones gives an empty text, not a general message.
    EXPECT_TRUE(rbf().ListaBledow(-101, QString()).isEmpty());
}

// The new line's quantity, price, unit and rate.
TEST_F(DodawanieWydan, NowaLiniaZWyszukania)
{
    const QString dew = wydanie();
    struct TPrzypadek
    {
        const char *opis;
        int kontrola;
        // Stock at hand and the quantity proposed per issue. With stock control on, the smaller
        // one wins: stock 2 and proposal 5 give a line of 2. With control off, stock 0 and
        // proposal 5 still give 5.
        const char *stan, *po;
        // The contractor's country status and the type of the product's user group choose the
        // line's rate together: status 1 alone leads to FK_SVT 4, status 1 with group type 2 leads
        // to 6, and status 0 leaves 1.
        int krajStatus, typGrupy;
        // The unit price is the base price times numerator over denominator, rounded to two
        // places. With a base price of 100, 1/3 gives 33.33, and 10/0 gives 1000 because a zero
        // denominator counts as 1. CENA_WALUTA_JM_BAZOWA stays at 100 in both.
        QString licznik, mianownik;   // of the default issue unit; empty: none
        TAppMapa wartosci;
        const char *oczekiwane;   // ILOSC/ILOSC_JM/CENA_WALUTA/CENA_WALUTA_JM_BAZOWA/FK_SVT/JM_KOD/JM_BAZOWA_KOD/RABAT
    };
    const TPrzypadek przypadki[] = {
        {"stan 2, po 5", 1, "2", "5", 0, 0, {}, {}, {}, "2.0000/2.0000/100.0000/100.0000/1/szt/szt/0.0000"},
        {"bez kontroli", 0, "0", "5", 0, 0, {}, {}, {}, "5.0000/5.0000/100.0000/100.0000/1/szt/szt/0.0000"},
        {"jednostka 10/0", 1, "9", "1", 0, 0, "10", "0", {}, "1.0000/1.0000/1000.0000/100.0000/1/opak/szt/0.0000"},
        {"jednostka 1/3", 1, "9", "1", 0, 0, "1", "3", {}, "1.0000/1.0000/33.3300/100.0000/1/opak/szt/0.0000"},
        {"zagraniczny towar", 1, "9", "1", 1, 0, {}, {}, {}, "1.0000/1.0000/100.0000/100.0000/4/szt/szt/0.0000"},
        {"zagraniczny typ 2", 1, "9", "1", 1, 2, {}, {}, {}, "1.0000/1.0000/100.0000/100.0000/6/szt/szt/0.0000"},
        {"rabat z listy",
         1,
         "9",
         "1",
         0,
         0,
         {},
         {},
         {{"RABAT", "7"}},
         "1.0000/1.0000/100.0000/100.0000/1/szt/szt/7.0000"},
    };
    for (const TPrzypadek &p : przypadki) {
        SCOPED_TRACE(p.opis);
        // Each case gets its own code, so the search cannot meet the products of earlier cases.
        const QString kod = QStringLiteral("NL") + nastepny("G_PRD_ID");
        const QString prd = towarNaSprzedaz({kod, QString(), p.kontrola, p.stan, p.po});
        if (p.typGrupy) {
            const QString gpu = nastepny("G_GPU_ID");
            wykonaj(QStringLiteral("INSERT INTO GRUPY_PRODUKTOW_UZYTKOWNIKA (ID, KOD, TYP) VALUES (%1, 'G%1', %2)")
                        .arg(gpu)
                        .arg(p.typGrupy));
            wykonaj(QStringLiteral("UPDATE PRODUKTY SET FK_GPU = %1 WHERE ID = %2").arg(gpu, prd));
        }
        // Two units are needed: the base one, marked BAZOWA, and the default issue unit that
        // carries the ratio. The line must take JM_KOD from the second and JM_BAZOWA_KOD from the
        // first, which is why the expected text reads opak/szt.
        if (!p.licznik.isEmpty()) {
            const QString jm = nastepny("G_JM_ID");
            wykonaj(QStringLiteral("INSERT INTO JM (ID, KOD, SYMBOL) VALUES (%1, 'O%1', 'opak')").arg(jm));
            const QString baza = nastepny("G_JM_ID");
            wykonaj(QStringLiteral("INSERT INTO JM (ID, KOD, SYMBOL) VALUES (%1, 'S%1', 'szt')").arg(baza));
            wykonaj(QStringLiteral("INSERT INTO PRD_2_JM (ID, FK_JM, FK_PRD, BAZOWA) VALUES (NEXT VALUE FOR "
                                   "G_PRD2JM_ID, %1, %2, 1)")
                        .arg(baza, prd));
            wykonaj(QStringLiteral("INSERT INTO PRD_2_JM (ID, FK_JM, FK_PRD, DOMYSLNA_ROZCHOD, PRZELICZNIK_LICZNIK, "
                                   "PRZELICZNIK_MIANOWNIK) VALUES (NEXT VALUE FOR G_PRD2JM_ID, %1, %2, 1, %3, %4)")
                        .arg(jm, prd, p.licznik, p.mianownik));
        }
        // All cases share contractor 1, so the status is written every time, zero included;
        // otherwise a foreign case would change the rate of the next one.
        wykonaj(QStringLiteral("UPDATE KONTRAHENCI SET KRAJ_STATUS = %1 WHERE ID = 1").arg(p.krajStatus));
        FormaWydania forma(true);
        const int klucz = szukaj(kod, 1, dew, p.wartosci);
        ASSERT_GT(klucz, 0) << komunikaty.lastText().toStdString();
        EXPECT_EQ(
            pole("ROZCHODY_BUFOR",
                 "ILOSC || '/' || ILOSC_JM || '/' || CENA_WALUTA || '/' || CENA_WALUTA_JM_BAZOWA || '/' || FK_SVT "
                 "|| '/' || JM_KOD || '/' || JM_BAZOWA_KOD || '/' || RABAT",
                 QString::number(klucz)),
            QLatin1String(p.oczekiwane));
        // After an accepted form the line is no longer marked new, has the system's default FK_NSR
        // and carries the purchase price of the stock.
        EXPECT_EQ(pole("ROZCHODY_BUFOR", "FK_NSR || '/' || NOWY || '/' || CENA_ZAKUPU", QString::number(klucz)),
                  QString::number(AppLog::System(QStringLiteral("NSR_ND"))) + QStringLiteral("/0/4.0000"));
    }
    wykonaj(QStringLiteral("UPDATE KONTRAHENCI SET KRAJ_STATUS = 0 WHERE ID = 1"));
}

// Without a price list given the default one prices the line; the form cancelled takes the line
// away again and its key still comes back.
TEST_F(DodawanieWydan, DomyslnyCennikIAnulowanie)
{
    const QString dew = wydanie();
    const QString kod = QStringLiteral("DC") + nastepny("G_PRD_ID");
    const QString prd = towarNaSprzedaz({kod, QString(), 1, "5", "1", "42.5"});
    FormaWydania anulowana(false);
    const int klucz = szukaj(kod, 1, dew);
    ASSERT_GT(klucz, 0);
    EXPECT_EQ(anulowana.otwarcia, 1);
    // The positive key does not prove that a line exists: after a cancelled form the row has to be
    // looked up, as is done here.
    EXPECT_EQ(tekst(QStringLiteral("SELECT COUNT(*) FROM ROZCHODY_BUFOR WHERE ID = %1").arg(klucz)), "0");
    // Installed over the cancelling form, which is still in scope; from here on the accepting one
    // answers, so the second line stays and its price can be read.
    FormaWydania zatwierdzona(true);
    const int drugi = szukaj(kod, 1, dew);
    EXPECT_EQ(pole("ROZCHODY_BUFOR", "CENA_WALUTA", QString::number(drugi)), "42.5000");
}

// Mode 0: the stock list with the parameters of an issue, reopened after every line until closed;
// with a fixed product once and no list.
TEST_F(DodawanieWydan, ListaStanuIStalyProdukt)
{
    const QString prd = produkt();
    std::vector<TWywolanie> wywolania;
    // Answers with the product on the first two calls and with 0 on the third, since the size is
    // read after the call is recorded. That gives three openings of the list and two of the form.
    // The parameters are copied because the pointer belongs to the caller and may be null.
    Zastepca<decltype(AppIF->ListWindows), TListWindowOpener> lista(
        AppIF->ListWindows, IDX("MI_SMGWD"), [&](bool wybierz, int, int, TAppMapa *p, QWidget *) {
            wywolania.push_back({wybierz, p ? *p : TAppMapa()});
            return wywolania.size() < 3 ? prd.toInt() : 0;
        });
    FormaWydania forma(true);
    const QString dew = wydanie();
    // A warehouse of view type 2, a "WKA" document of a kind that has sale prices.
    wykonaj(QStringLiteral("UPDATE MAGAZYNY SET TYP_WIDOKU = 2 WHERE ID = 1"));
    const QString wka = QString::number(LogCommon::DokumentSystemowy(QStringLiteral("WKA")));
    ASSERT_NE(wka, "0");
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FK_DKM = %1 WHERE ID = %2").arg(wka, dew));
    wykonaj(QStringLiteral("UPDATE DOKUMENTY SET CENY_SPRZEDAZY = 0 WHERE ID = %1").arg(wka));
    TAppMapa params{{"TRYB_WYSZUKIWANIA", "0"}};
    TAppMapa wartosci{{"FK_DEW", dew}};
    EXPECT_GT(rbf().Dodaj(&params, &wartosci, nullptr), 0);
    // Put back before the first assertion that can leave the test, so a failure below does not
    // hand the changed view type to other tests.
    wykonaj(QStringLiteral("UPDATE MAGAZYNY SET TYP_WIDOKU = 0 WHERE ID = 1"));
    ASSERT_EQ(wywolania.size(), 3u);
    EXPECT_EQ(forma.otwarcia, 2);
    const TAppMapa &p = wywolania[0].params;
    EXPECT_TRUE(wywolania[0].wybierz);
    // Three entries depend on the set-up above: _@ACTIVE comes with the warehouse's view type,
    // OPAKOWANIE with the WKA document and the ASORTYMENT_HANDLOWY flag with CENY_SPRZEDAZY = 0.
    // The second half of the test removes these conditions and expects the keys to be absent, not
    // zero.
    const std::pair<const char *, const char *> oczekiwane[] = {
        {"_@NO_DETAILS", "1"},
        {"_@SELECT_ENABLED", "1"},
        {"_@CANCEL_BUTTON_CAPTION", "Zakończ"},
        {"_@CANCEL_BUTTON_IMG", "1"},
        {"TYLKO_DOSTEPNE", "1"},
        {"BFLST_REFRESH", "1"},
        {"WYDAJ", "0"},
        {"WYDANIE", "1"},
        {"_@ACTIVE", "1"},
        {"OPAKOWANIE", "1"},
        {"FMSMGWDLST::ASORTYMENT_HANDLOWY", "1"},
        {"FK_MGZ", "1"},
    };
    for (const auto &[k, v] : oczekiwane)
        EXPECT_EQ(AppLog::vynValue(&p, QLatin1String(k)), QString::fromUtf8(v)) << k;
    EXPECT_EQ(forma.wartosci.at("FK_NSR"), QString::number(AppLog::System(QStringLiteral("NSR_ND"))));

    // An ordinary document: no view type, no packaging, no trade flag on a kind without sale prices.
    wywolania.clear();
    const QString zwykly = wydanie();
    wykonaj(QStringLiteral("UPDATE DOKUMENTY SET CENY_SPRZEDAZY = -1 WHERE ID = (SELECT FK_DKM FROM "
                           "DOKUMENTY_EWIDENCJA WHERE ID = %1)")
                .arg(zwykly));
    TAppMapa p2{{"TRYB_WYSZUKIWANIA", "0"}};
    TAppMapa w2{{"FK_DEW", zwykly}};
    rbf().Dodaj(&p2, &w2, nullptr);
    ASSERT_FALSE(wywolania.empty());
    for (const char *k : {"_@ACTIVE", "OPAKOWANIE", "FMSMGWDLST::ASORTYMENT_HANDLOWY"})
        EXPECT_EQ(wywolania[0].params.count(QLatin1String(k)), 0u) << k;

    // A fixed product: once, without the list.
    wywolania.clear();
    FormaWydania raz(true);
    TAppMapa p3{{"TRYB_WYSZUKIWANIA", "0"}};
    TAppMapa w3{{"FK_DEW", zwykly}, {"FK_PRD", prd}};
    EXPECT_GT(rbf().Dodaj(&p3, &w3, nullptr), 0);
    EXPECT_TRUE(wywolania.empty());
    EXPECT_EQ(raz.otwarcia, 1);
    // A document that does not exist: no right can be held for it, refused by the rights first.
    TAppMapa w4{{"FK_DEW", "999999"}};
    komunikaty.expect(TLog::BrakUprawnien);
    EXPECT_EQ(rbf().Dodaj(&p3, &w4, nullptr), -1);
}

// "FK_GPR" = GPR_ND writes a document item through the items' logic; a batch-reserved product's item
// whose reservation list closes below 1 is deleted again.
TEST_F(DodawanieWydan, PozycjaDokumentuZamiastLinii)
{
    // Writes a real item instead of opening a window, so the later deletion can be seen in the
    // table. Only the document and the product come from the values it receives; the rest of the
    // row is fixed.
    struct LogPozycji : TLog
    {
        LogPozycji() : TLog(IDX("MI_DPZ")) { UstawPrawa(BezPrawa); }
        int Dodaj(TAppMapa *, TAppMapa *w, QWidget *) override
        {
            const QString id = nastepny("G_DPZ_ID");
            wykonaj(
                QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, PRD_NAZWA, "
                               "ILOSC, ILOSC_JM, CENA_WALUTA, RABAT, CENA_BRUTTO, JM_BAZOWA_KOD) VALUES (%1, %2, %3, "
                               "1, 'P', 'Pozycja', 3, 3, 10, 0, 0, 'szt')")
                    .arg(id, AppLog::vynValue(w, QStringLiteral("FK_DEW")),
                         AppLog::vynValue(w, QStringLiteral("FK_PRD"))));
            return id.toInt();
        }
    };
    LogPozycji pozycje;
    Zastepca<decltype(AppIF->Logs), TLog *> zastepca(AppIF->Logs, IDX("MI_DPZ"), &pozycje);
    LogRezerwacji rezerwacje;
    // An answer of 0 stands for a list closed without approval. It matters only for the
    // batch-reserved product, as the other one never opens the list.
    rezerwacje.lista = 0;
    const QString dew = wydanie();
    rezerwujacy(dew);
    const QString gprNd = QString::number(AppLog::System(QStringLiteral("GPR_ND")));
    for (const bool partie : {false, true}) {
        SCOPED_TRACE(partie);
        rezerwacje.wywolania.clear();
        const QString prd = produkt();
        if (partie)
            wykonaj(QStringLiteral("UPDATE PRODUKTY SET REZERWACJA_PARTII = 2 WHERE ID = %1").arg(prd));
        FormaWydania forma(true);
        TAppMapa p{{"TRYB_WYSZUKIWANIA", "0"}, {"FK_GPR", gprNd}};
        TAppMapa w{{"FK_DEW", dew}, {"FK_PRD", prd}};
        const int pozycja = rbf().Dodaj(&p, &w, nullptr);
        ASSERT_GT(pozycja, 0);
        // The line form must stay closed: with FK_GPR set this way, the work goes to the items'
        // logic.
        EXPECT_EQ(forma.otwarcia, 0);
        const QString zostala =
            tekst(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_POZYCJE WHERE ID = %1").arg(pozycja));
        const QString rd =
            tekst(QStringLiteral("SELECT RD_REZERWACJA FROM DOKUMENTY_POZYCJE WHERE ID = %1").arg(pozycja));
        if (partie) {
            ASSERT_EQ(rezerwacje.wywolania.size(), 2u) << "RD_REZERWACJA " << rd.toStdString();
            // The first call names the item by DPZ_ID alone, where a line is named by RBF_ID.
            EXPECT_EQ(rezerwacje.wywolania[0].second, (TAppMapa{{"DPZ_ID", QString::number(pozycja)}}));
            EXPECT_EQ(zostala, "0");
        } else {
            EXPECT_TRUE(rezerwacje.wywolania.empty());
            EXPECT_EQ(zostala, "1");
        }
    }
}

// Slot 1: a batch-reserved product opens the reservation list after the form; a list cancelled, or
// an automatic reservation that does not succeed, leaves neither line nor reservation.
TEST_F(DodawanieWydan, WybranyProduktWTransakcjiZRezerwacja)
{
    const QString dew = wydanie();
    rezerwujacy(dew);
    struct TPrzypadek
    {
        const char *opis;
        int automat;
        int lista;
        bool zostaje;
    };
    const TPrzypadek przypadki[] = {
        {"lista zatwierdzona", 0, 1, true},
        {"lista anulowana", 0, 0, false},
        {"automat bez partii", 1, 1, false},   // no batch to reserve: the procedure answers 0
    };
    // The third case has an approving list and still loses its line, which shows that the failed
    // automatic reservation decides. Each case takes a new product, so counting lines by FK_PRD
    // sees just its own.
    for (const TPrzypadek &p : przypadki) {
        SCOPED_TRACE(p.opis);
        LogRezerwacji rezerwacje;
        rezerwacje.lista = p.lista;
        const QString prd = produkt(true);
        wykonaj(
            QStringLiteral("UPDATE PRODUKTY SET REZERWACJA_PARTII = 2, REZERWACJA_PARTII_AUTOMAT = %1 WHERE ID = %2")
                .arg(p.automat)
                .arg(prd));
        FormaWydania forma(true);
        TAppMapa params;
        TAppMapa w{{"FK_DEW", dew}, {"RABAT", "0"}};
        // Goes through the general operation entry, with the product's key as the chosen object;
        // the document comes in the values map.
        const int wynik =
            TLog::OperacjaObiektu(IDX("MI_RBF"), LogRbf::sDodajDoSpecyfikacji, &params, nullptr, prd.toInt(), &w);
        EXPECT_EQ(wynik > 0, p.zostaje);
        EXPECT_EQ(forma.wartosci.at("FK_PRD"), prd);
        EXPECT_EQ(forma.wartosci.at("RABAT"), "0");
        EXPECT_EQ(tekst(QStringLiteral("SELECT COUNT(*) FROM ROZCHODY_BUFOR WHERE FK_PRD = %1").arg(prd)),
                  p.zostaje ? "1" : "0");
        if (!p.automat) {
            // Both calls are made even when the list answers 0, and the second one carries the
            // lock on a zero quantity.
            ASSERT_EQ(rezerwacje.wywolania.size(), 2u);
            EXPECT_EQ(rezerwacje.wywolania[1].second.at("ZABLOKUJ_ZEROWA_ILOSC"), "1");
        }
    }
}

// Slot 1 asks the right of the line's document, as the line's own addition does: a cashier with the
// sales rights adds a product to a sale, a storekeeper with the warehouse issues' right does not.
TEST_F(DodawanieWydan, WybranyProduktPrawemDokumentu)
{
    const QString dkm = nastepny("G_DKM_ID");
    wykonaj(QStringLiteral("INSERT INTO DOKUMENTY (ID, KOD, SYGNATURA, NAZWA, GRUPA, KIERUNEK, FK_DKM_DGR) "
                           "VALUES (%1, 'S%1', 'S%1', 'Sprzedaż %1', 1, -1, 1)")
                .arg(dkm));
    const QString dew = nastepny("G_DEW_ID");
    wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, KWL_KURS, "
                           "DATA_WYSTAWIENIA, FK_CNN_) VALUES (%1, 'S/%1', %2, 1, 1, 1, 1, '2026-03-01', 1)")
                .arg(dew, dkm));
    // A copy of the user's rights, since the loop overwrites the shared entry and the last line of
    // the test restores it.
    const QString prawa = AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")];
    struct TPrzypadek
    {
        const char *prawa;
        bool dodana;
    };
    for (const TPrzypadek &p : {TPrzypadek{"UPR_SPR_WDK,UPR_SPR_EDK", true}, TPrzypadek{"UPR_MGZ_WDN", false}}) {
        SCOPED_TRACE(p.prawa);
        AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = QLatin1String(p.prawa);
        komunikaty.clear();
        FormaWydania forma(true);
        const QString prd = produkt();
        TAppMapa params;
        TAppMapa w{{"FK_DEW", dew}, {"RABAT", "0"}};
        const int wynik =
            TLog::OperacjaObiektu(IDX("MI_RBF"), LogRbf::sDodajDoSpecyfikacji, &params, nullptr, prd.toInt(), &w);
        // The checks in this loop are EXPECT and not ASSERT on purpose of order: an ASSERT would
        // leave the test before the rights are restored.
        EXPECT_EQ(wynik > 0, p.dodana);
        EXPECT_EQ(forma.otwarcia, p.dodana ? 1 : 0);
        EXPECT_EQ(tekst(QStringLiteral("SELECT COUNT(*) FROM ROZCHODY_BUFOR WHERE FK_PRD = %1").arg(prd)),
                  p.dodana ? "1" : "0");
        // Exactly one refusal is expected, so a right asked twice with two messages would fail
        // too.
        EXPECT_EQ(komunikaty.texts().filter(QStringLiteral("Nie masz odpowiednich uprawnień")).size(), p.dodana ? 0 : 1)
            << qPrintable(komunikaty.texts().join(u'\n'));
    }
    AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = prawa;
}

// The edit: the reservation list opens for a batch-reserved product always, for another only when
// the quantity fell below the reserved sum of a line without exactly one reservation; a list
// cancelled undoes the edit.
TEST_F(DodawanieWydan, EdycjaZPrzeglademRezerwacji)
{
    const QString dew = wydanie();
    rezerwujacy(dew);
    struct TPrzypadek
    {
        const char *opis;
        int rezerwacjaPartii;
        std::vector<const char *> rezerwacje;
        const char *nowaIlosc;
        int lista;
        bool otwiera;
        const char *poEdycji;
    };
    // The reserved sum is 6 in every case. Two reservations of 3 and a new quantity of 5 open the
    // list, while 7 does not; a single reservation of 6 with quantity 5 does not either. Where no
    // list is expected the answer is 0, so a list opened by mistake would also undo the edit and
    // show in the quantity.
    const TPrzypadek przypadki[] = {
        {"dwie, poniżej sumy", 1, {"3", "3"}, "5", 1, true, "5.0000"},
        {"dwie, poniżej sumy, anulowana", 1, {"3", "3"}, "5", 0, true, "6.0000"},
        {"dwie, nie poniżej", 1, {"3", "3"}, "7", 0, false, "7.0000"},
        {"jedna, poniżej", 1, {"6"}, "5", 0, false, "5.0000"},
        {"po partii zawsze", 2, {"6"}, "7", 1, true, "7.0000"},
    };
    for (const TPrzypadek &p : przypadki) {
        SCOPED_TRACE(p.opis);
        LogRezerwacji rezerwacje;
        rezerwacje.lista = p.lista;
        const QString prd = produkt();
        wykonaj(QStringLiteral("UPDATE PRODUKTY SET REZERWACJA_PARTII = %1 WHERE ID = %2")
                    .arg(p.rezerwacjaPartii)
                    .arg(prd));
        const QString linia = liniaWydania(dew, prd, "6");
        // A precondition: the line must be marked as reserving, or the cases that expect no list
        // would pass for the wrong reason.
        ASSERT_EQ(tekst(QStringLiteral("SELECT RD_REZERWACJA FROM ROZCHODY_BUFOR WHERE ID = %1").arg(linia)), "1");
        for (const char *r : p.rezerwacje)
            rezerwacja(linia, QLatin1String(r));
        FormaWydania forma(true, {{"ILOSC", QLatin1String(p.nowaIlosc)}});
        TAppMapa params;
        TAppMapa w{{"FK_DEW", dew}, {"FK_PRD", prd}};
        // The key comes back even when the cancelled list has undone the edit, so the result does
        // not tell the two apart; the quantity read at the end does, 6 instead of 5.
        EXPECT_EQ(rbf().Edytuj(linia.toInt(), &params, &w, nullptr), linia.toInt());
        EXPECT_EQ(rezerwacje.wywolania.size(), p.otwiera ? 1u : 0u);
        if (p.otwiera) {
            EXPECT_EQ(rezerwacje.wywolania[0].second, (TAppMapa{{"RBF_ID", linia}, {"ZABLOKUJ_ZEROWA_ILOSC", "1"}}));
        }
        EXPECT_EQ(pole("ROZCHODY_BUFOR", "ILOSC", linia), QLatin1String(p.poEdycji));
    }
}

// Removal zeroes the quantity and the line's reservations in one go; an unknown key changes nothing.
TEST_F(DodawanieWydan, UsuniecieZwalniaRezerwacje)
{
    const QString dew = wydanie();
    const QString linia = liniaWydania(dew, produkt(), "4");
    rezerwacja(linia, "3");
    rezerwacja(linia, "1");
    EXPECT_GT(rbf().Usun(linia, nullptr), 0);
    // Removal keeps the row and sets its quantity to zero, so code that looks for removed lines
    // must check ILOSC and not whether the row exists. Both reservations, 3 and 1, stay as rows
    // with zero too.
    EXPECT_EQ(pole("ROZCHODY_BUFOR", "ILOSC", linia), "0.0000");
    EXPECT_EQ(
        tekst(QStringLiteral("SELECT COUNT(*) FROM REZERWACJE WHERE FK_RZW_RBF = %1 AND RZW_ILOSC = 0").arg(linia)),
        "2");
    komunikaty.expect(TLog::BrakUprawnien);
    EXPECT_EQ(rbf().Usun(QStringLiteral("999999"), nullptr), -1);   // no document: refused by the rights first
}

}   // namespace
