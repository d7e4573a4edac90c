// SPDX-License-Identifier: GPL-3.0-or-later
// The in-code definitions against a database made from db/ alone: every column that a set entry, a
// join, a variant's condition, a generated-view action's condition or a computed field names exists in each object the database has; the objects it lacks are
// exactly the rows of db/PENDING.md's "Objects the in-code definitions read", with the columns named.
#include "DefinitionsTest.h"
#include "Texts.h"
#include "FbTransaction.h"
#include "MarkdownTable.h"
#include "TestDatabase.h"
#include "uvynDbTable.h"
#include "uvynInterface.h"
#include "uvynPresentationSet.h"
#include "uvynPrezentacjaAkcja.h"

#include <QFile>
#include <QRegularExpression>
#include <map>
#include <set>

namespace {

using Kolumny = std::map<QString, std::set<QString>>;   // object -> columns

// Declared fields that nothing names and that the database object lacks. Only shrinks.
const std::set<std::pair<QString, QString>> kMogaBrakowac = {
    {"GRUPA_PRODUKTOWA", "FK_JM"},
    {"GRUPA_PRODUKTOWA", "OPIS_EGZEMPLARZA"},
    {"GRUPA_PRODUKTOWA", "OPIS_EGZEMPLARZA_PRZEZNACZENIE"},
    {"GRUPA_PRODUKTOWA", "NAZWA_NA_ZO"},
    {"GRUPA_PRODUKTOWA", "DOMYSLNA_WIELKOSC_PARTII"},
    {"PRODUKTY", "DOMYSLNA_WIELKOSC_PARTII"},
    {"SKLADNIKI_RECEPTURY", "FK_PRD"},   // the recipe's product: a column of V_SKLADNIKI_RECEPTURY only
};

// Columns that callers of the generated views name, built elsewhere: the dependent usage list's link and
// the analyses window's conditions.
const std::set<std::pair<QString, QString>> kWolajacy = {
    {"SKLADNIKI_RECEPTURY", "FK_PRD_SKLADNIK"},
    {"V_ROZLICZENIE_PRACOWNIKOW", "ZPRPZ_STATUS"},
    {"V_ROZLICZENIE_PRACOWNIKOW", "EPR_ZAKONCZONY"},
};

class Schema : public DefinitionsTest
{
protected:
    void SetUp() override { buildDictionary(); }

    // Qualified columns of a computed field's SQL: the qualifier is a description's alias, or a
    // table the expression itself names with an alias ("KURSY_WALUT KWL"); and the one column of a
    // "SELECT FIRST 1 <column> FROM <table>" subquery.
    static void zWyrazenia(const QString &sql, Kolumny &wynik)
    {
        std::map<QString, QString> aliasy;
        for (auto it = MTabel->begin(); it != MTabel->end(); ++it) {
            if (vynJakoTabela(it->second) && !it->second->getAlias().isEmpty())
                aliasy[it->second->getAlias()] = it->first;
        }
        static const QRegularExpression lokalne(QStringLiteral("(?:FROM|JOIN)\\s+([A-Z_]+)\\s+([A-Z0-9_]+)"));
        for (auto m = lokalne.globalMatch(sql); m.hasNext();) {
            const auto d = m.next();
            aliasy[d.captured(2)] = d.captured(1);
        }
        static const QRegularExpression kwalifikowane(QStringLiteral("\\b([A-Z][A-Z0-9_]*)\\.([A-Z][A-Z0-9_]*)\\b"));
        for (auto m = kwalifikowane.globalMatch(sql); m.hasNext();) {
            const auto d = m.next();
            ASSERT_TRUE(aliasy.count(d.captured(1))) << qPrintable(sql);
            wynik[aliasy[d.captured(1)]].insert(d.captured(2));
        }
        static const QRegularExpression podzapytanie(
            QStringLiteral("SELECT\\s+FIRST\\s+\\d+\\s+([A-Z_]+)\\s+FROM\\s+([A-Z_]+)"));
        for (auto m = podzapytanie.globalMatch(sql); m.hasNext();) {
            const auto d = m.next();
            wynik[d.captured(2)].insert(d.captured(1));
        }
    }

