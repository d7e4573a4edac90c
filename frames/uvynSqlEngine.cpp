// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynSqlEngine.h"

#include "Convert.h"
#include "MessageBox.h"
#include "SqlLiteral.h"
#include "uvynDbAction.h"
#include "uvynDbTable.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynPresentationSet.h"
#include "uvynSystemLog.h"
#include "vynTekst.h"

#include <array>

using namespace vyn::frames;

namespace {

// Joins the pieces of a where clause. preapareCondition ends a condition with this or with "  OR
// ", both five characters with a closing blank, and polacz cuts four from the last one; a joiner
// of another length would break that cut. makeWhereMain then joins the variant's conditions and
// the run-time ones, and MakeSelectQuery puts the clause between from and order by.
const QString kAnd = QStringLiteral(" AND ");
const QString kWhere = QStringLiteral(" WHERE ");

// Operator names in code order, from 1.
const std::array<QString, 16> kOperatory = {
    QStringLiteral("WO_EQ"),      QStringLiteral("WO_NE"),    QStringLiteral("WO_GT"),
    QStringLiteral("WO_GE"),      QStringLiteral("WO_LT"),    QStringLiteral("WO_LE"),
    QStringLiteral("WO_BT"),      QStringLiteral("WO_NOTBT"), QStringLiteral("WO_LIKE"),
    QStringLiteral("WO_NOTLIKE"), QStringLiteral("WO_SW"),    QStringLiteral("WO_IN"),
    QStringLiteral("WO_NOTIN"),   QStringLiteral("WO_NULL"),  QStringLiteral("WO_NOTNULL"),
    QStringLiteral("WO_LIKE_OR"),
};

// Keywords of the comparison operators WO_EQ .. WO_LE.
const std::array<QString, 6> kPorownania = {
    QStringLiteral("="),  QStringLiteral("<>"), QStringLiteral(">"),
    QStringLiteral(">="), QStringLiteral("<"),  QStringLiteral("<="),
};

// The "TYP" of the field in the metadata of the table; "" when there is none.
QString typPola(const QString &tabela, const QString &pole)
{
    TvynDbParent *metadane = MTabel->get(tabela);
    TvynDbTableField *opis = metadane ? metadane->pole(pole) : nullptr;
    return opis ? opis->getParam(QStringLiteral("TYP")) : QString();
}

// A value of a column whose type preapare does not render is a number as it stands or a quoted text.
QString wartosc(const QString &tekst, const QString &typ)
{
    return TvynDbAction::literal(TvynDbAction::renderuje(typ) ? TvynDbAction::preapare(tekst, typ) : tekst);
}

// A compared value that names a field the condition's table declares is that column, written as it
// stands; any other value is a literal.
QString wartoscLubKolumna(const QString &tekst, const QString &tabela, const QString &pole)
{
    TvynDbParent *metadane = MTabel->get(tabela);
    if (metadane
        && vyn::rtl::isSqlColumnReference(tekst, [metadane](const QString &nazwa) { return metadane->pole(nazwa); }))
        return tekst;
    return wartosc(tekst, typPola(tabela, pole));
}

// A value list as "a,b,c": items split at "," outside single quotes, each made a literal
// (an item already written as a quoted text stays as it is).
QString listaWartosci(const QString &lista, const QString &typ)
{
    QStringList pozycje;
    QString biezaca;
    // Each apostrophe flips the state, so a doubled one inside a text flips it twice and the text
    // goes on: 'it''s,x',5 splits into 'it''s,x' and 5.
    bool wCudzyslowie = false;
    for (const QChar c : lista) {
        if (c == u'\'')
            wCudzyslowie = !wCudzyslowie;
        if (c == u',' && !wCudzyslowie) {
            pozycje << biezaca;
            biezaca.clear();
        } else {
            biezaca += c;
        }
    }
    pozycje << biezaca;
    for (QString &p : pozycje) {
        // Trimmed first, as the test for a leading apostrophe would otherwise miss the second item
        // of 'a', 'b'.
        p = vyn::rtl::Trim(p);
        const bool cytowana = p.startsWith(u'\'') && TvynDbAction::literal(p) == p;
        if (!cytowana)
            p = wartosc(p, typ);
    }
    return pozycje.join(u',');
}

// Serves the LIKE patterns, where the caller writes the outer apostrophes and the % signs itself
// and so cannot use wartosc, which makes a whole literal.
QString podwojoneApostrofy(const QString &tekst)
{
    QString t = tekst;
    return t.replace(u'\'', QStringLiteral("''"));
}

// Concatenates the pieces and cuts the last four characters, so the final joiner leaves one blank.
template <class Warunki>
QString polacz(const Warunki &warunki)
{
    QString wynik;
    for (const auto &w : warunki)
        wynik += TvynSqlEngine::preapareCondition(&*w);
    // "A = 1 AND " becomes "A = 1 ". A joiner belongs to the condition before it, so the last
    // condition's own joiner is the one dropped; a condition rendered as "" adds nothing.
    if (!wynik.isEmpty())
        wynik.chop(4);
    return wynik;
}

// The alias a join writes for a side, and the name it refers to the side by.
struct Strona
{
    QString nazwa;
    QString alias;
    QString odwolanie() const { return alias.isEmpty() ? nazwa : alias; }
    QString zAliasem() const { return alias.isEmpty() ? nazwa : nazwa + QStringLiteral(" AS ") + alias; }
};

Strona strona(TvynDbParent *tabela, const QString &aliasLaczenia)
{
    // An alias given by the join wins over the table's own, so one table can be joined twice under
    // different names.
    return {tabela->getName(), aliasLaczenia.isEmpty() ? tabela->getAlias() : aliasLaczenia};
}

// Only the first join writes both sides; a later one adds its first table and takes the second as
// already joined, so the order of polaczenia matters. Joins (KNT, OKN) and (ADR, OKN) give "FROM
// KNT op OKN ON KNT.ID = OKN.FK_KNT op ADR ON ADR.ID = OKN.FK_ADR ", op being getOperation.
QString fromWidoku(TvynDbView *widok)
{
    QString from;
    bool pierwsze = true;
    for (const TvynDbTablesConnections &j : widok->polaczenia) {
        TvynDbTable *nadrzedna = vynJakoTabela(j.getFirst());
        TvynDbTable *podrzedna = vynJakoTabela(j.getSecond());
        // A side that is not a table ends the chain, and the joins written so far are returned.
        if (!nadrzedna || !podrzedna)
            break;
        const Strona p = strona(nadrzedna, j.getFirstAlias());
        const Strona c = strona(podrzedna, j.getSecondAlias());
        if (pierwsze)
            from += QStringLiteral("FROM ") + p.zAliasem() + u' ' + j.getOperation() + u' ' + c.zAliasem();
        else
            from += j.getOperation() + u' ' + p.zAliasem();
        pierwsze = false;
        QString kluczObcy;
        for (const auto &[pole, rodzic] : podrzedna->kluczeObce) {
            // Compared with the table's name, not its alias; the first foreign key to that parent
            // is used.
            if (rodzic == p.nazwa) {
                kluczObcy = pole;
                break;
            }
        }
        from +=
            QStringLiteral(" ON ") + p.odwolanie() + QStringLiteral(".ID = ") + c.odwolanie() + u'.' + kluczObcy + u' ';
    }
    return from;
}

// An item of a condition text, quoted when the splitting would change it.
QString pozycjaWarunku(const QString &tekst)
{
    // The value a:b becomes "a:b", and 5" becomes "5""". Codes up to 32 cover blanks, tabs and
    // line breaks at either end.
    const bool cytuj = tekst.contains(u':') || tekst.contains(u'"')
        || (!tekst.isEmpty() && (tekst.front().unicode() <= 32 || tekst.back().unicode() <= 32));
    if (!cytuj)
        return tekst;
    QString t = tekst;
    return u'"' + t.replace(u'"', QStringLiteral("\"\"")) + u'"';
}

QString tekstKlucza(TvynParametry *p, const QString &klucz)
{
    return vyn::rtl::VarToStr(p->Val(klucz));
}

}   // namespace

