// SPDX-License-Identifier: GPL-3.0-or-later
// The documents the order logic draws from an order, called as the order lists call them
// (TLog::OperacjaObiektu at MI_ZEW), on the real procedures: a goods receipt of a supplier order, an
// advance and the final invoice of a customer order. The document register's logic, its edit form,
// the kinds list and the advance items window are stand-ins that write in the caller's transaction
// as the real ones do; what is committed is read from a connection of the test's own.

#include "AppIFZastepca.h"
#include "MessageRecorder.h"
#include "OrdTestSupport.h"
#include "ZatwierdzonySql.h"
#include "uAppLog.h"
#include "uAppLogProcedura.h"
#include "uDocSloty.h"
#include "uLog.h"
#include "uLogCommon.h"
#include "uOrdSloty.h"
#include "uvynDbTech.h"
#include "uvynTable.h"
#include "uvynView.h"

#include <gtest/gtest.h>
#include <vector>

namespace zewdok {

using ord_test::liczba;
using ord_test::wartosc;
using ord_test::wykonaj;

// A statement in the transaction the order logic runs (the document table's back-end while it is
// moved onto the dedicated one).
void wTransakcji(const QString &sql)
{
    AppIF->Tables.Val(IDX("MI_DEW"))->getDbT()->ModSql(sql);
}

// A header of the values' kind and contractors in the running transaction, of the status given.
int zapiszNaglowek(const TAppMapa &w, int status)
{
    const int id = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_DEW_ID FROM RDB$DATABASE"));
    const auto kolumna = [&w](const char *k) {
        const QString v = AppLog::vynValue(&w, QLatin1String(k));
        return v.isEmpty() ? QStringLiteral("NULL") : v;
    };
    wTransakcji(QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_KNT2_, FK_WLT, "
                               "KWL_KURS, DATA_WYSTAWIENIA, STATUS) VALUES (%1, 'ZD/%1', %2, 1, %3, %4, %5, 1, "
                               "CURRENT_DATE, %6)")
                    .arg(id)
                    .arg(kolumna("FK_DKM"), kolumna("FK_KNT"), kolumna("FK_KNT2_"), kolumna("FK_WLT"))
                    .arg(status));
    return id;
}

// The document register's logic as the order logic calls it: Dodaj stores a draft header (its form
// and contractor choice confirmed), Edytuj answers as the case sets it, Usun deletes through the
// real procedure; slot 0 approves in the running transaction, slot 15 is recorded.
struct Dokumenty : TLog
{
    Dokumenty() : TLog(IDX("MI_DEW"))
    {
        UstawOperacje(sloty::dew::kZatwierdzDokument, [this](TAppMapa *, QWidget *, int id, TAppMapa *) {
            zatwierdzane.push_back(id);
            if (wynikZatwierdzenia > 0)
                wTransakcji(vyn::test::ZatwierdzBezKsiegowania(QString::number(id)));
            return wynikZatwierdzenia;
        });
        UstawOperacje(sloty::dew::kAkcjaPoZatwierdzeniu, [this](TAppMapa *, QWidget *, int id, TAppMapa *) {
            poZatwierdzeniu.push_back(id);
            return 1;
        });
    }
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *) override
    {
        parametryDodaj = params ? *params : TAppMapa();
        wartosciDodaj = wartosci ? *wartosci : TAppMapa();
        return wynikDodaj > 0 ? zapiszNaglowek(wartosciDodaj, 1) : wynikDodaj;
    }
    int Edytuj(int id, TAppMapa *params, TAppMapa *, QWidget *) override
    {
        edytowane.push_back(id);
        parametryEdycji = params ? *params : TAppMapa();
        return wynikEdycji > 0 ? id : wynikEdycji;
    }
    int Usun(const QString &pk, TAppMapa *) override
    {
        usuwane.push_back(pk.toInt());
        return AppLog::Procedura(IDX("SPI_P_DEW_USUN"), {{QStringLiteral("PI_DEW_ID"), pk}});
    }
    int wynikDodaj = 1;
    int wynikEdycji = 1;
    int wynikZatwierdzenia = 1;
    TAppMapa parametryDodaj, wartosciDodaj, parametryEdycji;
    std::vector<int> zatwierdzane, poZatwierdzeniu, edytowane, usuwane;
};

