// SPDX-License-Identifier: GPL-3.0-or-later
// An order item's work-time register offscreen on the real database: a registration as its start and
// its stop row under its key, a quantity as a row of kind 2; the edit of each row reaches the form of
// the record it names with the kind in RODZAJ_OPERACJI (stand-in forms record the calls), the
// deletion of a quantity row deletes that quantity through its own logic.

#include "MfgTestSupport.h"

#include "GridTableView.h"
#include "MessageRecorder.h"
#include "ZlecenieTestSupport.h"
#include "ufmEczListy.h"
#include "uvynOtwieracze.h"
#include "uxfmLista.h"

#include <QCheckBox>

#include <QToolButton>
#include <deque>
#include <memory>
#include <gtest/gtest.h>

namespace rejestr_czasu_test {

using namespace mfg_test;

// RDB$DATABASE holds one row, so each call draws one value and advances the generator; two calls
// in a row give two different keys. Taking the key before the insert lets a test put it into
// dependent rows and look for it later. The generator's name is spliced in as text because an
// identifier cannot be a bound parameter.
int klucz(const char *generator)
{
    return liczba(QStringLiteral("SELECT NEXT VALUE FOR %1 FROM RDB$DATABASE").arg(QLatin1String(generator)));
}

// A stage of the item that registers work time; its key.
int etap(int poz, const char *kod, int lp)
{
    const int id = klucz("G_EPR_ID");
    // Each arg() fills the lowest marker still in the text, so the calls must keep the order of
    // the markers. The code goes between quotes unescaped: it must hold no apostrophe, and no
    // percent sign with a digit, which a later arg() would replace.
    wykonaj(QStringLiteral("INSERT INTO ETAPY_PRODUKCJI (ID, FK_ZPRPZ, FK_OTC, KOD, LP, REJESTRUJ_CZAS_PRACY) VALUES "
                           "(%1, %2, 1, '%3', %4, 1)")
                .arg(id)
                .arg(poz)
                .arg(QLatin1String(kod))
                .arg(lp));
    return id;
}

// A quantity of 1 registered at the moment under the registration; its key.
int iloscRejestracji(int ecz, const char *moment)
{
    const int id = klucz("G_EIL_ID");
    wykonaj(QStringLiteral("INSERT INTO ETAPY_ILOSCI (ID, FK_EIL_ECZ, ILOSC, DATA) VALUES (%1, %2, 1, '%3')")
                .arg(id)
                .arg(ecz)
                .arg(QLatin1String(moment)));
    return id;
}

// Focuses the row of the key and the kind; false when the list shows none.
bool naWierszu(TxfmListaBazowa &l, int id, int rodzaj)
{
    // Both columns are compared because a registration's start and stop rows share one ID;
    // matching the ID alone would stop at whichever comes first. When nothing matches, the focus
    // stays where it was.
    for (int r = 0; r < l.tvMain->rowCount(); ++r)
        if (l.tvMain->value(r, QStringLiteral("tvMainID")).toInt() == id
            && l.tvMain->value(r, QStringLiteral("tvMainRODZAJ_OPERACJI")).toInt() == rodzaj) {
            l.tvMain->setFocusedRow(r);
            return true;
        }
    return false;
}

TEST(RejestrCzasu, WierszeIIchEdycjaWedlugRodzaju)
{
    aplikacja();
    prawa(vyn::test::PrawaLogiki());
    const int zpr = zlecenie(QStringLiteral("ZP-RCP-LST"), 2);
    const int poz = pozycja(numerSeryjny(QStringLiteral("ZP-RCP-LST-1")), QString::number(zpr), "5", 2);
    const int epr = etap(poz, "E-RCP", 1);
    const int zamknieta = klucz("G_ECZ_ID");
    const int otwarta = klucz("G_ECZ_ID");
    wykonaj(QStringLiteral("INSERT INTO ETAPY_CZASY (ID, FK_ECZ_PRC, FK_ECZ_EPR, FK_ECZ_ZPRPZ, FK_ECZ_ZPR, DATA_START, "
                           "DATA_STOP) VALUES (%1, 1, %2, %3, %4, '2026-03-01 08:00:00', '2026-03-01 10:00:00')")
                .arg(zamknieta)
                .arg(epr)
                .arg(poz)
                .arg(zpr));
    // DATA_STOP is left out and so is NULL: an open registration, which is to show a start row and
    // no stop row.
    wykonaj(QStringLiteral("INSERT INTO ETAPY_CZASY (ID, FK_ECZ_PRC, FK_ECZ_EPR, FK_ECZ_ZPRPZ, FK_ECZ_ZPR, DATA_START) "
                           "VALUES (%1, 1, %2, %3, %4, '2026-03-02 08:00:00')")
                .arg(otwarta)
                .arg(epr)
                .arg(poz)
                .arg(zpr));
    const int ilosc = iloscRejestracji(zamknieta, "2026-03-01 09:00:00");

    MessageRecorder komunikaty{MessageRecorder::Expecting};
    // Locals are destroyed in reverse order, so the list held below goes before the widget it was
    // given.
    QWidget host;
    // The list is handed the address of this map, so it is static and outlives the test body. It
    // is filled by a separate assignment because a static initialiser runs only once per process
    // and would keep the first run's item key if the test were repeated.
    static TAppMapa params;
    // The column name and the item's key limit the list to this item; the exact row count below
    // depends on that, as other tests write registrations to the same database.
    params = {{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_ECZ_ZPRPZ")},
              {QStringLiteral("_@FK_VALUE"), QString::number(poz)},
              {QStringLiteral("_@MAIN_INDEX"), QString::number(IDX("MI_ECZ"))}};
    // The factory found under the index returns a general frame; the cast gives null for any other
    // class, and the assertion then ends the test before the pointer is used.
    std::unique_ptr<TfmEczZalLst> l(qobject_cast<TfmEczZalLst *>(
        AppIF->ListFrames.Val(IDX("MI_ECZ"))(IDX("MI_ECZ"), IDX("MI_ECZ"), &params, &host)));
    ASSERT_NE(l, nullptr);
    l->Refresh(0);
    // Two rows for the closed registration, one for the open one and one for the quantity: 2 + 1 +
    // 1 = 4.
    EXPECT_EQ(l->tvMain->rowCount(), 4);
    EXPECT_TRUE(l->sbDodaj->isHidden());
    EXPECT_TRUE(l->sbKlonuj->isHidden());

    FormaZapis czasy(IDX("MI_ECZ"), [](const QString &, TAppMapa *) { return 0; });
    FormaZapis ilosci(IDX("MI_EIL"), [](const QString &, TAppMapa *) { return 0; });
    // A quantity's row carries its key negated: quantity 57 is listed with ID -57 and kind 2, yet
    // the edit must open record 57. Quantities and registrations draw keys from separate
    // generators, so equal numbers can occur, and the sign keeps their rows apart.
    const struct
    {
        const char *opis;
        int id, rodzaj;
        const FormaZapis *forma;
        QString wywolanie;
    } przypadki[] = {
        {"the start of the closed registration", zamknieta, 0, &czasy, QStringLiteral("edycja %1").arg(zamknieta)},
        {"its stop: the same registration", zamknieta, 1, &czasy, QStringLiteral("edycja %1").arg(zamknieta)},
        {"the open one's start", otwarta, 0, &czasy, QStringLiteral("edycja %1").arg(otwarta)},
        {"the quantity: its own record", -ilosc, 2, &ilosci, QStringLiteral("edycja %1").arg(ilosc)},
    };
    for (const auto &c : przypadki) {
        SCOPED_TRACE(c.opis);
        // The recorded calls are compared as whole lists, so what the previous case left must go
        // first.
        czasy.wywolania.clear();
        ilosci.wywolania.clear();
        ASSERT_TRUE(naWierszu(*l, c.id, c.rodzaj));
        TAppMapa wartosci, p;
        l->EdytujRekord(&wartosci, &p);
        EXPECT_EQ(c.forma->wywolania, QStringList{c.wywolanie});
        EXPECT_EQ((c.forma == &czasy ? ilosci : czasy).wywolania, QStringList());
        // The map went in empty, so the kind found here was put there by the edit, taken from the
        // focused row.
        EXPECT_EQ(p[QStringLiteral("RODZAJ_OPERACJI")], QString::number(c.rodzaj));
    }

    // Deleting the quantity row deletes that quantity, nothing of the registration.
    ASSERT_TRUE(naWierszu(*l, -ilosc, 2));
    // The answer has to be in place before the deletion starts, since the question comes up inside
    // that call.
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
    TAppMapa p{{QStringLiteral("OBCY"), QStringLiteral("1")}};
    EXPECT_GT(l->UsunRekord(l->BiezaceId(), &p), 0) << komunikaty.texts().join(u'\n').toStdString();
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM ETAPY_ILOSCI WHERE ID = %1").arg(ilosc)), 0);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM ETAPY_CZASY WHERE ID = %1").arg(zamknieta)), 1);
    l->BeforeDestroy();
}