// The code is the position plus one: WO_EQ gives 1, WO_LIKE_OR 16. makeWhereWarunek casts it to
// vynNewWhereOperators, so kOperatory has to keep the order of that enum. An unknown name gives 0,
// for which preapareCondition has no case and returns "".
int TvynSqlEngine::kodOperatora(const QString &nazwa)
{
    for (size_t i = 0; i < kOperatory.size(); ++i)
        if (kOperatory[i] == nazwa)
            return int(i) + 1;
    return 0;
}

// Writes six items, each closed by ":", the stride makeWhereWarunek reads, so texts can be put one
// after another. "WO_EQ", "ID", "5", "", "OSOBY", false give "WO_EQ:ID:5::OSOBY::".
QString TvynSqlEngine::zapiszWarunek(const QString &operatorNazwa, const QString &pole, const QString &wartosc1,
                                     const QString &wartosc2, const QString &tabela, bool flaga)
{
    QString wynik;
    for (const QString &pozycja :
         {operatorNazwa, pole, wartosc1, wartosc2, tabela, flaga ? QStringLiteral("TRUE") : QString()})
        wynik += pozycjaWarunku(pozycja) + u':';
    return wynik;
}

QString TvynSqlEngine::preapareCondition(const TvynDbNewWhereCondition *warunek)
{
    if (!warunek)
        return QString();
    const int op = warunek->getOperator();
    const QString f = warunek->getField();
    const QString v1 = warunek->getValue1();
    switch (op) {
    case WO_EQ:
    case WO_NE:
    case WO_GT:
    case WO_GE:
    case WO_LT:
    case WO_LE:
        // Needs WO_EQ to WO_LE to have the codes 1 to 6: WO_GE is 4 and takes index 3, ">=".
        return f + u' ' + kPorownania[size_t(op - 1)] + u' ' + wartoscLubKolumna(v1, warunek->getTable(), f) + kAnd;
    case WO_BT:
    case WO_NOTBT: {
        const QString t = warunek->getTable();
        // The first AND belongs to the range, the second is the joiner: "WIEK BETWEEN 1 AND 5 AND
        // ".
        return f + (op == WO_BT ? QStringLiteral(" BETWEEN ") : QStringLiteral(" NOT BETWEEN "))
            + wartoscLubKolumna(v1, t, f) + kAnd + wartoscLubKolumna(warunek->getValue2(), t, f) + kAnd;
    }
    case WO_LIKE:
    case WO_NOTLIKE:
        return f + (op == WO_LIKE ? QStringLiteral(" LIKE '%") : QStringLiteral(" NOT LIKE '%"))
            + podwojoneApostrofy(v1) + QStringLiteral("%'") + kAnd;
    case WO_IN:
    case WO_NOTIN:
        return f + (op == WO_IN ? QStringLiteral(" IN ( ") : QStringLiteral(" NOT IN ( "))
            + listaWartosci(v1, typPola(warunek->getTable(), f)) + QStringLiteral(" ) ") + kAnd;
    case WO_LIKE_OR:
        // UPPER on both sides makes the match ignore letter case. OR links this condition to the
        // one after it, and its two leading blanks keep the joiner at five characters.
        return QStringLiteral("UPPER( ") + f + QStringLiteral(" )") + QStringLiteral(" LIKE UPPER('%")
            + podwojoneApostrofy(v1) + QStringLiteral("%')") + QStringLiteral("  OR ");
    default: return QString();
    }
}