// A contractor of the country status.
QString kontrahent(int krajStatus)
{
    const QString id = ord_test::klucz("G_KNT_ID");
    wykonaj(QStringLiteral("INSERT INTO KONTRAHENCI (ID, KOD, KRAJ_STATUS, FK_SZP) VALUES (%1, 'ZK%1', %2, 1)")
                .arg(id)
                .arg(krajStatus));
    return id;
}

class DokumentyZamowien : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ord_test::aplikacja(); }

    void SetUp() override
    {
        m_prd = ord_test::produkt();
        AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = vyn::test::PrawaLogiki();
    }

    // The slot as an order list calls it; the MI_DEW table's back-end is back where it was.
    int operacja(int slot, int id, TAppMapa p = {})
    {
        TvynDbTech *przed = AppIF->Tables.Val(IDX("MI_DEW"))->getDbT();
        TAppMapa wynik;
        const int r = TLog::OperacjaObiektu(IDX("MI_ZEW"), slot, &p, nullptr, id, &wynik);
        EXPECT_EQ(AppIF->Tables.Val(IDX("MI_DEW"))->getDbT(), przed) << "no transaction left open";
        return r;
    }
    int faktura(int id, bool finalna)
    {
        return operacja(sloty::zew::kZaliczkaZZamowienia, id,
                        {{QStringLiteral("FAKTURA_FINALNA"), finalna ? QStringLiteral("1") : QStringLiteral("0")}});
    }

    // An approved order of the kind with lines of the quantities at 10; FK_KNT2_ the recipient.
    QString zamowienie(const char *rodzaj, std::initializer_list<int> ilosci, const QString &odbiorca = QString(),
                       bool zatwierdz = true)
    {
        const QString id = ord_test::zamowienie(rodzaj);
        if (!odbiorca.isEmpty())
            wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FK_KNT2_ = %1 WHERE ID = %2").arg(odbiorca, id));
        for (const int ilosc : ilosci)
            m_linie << ord_test::linia(id, m_prd, ilosc);
        if (zatwierdz)
            wykonaj(vyn::test::ZatwierdzBezKsiegowania(id));
        return id;
    }
    // Every line of the order reserved whole.
    void zarezerwuj(const QString &zo)
    {
        wykonaj(QStringLiteral("INSERT INTO REZERWACJE (ID, FK_RZW_DPZ, RZW_ILOSC) SELECT NEXT VALUE FOR G_RZW_ID, "
                               "ID, ILOSC FROM DOKUMENTY_POZYCJE WHERE FK_DEW = ")
                + zo);
    }

    // "quantity price order-line" of the document's lines, the order line as its position among the
    // lines this test made (or "-").
    QString linie(int dew) const
    {
        QString rows = wartosc(
            QStringLiteral("SELECT COALESCE(LIST(X, ' | '), '') FROM (SELECT CAST(ILOSC AS NUMERIC(18,2)) || ' ' || "
                           "CAST(CENA_WALUTA AS NUMERIC(18,2)) || ' #' || FK_DPZ_ZAMOWIENIE_ || '#' AS X FROM "
                           "DOKUMENTY_POZYCJE WHERE FK_DEW = %1 ORDER BY LP, ID)")
                .arg(dew));
        for (qsizetype i = 0; i < m_linie.size(); ++i)
            rows.replace(QStringLiteral("#%1#").arg(m_linie[i]), QString::number(i + 1));
        return rows.replace(QStringLiteral("#0#"), QStringLiteral("-"));
    }
    // "headers:lines:links" naming the document, committed.
    QString pozostalo(int dew) const
    {
        return wartosc(QStringLiteral("SELECT (SELECT COUNT(*) FROM DOKUMENTY_EWIDENCJA WHERE ID = %1) || ':' || "
                                      "(SELECT COUNT(*) FROM DOKUMENTY_POZYCJE WHERE FK_DEW = %1) || ':' || (SELECT "
                                      "COUNT(*) FROM DOKUMENTY_POWIAZANIA WHERE FK_DEW_POWIAZANY = %1) FROM "
                                      "RDB$DATABASE")
                           .arg(dew));
    }
    int ostatni() const { return liczba(QStringLiteral("SELECT MAX(ID) FROM DOKUMENTY_EWIDENCJA")); }
    QString rodzaj(const char *kod) const { return QString::number(LogCommon::DokumentSystemowy(QLatin1String(kod))); }
    QString kolumna(const QString &sql, int id) const { return wartosc(sql.arg(id)); }

    Dokumenty dew;
    const Zastepca<decltype(AppIF->Logs), TLog *> m_dew{AppIF->Logs, IDX("MI_DEW"), &dew};
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    QString m_prd;
    QStringList m_linie;
};

