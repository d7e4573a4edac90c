// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Presentation sets: the ordered columns that a grid, pivot or form shows over one table or view, each
// with its table, field, parameters ("ALIAS" = the column's name in the select list) and attributes,
// and the relation map: for the main table and each parent table of its foreign keys, the column that
// carries that table's key. Built at start and registered in MPrezentacji:
//     auto *l = new TvynPresentationSetList(IF, QStringLiteral("OKN"), QStringLiteral("V_OSOBY_KONTAKTOWE"),
//                                           QStringLiteral("OKN_ID,OKN_FK_KNT,KNT_KOD"), true);
//     l->setTabelaGlowna(QStringLiteral("OSOBY_KONTAKTOWE"));   // also maps the relations
//     MPrezentacji->add(l);
// Generated from a view, each column's "ALIAS" is the table's alias + "_" + field. Names compare exactly,
// except that field lists admit fields without regard to letter case.

#include "uvynMap.h"
#include "uvynSet.h"
#include "vynframes16_export.h"

#include <QString>
#include <vector>

class TvynInterface;
class TvynDbTable;

// One column.
class VYNFRAMES16_EXPORT TvynPresentationSet
{
public:
    TvynPresentationSet() = default;
    TvynPresentationSet(const QString &tabela, const QString &pole, const TvynMap<QString> &parametry,
                        const TvynSet<QString> &atrybuty = {});

    void setParams(const TvynMap<QString> &p) { parametry = p; }
    void setAtrybuty(const TvynSet<QString> &a) { atrybuty = a; }
    // The parameter, or "" when absent.
    QString getParam(const QString &klucz) { return parametry.Val(klucz, QString()); }
    bool hasAttr(const QString &atrybut) { return atrybuty.Exs(atrybut); }
    bool check(const QString &t, const QString &p) const { return tabela == t && pole == p; }
    // The "ALIAS", or the field when that is empty.
    QString aliasLubPole();

    TvynMap<QString> parametry;
    TvynSet<QString> atrybuty;
    QString tabela;
    QString pole;
};

class VYNFRAMES16_EXPORT TvynPresentationSetList
{
public:
    TvynPresentationSetList() = default;
    TvynPresentationSetList(TvynInterface *registry, const QString &nazwa);
    // Generates the columns of the table or view `tabela` (MTabel): with include, the fields named in
    // the comma-separated list in its order; without, all but those; an empty list takes all (or the
    // table's default column list).
    TvynPresentationSetList(TvynInterface *registry, const QString &nazwa, const QString &tabela, const QString &pola,
                            bool include);

    QString getName() const { return m_nazwa; }
    QString getTabelaGlowna() const { return m_tabelaGlowna; }

    void add(const TvynPresentationSet &zestaw) { zestawy.push_back(zestaw); }
    // The first column showing that field of that table, or null (valid until the list changes).
    TvynPresentationSet *find(const QString &tabela, const QString &pole);

    // Building by hand; positions are decimal texts counted from 0. setPole(position) inserts an empty
    // column before that position (appends to an empty list or at the end); the others set the column
    // at the position (a position outside the list, or not a number, changes nothing).
    void setPole(const QString &pozycja);
    void setTabela(const QString &pozycja, const QString &tabela);
    void setPole(const QString &pozycja, const QString &pole);
    void setParametry(const QString &pozycja, const QString &parametry);
    void setAtrybuty(const QString &pozycja, const QString &atrybuty);

    // Stores the main table (non-empty) and maps the relations.
    void setTabelaGlowna(const QString &tabela);
    void mapujPowiazania();
    TvynMap<QString> pobierzPowiazania() const { return powiazania; }
    // The key column of the main table, or "".
    QString getPrimaryKey() { return powiazania.Val(m_tabelaGlowna, QString()); }
    // For each joining field (the map's values), every column showing it: its table -> its "ALIAS".
    TvynMap<QString> pobierzPolaLaczace(TvynMap<QString> &polaLaczace);

    // Appends the columns of one table, each with "ALIAS" = alias + "_" + field.
    void generujPrezentacje(TvynDbTable *tabela, const QString &pola, bool include);

    TvynMap<QString> powiazania;
    std::vector<TvynPresentationSet> zestawy;

private:
    void generujZTabeli(TvynDbTable *tabela, QString pola, bool include);
    // Puts the columns in the order of the list: each item takes the first column whose field (over
    // a view, tezAlias: or whose alias) it is.
    void uporzadkuj(const QStringList &lista, bool tezAlias);
    TvynPresentationSet *zestaw(const QString &pozycja);

    QString m_nazwa;
    QString m_tabelaGlowna;
    TvynInterface *m_rejestr = nullptr;
};