QString TvynSqlEngine::makeWhereWariant(const QString &wariant, TvynDbParent *metadane)
{
    return makeWhereWariant(metadane ? metadane->znajdzWariant(wariant) : nullptr, metadane);
}

QString TvynSqlEngine::makeWhereWariant(TvynWariant *wariant, TvynDbParent *)
{
    return wariant ? polacz(wariant->warunki) : QString();
}

QString TvynSqlEngine::makeWhereWarunek(const QString &warunek)
{
    const QStringList pozycje = podzielWarunek(warunek);
    // Gives "" past the end, so a last condition with fewer than six items is still built.
    const auto pozycja = [&](qsizetype i) { return i < pozycje.size() ? pozycje[i] : QString(); };
    std::vector<std::unique_ptr<TvynDbNewWhereCondition>> warunki;
    // Stops before the last item, so what stands after the final ":" starts no condition. The size
    // is signed: an empty split gives -1 and no pass.
    for (qsizetype i = 0; i < pozycje.size() - 1; i += 6)
        warunki.push_back(std::make_unique<TvynDbNewWhereCondition>(vynNewWhereOperators(kodOperatora(pozycja(i))),
                                                                    pozycja(i + 1), pozycja(i + 2), pozycja(i + 3),
                                                                    pozycja(i + 4), pozycja(i + 5) == u"TRUE"));
    return polacz(warunki);
}