// ---- DostawaZZamowienia -----------------------------------------------------------------------------

class DostawaZZamowienia : public DokumentyZamowien
{
protected:
    // The edit form of a new receipt: the header stored in the running transaction as a new one.
    int formularz(bool edycja, const QString &id, TAppMapa *p, TAppMapa *w)
    {
        ++formularze;
        EXPECT_FALSE(edycja);
        EXPECT_EQ(id, QStringLiteral("0"));
        wartosciFormularza = w ? *w : TAppMapa();
        parametryFormularza = p ? *p : TAppMapa();
        return wynikFormularza > 0 ? (naglowek = zapiszNaglowek(wartosciFormularza, 0)) : wynikFormularza;
    }
    int dostawa(int id) { return operacja(sloty::zew::kDostawaZZamowienia, id, {{QStringLiteral("X"), "y"}}); }

    const Zastepca<decltype(AppIF->Edits), TEditFormOpener> m_form{
        AppIF->Edits, IDX("MI_DEW"),
        [this](int, bool e, const QString &id, TAppMapa *p, TAppMapa *w, QWidget *) { return formularz(e, id, p, w); }};
    int wynikFormularza = 1;
    int formularze = 0;
    int naglowek = 0;
    TAppMapa wartosciFormularza, parametryFormularza;
};

// A supplier order of 10 + 5 with 4 received on the first line: the form gets the receipt's values and
// the caller's map; a draft "PZ" of 6 and 5 at the order's prices naming its lines, one link; the
// items confirmed give its id, a second receipt after the first is approved gets only what is open.
TEST_F(DostawaZZamowienia, TheOpenQuantitiesBecomeTheReceipt)
{
    const QString zd = zamowienie("ZD", {10, 5});
    const QString pz = ord_test::zamowienie("PZ");
    const QString przyjeta = ord_test::linia(pz, m_prd, 4);
    wykonaj(
        QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET FK_DPZ_ZAMOWIENIE_ = %1 WHERE ID = %2").arg(m_linie[0], przyjeta));
    wykonaj(vyn::test::ZatwierdzBezKsiegowania(pz));

    const int g = dostawa(zd.toInt());
    EXPECT_EQ(g, naglowek);
    ASSERT_GT(g, 0);
    EXPECT_EQ(wartosciFormularza,
              (TAppMapa{{"FK_DKM", rodzaj("PZ")}, {"FK_KNT", "1"}, {"FK_KNT2_", "1"}, {"FK_WLT", "1"}}));
    EXPECT_EQ(parametryFormularza.at("X"), "y");
    EXPECT_EQ(linie(g), QStringLiteral("6.00 10.00 1 | 5.00 10.00 2"));
    EXPECT_EQ(kolumna(QStringLiteral("SELECT STATUS FROM DOKUMENTY_EWIDENCJA WHERE ID = %1"), g), QStringLiteral("1"));
    EXPECT_EQ(pozostalo(g), QStringLiteral("1:2:1"));
    EXPECT_EQ(dew.edytowane, std::vector<int>{g});
    EXPECT_EQ(dew.parametryEdycji, (TAppMapa{{"TYLKO_POZYCJE", "1"}}));
    EXPECT_TRUE(dew.usuwane.empty());

    wykonaj(vyn::test::ZatwierdzBezKsiegowania(QString::number(g)));
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET ILOSC = 3, ILOSC_JM = 3 WHERE FK_DEW = %1 AND "
                           "FK_DPZ_ZAMOWIENIE_ = %2")
                .arg(QString::number(g), m_linie[1]));
    const int druga = dostawa(zd.toInt());
    ASSERT_GT(druga, 0);
    EXPECT_EQ(linie(druga), QStringLiteral("2.00 10.00 2"));
}

