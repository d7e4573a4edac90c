// SPDX-License-Identifier: GPL-3.0-or-later
// Documents drawn from orders in the running program, with every plug-in registered: the order
// logic's commands (MI_ZEW's slots, as the order lists call them) lead through the real document
// windows to the saved document, read back from a second connection; a user without the sales
// right is refused before any window. Each modal window is answered by its class and photographed.
#include "ProgramTestSupport.h"

#include "GridTableView.h"
#include "Identifiers.h"
#include "ZatwierdzonySql.h"
#include "uLog.h"
#include "uOrdSloty.h"
#include "uxfmListaBazowa.h"

#include <QDialog>
#include <algorithm>
#include <functional>
#include <map>

namespace {

using namespace program;

class SpacerZamowienia : public Program
{
protected:
    // An approved order of the kind with lines of 3 and 2 of a new product at 10; its key.
    int zamowienie(const char *rodzaj)
    {
        const QString prd = wiersz("G_PRD_ID", QStringLiteral("PRODUKTY"), QStringLiteral("KOD, NAZWA, FK_JM"),
                                   QStringLiteral("'ZAM-%1', 'Wspornik', 1").arg(++m_numer));
        const QString dew = wiersz(
            "G_DEW_ID", QStringLiteral("DOKUMENTY_EWIDENCJA"),
            QStringLiteral("KOD, FK_DKM, FK_MGZ, FK_KNT, FK_KNT2_, FK_WLT, KWL_KURS, DATA_WYSTAWIENIA, STATUS"),
            QStringLiteral("'ZAM/%1', (SELECT ID FROM DOKUMENTY WHERE KOD = '%2'), 1, 1, 1, 1, 1, CURRENT_DATE, 1")
                .arg(m_numer)
                .arg(QLatin1String(rodzaj)));
        for (const char *ilosc : {"3", "2"})
            wiersz("G_DPZ_ID", QStringLiteral("DOKUMENTY_POZYCJE"),
                   QStringLiteral("FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, CENA_WALUTA, JM_KOD, "
                                  "JM_BAZOWA_KOD"),
                   QStringLiteral("%1, %2, 1, 'ZAM', %3, %3, 10, 'szt.', 'szt.'").arg(dew, prd, QLatin1String(ilosc)));
        wykonaj(vyn::test::ZatwierdzBezKsiegowania(dew));
        return dew.toInt();
    }

    // The slot run as the order list runs it, each modal window answered by its class's step (one
    // without a step is noted "(nieznane)" and closed); the windows in their order.
    int polecenie(int slot, int id, TAppMapa p, const char *nazwa)
    {
        return zOknami(nazwa, [&] {
            TAppMapa wynik;
            return TLog::OperacjaObiektu(IDX("MI_ZEW"), slot, &p, okno.get(), id, &wynik);
        });
    }

    // What `uruchom` does with each modal window answered as above; its result.
    int zOknami(const char *nazwa, const std::function<int()> &uruchom)
    {
        okna.clear();
        DialogAnswers odpowiedzi;
        for (int i = 0; i < 12; ++i)
            odpowiedzi.then([this, nazwa](QWidget *o) {
                QCoreApplication::processEvents();
                TxfmListaBazowa *r = ramka(o);
                const QString k = QString::fromLatin1(r ? r->metaObject()->className() : o->metaObject()->className());
                okna << k;
                zdjecie(o, QStringLiteral("%1_%2_%3").arg(QLatin1String(nazwa)).arg(okna.size()).arg(k));
                if (const auto it = kroki.find(k); it != kroki.end())
                    it->second(o);
                else
                    okna.back() += QStringLiteral(" (nieznane)");
            });
        const int r = uruchom();
        QCoreApplication::processEvents();
        return r;
    }