// The global register: unfinished production only while ticked, a successful edit re-reads it whole.
TEST(RejestrCzasu, RejestrGlobalny)
{
    aplikacja();
    prawa(vyn::test::PrawaLogiki());
    const int zpr = zlecenie(QStringLiteral("ZP-RCP-GLB"), 2);
    const int otwarta = pozycja(numerSeryjny(QStringLiteral("ZP-RCP-GLB-1")), QString::number(zpr), "5", 2);
    // Apart from the serial number, the items differ in the last argument, 2 against 4, the value
    // the view gives back as ZPRPZ_STATUS. The ticked filter is to hide the one with 4.
    const int zakonczona = pozycja(numerSeryjny(QStringLiteral("ZP-RCP-GLB-2")), QString::number(zpr), "5", 4);
    std::vector<int> rejestracje;
    for (const int poz : {otwarta, zakonczona}) {
        const int ecz = klucz("G_ECZ_ID");
        wykonaj(
            QStringLiteral("INSERT INTO ETAPY_CZASY (ID, FK_ECZ_PRC, FK_ECZ_ZPRPZ, FK_ECZ_ZPR, DATA_START, DATA_STOP) "
                           "VALUES (%1, 1, %2, %3, '2026-03-03 08:00:00', '2026-03-03 09:00:00')")
                .arg(ecz)
                .arg(poz)
                .arg(zpr));
        // The keys follow the loop's order: index 0 belongs to the unfinished item, index 1 to the
        // finished one.
        rejestracje.push_back(ecz);
    }
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    QWidget host;
    static TAppMapa params;
    // No column and value are given here, so the list is not tied to one item and may hold rows of
    // other tests. The checks therefore look for particular rows and never count them.
    params = {{QStringLiteral("_@MAIN_INDEX"), QString::number(IDX("MI_GLBECZ"))}};
    std::unique_ptr<TfmEczLst> l(qobject_cast<TfmEczLst *>(
        AppIF->ListFrames.Val(IDX("MI_GLBECZ"))(IDX("MI_ECZ"), IDX("MI_GLBECZ"), &params, &host)));
    ASSERT_NE(l, nullptr);
    l->Refresh(0);
    EXPECT_EQ(l->getTitle(), QStringLiteral(" · REJESTRACJA CZASU PRACY · "));
    EXPECT_TRUE(l->ckTylkoNiezakonczone->isChecked());
    EXPECT_TRUE(naWierszu(*l, rejestracje[0], 1));
    EXPECT_FALSE(naWierszu(*l, rejestracje[1], 0));
    // No Refresh follows: clearing the tick must by itself make the list read again, or the next
    // two checks find no rows.
    l->ckTylkoNiezakonczone->setChecked(false);
    EXPECT_TRUE(naWierszu(*l, rejestracje[1], 0));
    EXPECT_TRUE(naWierszu(*l, rejestracje[1], 1));
    host.resize(1200, 500);
    zrzut(l.get(), "mfg_rejestr_czasu_pracy.png");

    FormaZapis czasy(IDX("MI_ECZ"), [](const QString &, TAppMapa *) { return 1; });
    // The searches above left the focus on the finished item's stop row, so it is moved back
    // before the edit.
    ASSERT_TRUE(naWierszu(*l, rejestracje[0], 1));
    // Taken right before the edit, as the earlier refreshes have already moved the counter.
    const int przed = l->RefreshCount;
    TAppMapa wartosci, p;
    EXPECT_GT(l->EdytujRekord(&wartosci, &p), 0) << komunikaty.texts().join(u'\n').toStdString();
    EXPECT_EQ(czasy.wywolania, QStringList{QStringLiteral("edycja %1").arg(rejestracje[0])});
    EXPECT_EQ(p[QStringLiteral("RODZAJ_OPERACJI")], QStringLiteral("1"));
    EXPECT_GT(l->RefreshCount, przed);
    l->BeforeDestroy();
}