// The items left: the receipt is deleted and the answer is 0; the form left: its result, nothing
// stored; the procedure refusing (nothing left to receive): its result, the receipt rolled back; a
// draft order: -202 with its message before any form; an unknown order: the read's result.
TEST_F(DostawaZZamowienia, LeftRefusedOrNotApproved)
{
    const QString zd = zamowienie("ZD", {3});
    dew.wynikEdycji = 0;
    EXPECT_EQ(dostawa(zd.toInt()), 0);
    EXPECT_EQ(pozostalo(naglowek), QStringLiteral("0:0:0"));
    EXPECT_EQ(dew.usuwane, std::vector<int>{naglowek});
    dew.wynikEdycji = 1;

    wynikFormularza = 0;
    const int przed = ostatni();
    EXPECT_EQ(dostawa(zd.toInt()), 0);
    EXPECT_EQ(ostatni(), przed);
    wynikFormularza = 1;

    const QString odebrane = zamowienie("ZD", {2});
    const int pierwsza = dostawa(odebrane.toInt());
    ASSERT_GT(pierwsza, 0);
    wykonaj(vyn::test::ZatwierdzBezKsiegowania(QString::number(pierwsza)));
    komunikaty.clear();
    EXPECT_EQ(dostawa(odebrane.toInt()), -372);
    EXPECT_EQ(pozostalo(naglowek), QStringLiteral("0:0:0")) << "the receipt rolled back";
    EXPECT_EQ(dew.edytowane.back(), pierwsza) << "no item check of a vanished receipt";

    const QString szkic = zamowienie("ZD", {1}, QString(), false);
    formularze = 0;
    komunikaty.clear();
    EXPECT_EQ(dostawa(szkic.toInt()), -202);
    EXPECT_EQ(komunikaty.texts(),
              QStringList{QStringLiteral("Nie można zrealizować dostawy z niezatwierdzonego dokumentu zamówienia.")});
    EXPECT_EQ(formularze, 0);
    EXPECT_LE(dostawa(99999999), 0);
    EXPECT_EQ(formularze, 0);
}

// ---- ZaliczkaZZamowienia ----------------------------------------------------------------------------

class ZaliczkaZZamowienia : public DokumentyZamowien
{
protected:
    // A window's parameters without the index the opener adds.
    static TAppMapa bezIndeksu(const TAppMapa *p)
    {
        TAppMapa m = p ? *p : TAppMapa();
        m.erase(QStringLiteral("_@MAIN_INDEX"));
        return m;
    }
    // The kinds list: its parameters kept, the proposed kind (or `wybor`) chosen, 0 when closed.
    int listaRodzajow(TAppMapa *p)
    {
        rodzajeParametry.push_back(bezIndeksu(p));
        if (!wybieraj)
            return 0;
        return wybor > 0 ? wybor : AppLog::vynIntValue(p, QStringLiteral("_@LOCATE"), 0);
    }
    // The advance items window: every line's advance set in the running transaction, then confirmed
    // or left as the case says.
    int oknoZaliczek(TAppMapa *p)
    {
        zaliczkiParametry.push_back(bezIndeksu(p));
        AppIF->Tables.Val(IDX("MI_DPZ"))
            ->getDbT()
            ->ModSql(QStringLiteral("UPDATE DOKUMENTY_POZYCJE A SET CENA_WALUTA = %1 WHERE FK_DEW = %2")
                         .arg(kwota, AppLog::vynValue(p, QStringLiteral("_@FK_VALUE"))));
        return wynikZaliczek;
    }

    const Zastepca<decltype(AppIF->ListWindows), TListWindowOpener> m_dkm{
        AppIF->ListWindows, IDX("MI_DKM"),
        [this](bool wybierz, int, int, TAppMapa *p, QWidget *) { return wybierz ? listaRodzajow(p) : -1; }};
    const Zastepca<decltype(AppIF->ListWindows), TListWindowOpener> m_zal{
        AppIF->ListWindows, IDX("MI_DPZZAL"),
        [this](bool wybierz, int, int, TAppMapa *p, QWidget *) { return wybierz ? oknoZaliczek(p) : -1; }};
    bool wybieraj = true;
    int wybor = 0;
    int wynikZaliczek = 1;
    QString kwota =
        QStringLiteral("(SELECT L.RD__WB_WALUTA FROM DOKUMENTY_POZYCJE L WHERE L.ID = A.FK_DPZ_ZAMOWIENIE_)");
    std::vector<TAppMapa> rodzajeParametry, zaliczkiParametry;
};