    // Every column the definitions name, by object.
    static Kolumny nazwane()
    {
        Kolumny wynik;
        for (auto it = MTabel->begin(); it != MTabel->end(); ++it) {
            TvynDbView *widok = vynJakoWidok(it->second);
            if (!widok)
                continue;
            for (const TvynDbTablesConnections &p : widok->polaczenia) {
                wynik[p.getFirst()->getName()].insert(QStringLiteral("ID"));
                const TvynMap<QString> klucze = vynJakoTabela(p.getSecond())->getKluczeObce();
                for (auto k = klucze.begin(); k != klucze.end(); ++k) {
                    if (k->second == p.getFirst()->getName()) {
                        wynik[p.getSecond()->getName()].insert(k->first);
                        break;
                    }
                }
            }
            for (auto &[nazwa, pole] : widok->pola)
                zWyrazenia(pole.getParam(QStringLiteral("SQL")), wynik);
            for (const QString &wariant : widok->nazwyWariantow())
                for (const auto &warunek : *widok->getWariant(wariant))
                    wynik[warunek->getTable()].insert(warunek->getField());
        }
        // The fields of the generated-view actions' fixed conditions: columns of the queried object, or of
        // the condition's table when the query reads a view description's joins.
        for (const auto &[nazwa, obiekt] : *registry().Kontenery.Val(QStringLiteral("TvynAction"))) {
            const auto *akcja = dynamic_cast<const TvynPrezentacjaAkcja *>(obiekt);
            if (!akcja || !akcja->definicja().warunek)
                continue;
            const QStringList pozycje = QString::fromUtf8(akcja->definicja().warunek).split(u':');
            const QString widok = QString::fromUtf8(akcja->definicja().widok);
            for (qsizetype i = 0; i + 4 < pozycje.size(); i += 6)
                wynik[vynJakoWidok(MTabel->get(widok)) ? pozycje[i + 4] : widok].insert(pozycje[i + 1]);
        }
        for (const auto &[obiekt, kolumna] : kWolajacy)
            wynik[obiekt].insert(kolumna);
        for (auto it = MPrezentacji->begin(); it != MPrezentacji->end(); ++it) {
            for (const TvynPresentationSet &w : it->second->zestawy) {
                if (!vynJakoWidok(MTabel->get(w.tabela)))
                    wynik[w.tabela].insert(w.pole);
            }
        }
        return wynik;
    }

    static QList<QStringList> oczekujace()
    {
        QFile plik(QStringLiteral(TARVO_PENDING_MD));
        EXPECT_TRUE(plik.open(QIODevice::ReadOnly));
        QList<QStringList> wiersze;
        QString blad;
        EXPECT_TRUE(markdown::tableBelow(QString::fromUtf8(plik.readAll()).split(u'\n'),
                                         QStringLiteral("Objects the in-code definitions read"), 3, &wiersze, &blad))
            << qPrintable(blad);
        return wiersze;
    }
};

}   // namespace

TEST_F(Schema, NamedColumnsExistOrWaitInThePendingList)
{
    vyn::fb::FbAttachment db = TestDatabase::instance().openAttachment();
    vyn::fb::FbTransaction tr(db, vyn::fb::FbTransactionMode::ReadOnly);
    Kolumny brakujace;
    for (const auto &[obiekt, kolumny] : nazwane()) {
        if (!db.exists(tr, vyn::fb::FbObjectKind::Relation, obiekt)) {
            brakujace[obiekt] = kolumny;
            continue;
        }
        std::set<QString> w_bazie;
        for (const vyn::fb::FbColumn &c : db.relationColumns(tr, obiekt))
            w_bazie.insert(c.name);
        for (const QString &k : kolumny)
            EXPECT_TRUE(w_bazie.count(k)) << qPrintable(obiekt + u'.' + k);
    }
    Kolumny wypisane;
    for (const QStringList &w : oczekujace()) {
        for (const QString &k : w[1].split(u','))
            wypisane[w[0]].insert(k.trimmed());
        EXPECT_FALSE(w[2].isEmpty()) << qPrintable(w[0]);
    }
    EXPECT_EQ(wypisane, brakujace);
    tr.commit();
}