// The global register's view: the registration's rows share its key across kinds, so a row is named by
// (ID, RODZAJ_OPERACJI), never by ID alone; each row carries its item, its order and its stage.
TEST(RejestrCzasu, WidokRejestruGlobalnego)
{
    aplikacja();
    const int zpr = zlecenie(QStringLiteral("ZP-RCP-WID"), 2, QStringLiteral("'W-17'"));
    const int poz = pozycja(numerSeryjny(QStringLiteral("ZP-RCP-WID-1")), QString::number(zpr), "7", 2);
    const int epr = etap(poz, "E-RCP-W", 3);
    const int zamknieta = klucz("G_ECZ_ID");
    const int otwarta = klucz("G_ECZ_ID");
    wykonaj(QStringLiteral("INSERT INTO ETAPY_CZASY (ID, FK_ECZ_PRC, FK_ECZ_EPR, FK_ECZ_ZPRPZ, FK_ECZ_ZPR, DATA_START, "
                           "DATA_STOP) VALUES (%1, 1, %2, %3, %4, '2026-03-04 08:00:00', '2026-03-04 10:00:00')")
                .arg(zamknieta)
                .arg(epr)
                .arg(poz)
                .arg(zpr));
    // Item and stage stay NULL along with the stop, so the view must keep the row even where it
    // finds nothing to join.
    wykonaj(QStringLiteral("INSERT INTO ETAPY_CZASY (ID, FK_ECZ_PRC, FK_ECZ_ZPR, DATA_START) VALUES (%1, 1, %2, "
                           "'2026-03-05 08:00:00')")
                .arg(otwarta)
                .arg(zpr));
    const int ilosc = iloscRejestracji(zamknieta, "2026-03-04 09:00:00");

    // The whole view: as many rows as distinct (ID, kind) pairs, while IDs repeat by design.
    const QString pary = QStringLiteral("SELECT COUNT(*) - COUNT(DISTINCT CAST(ID AS VARCHAR(12)) || '/' || "
                                        "CAST(RODZAJ_OPERACJI AS VARCHAR(2))) FROM V_RCP");
    // Registration 10 gives the pairs 10/0 and 10/1, which count as two, so the difference is zero
    // unless a pair repeats. The slash keeps ID 1 with kind 12 apart from ID 11 with kind 2.
    EXPECT_EQ(liczba(pary), 0);
    // The closed registration alone has two rows under one ID, so the surplus is at least 1
    // whatever else the database holds.
    EXPECT_GT(liczba(QStringLiteral("SELECT COUNT(*) - COUNT(DISTINCT ID) FROM V_RCP")), 0);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM V_RCP WHERE ID IN (%1, %2, %3)")
                         .arg(zamknieta)
                         .arg(otwarta)
                         .arg(-ilosc)),
              4);

    const struct
    {
        const char *opis;
        int id, rodzaj;
        // An SQL expression joining the columns into one text, so a case needs a single query.
        // Joining with NULL gives NULL in SQL, hence COALESCE around columns that may be empty;
        // the casts to INTEGER drop the decimals of quantities, so 7 compares as "7".
        const char *kolumny;
        QString oczekiwane;
    } przypadki[] = {
        {"the closed registration's start", zamknieta, 0,
         "CAST(ILOSC AS INTEGER) || '|' || ZPR_KOD || '|' || ZPR_NUMER_WEWNETRZNY || '|' || ZPRPZ_STATUS || '|' || "
         "CAST(ZPRPZ_ILOSC AS INTEGER) || '|' || EPR_KOD || '|' || EPR_LP || '|' || CAST(EPR_ILOSC_ZAKONCZONA AS "
         "INTEGER) || '|' || CAST(CZAS_OPERACJI AS VARCHAR(24)) || '|' || COALESCE(EIL_ID, 0)",
         QStringLiteral("0|ZP-RCP-WID|W-17|2|7|E-RCP-W|3|0|2026-03-04 08:00:00.0000|0")},
        {"its stop: the registration's quantity, the sum of its quantities", zamknieta, 1,
         "CAST(ILOSC AS INTEGER) || '|' || ZPRPZ_STATUS || '|' || EPR_LP || '|' || CAST(CZAS_OPERACJI AS "
         "VARCHAR(24)) || '|' || COALESCE(EIL_ID, 0)",
         QStringLiteral("1|2|3|2026-03-04 10:00:00.0000|0")},
        {"its quantity: kind 2 with the quantity's key", -ilosc, 2,
         "CAST(ILOSC AS INTEGER) || '|' || ZPR_KOD || '|' || EPR_LP || '|' || EIL_ID",
         QStringLiteral("1|ZP-RCP-WID|3|%1").arg(ilosc)},
        {"a registration without item or stage keeps its row", otwarta, 0,
         "ZPR_KOD || '|' || COALESCE(ZPRPZ_STATUS, -1) || '|' || COALESCE(EPR_LP, -1)",
         QStringLiteral("ZP-RCP-WID|-1|-1")},
    };
    for (const auto &c : przypadki) {
        SCOPED_TRACE(c.opis);
        // The column text is inserted first and must hold no percent markers, or the key and the
        // kind would land inside it.
        EXPECT_EQ(wartosc(QStringLiteral("SELECT %1 FROM V_RCP WHERE ID = %2 AND RODZAJ_OPERACJI = %3")
                              .arg(QLatin1String(c.kolumny))
                              .arg(c.id)
                              .arg(c.rodzaj))
                      .toString(),
                  c.oczekiwane);
    }
}

}   // namespace rejestr_czasu_test