// The checks in their order, each before any transaction and any window: the right first (even for a
// realised order), the order's state for a final invoice, the realisation, the exact text "100" of the
// reservation percent; the kinds list positioned by the recipient's country status and closed: 0,
// nothing stored.
TEST_F(ZaliczkaZZamowienia, TheChecksInTheirOrder)
{
    const TvynFieldMap pola{
        {QStringLiteral("ID"), TvynDbFieldDescription(vynSqlGlobal::dbfInteger, true, false, QStringLiteral("ID"))},
        {QStringLiteral("ZREALIZOWANO"), TvynDbFieldDescription(vynSqlGlobal::dbfText, false, false, QString())},
        {QStringLiteral("REZERWACJA_PROCENT"), TvynDbFieldDescription(vynSqlGlobal::dbfText, false, false, QString())}};
    TvynView stan(QStringLiteral("V_TST_DEW_ZO"), pola, QStringLiteral("ID"), AppDM->DbE, AppDM->DbT);
    const Zastepca<decltype(AppIF->Views), TvynView *> widok(AppIF->Views, IDX("MI_DEWZO"), &stan);
    const auto ustaw = [](const QString &zo, const char *zrealizowano, const char *procent) {
        wykonaj(QStringLiteral("UPDATE OR INSERT INTO T_TST_ZO_STAN (ID, ZREALIZOWANO, REZERWACJA_PROCENT) VALUES "
                               "(%1, '%2', '%3')")
                    .arg(zo, QLatin1String(zrealizowano), QLatin1String(procent)));
    };
    const QString unijny = kontrahent(1), pozaunijny = kontrahent(2), krajowy = kontrahent(0);
    const QString zrealizowane = zamowienie("ZO", {1}, unijny);
    ustaw(zrealizowane, "1", "100");
    const QString szkic = zamowienie("ZO", {1}, unijny, false);
    const QString p100 = zamowienie("ZO", {1}, unijny), p10000 = zamowienie("ZO", {1}, unijny),
                  p99 = zamowienie("ZO", {1}, unijny), fe = zamowienie("ZO", {1}, pozaunijny),
                  fa = zamowienie("ZO", {1}, krajowy), bez = zamowienie("ZO", {1});
    ustaw(p100, "0", "100");
    ustaw(p10000, "0", "100.00");
    ustaw(p99, "0", "99");
    for (const QString &z : {fe, fa, bez})
        ustaw(z, "0", "100");
    const QString brak = QStringLiteral("Brak uprawnień do wykonania tej operacji.");
    const QString zrealizowaneTekst = QStringLiteral("Nie można wystawić dokumentu, ponieważ zamówienie zostało już "
                                                     "zrealizowane.");
    const QString rezerwacja = QStringLiteral("Aby wystawić fakturę finalną należy zarezerwować cały "
                                              "niezrealizowany asortyment.");
    const struct
    {
        const char *opis;
        QString zo;
        bool finalna;
        bool prawo;
        int wynik;
        QString tekst;             // the one message, empty for none
        const char *proponowany;   // the kind the list is positioned on, nullptr: no list
    } przypadki[] = {
        {"no right, realised order", zrealizowane, false, false, -220, brak, nullptr},
        {"no right, final", p100, true, false, -220, brak, nullptr},
        {"realised, advance", zrealizowane, false, true, -205, zrealizowaneTekst, nullptr},
        {"draft order, final: its state check", szkic, true, true, -111, QStringLiteral("*"), nullptr},
        {"100.00", p10000, true, true, -207, rezerwacja, nullptr},
        {"99", p99, true, true, -207, rezerwacja, nullptr},
        {"EU recipient", p100, true, true, 0, QString(), "WDT"},
        {"recipient outside the EU", fe, true, true, 0, QString(), "FE"},
        {"domestic recipient", fa, true, true, 0, QString(), "FA"},
        {"no recipient", bez, true, true, 0, QString(), "FA"},
    };
    wybieraj = false;
    for (const auto &c : przypadki) {
        SCOPED_TRACE(c.opis);
        AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] =
            c.prawo ? vyn::test::PrawaLogiki() : QStringLiteral("UPR_ZMW_EWD,UPR_ZMW_BRD");
        komunikaty.clear();
        rodzajeParametry.clear();
        const int przed = ostatni();
        EXPECT_EQ(faktura(c.zo.toInt(), c.finalna), c.wynik);
        if (c.tekst != QLatin1String("*")) {
            EXPECT_EQ(komunikaty.texts(), c.tekst.isEmpty() ? QStringList() : QStringList{c.tekst});
        }
        EXPECT_EQ(ostatni(), przed);
        EXPECT_TRUE(dew.wartosciDodaj.empty());
        ASSERT_EQ(rodzajeParametry.size(), c.proponowany ? 1u : 0u);
        if (c.proponowany) {
            EXPECT_EQ(rodzajeParametry[0],
                      (TAppMapa{{"_@SIZE", "M"},
                                {"_@DISABLE_LOGIC", "1"},
                                {"_@TITLE", " · WYBIERZ TYP DOKUMENTU · "},
                                {"_@LOCATE", rodzaj(c.proponowany)},
                                {"GRUPA", "1"},
                                {"KIERUNEK", "-1"},
                                {"KOREKTA", "0"},
                                {"WYBOR", "1"},
                                {"CENY_SPRZEDAZY", "1"}}));
        }
    }
}

