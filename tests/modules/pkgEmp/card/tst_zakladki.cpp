// SPDX-License-Identifier: GPL-3.0-or-later
// The employee card's tabs that write at once: the leave days with their totals and guards, the
// work-calendar template and the rights tree; each write kept by a confirmed card and undone by a
// cancelled one, read back from the test's own connection.

#include "KartaTestSupport.h"
#include "uPrcPola.h"
#include "uvynOtwieracze.h"
#include "uxfmListaZalezna.h"

#include <QPointer>

using namespace krt_test;

namespace {

// Fixture for the tabs that write before the card is confirmed. Its tests compare two views of one
// row: wKarcie reads through the card's own logic and sees unconfirmed writes, while kolumna,
// tekst and liczba show what remains once the card is closed.
class Zakladki : public Karta
{
protected:
    // Adds a leave row from the test's side before a card is opened, so the card meets it as
    // existing data.
    void urlop(const QString &prc, int dni)
    {
        wykonaj(QStringLiteral("INSERT INTO URLOPY (ID, FK_PRC, ILOSC_DNI) VALUES (%1, %2, %3)")
                    .arg(nastepnyZGeneratora("G_URP_ID"), prc)
                    .arg(dni));
    }
    static int suma(TfrPrcEdc &f, const char *nazwa) { return pole<w::CalcEdit>(f, nazwa)->value().toInt(); }
    // The column as the card's own transaction sees it.
    static QString wKarcie(const QString &id, const char *kol)
    {
        // A NULL column comes back as an empty text here, whereas kolumna returns the word NULL;
        // the expected values in the template test differ for that reason.
        QString wynik;
        logPrc().Tabela()->SelectFieldPk(wynik, QLatin1String(kol), id);
        return wynik;
    }
};

// The total is the yearly entitlement plus the overdue days, 26 + 4 = 30. Two leave rows of 5 and
// 3 days give 8 used and 30 - 8 = 22 left. The second employee has no leave rows at all and must
// show 0 used, not an empty field.
TEST_F(Zakladki, SumyUrlopu)
{
    const QString z = zatrudniony("KRT-U1", QStringLiteral("ILOSC_DNI_URLOPU = 26, ILOSC_DNI_URL_ZALEGLY = 4"));
    urlop(z, 5);
    urlop(z, 3);
    const QString bez = zatrudniony("KRT-U2", QStringLiteral("ILOSC_DNI_URLOPU = 26, ILOSC_DNI_URL_ZALEGLY = 4"));
    const struct
    {
        QString id;
        int laczny, wykorzystany, pozostalo;
    } przypadki[] = {{z, 30, 8, 22}, {bez, 30, 0, 30}};
    for (const auto &p : przypadki) {
        edytuj(p.id, [&](TfrPrcEdc &f) {
            EXPECT_EQ(suma(f, "ceLacznyUrlop"), p.laczny);
            EXPECT_EQ(suma(f, "ceWykorzystanyUrlop"), p.wykorzystany);
            EXPECT_EQ(suma(f, "cePozostalo"), p.pozostalo);
        });
    }
}

// A negative entry is refused before it reaches the database. The field then shows 0 and not the
// earlier 26, while the column still holds 26 and the overdue days stay at 4.
TEST_F(Zakladki, UjemnyUrlopOdrzuconyBezZapisu)
{
    const QString id = zatrudniony("KRT-U3", QStringLiteral("ILOSC_DNI_URLOPU = 26, ILOSC_DNI_URL_ZALEGLY = 4"));
    edytuj(id, [&](TfrPrcEdc &f) {
        wpisz(f, "ceUrlop", QStringLiteral("-1"));
        EXPECT_EQ(komunikaty.lastText(), u"Nie można wpisywać ujemnych wartości!");
        EXPECT_EQ(suma(f, "ceUrlop"), 0);
        EXPECT_EQ(suma(f, "ceUrlopZalegly"), 4);
        EXPECT_EQ(wKarcie(id, "ILOSC_DNI_URLOPU"), u"26");
    });
}

// With 10 days already used, an entitlement of 3 would leave 3 + 0 - 10 = -7. Unlike a negative
// entry, this refusal puts the earlier 20 back into the field, so the remainder is again 20 - 10 =
// 10.
TEST_F(Zakladki, PozostaloPonizejZeraPrzywracaWartoscWejsciowa)
{
    const QString id = zatrudniony("KRT-U4", QStringLiteral("ILOSC_DNI_URLOPU = 20, ILOSC_DNI_URL_ZALEGLY = 0"));
    urlop(id, 10);
    edytuj(id, [&](TfrPrcEdc &f) {
        wpisz(f, "ceUrlop", QStringLiteral("3"));
        EXPECT_EQ(komunikaty.lastText(), u"Pozostała liczba dni urlopu nie może być mniejsza od zera!");
        EXPECT_EQ(suma(f, "ceUrlop"), 20);
        EXPECT_EQ(suma(f, "cePozostalo"), 10);
        EXPECT_EQ(wKarcie(id, "ILOSC_DNI_URLOPU"), u"20");
    });
}

TEST_F(Zakladki, UrlopZapisanyOdRazuZostajeTylkoPoZatwierdzeniu)
{
    const QString id = zatrudniony("KRT-U5", QStringLiteral("ILOSC_DNI_URLOPU = 26, ILOSC_DNI_URL_ZALEGLY = 0"));
    // The cancelled pass has to come first: it must leave 26 behind, which is also the starting
    // point of the confirmed pass. In the opposite order the cancelled pass would end with 24.
    for (const bool zatwierdz : {false, true}) {
        edytuj(id, [&](TfrPrcEdc &f) {
            wpisz(f, "ceUrlop", QStringLiteral("24"));
            EXPECT_EQ(wKarcie(id, "ILOSC_DNI_URLOPU"), u"24");   // written at once
            EXPECT_EQ(suma(f, "cePozostalo"), 24);
            // Without this click the steps simply end and the card closes as cancelled, which
            // undoes the 24 already written.
            if (zatwierdz)
                f.btZatwierdzClick();
        });
        EXPECT_EQ(kolumna(id, "ILOSC_DNI_URLOPU"), zatwierdz ? u"24" : u"26");
    }
}

// Button 0 opens the template list and button 1 clears the field. The second card also shows that
// the code is found again from the stored key, not just carried over from the choice.
TEST_F(Zakladki, SzablonWybranyIWyczyszczony)
{
    const QString kps = nastepnyZGeneratora("G_KPS_ID");
    wykonaj(QStringLiteral("INSERT INTO KALENDARZ_PRACY_SZABLONY (ID, KOD) VALUES (%1, 'KRT-KPS')").arg(kps));
    const QString id = zatrudniony("KRT-S1");
    ListaZastepcza lista{"MI_KPS"};
    // Cancelled choice: nothing; a chosen template: shown and stored at once, kept by the confirmation.
    edytuj(id, [&](TfrPrcEdc &f) {
        // A list result of 0 means that nothing was chosen, so the employee, created without a
        // template, must stay without one.
        lista.wynik = 0;
        f.cxButtonEdit1PropertiesButtonClick(0);
        EXPECT_EQ(wKarcie(id, "FK_PRC_KPS"), QString());
        lista.wynik = kps.toInt();
        f.cxButtonEdit1PropertiesButtonClick(0);
        EXPECT_EQ(pole<w::ButtonEdit>(f, "edSzablon")->text(), u"KRT-KPS");
        EXPECT_EQ(wKarcie(id, "FK_PRC_KPS"), kps);
        f.btZatwierdzClick();
    });
    EXPECT_EQ(kolumna(id, "FK_PRC_KPS"), kps);
    edytuj(id, [&](TfrPrcEdc &f) {
        EXPECT_EQ(pole<w::ButtonEdit>(f, "edSzablon")->text(), u"KRT-KPS");
        f.cxButtonEdit1PropertiesButtonClick(1);
        EXPECT_TRUE(pole<w::ButtonEdit>(f, "edSzablon")->text().isEmpty());
        f.btZatwierdzClick();
    });
    EXPECT_EQ(kolumna(id, "FK_PRC_KPS"), u"NULL");
    // Only the two choices opened the list; clearing with button 1 does so without asking it.
    EXPECT_EQ(lista.wywolania.size(), 2u);
}

// Stand-ins of the leave and attachment lists: plain dependent lists over their records, each
// opening's parameters kept.
struct ListaZaleznaZastepcza
{
    // Replaces the registered creator of one list for as long as this object lives. The previous
    // creator has to be fetched before InsOvr overwrites it. The new one captures this, so the
    // object must not be copied or moved and must outlive every opening of the list.
    explicit ListaZaleznaZastepcza(const char *identyfikator) : n(AppIF->IConst(QLatin1String(identyfikator)))
    {
        stary = AppIF->ListFrames.Val(n);
        AppIF->ListFrames.InsOvr(n, [this](int log, int sql, TAppMapa *p, QWidget *rodzic) {
            // A copy is kept, because the test reads the parameters long after the opening; an
            // opening without parameters is recorded as an empty map, so params.size() still
            // counts it.
            params.push_back(p ? *p : TAppMapa());
            // The attachments' logic belongs to a module not loaded here: the stand-in goes without.
            TvynFrame *r = UtworzRamke<TxfmListaZalezna>(AppIF->Logs.Exs(log) ? log : -1, sql, p, rodzic);
            lista = qobject_cast<TxfmListaZalezna *>(r);
            return r;
        });
    }
    // Puts the earlier creator back; otherwise the registry would keep a callback pointing at a
    // destroyed object.
    ~ListaZaleznaZastepcza() { AppIF->ListFrames.InsOvr(n, stary); }
    int n;
    std::vector<TAppMapa> params;
    // QPointer turns null by itself when the card deletes its list frame, so it never dangles.
    QPointer<TxfmListaZalezna> lista;
    TListFrameCreator stary;
};

// Follows the card's links to its embedded frames: the parameters each list is opened with, the
// leave totals after a new row, and the calendar's refreshes. The card is never confirmed, so
// everything written on the way has to be gone at the end.
TEST_F(Zakladki, ListyUrlopowIZalacznikowIKalendarzWKarcie)
{
    // Both have to be in place before the card opens, since the card itself opens these lists.
    ListaZaleznaZastepcza urlopy("MI_URP"), zalaczniki("MI_ZLC");
    const QString kps = nastepnyZGeneratora("G_KPS_ID");
    wykonaj(QStringLiteral("INSERT INTO KALENDARZ_PRACY_SZABLONY (ID, KOD) VALUES (%1, 'KRT-KPSK')").arg(kps));
    ListaZastepcza szablonyLista{"MI_KPS"};
    szablonyLista.wynik = kps.toInt();
    const QString id = zatrudniony("KRT-LZ", QStringLiteral("ILOSC_DNI_URLOPU = 20"));
    edytuj(id, [&](TfrPrcEdc &f) {
        // Both lists read in the card's transaction by the record key.
        ASSERT_EQ(urlopy.params.size(), 1u);
        EXPECT_EQ(urlopy.params[0][QStringLiteral("_@FK_FIELD")], u"FK_PRC");
        EXPECT_EQ(urlopy.params[0][QStringLiteral("_@FK_VALUE")], id);
        EXPECT_EQ(urlopy.params[0][QStringLiteral("_@TRANSACTION")], u"1");
        ASSERT_EQ(zalaczniki.params.size(), 1u);
        EXPECT_EQ(zalaczniki.params[0][QStringLiteral("_@FK_FIELD")], u"ID_REKORDU");
        EXPECT_EQ(zalaczniki.params[0][QStringLiteral("_@FK_VALUE")], id);
        EXPECT_EQ(zalaczniki.params[0][QStringLiteral("MI")], QString::number(kPrc));
        // A leave row written in the card's transaction: the list's next opening counts it.
        ASSERT_NE(urlopy.lista, nullptr);
        TvynRecord urlop{{QStringLiteral("ID"), AppLog::GenId(QStringLiteral("P_URP_ID"))},
                         {QStringLiteral("FK_PRC"), id},
                         {QStringLiteral("ILOSC_DNI"), QStringLiteral("6")}};
        // From here to the end of these steps the name hides the pole<> helper; suma still reaches
        // it, being defined outside.
        QString pole;
        // Inserted through the application's table object and not with wykonaj, so that the row
        // belongs to the card's transaction and disappears with it.
        ASSERT_GT(AppIF->Tables.Val(IDX("MI_URP"))->Insert(&urlop, pole, false, false), 0);
        // Refreshing the list is what makes the card recalculate: 6 used and 20 - 6 = 14 left. The
        // overdue days were not set for this employee and count as none.
        urlopy.lista->Refresh(0);
        EXPECT_EQ(suma(f, "ceWykorzystanyUrlop"), 6);
        EXPECT_EQ(suma(f, "cePozostalo"), 14);
        // The employee's calendar in its tab, refreshed by a template chosen and cleared.
        KalendarzZastepczy *kalendarz = KalendarzZastepczy::ostatni();
        ASSERT_NE(kalendarz, nullptr);
        EXPECT_EQ(f.Kalendarz, kalendarz);
        EXPECT_EQ(kalendarz->ParametryRamki.Val(QStringLiteral("FK_PRC")), id);
        EXPECT_EQ(kalendarz->ParametryRamki.Val(QStringLiteral("TYP")), u"PRC");
        // Opening the card may already have refreshed the calendar, so only the difference is
        // checked: one refresh for the choice and one for the clearing.
        const int przed = kalendarz->odswiezenia;
        f.cxButtonEdit1PropertiesButtonClick(0);
        f.cxButtonEdit1PropertiesButtonClick(1);
        EXPECT_EQ(kalendarz->odswiezenia, przed + 2);
    });
    // Cancelled: the leave row and the template undone.
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM URLOPY WHERE FK_PRC = ") + id), 0);
    // The calendar's controller must not stay registered once its card is closed.
    EXPECT_EQ(IF->FrameControllers.Exs(prc::kKontrolerKalendarza), false);
}

// The rights tree: 123 "Szczegóły etapu" has sub-rights, 120 is a leaf.
TEST_F(Zakladki, UprawnieniaStanyKlikniecieIAnulowanie)
{
    const QString id = zatrudniony("KRT-R1");
    const QString inny = zatrudniony("KRT-R2");
    const auto nadaj = [](const QString &prc, const QString &warunek, int aktywne) {
        // In PRACOWNICY_UPRAWNIENIA the ID column holds the employee's key, so one employee has
        // many rows with the same ID, one for each FK_UPR.
        wykonaj(QStringLiteral("INSERT INTO PRACOWNICY_UPRAWNIENIA (ID, FK_UPR, AKTYWNE) SELECT %1, ID, %2 FROM "
                               "UPRAWNIENIA WHERE %3")
                    .arg(prc)
                    .arg(aktywne)
                    .arg(warunek));
    };
    // All of 123's sub-rights granted, 123 itself not: checked. The other employee: 123 itself and
    // one sub-right: partly checked.
    nadaj(id, QStringLiteral("FK_RODZIC = 123"), 1);
    nadaj(inny, QStringLiteral("ID IN (123, 124)"), 1);
    const auto stan = [](TfrPrcEdc &f, int prawo) {
        // Looks the node up by key at each call, so the checks after a click do not depend on a
        // node pointer taken before it.
        return f.CalcIndex(f.dbtlUprawnienia->nodeByKey(QString::number(prawo)));
    };
    edytuj(id, [&](TfrPrcEdc &f) {
        EXPECT_EQ(stan(f, 123), 1);
        EXPECT_EQ(stan(f, 120), 0);
        // The state shown by the tree has to agree with the one CalcIndex works out from the
        // grants.
        EXPECT_EQ(f.dbtlUprawnienia->nodeByKey(QStringLiteral("123"))->stateIndex(), 1);
    });
    const QString przed = tekst(QStringLiteral("SELECT LIST(FK_UPR || ':' || AKTYWNE) FROM (SELECT FK_UPR, AKTYWNE "
                                               "FROM PRACOWNICY_UPRAWNIENIA WHERE ID = %1 ORDER BY FK_UPR)")
                                    .arg(inny));
    // The cancelled pass goes first and must restore the grants, so the confirmed pass starts from
    // the same partly checked branch.
    for (const bool zatwierdz : {false, true}) {
        edytuj(inny, [&](TfrPrcEdc &f) {
            // ASSERT returns from this lambda only: a wrong starting state ends the steps before
            // any click, and the card then closes unconfirmed.
            ASSERT_EQ(stan(f, 123), 2);
            if (!zatwierdz)
                zrzutyZakladek(f, QStringLiteral("karta"));
            w::TreeListNode *wezel = f.dbtlUprawnienia->nodeByKey(QStringLiteral("123"));
            f.dbtlUprawnienia->setFocusedNode(wezel);
            // Partly checked with its own grant: the click revokes the whole branch.
            f.dbtlUprawnieniaClick(wezel);
            EXPECT_EQ(stan(f, 123), 0);
            // The click must not lose the user's place: there is still a focused node and its
            // FK_UPR is 123.
            ASSERT_NE(f.dbtlUprawnienia->focusedNode(), nullptr);
            EXPECT_EQ(f.dbtlUprawnienia
                          ->value(f.dbtlUprawnienia->focusedNode(),
                                  f.dbtlUprawnienia->columnIndex(QStringLiteral("dbtlUprawnieniaFK_UPR")))
                          .toInt(),
                      123);
            // The leaf then granted.
            f.dbtlUprawnieniaClick(f.dbtlUprawnienia->nodeByKey(QStringLiteral("120")));
            EXPECT_EQ(stan(f, 120), 1);
            if (zatwierdz)
                f.btZatwierdzClick();
        });
        // Filtered by AKTYWNE = 1, so the result is the same whether revoking deletes a row or
        // just sets it to 0. Confirmed, 123 and 124 are gone and only 120:1 is left; cancelled,
        // both old grants are back.
        const QString po = tekst(QStringLiteral("SELECT LIST(FK_UPR || ':' || AKTYWNE) FROM (SELECT FK_UPR, AKTYWNE "
                                                "FROM PRACOWNICY_UPRAWNIENIA WHERE ID = %1 AND AKTYWNE = 1 ORDER BY "
                                                "FK_UPR)")
                                     .arg(inny));
        if (zatwierdz)
            EXPECT_EQ(po, u"120:1");
        else
            EXPECT_EQ(po, u"123:1,124:1") << przed.toStdString();
    }
}

// A clone's rights tree, its writes and its attachment list are its own, not the source's.
TEST_F(Zakladki, KlonCzytaUprawnieniaKlonu)
{
    ListaZaleznaZastepcza zalaczniki("MI_ZLC");
    const QString zrodlo = zatrudniony("KRT-K1");
    wykonaj(QStringLiteral("INSERT INTO PRACOWNICY_UPRAWNIENIA (ID, FK_UPR, AKTYWNE) VALUES (%1, 120, 1)").arg(zrodlo));
    QString klon;
    // Installed directly because Klonuj opens the card by itself, with no call to edytuj.
    karta() = [&](TfrPrcEdc &f) {
        // Taken while the card is open: this is the key the attachment list must have received.
        klon = f.PkValue;
        f.dbtlUprawnieniaClick(f.dbtlUprawnienia->nodeByKey(QStringLiteral("121")));
        EXPECT_EQ(f.CalcIndex(f.dbtlUprawnienia->nodeByKey(QStringLiteral("121"))), 1);
        // A clone starts without a code.
        f.Kontrolki->SetValueToControl(QStringLiteral("KOD"), QStringLiteral("KRT-KLON"));
        f.btZatwierdzClick();
    };
    const int wynik = logPrc().Klonuj(zrodlo.toInt(), nullptr, nullptr, nullptr);
    ASSERT_GT(wynik, 0) << komunikaty.texts().join(u'|').toStdString();
    EXPECT_NE(klon, zrodlo);
    // The clone's attachments, not the source's.
    ASSERT_EQ(zalaczniki.params.size(), 1u);
    EXPECT_EQ(zalaczniki.params[0][QStringLiteral("_@FK_VALUE")], klon);
    // The two counts belong together: right 121, clicked in the clone's card, must be missing from
    // the source and present once under the key that Klonuj returned.
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM PRACOWNICY_UPRAWNIENIA WHERE ID = %1 AND FK_UPR = 121 AND "
                                    "AKTYWNE = 1")
                         .arg(zrodlo)),
              0);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM PRACOWNICY_UPRAWNIENIA WHERE ID = %1 AND FK_UPR = 121 AND "
                                    "AKTYWNE = 1")
                         .arg(wynik)),
              1);
}

}   // namespace
