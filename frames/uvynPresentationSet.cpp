// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynPresentationSet.h"

#include "Convert.h"
#include "MessageBox.h"
#include "uvynBase.h"
#include "uvynDbTable.h"
#include "uvynInterface.h"
#include "uvynSystemLog.h"
#include "vynTekst.h"

#include <algorithm>

using namespace vyn::frames;

namespace {

// The name a column has in the select list. generujPrezentacje writes it, aliasLubPole, uporzadkuj
// and pobierzPolaLaczace read it, and TvynSqlEngine::makeSelectClause looks up the same key to
// write " AS ". Columns generated from a single table carry none, and their field name stands in.
const QString kAlias = QStringLiteral("ALIAS");
// Both generators skip a field with this attribute, even when the list names it.
const QString kNselect = QStringLiteral("NSELECT");
const QString kId = QStringLiteral("ID");

// Whether a field list admits a column: an empty list takes all; otherwise with include the list must
// name it, without include it must not.
bool przyjmuje(const QStringList &lista, bool include, std::initializer_list<QString> nazwy)
{
    if (lista.isEmpty())
        return true;
    bool nazwany = false;
    for (const QString &n : nazwy)
        nazwany = nazwany || zawieraBezWielkosci(lista, n);
    // The names are alternatives for one column: with the list "KOD", {KOD, KNT_KOD} counts as
    // named, so include = true admits it and include = false leaves it out.
    return include == nazwany;
}

QStringList listaPol(const QString &pola)
{
    return podziel(bezSpacji(pola), u',');
}

}   // namespace

TvynPresentationSet::TvynPresentationSet(const QString &tabela, const QString &pole, const TvynMap<QString> &parametry,
                                         const TvynSet<QString> &atrybuty)
    : parametry(parametry),
      atrybuty(atrybuty),
      tabela(tabela),
      pole(pole)
{}

QString TvynPresentationSet::aliasLubPole()
{
    const QString alias = getParam(kAlias);
    return alias.isEmpty() ? pole : alias;
}

TvynPresentationSetList::TvynPresentationSetList(TvynInterface *registry, const QString &nazwa)
    : m_nazwa(nazwa),
      m_rejestr(registry)
{}

// Each early return leaves a named list without columns. The relations are not mapped here;
// setTabelaGlowna does that once the columns exist.
TvynPresentationSetList::TvynPresentationSetList(TvynInterface *registry, const QString &nazwa, const QString &tabela,
                                                 const QString &pola, bool include)
    : TvynPresentationSetList(registry, nazwa)
{
    TvynDbParent *metadane = MTabel->get(tabela);
    if (!metadane) {
        vyn::rtl::showMessage(QStringLiteral("Obiekt ") + tabela
                              + QStringLiteral(" nie istnieje. Nie można stworzyć prezentacji."));
        return;
    }
    if (TvynDbTable *t = vynJakoTabela(metadane)) {
        generujZTabeli(t, pola, include);
        return;
    }
    TvynDbView *widok = vynJakoWidok(metadane);
    if (!widok)
        return;
    if (widok->polaczenia.size() != 1) {
        vyn::rtl::showMessage(QStringLiteral("Tworzenie automatyczne prezentacji dla widoku składającego się "
                                             "z więcej niż 2 tabel jeszcze nie zaimplementowane."));
        return;
    }
    const TvynDbTablesConnections &polaczenie = widok->polaczenia.front();
    TvynDbTable *pierwsza = vynJakoTabela(polaczenie.getFirst());
    TvynDbTable *druga = vynJakoTabela(polaczenie.getSecond());
    if (!pierwsza || !druga)
        return;
    // Both calls get the whole field list, and the second orders the columns of both tables
    // together: with "KNT_KOD,OKN_ID" the first call leaves OKN_ID, the second appends KNT_KOD and
    // then puts it in front.
    generujPrezentacje(pierwsza, pola, include);
    generujPrezentacje(druga, pola, include);
}

void TvynPresentationSetList::generujZTabeli(TvynDbTable *tabela, QString pola, bool include)
{
    if (pola.isEmpty() && !bezSpacji(tabela->getKolejnosc()).isEmpty())
        pola = tabela->getKolejnosc();
    const QStringList lista = listaPol(pola);
    for (auto &[nazwa, pole] : tabela->pola) {
        if (pole.hasAttr(kNselect) || !przyjmuje(lista, include, {nazwa}))
            continue;
        add(TvynPresentationSet(tabela->getName(), nazwa, {}));
    }
    // uporzadkuj drops the columns no item names, so an empty list would lose them all, and an
    // exclusion list names none of those kept.
    if (!lista.isEmpty() && include)
        uporzadkuj(lista, false);
}

// Appends to the columns already present; with include and a non-empty list the final ordering
// also covers, and may drop, columns added earlier.
void TvynPresentationSetList::generujPrezentacje(TvynDbTable *tabela, const QString &pola, bool include)
{
    if (!tabela)
        return;
    const QStringList lista = listaPol(pola);
    for (auto &[nazwa, pole] : tabela->pola) {
        if (pole.hasAttr(kNselect))
            continue;
        // Table alias OKN and field FK_KNT give OKN_FK_KNT; the list may use the field or this
        // name.
        const QString alias = tabela->getAlias() + u'_' + nazwa;
        if (!przyjmuje(lista, include, {nazwa, alias}))
            continue;
        add(TvynPresentationSet(tabela->getName(), nazwa, TvynMap<QString>(kAlias, alias)));
    }
    if (!lista.isEmpty() && include)
        uporzadkuj(lista, true);
}