QString TvynSqlEngine::makeWhereMain(const QString &wariant, TvynDbParent *metadane, const QString &warunek)
{
    const QString w1 = makeWhereWariant(wariant, metadane);
    const QString w2 = makeWhereWarunek(warunek);
    QString wynik;
    // "A = 1 " and "B = 2 " give " WHERE A = 1  AND B = 2 "; one part alone gets only WHERE, and
    // none gives "". MakeSelectQuery relies on the closing blank when it appends "AND".
    if (!w1.isEmpty())
        wynik = kWhere + w1;
    if (!w2.isEmpty())
        wynik += (w1.isEmpty() ? kWhere : kAnd) + w2;
    return wynik;
}

QString TvynSqlEngine::makeWhereClause(const QString &warunek)
{
    // The condition is taken as finished SQL, not as the colon-separated text makeWhereWarunek
    // reads.
    return kWhere + warunek + u' ';
}

QString TvynSqlEngine::makeFromClause(TvynDbParent *metadane)
{
    // The table form has no closing blank, so a clause put behind it has to begin with one, as
    // kWhere and makeOrderBy do.
    if (TvynDbTable *tabela = vynJakoTabela(metadane))
        return QStringLiteral("FROM ") + strona(tabela, QString()).zAliasem();
    if (TvynDbView *widok = vynJakoWidok(metadane))
        return fromWidoku(widok);
    return QString();
}

QString TvynSqlEngine::makeSelectClause(TvynPresentationSetList *lista)
{
    QStringList kolumny;
    if (!lista)
        return QStringLiteral("SELECT ");
    for (TvynPresentationSet &z : lista->zestawy) {
        // Looked up per column, so the columns of a view's two tables each get their own prefix,
        // as in OKN.FK_KNT AS OKN_FK_KNT. A column whose table is not registered is left out.
        TvynDbParent *metadane = MTabel->get(z.tabela);
        if (TvynDbTable *tabela = vynJakoTabela(metadane)) {
            const QString alias = z.getParam(QStringLiteral("ALIAS"));
            const QString kolumna = strona(tabela, QString()).odwolanie() + u'.' + z.pole;
            kolumny << (alias.isEmpty() ? kolumna : kolumna + QStringLiteral(" AS ") + alias);
        } else if (TvynDbView *widok = vynJakoWidok(metadane)) {
            // For a column over the view itself the field's "SQL" text is selected under the field
            // name, and "ALIAS" is not read.
            if (TvynDbTableField *pole = widok->pole(z.pole))
                kolumny << pole->getParam(QStringLiteral("SQL")) + QStringLiteral(" AS ") + z.pole;
            else
                vyn::rtl::showMessage(QStringLiteral("Pole dodatkowe w widoku nie istnieje.\nWidok: ")
                                      + widok->getName() + QStringLiteral(" brakujące pole: ") + z.pole);
        }
    }
    return QStringLiteral("SELECT ") + (kolumny.isEmpty() ? QString() : kolumny.join(QStringLiteral(", ")) + u' ');
}