// An advance invoice: the header's values and parameters, one line per order line at CENA_WALUTA 0,
// the window with its button; its amounts confirmed: the value recomputed, the invoice approved and
// committed, slot 15 called; the approval refused: the invoice, its lines and link rolled back; a
// second advance after the first covered one line: only the other.
TEST_F(ZaliczkaZZamowienia, AdvanceInvoice)
{
    const QString zo = zamowienie("ZO", {2, 3}, kontrahent(0));
    kwota = QStringLiteral("0");
    dew.wynikZatwierdzenia = 0;
    EXPECT_EQ(faktura(zo.toInt(), false), 0);
    EXPECT_EQ(dew.zatwierdzane.size(), 1u);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_EWIDENCJA WHERE ID = ")
                     + QString::number(dew.zatwierdzane[0])),
              0);
    EXPECT_EQ(pozostalo(dew.zatwierdzane[0]), QStringLiteral("0:0:0"));
    EXPECT_TRUE(dew.poZatwierdzeniu.empty());
    EXPECT_EQ(dew.parametryDodaj,
              (TAppMapa{{"WYBOR_DOKUMENTU", "0"}, {"TYLKO_NAGLOWEK", "1"}, {"FAKTURA_FINALNA", "0"}}));
    EXPECT_EQ(dew.wartosciDodaj.at("FK_DKM"), rodzaj("FZA"));
    EXPECT_EQ(dew.wartosciDodaj.at("FK_KNT"), "1");
    EXPECT_EQ(dew.wartosciDodaj.at("FK_MGZ"), "1");
    EXPECT_EQ(dew.wartosciDodaj.count("FK_TKR"), 1u);
    EXPECT_EQ(dew.wartosciDodaj.at("FK_SZP"), "1");
    ASSERT_EQ(zaliczkiParametry.size(), 1u);
    EXPECT_EQ(zaliczkiParametry[0],
              (TAppMapa{{"_@LISTA_ZATWIERDZ", "1"},
                        {"_@BUTTON_CAPTION", "Zapisz i zatwierdź dokument"},
                        {"_@BUTTON_IMG", "3"},
                        {"_@FK_FIELD", "FK_DEW"},
                        {"_@FK_VALUE", QString::number(dew.zatwierdzane[0])},
                        {"_@TRANSACTION", "1"}}));

    // Confirmed, the first line's whole gross value advanced, the second's nothing.
    dew.wynikZatwierdzenia = 1;
    kwota = QStringLiteral("IIF(A.FK_DPZ_ZAMOWIENIE_ = %1, (SELECT L.RD__WB_WALUTA FROM DOKUMENTY_POZYCJE L WHERE "
                           "L.ID = A.FK_DPZ_ZAMOWIENIE_), 0)")
                .arg(m_linie[0]);
    const int f = faktura(zo.toInt(), false);
    ASSERT_GT(f, 0);
    const int zaliczka = dew.zatwierdzane.back();
    EXPECT_EQ(dew.poZatwierdzeniu, std::vector<int>{zaliczka});
    EXPECT_EQ(kolumna(QStringLiteral("SELECT STATUS FROM DOKUMENTY_EWIDENCJA WHERE ID = %1"), zaliczka),
              QStringLiteral("2"));
    EXPECT_EQ(
        kolumna(QStringLiteral("SELECT IIF(RD_WARTOSC > 0, 'valued', 'zero') FROM DOKUMENTY_EWIDENCJA WHERE ID = %1"),
                zaliczka),
        QStringLiteral("valued"));
    EXPECT_EQ(pozostalo(zaliczka), QStringLiteral("1:2:1"));
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_POZYCJE WHERE FK_DEW = %1 AND CENA_BRUTTO = 1")
                         .arg(zaliczka)),
              2);

    // A second advance: only the second line is still uncovered.
    kwota = QStringLiteral("0");
    dew.wynikZatwierdzenia = 0;
    EXPECT_EQ(faktura(zo.toInt(), false), 0);
    const int druga = dew.zatwierdzane.back();
    EXPECT_EQ(pozostalo(druga), QStringLiteral("0:0:0"));
    dew.wynikZatwierdzenia = 1;
    ASSERT_GT(faktura(zo.toInt(), false), 0);
    EXPECT_EQ(linie(dew.zatwierdzane.back()), QStringLiteral("3.00 0.00 2"));
}

