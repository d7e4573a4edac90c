// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// In-code metadata of database tables and views, declared at start from short texts and registered
// by name in MTabel:
//     auto *t = new TvynDbTable(IF, QStringLiteral("DOKUMENTY"), QStringLiteral("DEW"));
//     t->setPole(QStringLiteral("ID"));
//     t->setDomena(QStringLiteral("ID"), QStringLiteral(" D_ID"));           // domain from MDomen
//     t->setParametry(QStringLiteral("ID"), QStringLiteral(" OPIS=ID, GENERATOR=G_DEW_ID,"));
//     t->setAtrybuty(QStringLiteral("ID"), QStringLiteral(" VISIBLE,AUTOINCREMENT, REQ,"));
//     t->setKlucze_obce(QStringLiteral("KONTRAHENCI=FK_KNT,WALUTY=FK_WLT,"));
//     MTabel->add(t);                                                         // lives until the end
// Parameter texts are "KEY=value" items ended by "," or ":" (a value can hold neither; use setParametr
// for such values); attribute texts are items ended the same way. Parameters the framework reads:
// "TYP" (type code, taken from the domain when not given), "GENERATOR", "DEFAULT", "SQL" (a view's
// computed field); attributes: "REQ", "AUTOINCREMENT", "NSELECT".
// Names compare exactly; maps keep ordinal key order. Main thread only.

#include "uvynMap.h"
#include "uvynSet.h"
#include "uvynSingletonManager.h"
#include "vynframes16_export.h"

#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class TvynInterface;
class TvynDomena;
class TvynPresentationSetList;

// Operators of metadata and run-time conditions (0: no operator).
enum vynNewWhereOperators : qint32 {
    WO_EQ = 1,
    WO_NE = 2,
    WO_GT = 3,
    WO_GE = 4,
    WO_LT = 5,
    WO_LE = 6,
    WO_BT = 7,
    WO_NOTBT = 8,
    WO_LIKE = 9,
    WO_NOTLIKE = 10,
    WO_SW = 11,
    WO_IN = 12,
    WO_NOTIN = 13,
    WO_NULL = 14,
    WO_NOTNULL = 15,
    WO_LIKE_OR = 16,
};

// One condition: the field of `table`'s metadata compared with the values.
class VYNFRAMES16_EXPORT TvynDbNewWhereCondition
{
public:
    TvynDbNewWhereCondition(vynNewWhereOperators op, const QString &field, const QString &value1, const QString &value2,
                            const QString &table, bool flag);
    // value2 becomes "0".
    TvynDbNewWhereCondition(vynNewWhereOperators op, const QString &field, const QString &value1, const QString &table,
                            bool flag);
    // WO_EQ; value2 becomes "0".
    TvynDbNewWhereCondition(const QString &field, const QString &value1, const QString &table, bool flag);
    virtual ~TvynDbNewWhereCondition();

    vynNewWhereOperators getOperator() const { return m_operator; }
    QString getField() const { return m_field; }
    QString getValue1() const { return m_value1; }
    QString getValue2() const { return m_value2; }
    QString getTable() const { return m_table; }
    bool getFlag() const { return m_flag; }

private:
    vynNewWhereOperators m_operator;
    QString m_field;
    QString m_value1;
    QString m_value2;
    QString m_table;
    bool m_flag;
};

using TvynWarunkiWariantu = std::vector<std::unique_ptr<TvynDbNewWhereCondition>>;
// Sort orders: (table + "." + field, direction).
using TvynSortowania = std::vector<std::pair<QString, QString>>;

// A named condition variant with its sort orders; owns its conditions.
class VYNFRAMES16_EXPORT TvynWariant
{
public:
    explicit TvynWariant(const QString &nazwa);
    ~TvynWariant();
    TvynWariant(const TvynWariant &) = delete;
    TvynWariant &operator=(const TvynWariant &) = delete;

    QString getName() const { return m_nazwa; }
    // Takes the condition over.
    void dodajWarunek(TvynDbNewWhereCondition *warunek);
    void dodajSortowanie(const QString &tabela, const QString &pole, const QString &kierunek);

    TvynWarunkiWariantu warunki;
    TvynSortowania sortowania;

private:
    QString m_nazwa;
};

// A field (column) description, held by value in its table's or view's field map.
class VYNFRAMES16_EXPORT TvynDbTableField
{
public:
    TvynDbTableField() = default;
    explicit TvynDbTableField(const QString &nazwa);

    // Replaces the parameters with the parsed text; adds "TYP" from the domain when the text has none.
    void SetParams(const QString &tekst);
    // Replaces the attributes with the parsed text.
    void SetAttributes(const QString &tekst);
    // The domain registered under exactly that name in MDomen, or null.
    void setDomena(const QString &nazwaDomeny);
    TvynDomena *getDomena() const { return domena; }
    QString getName() const { return nazwa; }
    bool hasAttr(const QString &atrybut) { return atrybuty.Exs(atrybut); }
    // The parameter, or "" when absent.
    QString getParam(const QString &klucz) { return parametry.Val(klucz, QString()); }

    TvynDomena *domena = nullptr;   // not owned
    QString nazwa;
    TvynSet<QString> atrybuty;
    TvynMap<QString> parametry;
};

class TvynDbParent;

// A join of two metadata objects (not owned); an empty alias means the side's own alias applies.
class VYNFRAMES16_EXPORT TvynDbTablesConnections
{
public:
    TvynDbTablesConnections(TvynDbParent *first, TvynDbParent *second, const QString &operation);
    TvynDbTablesConnections(TvynDbParent *first, const QString &firstAlias, TvynDbParent *second,
                            const QString &operation);
    TvynDbTablesConnections(TvynDbParent *first, TvynDbParent *second, const QString &secondAlias,
                            const QString &operation);
    TvynDbTablesConnections(TvynDbParent *first, const QString &firstAlias, TvynDbParent *second,
                            const QString &secondAlias, const QString &operation);

