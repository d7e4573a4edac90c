// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The production boards over the fixtures of sql_tablice: each fixture's records placed at the
// identifier numbers the boards name, a plain logic object per identifier, the main list's logic
// object, and list creators standing in for the modules' lists (a list of ID and KOD, and the
// operations tree).

#include "ViewsTestSupport.h"

#include "CommonDbSupport.h"
#include "FbQuery.h"
#include "uAppLog.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "TreeList.h"
#include "uAppData.h"
#include "uAppRepozytoria.h"
#include "uLog.h"
#include "uLogMain.h"
#include "ufmMainLst.h"
#include "uvynOtwieracze.h"
#include "uvynRefreshData.h"
#include "uxfmLista.h"
#include "uxfmTreeListBazowa.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

namespace tablice_test {

// The logic of an identifier these tests only list and delete: the base's behaviour, no right asked.
class LogBezPraw : public TLog
{
public:
    // The number passed on to the base is the same one the object is registered under in
    // przygotuj.
    explicit LogBezPraw(int n) : TLog(n) { UstawPrawa(BezPrawa); }
};

using namespace vynSqlGlobal;

// Runs one statement and commits it, so a failure midway through dane leaves the earlier
// statements in place. A result of 0 or less fails the test and skips the commit, but ASSERT
// leaves only this function: the caller carries on with its next statement.
inline void sql(const QString &tekst)
{
    ASSERT_GT(AppDM->DbT->ModSql(tekst), 0) << tekst.toStdString();
    AppDM->DbT->CommitTrans();
}

// Turns an identifier's name into the number that the Logs and ListFrames maps use as their key.
inline int id(const char *nazwa)
{
    return views_test::id(nazwa);
}

inline vyn::widgets::GridColumnSpec kolumna(const char *pole, bool widoczna = true)
{
    vyn::widgets::GridColumnSpec k;
    // The name is the field with a fixed prefix, so ID becomes tvMainID. klucze finds the key
    // column by exactly that name.
    k.name = QStringLiteral("tvMain") + QString::fromLatin1(pole);
    k.field = QString::fromLatin1(pole);
    k.visible = widoczna;
    return k;
}

// A module's list on a board: ID and KOD of its view.
class ListaModulu : public TxfmLista
{
public:
    ListaModulu(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
        : TxfmLista(logIndex, sqlIndex, params, owner)
    {
        cxgrMain->show();
        // Hidden from the user but still needed: klucze reads the row keys from this column.
        tvMain->addColumn(kolumna("ID", false));
        tvMain->addColumn(kolumna("KOD"));
        // Sorting by key gives the rows a fixed order, so a test can compare the result of klucze
        // with a plain list.
        rdMain->ForceOrder = QStringLiteral("ID");
    }
};

// The operations tree: employee groups over their operations.
class DrzewoOperacji : public TxfmTreeListBazowa
{
public:
    // Adds the single visible column and then fills the tree from its view. The view's record must
    // already be in place, which przygotuj sees to under MI_OTC_TREE.
    DrzewoOperacji(int logIndex, int sqlIndex, const TAppMapa *params, QWidget *owner)
        : TxfmTreeListBazowa(logIndex, sqlIndex, params, owner)
    {
        vyn::widgets::TreeListColumn kod;
        kod.name = QStringLiteral("clKod");
        kod.field = QStringLiteral("KOD");
        kod.width = 200;
        cxdbtlMain->addColumn(kod);
        FillTree(QStringLiteral("V_T_OTC_DRZEWO"));
    }
};

// Keys of the list's rows in their order.
inline QList<int> klucze(const TxfmListaBazowa &lista)
{
    QList<int> wynik;
    // The column is looked up by name and not by position, so the list may show its columns in
    // another order. It must have been added through kolumna or be named the same way.
    const int k = lista.tvMain->columnIndex(QStringLiteral("tvMainID"));
    // Follows the grid's current row order. A value that is not a number turns into 0 in toInt, so
    // a 0 in the result points to a row without a usable key.
    for (int r = 0; r < lista.tvMain->rowCount(); ++r)
        wynik << lista.tvMain->value(r, k).toInt();
    return wynik;
}

// Focuses the row of the key and lets the data set follow; false when the list has no such row.
inline bool przejdz(TxfmListaBazowa &lista, int klucz)
{
    // The answer is stored before the events run, so it tells whether the row was found at that
    // moment.
    const bool jest = lista.tvMain->locate(QStringLiteral("ID"), klucz);
    // Lets queued events run before the caller reads the data set; without this it could still
    // stand on the previous row.
    QCoreApplication::processEvents();
    return jest;
}

// Once per program: the records, the logic objects and the list creators.
inline void przygotuj()
{
    // A static inside an inline function is one variable for the whole program, so the preparation
    // runs once even when several test files include this header.
    static bool gotowe = false;
    if (gotowe)
        return;
    // Set before the work starts, so a later call returns at once even if this run did not get to
    // its end.
    gotowe = true;
    views_test::prepare();
    common_db::prepare();
    // An object that is already there is kept, so other test support may have created it first.
    if (!AppData)
        AppData = new TAppData();
    using common_db::fields;
    using common_db::place;
    const TvynFieldMap prc = fields({{"ID", dbfInteger},
                                     {"KOD", dbfText},
                                     {"IMIE", dbfText},
                                     {"NAZWISKO", dbfText},
                                     {"GPR_KOD", dbfText},
                                     {"NIEAKTYWNY", dbfInteger},
                                     {"SYSTEMOWY", dbfInteger}});
    const TvynFieldMap idKod = fields({{"ID", dbfInteger}, {"KOD", dbfText}});
    const TvynFieldMap pozycje =
        fields({{"ID", dbfInteger}, {"GRUPA", dbfInteger}, {"KOD", dbfText}, {"FK_GPRC", dbfInteger}});
    // These five identifiers use the same name and the same fields for reading and writing, so
    // each is placed twice: first as a table record, then as a view record.
    for (bool widok : {false, true}) {
        place("MI_PRC", "T_PRC", prc, widok);
        place("MI_AGR", "T_AGR",
              fields({{"ID", dbfInteger},
                      {"KOD", dbfText},
                      {"GODZINA_PRACY_OD", dbfText},
                      {"GODZINA_PRACY_DO", dbfText},
                      {"UWAGI", dbfText}}),
              widok);
        place("MI_GPRC", "T_GPRC", fields({{"ID", dbfInteger}, {"KOD", dbfText}, {"SYSTEMOWY", dbfInteger}}), widok);
        place("MI_ZPR", "T_ZPR", fields({{"ID", dbfInteger}, {"KOD", dbfText}, {"STATUS", dbfInteger}}), widok);
        place("MI_ZPRPZ", "T_ZPRPZ",
              fields({{"ID", dbfInteger}, {"KOD", dbfText}, {"FK_ZPR", dbfInteger}, {"ILOSC", dbfDecimal}}), widok);
    }
    // Here table and view differ, so they are placed separately: rows are written to T_APR with
    // three columns, while V_T_APR adds the texts of the employee and the group.
    place("MI_APR", "T_APR", fields({{"ID", dbfInteger}, {"FK_APR_AGR", dbfInteger}, {"FK_APR_PRC", dbfInteger}}));
    place("MI_APR", "V_T_APR",
          fields({{"ID", dbfInteger},
                  {"FK_APR_AGR", dbfInteger},
                  {"FK_APR_PRC", dbfInteger},
                  {"PRC_KOD", dbfText},
                  {"PRC_IMIE", dbfText},
                  {"PRC_NAZWISKO", dbfText},
                  {"AGR_KOD", dbfText}}),
          true);
    place("MI_PPR", "T_PPR",
          fields({{"ID", dbfInteger},
                  {"FK_PPR_PRC", dbfInteger},
                  {"FK_PPR_ZPR", dbfInteger},
                  {"FK_PPR_ZPRPZ", dbfInteger},
                  {"STATUS", dbfInteger}}));
    place("MI_PPR", "V_T_PPR",
          fields({{"ID", dbfInteger},
                  {"FK_PPR_PRC", dbfInteger},
                  {"FK_PPR_ZPR", dbfInteger},
                  {"FK_PPR_ZPRPZ", dbfInteger},
                  {"PRC_KOD", dbfText},
                  {"PRC_IMIE", dbfText},
                  {"PRC_NAZWISKO", dbfText},
                  {"AGR_KOD", dbfText},
                  {"EPR_KOD", dbfText},
                  {"GPRC_KOD", dbfText}}),
          true);
    // Only a view record is placed for this identifier; it gets no table in this function.
    place("MI_ZPRPRC", "V_T_ZPRPRC",
          fields({{"ID", dbfInteger},
                  {"FK_PRC", dbfInteger},
                  {"STATUS", dbfInteger},
                  {"PRD_KOD", dbfText},
                  {"ZPR_KOD", dbfText}}),
          true);
    place("MI_PRD", "V_T_PRD",
          fields({{"ID", dbfInteger},
                  {"NUMER_SERYJNY", dbfText},
                  {"PRD_KOD", dbfText},
                  {"PPR_STATUS", dbfInteger},
                  {"ZPR_KOD", dbfText},
                  {"ZPRPZ_ILOSC", dbfDecimal},
                  {"FK_PRC", dbfInteger},
                  {"FK_ZPR", dbfInteger},
                  {"STATUS", dbfInteger}}),
          true);
    // std::pair deduces plain character pointers from the literals, so all four entries have one
    // type in spite of their different lengths, as the braced list requires.
    for (const auto &[identyfikator, widok] : {std::pair{"MI_SMG", "V_T_SMG"}, std::pair{"MI_DPZRZR", "V_T_DPZRZR"},
                                               std::pair{"MI_LPE", "V_T_LPE"}, std::pair{"MI_TPR", "V_T_TPR"}})
        place(identyfikator, widok, idKod, true);
    place("MI_OTC_TREE", "V_T_OTC_DRZEWO",
          fields({{"POZIOM", dbfInteger},
                  {"ID", dbfInteger},
                  {"KEY_FIELD", dbfText},
                  {"PARENT_FIELD", dbfText},
                  {"MAIN_INDEX", dbfText},
                  {"IMAGE_INDEX", dbfInteger},
                  {"KOD", dbfText}}),
          true);
    // Four identifiers share one table for their rows. GRUPA is the column that keeps their rows
    // apart, as the numbers 1 to 5 in dane show.
    for (const char *identyfikator : {"MI_PRD", "MI_LPE", "MI_TPR", "MI_OTC_TREE"})
        place(identyfikator, "T_POZYCJE", pozycje);
    place("MI_WSC", "WYDRUKI_SCHEMATY",
          fields({{"ID", dbfInteger}, {"KOD", dbfText}, {"GRUPA", dbfInteger}, {"NIEAKTYWNY", dbfInteger}}));

    // A logic object already registered for an identifier is left alone; the plain one fills only
    // the gaps.
    for (const char *identyfikator : {"MI_PRC", "MI_APR", "MI_AGR", "MI_GPRC", "MI_ZPR", "MI_ZPRPZ", "MI_PPR", "MI_PRD",
                                      "MI_LPE", "MI_TPR", "MI_OTC_TREE"})
        if (!AppIF->Logs.Val(id(identyfikator)))
            AppIF->Logs.InsOvr(id(identyfikator), new LogBezPraw(id(identyfikator)));
    // Set without looking first, so MI_MAIN ends up with the main list's logic whatever was there
    // before.
    AppIF->Logs.InsOvr(id("MI_MAIN"), new LogMain);

    AppIF->ListFrames.InsOvr(id("MI_MAIN"), &UtworzRamke<TfmMainLst>);
    // The map stores functions that create a list, so no widget exists until a board asks for one.
    // MI_PRCMAIN, MI_SMG, MI_NSRZAM and MI_TPR2 get a list here but no logic object above.
    for (const char *identyfikator :
         {"MI_PRCMAIN", "MI_GPRC", "MI_ZPRPZ", "MI_ZPR", "MI_SMG", "MI_NSRZAM", "MI_LPE", "MI_TPR2"})
        AppIF->ListFrames.InsOvr(id(identyfikator), &UtworzRamke<ListaModulu>);
    AppIF->ListFrames.InsOvr(id("MI_OTC_TREE"), &UtworzRamke<DrzewoOperacji>);
}

// The fixtures' rows, written anew.
inline void dane()
{
    // Rows that refer to others are deleted first, for example T_APR and T_PPR before T_PRC, and
    // T_ZPRPZ before T_ZPR, so the order also suits enforced foreign keys. WYDRUKI_SCHEMATY is
    // emptied and gets no new rows.
    for (const char *tabela :
         {"T_APR", "T_PPR", "T_PRC", "T_AGR", "T_GPRC", "T_ZPRPZ", "T_ZPR", "T_POZYCJE", "WYDRUKI_SCHEMATY"})
        sql(QStringLiteral("DELETE FROM ") + QString::fromLatin1(tabela));
    // Referenced rows come before those that use them. Each table with explicit keys has its own
    // range, such as 10 to 12 for groups and 30 to 31 for orders, so a key shows which table it
    // came from. Edge cases are included: employee 4 is in no group, employee 5 and row 22 are
    // marked SYSTEMOWY, group 12 has no members and its shift runs past midnight.
    const char *wiersze[] = {
        "INSERT INTO T_PRC (ID, KOD, IMIE, NAZWISKO, GPR_KOD) VALUES (1, 'P1', 'Anna', 'Nowak', 'SPAW')",
        "INSERT INTO T_PRC (ID, KOD, IMIE, NAZWISKO, GPR_KOD) VALUES (2, 'P2', 'Jan', 'Kowalski', 'SPAW')",
        "INSERT INTO T_PRC (ID, KOD, IMIE, NAZWISKO, GPR_KOD) VALUES (3, 'P3', 'Ewa', 'Wiśniewska', 'MONT')",
        "INSERT INTO T_PRC (ID, KOD, IMIE, NAZWISKO, GPR_KOD) VALUES (4, 'P4', 'Piotr', 'Zieliński', 'MONT')",
        "INSERT INTO T_PRC (ID, KOD, IMIE, NAZWISKO, SYSTEMOWY) VALUES (5, 'SYS', 'System', '', 1)",
        "INSERT INTO T_AGR (ID, KOD, GODZINA_PRACY_OD, GODZINA_PRACY_DO, UWAGI) VALUES (10, 'Brygada A', '06:00', "
        "'14:00', 'Hala 1')",
        "INSERT INTO T_AGR (ID, KOD, GODZINA_PRACY_OD, GODZINA_PRACY_DO, UWAGI) VALUES (11, 'Brygada B', '14:00', "
        "'22:00', '')",
        "INSERT INTO T_AGR (ID, KOD, GODZINA_PRACY_OD, GODZINA_PRACY_DO, UWAGI) VALUES (12, 'Brygada C', '22:00', "
        "'06:00', 'nocna')",
        "INSERT INTO T_APR (FK_APR_AGR, FK_APR_PRC) VALUES (10, 1)",
        "INSERT INTO T_APR (FK_APR_AGR, FK_APR_PRC) VALUES (10, 2)",
        "INSERT INTO T_APR (FK_APR_AGR, FK_APR_PRC) VALUES (11, 3)",
        "INSERT INTO T_GPRC (ID, KOD, SYSTEMOWY) VALUES (20, 'Spawacze', 0)",
        "INSERT INTO T_GPRC (ID, KOD, SYSTEMOWY) VALUES (21, 'Monterzy', 0)",
        "INSERT INTO T_GPRC (ID, KOD, SYSTEMOWY) VALUES (22, 'SYSTEM', 1)",
        "INSERT INTO T_ZPR (ID, KOD, STATUS) VALUES (30, 'ZP/1/2026', 0)",
        "INSERT INTO T_ZPR (ID, KOD, STATUS) VALUES (31, 'ZP/2/2026', 1)",
        "INSERT INTO T_ZPRPZ (ID, KOD, FK_ZPR, ILOSC) VALUES (40, 'Rama', 30, 2)",
        "INSERT INTO T_ZPRPZ (ID, KOD, FK_ZPR, ILOSC) VALUES (41, 'Koło', 30, 4)",
        "INSERT INTO T_ZPRPZ (ID, KOD, FK_ZPR, ILOSC) VALUES (42, 'Oś', 31, 1)",
        "INSERT INTO T_PPR (ID, FK_PPR_PRC, FK_PPR_ZPR, FK_PPR_ZPRPZ, STATUS) VALUES (50, 1, 30, 40, 0)",
        "INSERT INTO T_PPR (ID, FK_PPR_PRC, FK_PPR_ZPR, FK_PPR_ZPRPZ, STATUS) VALUES (51, 2, 30, 41, 1)",
        "INSERT INTO T_PPR (ID, FK_PPR_PRC, FK_PPR_ZPR, FK_PPR_ZPRPZ, STATUS) VALUES (52, 3, 31, 42, 2)",
        "INSERT INTO T_POZYCJE (ID, GRUPA, KOD) VALUES (60, 1, 'Stal 2 mm')",
        "INSERT INTO T_POZYCJE (ID, GRUPA, KOD) VALUES (61, 1, 'Profil 40x40')",
        "INSERT INTO T_POZYCJE (ID, GRUPA, KOD) VALUES (62, 2, 'ZAM/7/2026')",
        "INSERT INTO T_POZYCJE (ID, GRUPA, KOD) VALUES (63, 3, 'LP/1/2026')",
        "INSERT INTO T_POZYCJE (ID, GRUPA, KOD) VALUES (64, 4, 'Spawanie ramy')",
        "INSERT INTO T_POZYCJE (ID, GRUPA, KOD, FK_GPRC) VALUES (65, 5, 'Cięcie', 20)",
        "INSERT INTO T_POZYCJE (ID, GRUPA, KOD, FK_GPRC) VALUES (66, 5, 'Spawanie', 20)",
        "INSERT INTO T_POZYCJE (ID, GRUPA, KOD, FK_GPRC) VALUES (67, 5, 'Montaż', 21)",
    };
    // The rows contain Polish letters, so they are decoded as UTF-8; the Latin-1 conversion used
    // for table names would garble them.
    for (const char *w : wiersze)
        sql(QString::fromUtf8(w));
}

// The members of a piece-work group as "group:employee" pairs in key order.
inline QStringList czlonkowie()
{
    // Right after dane the result is 10:1, 10:2, 11:3. Pairs are used because the T_APR rows are
    // written without an ID of their own.
    QStringList wynik;
    auto q = AppLog::GetQueryBySql(
        QStringLiteral("SELECT FK_APR_AGR, FK_APR_PRC FROM T_APR ORDER BY FK_APR_AGR, FK_APR_PRC"));
    // A query that could not be opened gives an empty list, which looks the same as a table
    // without members.
    if (!q || !q->isActive())
        return wynik;
    for (q->first(); !q->eof(); q->next())
        wynik << q->text(QStringLiteral("FK_APR_AGR")) + u':' + q->text(QStringLiteral("FK_APR_PRC"));
    return wynik;
}

}   // namespace tablice_test