    QStringList okna;
    std::map<QString, std::function<void(QWidget *)>> kroki;

private:
    static inline int m_numer = 0;
};

// A supplier order of 3 + 2: the command opens the receipt's header form, then its items as the
// procedure made them; approving them leaves an approved "PZ" of the order's open quantities, each
// line naming its order line, linked to the order, and the order realised.
TEST_F(SpacerZamowienia, DostawaZZamowieniaDoZatwierdzonegoPrzyjecia)
{
    pokazane();
    const int zd = zamowienie("ZD");
    kroki[QStringLiteral("TfrDewEdc")] = [](QWidget *o) { EXPECT_TRUE(nacisnij(o, "btZatwierdz")); };
    kroki[QStringLiteral("TfmPbfLst")] = [](QWidget *o) { EXPECT_TRUE(nacisnij(o, "btZatwierdz")); };
    kroki[QStringLiteral("TfrDewZatwierdzDlg")] = [](QWidget *o) { EXPECT_TRUE(nacisnij(o, "btZatwierdz")); };
    const int pz = polecenie(sloty::zew::kDostawaZZamowienia, zd, {}, "dostawa_z_zamowienia");
    ASSERT_GT(pz, 0) << qPrintable(okna.join(u'\n')) << qPrintable(komunikaty.texts().join(u'\n'));
    EXPECT_EQ(
        okna,
        (QStringList{QStringLiteral("TfrDewEdc"), QStringLiteral("TfmPbfLst"), QStringLiteral("TfrDewZatwierdzDlg")}));
    EXPECT_EQ(zDrugiego(QStringLiteral("SELECT D.KOD || ' ' || E.STATUS || ' ' || (SELECT LIST(CAST(P.ILOSC AS "
                                       "INTEGER), ',') FROM DOKUMENTY_POZYCJE P JOIN DOKUMENTY_POZYCJE O ON O.ID = "
                                       "P.FK_DPZ_ZAMOWIENIE_ AND O.FK_DEW = %2 WHERE P.FK_DEW = E.ID) || ' ' || "
                                       "(SELECT COUNT(*) FROM DOKUMENTY_POWIAZANIA W WHERE W.FK_DEW = %2 AND "
                                       "W.FK_DEW_POWIAZANY = E.ID) FROM DOKUMENTY_EWIDENCJA E JOIN DOKUMENTY D ON "
                                       "D.ID = E.FK_DKM WHERE E.ID = %1")
                            .arg(pz)
                            .arg(zd)),
              QStringLiteral("PZ 2 3,2 1"));
    EXPECT_EQ(zDrugiego(QStringLiteral("SELECT ZREALIZOWANO FROM V_DEW_ZD WHERE ID = %1").arg(zd)),
              QStringLiteral("1"));
    EXPECT_EQ(bledyLogu(), QStringList());
}

// The same delivery from the supplier orders list its navigation item opens: "Dostawa" on the
// focused order leads through the same windows to the approved receipt, and the list, read again,
// shows the order realised.
TEST_F(SpacerZamowienia, DostawaZListyZamowienDoDostawcow)
{
    pokazane();
    const int zd = zamowienie("ZD");
    TxfmListaBazowa *lista = listaZNawigacji("nbgrZamowienia", "nbiDewZd");
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(QString::fromLatin1(lista->metaObject()->className()), QStringLiteral("TfmDewZdLst"));
    lista->Refresh(zd);
    ASSERT_EQ(lista->BiezaceId(), zd);
    for (const char *k : {"TfrDewEdc", "TfmPbfLst", "TfrDewZatwierdzDlg"})
        kroki[QLatin1String(k)] = [](QWidget *o) { EXPECT_TRUE(nacisnij(o, "btZatwierdz")); };
    zOknami("dostawa_z_listy", [&] { return nacisnij(lista, "sbDostawa") ? 1 : 0; });
    EXPECT_EQ(
        okna,
        (QStringList{QStringLiteral("TfrDewEdc"), QStringLiteral("TfmPbfLst"), QStringLiteral("TfrDewZatwierdzDlg")}));
    EXPECT_EQ(zDrugiego(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_POWIAZANIA W JOIN DOKUMENTY_EWIDENCJA E ON "
                                       "E.ID = W.FK_DEW_POWIAZANY JOIN DOKUMENTY D ON D.ID = E.FK_DKM WHERE W.FK_DEW = "
                                       "%1 AND D.KOD = 'PZ' AND E.STATUS = 2")
                            .arg(zd)),
              QStringLiteral("1"));
    EXPECT_EQ(lista->BiezaceId(), zd);
    const int r = lista->tvMain->focusedRow();
    EXPECT_EQ(lista->tvMain->value(r, QStringLiteral("tvMainPOSTEP_REALIZACJI")).toInt(), 100);
    zdjecie(okno.get(), QStringLiteral("dostawa_z_listy_po"));
    EXPECT_EQ(bledyLogu(), QStringList());
}