// Unlike makeSelectClause it uses no metadata: table and field go in as stored, without aliases,
// and columns marked "UKRYTE" are left out.
QString TvynSqlEngine::makeSelectClause2(TvynPresentationSetList *lista)
{
    QStringList kolumny;
    if (!lista)
        return QStringLiteral("SELECT ");
    for (TvynPresentationSet &z : lista->zestawy)
        if (!z.hasAttr(QStringLiteral("UKRYTE")))
            kolumny << z.tabela + u'.' + z.pole;
    return QStringLiteral("SELECT ") + (kolumny.isEmpty() ? QString() : kolumny.join(QStringLiteral(", ")) + u' ');
}

QString TvynSqlEngine::makeOrderBy(const QString &wariant, TvynDbParent *metadane)
{
    const TvynSortowania *sortowania = metadane ? metadane->getSortowanie(wariant) : nullptr;
    if (!sortowania || sortowania->empty())
        return QString();
    QStringList pozycje;
    for (const auto &[kolumna, kierunek] : *sortowania)
        pozycje << kolumna + u' ' + kierunek;
    return QStringLiteral(" ORDER BY ") + pozycje.join(QStringLiteral(", ")) + u' ';
}

QString TvynSqlEngine::makeUpdateClause(const QString &tabela)
{
    return QStringLiteral("UPDATE ") + tabela + u' ';
}

QString TvynSqlEngine::makeSetClause(TvynMap<QVariant> &wartosci)
{
    QStringList przypisania;
    // Every key in the map becomes an assignment, and the value is written as its plain text, so a
    // text value has to arrive with its apostrophes.
    for (const auto &[klucz, wartosc] : wartosci)
        przypisania << klucz + u'=' + vyn::rtl::VarToStr(wartosc);
    return QStringLiteral("SET ") + (przypisania.isEmpty() ? QString() : przypisania.join(QStringLiteral(", ")) + u' ');
}

QString TvynSqlEngine::makeSelectRecordCount(TvynDbParent *metadane, TvynWariant *wariant)
{
    const QString warunki = makeWhereWariant(wariant, metadane);
    return QStringLiteral(" SELECT COUNT( * ) AS ILE ") + makeFromClause(metadane)
        + (warunki.isEmpty() ? QString() : kWhere + warunki);
}

// --- actions ---

MakeSelectQuery::MakeSelectQuery() : TvynAction(QStringLiteral("PREPARE_SQL"))
{}