    TvynDbParent *getFirst() const { return m_first; }
    TvynDbParent *getSecond() const { return m_second; }
    QString getFirstAlias() const { return m_aliases.first; }
    QString getSecondAlias() const { return m_aliases.second; }
    QString getOperation() const { return m_operation; }

private:
    TvynDbParent *m_first;
    TvynDbParent *m_second;
    std::pair<QString, QString> m_aliases;
    QString m_operation;
};

// Base of table and view metadata.
class VYNFRAMES16_EXPORT TvynDbParent
{
public:
    // An empty alias writes the warning "Nie przypisano aliasa dla " + name to the registry's log.
    TvynDbParent(TvynInterface *registry, const QString &name, const QString &alias);
    virtual ~TvynDbParent();
    TvynDbParent(const TvynDbParent &) = delete;
    TvynDbParent &operator=(const TvynDbParent &) = delete;

    // Declares a field; an existing one stays as it is.
    virtual void setPole(const QString &pole);
    // These act on a declared field only.
    virtual void setDomena(const QString &pole, const QString &domena);
    virtual void setParametry(const QString &pole, const QString &parametry);
    virtual void setAtrybuty(const QString &pole, const QString &atrybuty);
    // Adds one parameter (kept when the key is there) or one attribute, the text unchanged; creates the
    // field (with an empty own name) when undeclared. An empty field name shows "Brak pola.", an empty
    // key or attribute "Brak klucza."; false then.
    virtual bool setParametr(const QString &pole, const QString &klucz, const QString &wartosc);
    virtual bool setAtrybut(const QString &pole, const QString &atrybut);
    virtual void setAlias(const QString &alias);
    virtual QString getAlias() const;
    // Foreign-key field -> parent table name.
    virtual TvynMap<QString> zwrocTabelePowiazane() = 0;

    QString getName() const { return m_nazwa; }
    TvynInterface *getRegistry() const { return m_rejestr; }

    // The field description, or null.
    TvynDbTableField *pole(const QString &nazwa);

    // Variants are created on first use; the condition is taken over.
    void dodajWariant(const QString &wariant, TvynDbNewWhereCondition *warunek);
    void dodajSortowanie(const QString &wariant, const QString &tabela, const QString &pole, const QString &kierunek);
    // Null when there is no such variant.
    TvynWariant *znajdzWariant(const QString &wariant) const;
    const TvynWarunkiWariantu *getWariant(const QString &wariant) const;
    const TvynSortowania *getSortowanie(const QString &wariant) const;
    // The variant names, in name order.
    QStringList nazwyWariantow() const;

    TvynMap<TvynDbTableField> pola;

private:
    TvynWariant *wariant(const QString &nazwa);
    // The field, declared (with an empty own name) when it is not.
    TvynDbTableField &poleLubNowe(const QString &nazwa);

    std::map<QString, std::unique_ptr<TvynWariant>> m_warianty;
    QString m_nazwa;
    QString m_alias;
    TvynInterface *m_rejestr;
};

class VYNFRAMES16_EXPORT TvynDbTable : public TvynDbParent
{
public:
    TvynDbTable(TvynInterface *registry, const QString &name, const QString &alias);
    ~TvynDbTable() override;

    // Pairs "PARENT_TABLE=FK_FIELD" separated by ","; replaces the foreign-key map.
    void setKlucze_obce(const QString &tekst);
    TvynMap<QString> getKluczeObce() const { return kluczeObce; }
    // The parent table of a foreign-key field, or "".
    QString getTabelaNadrzedna(const QString &pole);
    // Default column list of presentations (field names separated by ",").
    void setKolejnosc(const QString &kolejnosc) { m_kolejnosc = kolejnosc; }
    QString getKolejnosc() const { return m_kolejnosc; }

    TvynMap<QString> zwrocTabelePowiazane() override;

    // Foreign-key field -> parent table.
    TvynMap<QString> kluczeObce;

private:
    QString m_kolejnosc;
};

class VYNFRAMES16_EXPORT TvynDbView : public TvynDbParent
{
public:
    TvynDbView(TvynInterface *registry, const QString &name, const QString &alias);
    ~TvynDbView() override;

    // "KEYWORD:SECOND:FIRST" (or with ","): a join of the two MTabel entries.
    void setLaczenie(const QString &tekst);
    void Add(const TvynDbTablesConnections &polaczenie) { polaczenia.push_back(polaczenie); }

    // The related tables of every join's sides, the first entry of a field winning.
    TvynMap<QString> zwrocTabelePowiazane() override;

    std::vector<TvynDbTablesConnections> polaczenia;
};

extern template class VYNFRAMES16_EXPORT TvynSingletonManager<TvynDbParent>;
extern template class VYNFRAMES16_EXPORT TvynSingletonManager<TvynPresentationSetList>;

// Table and view metadata by name.
extern VYNFRAMES16_EXPORT TvynSingletonManager<TvynDbParent> *MTabel;
// Presentation-set lists by name (uvynPresentationSet.h).
extern VYNFRAMES16_EXPORT TvynSingletonManager<TvynPresentationSetList> *MPrezentacji;
// Texts the main program appends at login.
extern VYNFRAMES16_EXPORT QStringList vZALACZNIKI;

// Whether the metadata is exactly a table (a view) and not something derived from it.
VYNFRAMES16_EXPORT TvynDbTable *vynJakoTabela(TvynDbParent *metadane);
VYNFRAMES16_EXPORT TvynDbView *vynJakoWidok(TvynDbParent *metadane);