TEST_F(Schema, DeclaredFieldsExistUnlessListed)
{
    vyn::fb::FbAttachment db = TestDatabase::instance().openAttachment();
    vyn::fb::FbTransaction tr(db, vyn::fb::FbTransactionMode::ReadOnly);
    std::set<std::pair<QString, QString>> nieznalezione;
    for (auto it = MTabel->begin(); it != MTabel->end(); ++it) {
        TvynDbTable *t = vynJakoTabela(it->second);
        if (!t || !db.exists(tr, vyn::fb::FbObjectKind::Relation, t->getName()))
            continue;
        std::set<QString> w_bazie;
        for (const vyn::fb::FbColumn &c : db.relationColumns(tr, t->getName()))
            w_bazie.insert(c.name);
        for (auto &[nazwa, pole] : t->pola) {
            if (!w_bazie.count(nazwa))
                nieznalezione.insert({t->getName(), nazwa});
        }
    }
    EXPECT_EQ(nieznalezione, kMogaBrakowac);
    tr.commit();
}

// The described system tables hold every described field in a type that carries the field's TYP (a
// whole number carries into FT_FLOAT: the parcel numbers are BIGINT in the database).
TEST_F(Schema, SystemTableFieldsHaveCompatibleTypes)
{
    using vyn::rtl::FieldType;
    const std::map<QString, std::set<FieldType>> zgodne = {
        {"FT_INT", {FieldType::SmallInt, FieldType::Integer, FieldType::LargeInt, FieldType::Boolean}},
        {"FT_STR", {FieldType::String, FieldType::Memo}},
        {"FT_FLOAT",
         {FieldType::Float, FieldType::Decimal, FieldType::SmallInt, FieldType::Integer, FieldType::LargeInt}},
        {"FT_DATE", {FieldType::Date, FieldType::DateTime}},
        {"FT_DATETIME", {FieldType::DateTime}},
        {"FT_UNKNOWN", {FieldType::Blob, FieldType::Memo}},
    };
    vyn::fb::FbAttachment db = TestDatabase::instance().openAttachment();
    vyn::fb::FbTransaction tr(db, vyn::fb::FbTransactionMode::ReadOnly);
    for (const char *nazwa : {"EWIDENCJA", "KONFIGURACJA", "ZALACZNIKI", "UZYTKOWNICY"}) {
        TvynDbTable *t = table(QString::fromLatin1(nazwa));
        ASSERT_NE(t, nullptr) << nazwa;
        std::map<QString, FieldType> w_bazie;
        for (const vyn::fb::FbColumn &c : db.relationColumns(tr, t->getName()))
            w_bazie[c.name] = c.type;
        for (auto &[pole, f] : t->pola) {
            const auto kolumna = w_bazie.find(pole);
            if (kolumna == w_bazie.end())
                continue;   // a missing field fails DeclaredFieldsExistUnlessListed
            const QString typ = f.getParam(QStringLiteral("TYP"));
            const auto dozwolone = zgodne.find(typ);
            ASSERT_NE(dozwolone, zgodne.end()) << nazwa << "." << qPrintable(pole) << " " << qPrintable(typ);
            EXPECT_TRUE(dozwolone->second.count(kolumna->second))
                << nazwa << "." << qPrintable(pole) << " " << qPrintable(typ) << " " << int(kolumna->second);
        }
    }
    tr.commit();
}

// The production analysis reads its real view: the query of its set runs on a database made from db/.
TEST_F(Schema, TheProductionAnalysisReadsItsView)
{
    TvynParametry p(QStringLiteral("PARAM_SET"), QStringLiteral("ANALIZA_PRODUKTY"));
    p.Ins(QStringLiteral("VIEW"), QStringLiteral("V_RPRPRD_PRDBAZ"));
    registry().Exe(QStringLiteral("PREPARE_SQL"), &p);
    const QString sql = p.Val(QStringLiteral("_SQL_QUERY")).toString();
    ASSERT_TRUE(sql.contains(QStringLiteral("FROM V_RPRPRD_PRDBAZ"))) << qPrintable(sql);
    EXPECT_EQ(rows(sql), QStringList());
}