// A customer order of 3 + 2 with its production details: the navigation item "Od odbiorców" opens
// the customer orders list, its "Szczegóły" on the order opens the ordered products of that order
// only; a user without the orders right has no such item and no list.
TEST_F(SpacerZamowienia, SzczegolyZListyZamowienOdOdbiorcow)
{
    pokazane();
    const int zo = zamowienie("ZO");
    const int inne = zamowienie("ZO");   // another order's lines stay out
    for (const QString &dpz :
         wartoscZBazy(
             QStringLiteral("SELECT LIST(ID) FROM DOKUMENTY_POZYCJE WHERE FK_DEW IN (%1, %2)").arg(zo).arg(inne))
             .toString()
             .split(u','))
        wiersz("G_ZSZ_ID", QStringLiteral("ZAMOWIENIA_SZCZEGOLY"), QStringLiteral("FK_DPZ"), dpz);
    const QStringList nasze =
        wartoscZBazy(QStringLiteral("SELECT LIST(Z.ID) FROM (SELECT Z.ID FROM ZAMOWIENIA_SZCZEGOLY Z JOIN "
                                    "DOKUMENTY_POZYCJE L ON L.ID = Z.FK_DPZ WHERE L.FK_DEW = %1 ORDER BY Z.ID) Z")
                         .arg(zo))
            .toString()
            .split(u',');
    ASSERT_EQ(nasze.size(), 2);

    TxfmListaBazowa *lista = listaZNawigacji("nbgrZamowienia", "nbiDewZo");
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(QString::fromLatin1(lista->metaObject()->className()), QStringLiteral("TfmDewZoLst"));
    lista->Refresh(zo);
    ASSERT_EQ(lista->BiezaceId(), zo);
    QStringList pokazaneSzczegoly;
    kroki[QStringLiteral("TfmZszDpzLst")] = [&pokazaneSzczegoly](QWidget *o) {
        if (TxfmListaBazowa *r = ramka(o))
            for (int w = 0; w < r->tvMain->rowCount(); ++w)
                if (r->tvMain->isDataRow(w))
                    pokazaneSzczegoly << r->tvMain->value(w, QStringLiteral("tvMainID")).toString();
        if (auto *d = qobject_cast<QDialog *>(o))
            d->reject();
    };
    zOknami("szczegoly_z_listy", [&] { return nacisnij(lista, "sbSzczegoly") ? 1 : 0; });
    EXPECT_EQ(okna, QStringList{QStringLiteral("TfmZszDpzLst")});
    std::sort(pokazaneSzczegoly.begin(), pokazaneSzczegoly.end(),
              [](const QString &a, const QString &b) { return a.toInt() < b.toInt(); });
    EXPECT_EQ(pokazaneSzczegoly, nasze);
    EXPECT_EQ(bledyLogu(), QStringList());

    // Without any orders right (their return to draft shows them to be read), in a new session: the
    // item is not there and no list opens.
    nowaSesjaBezPrawa("UPR_ZMW");
    EXPECT_EQ(listaZNawigacji("nbgrZamowienia", "nbiDewZo"), nullptr);
    EXPECT_EQ(okno->cxPageControl1->count(), 0);
}