void TvynPresentationSetList::uporzadkuj(const QStringList &lista, bool tezAlias)
{
    // Each item takes the first column, in the order before this step, whose field (over a view:
    // or whose alias) it is; an item named twice takes it twice, a column no item takes drops out.
    std::vector<TvynPresentationSet> nowe;
    for (const QString &item : lista) {
        const auto z = std::find_if(zestawy.begin(), zestawy.end(), [&](TvynPresentationSet &x) {
            return x.pole == item || (tezAlias && x.getParam(kAlias) == item);
        });
        // Copied, not moved, because a repeated item has to find the same column again.
        if (z != zestawy.end())
            nowe.push_back(*z);
    }
    zestawy = std::move(nowe);
}

TvynPresentationSet *TvynPresentationSetList::find(const QString &tabela, const QString &pole)
{
    for (TvynPresentationSet &z : zestawy)
        if (z.check(tabela, pole))
            return &z;
    return nullptr;
}

TvynPresentationSet *TvynPresentationSetList::zestaw(const QString &pozycja)
{
    bool ok = false;
    const int i = pozycja.toInt(&ok);
    return ok && i >= 0 && i < int(zestawy.size()) ? &zestawy[size_t(i)] : nullptr;
}

void TvynPresentationSetList::setPole(const QString &pozycja)
{
    if (zestawy.empty()) {
        zestawy.emplace_back();
        return;
    }
    bool ok = false;
    const int i = pozycja.toInt(&ok);
    // With three columns "0" inserts in front, "-1" is clamped to 0 and "9" to 3, the end; the
    // columns behind the new one move up a position.
    if (ok)
        zestawy.emplace(zestawy.begin() + std::clamp(i, 0, int(zestawy.size())));
}

void TvynPresentationSetList::setTabela(const QString &pozycja, const QString &tabela)
{
    if (TvynPresentationSet *z = zestaw(pozycja))
        z->tabela = tabela;
}

void TvynPresentationSetList::setPole(const QString &pozycja, const QString &pole)
{
    if (TvynPresentationSet *z = zestaw(pozycja))
        z->pole = pole;
}

void TvynPresentationSetList::setParametry(const QString &pozycja, const QString &parametry)
{
    // The parsed map replaces the old one, so an "ALIAS" set before is lost unless the text
    // repeats it.
    if (TvynPresentationSet *z = zestaw(pozycja))
        z->parametry = std::move(*TvynBase::ParseToTvynMap(listaZSeparatorem(parametry, u':'), ':'));
}

void TvynPresentationSetList::setAtrybuty(const QString &pozycja, const QString &atrybuty)
{
    if (TvynPresentationSet *z = zestaw(pozycja))
        z->atrybuty = std::move(*TvynBase::ParseToTvynSet(listaZSeparatorem(atrybuty, u':'), ':'));
}

// Call it after the columns are in place, since the mapping reads them; an empty name keeps the
// earlier table and relations.
void TvynPresentationSetList::setTabelaGlowna(const QString &tabela)
{
    if (tabela.isEmpty())
        return;
    m_tabelaGlowna = tabela;
    mapujPowiazania();
}

void TvynPresentationSetList::mapujPowiazania()
{
    if (zestawy.empty())
        return;
    // The fallback to the first column's table is not stored, so getPrimaryKey goes on looking up
    // the empty m_tabelaGlowna.
    const QString nazwa = m_tabelaGlowna.isEmpty() ? zestawy.front().tabela : m_tabelaGlowna;
    TvynDbTable *tabela = vynJakoTabela(MTabel->get(nazwa));
    if (!tabela) {
        if (m_rejestr)
            m_rejestr->Log->Warning(QStringLiteral("Nie można ustawić mapowania dla TvynPresentationSetList: ")
                                    + m_nazwa
                                    + QStringLiteral("\nWszystko OK jeśli przezentacja nie będzie "
                                                     "wykorzystana do generowania akcji"));
        return;
    }
    TvynMap<QString> powiazane = tabela->zwrocTabelePowiazane();

    // Stays "ID" when no column shows that field of the main table; otherwise the first such
    // column gives its alias, for instance OKN_ID.
    QString klucz = kId;
    for (TvynPresentationSet &z : zestawy) {
        if (z.tabela == nazwa && z.pole == kId) {
            klucz = z.aliasLubPole();
            break;
        }
    }
    powiazania.Ins(nazwa, klucz);

    for (size_t i = 1; i < zestawy.size(); ++i) {
        TvynPresentationSet &z = zestawy[i];
        // Exs leaves the map on the found entry, which Val() then reads as the parent table. A
        // column FK_KNT with the alias OKN_FK_KNT that points to KONTRAHENCI records KONTRAHENCI
        // -> OKN_FK_KNT.
        if (z.tabela == nazwa && powiazane.Exs(z.pole))
            powiazania.Ins(powiazane.Val(), z.aliasLubPole());
    }
}

TvynMap<QString> TvynPresentationSetList::pobierzPolaLaczace(TvynMap<QString> &polaLaczace)
{
    TvynMap<QString> wynik;
    for (polaLaczace.Pos = polaLaczace.begin(); polaLaczace.Pos != polaLaczace.end(); ++polaLaczace.Pos) {
        const QString pole = polaLaczace.Val();
        // Only the field name is compared, so one joining field can give entries for several
        // tables.
        for (TvynPresentationSet &z : zestawy) {
            if (z.pole != pole)
                continue;
            const QString alias = z.getParam(kAlias);
            wynik.Ins(z.tabela, alias.isEmpty() ? pole : alias);
        }
    }
    return wynik;
}