// The final invoice: the proposed kind chosen, the header with FAKTURA_FINALNA 1, lines equal to the
// open quantities at the order's prices with the reservations moved onto them (the stock's reserved
// sums unchanged), its items checked after the commit; left: removed with the reservations back on
// the order's lines and the edit's result; a second final invoice refused; approved: the order
// realised whole.
TEST_F(ZaliczkaZZamowienia, FinalInvoice)
{
    const QString zo = zamowienie("ZO", {4, 6}, kontrahent(0));
    zarezerwuj(zo);
    const auto rezerwacje = [this] {
        return wartosc(QStringLiteral("SELECT LIST(L.FK_DEW || ':' || CAST(Z.RZW_ILOSC AS INTEGER), ',') FROM "
                                      "REZERWACJE Z JOIN DOKUMENTY_POZYCJE L ON L.ID = Z.FK_RZW_DPZ WHERE L.FK_PRD = ")
                       + m_prd);
    };
    const auto zarezerwowane = [this] {
        return wartosc(QStringLiteral("SELECT COALESCE(SUM(ILOSC_REZ), 0) FROM STANY WHERE FK_PRD = ") + m_prd);
    };
    const QString stany = zarezerwowane();

    dew.wynikEdycji = 0;
    komunikaty.clear();
    EXPECT_EQ(faktura(zo.toInt(), true), 0);
    ASSERT_EQ(dew.edytowane.size(), 1u);
    const int porzucona = dew.edytowane[0];
    EXPECT_EQ(dew.usuwane, std::vector<int>{porzucona}) << zo.toStdString();
    EXPECT_EQ(pozostalo(porzucona), QStringLiteral("0:0:0"));
    EXPECT_EQ(rezerwacje(), zo + QStringLiteral(":4,") + zo + QStringLiteral(":6"));
    EXPECT_EQ(zarezerwowane(), stany);
    EXPECT_EQ(dew.parametryDodaj.at("FAKTURA_FINALNA"), "1");
    EXPECT_EQ(dew.wartosciDodaj.at("FK_DKM"), rodzaj("FA"));

    dew.wynikEdycji = 1;
    const int f = faktura(zo.toInt(), true);
    ASSERT_GT(f, 0);
    EXPECT_EQ(dew.edytowane.back(), f);
    EXPECT_EQ(dew.parametryEdycji, (TAppMapa{{"TYLKO_POZYCJE", "1"}}));
    EXPECT_EQ(linie(f), QStringLiteral("4.00 10.00 1 | 6.00 10.00 2"));
    const QString fs = QString::number(f);
    EXPECT_EQ(rezerwacje(), fs + QStringLiteral(":4,") + fs + QStringLiteral(":6"));
    EXPECT_EQ(zarezerwowane(), stany);
    EXPECT_TRUE(dew.zatwierdzane.empty()) << "the final invoice is approved by the user";
    EXPECT_TRUE(komunikaty.texts().isEmpty()) << komunikaty.lastText().toStdString();

    // A second final invoice: the order's reservations are on the first, so it is refused before any
    // window (the procedure refuses it as well: the database tests).
    komunikaty.clear();
    const int przed = ostatni();
    EXPECT_EQ(faktura(zo.toInt(), true), -207);
    EXPECT_EQ(ostatni(), przed);
    EXPECT_EQ(komunikaty.texts(),
              QStringList{QStringLiteral("Aby wystawić fakturę finalną należy zarezerwować cały "
                                         "niezrealizowany asortyment.")});

    wykonaj(vyn::test::ZatwierdzBezKsiegowania(fs));
    EXPECT_EQ(wartosc(QStringLiteral("SELECT POSTEP_REALIZACJI FROM V_DEW_ZO WHERE ID = ") + zo),
              QStringLiteral("100"));
}

}   // namespace zewdok