// A customer order of 3 + 2, wholly reserved: the final invoice's command opens the kinds list on
// "FA", the invoice's header form, then its items as the procedure made them; leaving them removes
// the invoice and gives the reservations back to the order's lines; saving them as a draft
// leaves an "FA" of the order's quantities naming its lines, holding their reservations, linked to
// the order by kind 13.
TEST_F(SpacerZamowienia, FakturaFinalnaZZamowienia)
{
    pokazane();
    const int zo = zamowienie("ZO");
    wykonaj(QStringLiteral("INSERT INTO REZERWACJE (ID, FK_RZW_DPZ, RZW_ILOSC) SELECT NEXT VALUE FOR G_RZW_ID, ID, "
                           "ILOSC FROM DOKUMENTY_POZYCJE WHERE FK_DEW = %1")
                .arg(zo));
    int proponowany = 0;
    kroki[QStringLiteral("TfmDkmLst")] = [&](QWidget *o) {
        proponowany = ramka(o)->BiezaceId();
        EXPECT_TRUE(nacisnij(o, "btWybierz"));
    };
    kroki[QStringLiteral("TfrDewEdc")] = [](QWidget *o) { EXPECT_TRUE(nacisnij(o, "btZatwierdz")); };
    // Its items left first, the changes dropped: the invoice is removed and the reservations are the
    // order's again.
    kroki[QStringLiteral("TfmRbfLst")] = [](QWidget *o) { EXPECT_TRUE(nacisnij(o, "btAnuluj")); };
    komunikaty.expect(QStringLiteral("Czy na pewno anulować wszystkie zmiany?"), vyn::rtl::MessageAnswer::Yes);
    const QString rezerwacje = QStringLiteral("SELECT LIST(L.FK_DEW || ':' || CAST(Z.RZW_ILOSC AS INTEGER), ',') FROM "
                                              "REZERWACJE Z JOIN DOKUMENTY_POZYCJE L ON L.ID = Z.FK_RZW_DPZ JOIN "
                                              "DOKUMENTY_POZYCJE O ON O.ID = L.ID OR O.ID = L.FK_DPZ_ZAMOWIENIE_ WHERE "
                                              "O.FK_DEW = %1")
                                   .arg(zo);
    const QString przedRezerwacje = zDrugiego(rezerwacje);
    const QString przedDokumenty = zDrugiego(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_EWIDENCJA"));
    EXPECT_LE(polecenie(sloty::zew::kZaliczkaZZamowienia, zo, {{QStringLiteral("FAKTURA_FINALNA"), "1"}},
                        "faktura_finalna_porzucona"),
              0);
    EXPECT_EQ(okna,
              (QStringList{QStringLiteral("TfmDkmLst"), QStringLiteral("TfrDewEdc"), QStringLiteral("TfmRbfLst")}));
    EXPECT_EQ(zDrugiego(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_EWIDENCJA")), przedDokumenty);
    EXPECT_EQ(zDrugiego(rezerwacje), przedRezerwacje);

    kroki[QStringLiteral("TfmRbfLst")] = [](QWidget *o) { EXPECT_TRUE(nacisnij(o, "btSecond")); };
    const int fa =
        polecenie(sloty::zew::kZaliczkaZZamowienia, zo, {{QStringLiteral("FAKTURA_FINALNA"), "1"}}, "faktura_finalna");
    ASSERT_GT(fa, 0) << qPrintable(okna.join(u'\n')) << qPrintable(komunikaty.texts().join(u'\n'));
    EXPECT_EQ(proponowany, zDrugiego(QStringLiteral("SELECT ID FROM DOKUMENTY WHERE KOD = 'FA'")).toInt());
    EXPECT_EQ(okna,
              (QStringList{QStringLiteral("TfmDkmLst"), QStringLiteral("TfrDewEdc"), QStringLiteral("TfmRbfLst")}));
    EXPECT_EQ(zDrugiego(QStringLiteral("SELECT D.KOD || ' ' || E.STATUS || ' ' || (SELECT LIST(CAST(P.ILOSC AS "
                                       "INTEGER) || '/' || CAST((SELECT SUM(Z.RZW_ILOSC) FROM REZERWACJE Z WHERE "
                                       "Z.FK_RZW_DPZ = P.ID) AS INTEGER), ',') FROM DOKUMENTY_POZYCJE P JOIN "
                                       "DOKUMENTY_POZYCJE O ON O.ID = P.FK_DPZ_ZAMOWIENIE_ AND O.FK_DEW = %2 WHERE "
                                       "P.FK_DEW = E.ID) || ' ' || (SELECT COUNT(*) FROM DOKUMENTY_POWIAZANIA W WHERE "
                                       "W.FK_DEW = %2 AND W.FK_DEW_POWIAZANY = E.ID AND W.RODZAJ_POWIAZANIA = 13) FROM "
                                       "DOKUMENTY_EWIDENCJA E JOIN DOKUMENTY D ON D.ID = E.FK_DKM WHERE E.ID = %1")
                            .arg(fa)
                            .arg(zo)),
              QStringLiteral("FA 1 3/3,2/2 1"));
    EXPECT_EQ(bledyLogu(), QStringList());
}

// A customer order of 3 + 2: the advance invoice's command opens its header form, then the advance
// items window with "Zapisz i zatwierdź dokument" over the lines the procedure made; with the
// advances entered (here written in the window's transaction) and the button pressed, the invoice is
// valued and approved, and its print choices follow: an approved "FZA" of two lines naming the
// order's, linked by kind 12, worth its advances (5 + 5, not quantity x price), its receivable and
// VAT rows too.
TEST_F(SpacerZamowienia, ZaliczkaZZamowieniaZatwierdzona)
{
    pokazane();
    const int zo = zamowienie("ZO");
    QString przycisk;
    kroki[QStringLiteral("TfrDewEdc")] = [](QWidget *o) { EXPECT_TRUE(nacisnij(o, "btZatwierdz")); };
    kroki[QStringLiteral("TfmDpzZalLst")] = [&](QWidget *o) {
        if (auto *b = o->findChild<QAbstractButton *>(QStringLiteral("btZatwierdz")))
            przycisk = b->text();
        AppIF->Tables.Val(IDX("MI_DPZ"))
            ->getDbT()
            ->ModSql(QStringLiteral("UPDATE DOKUMENTY_POZYCJE A SET CENA_WALUTA = 5 WHERE FK_DPZ_ZAMOWIENIE_ IN "
                                    "(SELECT ID FROM DOKUMENTY_POZYCJE WHERE FK_DEW = %1)")
                         .arg(zo));
        ramka(o)->Refresh(0);
        zdjecie(o, QStringLiteral("zaliczka_kwoty"));
        EXPECT_TRUE(nacisnij(o, "btZatwierdz"));
    };
    kroki[QStringLiteral("TfrDewZatwierdzDlg")] = [](QWidget *o) { EXPECT_TRUE(nacisnij(o, "btZatwierdz")); };
    // The follow-up after the approval: the document's print choices, closed.
    kroki[QStringLiteral("TfrZtwDokDlg")] = [](QWidget *o) { EXPECT_TRUE(nacisnij(o, "btAnuluj")); };
    const int wynik = polecenie(sloty::zew::kZaliczkaZZamowienia, zo, {}, "zaliczka");
    ASSERT_GT(wynik, 0) << qPrintable(okna.join(u'\n')) << qPrintable(komunikaty.texts().join(u'\n'));
    EXPECT_EQ(przycisk, QStringLiteral("Zapisz i zatwierdź dokument"));
    EXPECT_EQ(okna,
              (QStringList{QStringLiteral("TfrDewEdc"), QStringLiteral("TfmDpzZalLst"),
                           QStringLiteral("TfrDewZatwierdzDlg"), QStringLiteral("TfrZtwDokDlg")}));
    EXPECT_EQ(
        zDrugiego(QStringLiteral("SELECT D.KOD || ' ' || E.STATUS || ' ' || (SELECT LIST(CAST(P.CENA_WALUTA AS "
                                 "INTEGER), ',') FROM DOKUMENTY_POZYCJE P JOIN DOKUMENTY_POZYCJE O ON O.ID = "
                                 "P.FK_DPZ_ZAMOWIENIE_ AND O.FK_DEW = %1 WHERE P.FK_DEW = E.ID) || ' ' || "
                                 "CAST(CAST(E.RD_WARTOSC AS NUMERIC(18,2)) AS VARCHAR(20)) || ' ' || (SELECT "
                                 "CAST(CAST(SUM(R.WARTOSC) AS NUMERIC(18,2)) AS VARCHAR(20)) FROM ROZRACHUNKI R WHERE "
                                 "R.FK_DEW_ = E.ID) || ' ' || (SELECT CAST(CAST(SUM(V.WARTOSC_BRUTTO) AS "
                                 "NUMERIC(18,2)) AS VARCHAR(20)) FROM DOKUMENTY_VAT V WHERE V.FK_DEW = E.ID AND "
                                 "V.DOKUMENT = 1) FROM DOKUMENTY_EWIDENCJA E JOIN DOKUMENTY D ON D.ID = E.FK_DKM "
                                 "JOIN DOKUMENTY_POWIAZANIA W ON W.FK_DEW_POWIAZANY = E.ID AND W.FK_DEW = %1 AND "
                                 "W.RODZAJ_POWIAZANIA = 12")
                      .arg(zo)),
        QStringLiteral("FZA 2 5,5 10.00 10.00 10.00"));
    EXPECT_EQ(bledyLogu(), QStringList());
}

// Without the sales right the advance invoice's command is refused with the rights message before
// any window, and nothing is stored.
TEST_F(SpacerZamowienia, ZaliczkaBezPrawaOdmowiona)
{
    pokazane();
    const int zo = zamowienie("ZO");
    nowaSesjaBezPrawa("UPR_SPR_WDK");
    const QString przed = zDrugiego(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_EWIDENCJA"));
    komunikaty.clear();
    EXPECT_EQ(polecenie(sloty::zew::kZaliczkaZZamowienia, zo, {}, "zaliczka_bez_prawa"), -220);
    EXPECT_EQ(okna, QStringList());
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Brak uprawnień do wykonania tej operacji.")});
    EXPECT_EQ(zDrugiego(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_EWIDENCJA")), przed);
}

// The first administrator adds a customer order from its list: the header form, then the order's
// items window, whose first line starts at once with the product choice; its discount recalculated
// on the empty order. No rights message, no engine error; the cancelled order leaves no document.
TEST_F(SpacerZamowienia, NoweZamowienieOdbiorcyBezOdmowyAdministratorowi)
{
    pokazane();
    TxfmListaBazowa *lista = listaZNawigacji("nbgrZamowienia", "nbiDewZo");
    ASSERT_NE(lista, nullptr);
    const QString przed = zDrugiego(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_EWIDENCJA"));
    komunikaty.clear();
    kroki[QStringLiteral("TfrDewEdc")] = [](QWidget *o) { EXPECT_TRUE(nacisnij(o, "btZatwierdz")); };
    kroki[QStringLiteral("TfmSmgWdLst")] = [](QWidget *o) { static_cast<QDialog *>(o)->reject(); };
    kroki[QStringLiteral("TfmDpzZoLst")] = [](QWidget *o) {
        EXPECT_TRUE(nacisnij(o, "sbPrzelicz"));
        static_cast<QDialog *>(o)->reject();
    };
    zOknami("nowe_zamowienie_odbiorcy", [&] { return nacisnij(lista, "sbDodaj") ? 1 : 0; });
    EXPECT_EQ(okna,
              (QStringList{QStringLiteral("TfrDewEdc"), QStringLiteral("TfmSmgWdLst"), QStringLiteral("TfmDpzZoLst")}));
    EXPECT_EQ(komunikaty.texts(), QStringList());
    EXPECT_EQ(zDrugiego(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_EWIDENCJA")), przed);
    EXPECT_EQ(bledyLogu(), QStringList());
}

}   // namespace