QVariant MakeSelectQuery::Action(TvynParametry *p)
{
    QString zalezny;
    if (p->Exs(QStringLiteral("ZALEZNA_POLE"))) {
        // Val() reads the entry Exs has just found. "OSOBY.FK_KNT:ID" becomes " OSOBY.FK_KNT=:ID
        // ", a condition with the bind parameter ID; a text without a second part adds no
        // condition.
        const QStringList pozycje = podziel(vyn::rtl::VarToStr(p->Val()), u':');
        if (pozycje.size() >= 2)
            zalezny = u' ' + pozycje[0] + QStringLiteral("=:") + pozycje[1] + u' ';
    }
    const QString nazwaListy = tekstKlucza(p, QStringLiteral("PARAM_SET"));
    const QString nazwaWidoku = tekstKlucza(p, QStringLiteral("VIEW"));
    const QString wariant = tekstKlucza(p, QStringLiteral("WARIANT"));
    TvynPresentationSetList *lista = MPrezentacji->get(nazwaListy);
    TvynDbParent *metadane = MTabel->get(nazwaWidoku);

    // The clauses are built even when the list or the metadata is missing, as these methods accept
    // null; the result keys are set either way, and the return value 0 marks the query as
    // incomplete.
    const QString s = TvynSqlEngine::makeSelectClause(lista);
    const QString f = TvynSqlEngine::makeFromClause(metadane);
    QString w = TvynSqlEngine::makeWhereMain(wariant, metadane, tekstKlucza(p, QStringLiteral("WARUNEK")));
    const QString o = TvynSqlEngine::makeOrderBy(wariant, metadane);

    if (!zalezny.isEmpty()) {
        // The table named before the first "." becomes its alias there; the rest stays as written.
        const qsizetype kropka = zalezny.indexOf(u'.');
        TvynDbParent *tabela = kropka > 0 ? MTabel->get(bezSpacji(zalezny.left(kropka))) : nullptr;
        // With the alias OS, " OSOBY.FK_KNT=:ID " becomes " OS.FK_KNT=:ID ", because the from
        // clause introduces the table under its alias.
        if (tabela && !tabela->getAlias().isEmpty())
            zalezny = u' ' + tabela->getAlias() + zalezny.mid(kropka);
        // A non-empty w ends with a blank and zalezny begins with one, so "AND" needs none of its
        // own.
        w += (w.isEmpty() ? QStringLiteral(" WHERE") : QStringLiteral("AND")) + zalezny;
    }

    // Separate clauses let a later refresh add a condition behind the where part. The sorting goes
    // only into _SQL_QUERY, so code that rebuilds the query from the clauses has to add its own.
    p->Ins(QStringLiteral("_SELECT_CLAUSE"), s);
    p->Ins(QStringLiteral("_FROM_CLAUSE"), f);
    p->Ins(QStringLiteral("_WHERE_CLAUSE"), w);
    p->Ins(QStringLiteral("_SQL_QUERY"), QString(s + f + w + o));

    bool kompletne = true;
    if (!lista) {
        getIF()->Log->Error(QStringLiteral("[PREPARE_SQL] Brak zestawu prezentacji ") + nazwaListy);
        kompletne = false;
    }
    if (!metadane) {
        getIF()->Log->Error(QStringLiteral("[PREPARE_SQL] Brak opisu tabeli lub widoku ") + nazwaWidoku);
        kompletne = false;
    }
    return kompletne ? 1 : 0;
}

RefreshSelectQuery::RefreshSelectQuery() : TvynAction(QStringLiteral("REFRESH_SELECT_SQL"))
{}

QVariant RefreshSelectQuery::Action(TvynParametry *p)
{
    // The select list goes out under "_SQL_FROM". An unknown PARAM_SET gives just "SELECT ", and
    // the answer is still 1.
    p->Ins(QStringLiteral("_SQL_FROM"),
           TvynSqlEngine::makeSelectClause2(MPrezentacji->get(tekstKlucza(p, QStringLiteral("PARAM_SET")))));
    return 1;
}

MakeUpdateQuery::MakeUpdateQuery() : TvynAction(QStringLiteral("UPDATE_SQL"))
{}

QVariant MakeUpdateQuery::Action(TvynParametry *p)
{
    // WARUNEK and TABLE are read and deleted before makeSetClause, which would otherwise turn them
    // into assignments; the caller's map loses both. TABLE = OSOBY, WARUNEK = "ID=5" and WIEK = 7
    // give "UPDATE OSOBY SET WIEK=7  WHERE ID=5 ".
    const QString w = TvynSqlEngine::makeWhereClause(tekstKlucza(p, QStringLiteral("WARUNEK")));
    p->Del(QStringLiteral("WARUNEK"));
    const QString u = TvynSqlEngine::makeUpdateClause(tekstKlucza(p, QStringLiteral("TABLE")));
    p->Del(QStringLiteral("TABLE"));
    const QString s = TvynSqlEngine::makeSetClause(*p);
    p->Ins(QStringLiteral("_SQL_QUERY"), QString(u + s + w));
    return 1;
}
