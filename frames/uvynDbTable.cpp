// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynDbTable.h"

#include "Convert.h"
#include "MessageBox.h"
#include "uvynBase.h"
#include "uvynDomena.h"
#include "uvynInterface.h"
#include "uvynPresentationSet.h"
#include "uvynSystemLog.h"
#include "vynSingletonManagerDef.h"
#include "vynTekst.h"

#include <typeinfo>

// Holds the description of tables and views that the rest of the program looks up by name in
// MTabel: fields with domain, parameters and attributes, named variants of conditions and sort
// orders, foreign keys and joins. Definitions are filled in through setters that parse short
// separated texts. Order matters in two places: a field takes its type from the domain while its
// parameters are being set, and a view looks up its tables when its join is set. The two explicit
// instantiations generate the managers' code here.
template class TvynSingletonManager<TvynDbParent>;
template class TvynSingletonManager<TvynPresentationSetList>;

// Both manager pointers are set during static initialisation, so static initialisers in other
// source files must not rely on them being ready.
TvynSingletonManager<TvynDbParent> *MTabel = TvynSingletonManager<TvynDbParent>::Manager();
TvynSingletonManager<TvynPresentationSetList> *MPrezentacji = TvynSingletonManager<TvynPresentationSetList>::Manager();
QStringList vZALACZNIKI;

using namespace vyn::frames;

// The null test comes first because typeid on a dereferenced null pointer throws. The type must
// match exactly: an object of a class derived from TvynDbTable gives null as well.
TvynDbTable *vynJakoTabela(TvynDbParent *metadane)
{
    return metadane && typeid(*metadane) == typeid(TvynDbTable) ? static_cast<TvynDbTable *>(metadane) : nullptr;
}

TvynDbView *vynJakoWidok(TvynDbParent *metadane)
{
    return metadane && typeid(*metadane) == typeid(TvynDbView) ? static_cast<TvynDbView *>(metadane) : nullptr;
}

// --- TvynDbNewWhereCondition ---

TvynDbNewWhereCondition::TvynDbNewWhereCondition(vynNewWhereOperators op, const QString &field, const QString &value1,
                                                 const QString &value2, const QString &table, bool flag)
    : m_operator(op),
      m_field(field),
      m_value1(value1),
      m_value2(value2),
      m_table(table),
      m_flag(flag)
{}

// One-value form: the unused second value is filled with "0".
TvynDbNewWhereCondition::TvynDbNewWhereCondition(vynNewWhereOperators op, const QString &field, const QString &value1,
                                                 const QString &table, bool flag)
    : TvynDbNewWhereCondition(op, field, value1, QStringLiteral("0"), table, flag)
{}

// Shortest form: the operator is WO_EQ, so the condition compares the field with value1 for
// equality.
TvynDbNewWhereCondition::TvynDbNewWhereCondition(const QString &field, const QString &value1, const QString &table,
                                                 bool flag)
    : TvynDbNewWhereCondition(WO_EQ, field, value1, QStringLiteral("0"), table, flag)
{}

TvynDbNewWhereCondition::~TvynDbNewWhereCondition() = default;

// --- TvynWariant ---

TvynWariant::TvynWariant(const QString &nazwa) : m_nazwa(nazwa)
{}

TvynWariant::~TvynWariant() = default;

// A null condition is ignored, so the list never holds a null added here.
void TvynWariant::dodajWarunek(TvynDbNewWhereCondition *warunek)
{
    if (warunek)
        warunki.emplace_back(warunek);
}

void TvynWariant::dodajSortowanie(const QString &tabela, const QString &pole, const QString &kierunek)
{
    // The column is stored already qualified: table DOK and field DATA give "DOK.DATA", paired
    // with the direction.
    sortowania.emplace_back(tabela + u'.' + pole, kierunek);
}

// --- TvynDbTableField ---

TvynDbTableField::TvynDbTableField(const QString &nazwa) : nazwa(nazwa)
{}

// Replaces all earlier parameters of the field, including single ones added through setParametr.
void TvynDbTableField::SetParams(const QString &tekst)
{
    parametry = std::move(*TvynBase::ParseToTvynMap(listaZSeparatorem(tekst, u':'), ':'));
    const QString typ = QStringLiteral("TYP");
    // A TYP given in the text wins over the domain's. Set the domain before the parameters,
    // because a domain assigned later does not fill in TYP.
    if (!parametry.Exs(typ) && domena)
        parametry.Ins(typ, domena->getTypDanych());
}

void TvynDbTableField::SetAttributes(const QString &tekst)
{
    atrybuty = std::move(*TvynBase::ParseToTvynSet(listaZSeparatorem(tekst, u':'), ':'));
}

void TvynDbTableField::setDomena(const QString &nazwaDomeny)
{
    domena = MDomen->get(nazwaDomeny);
}

// --- TvynDbTablesConnections ---

TvynDbTablesConnections::TvynDbTablesConnections(TvynDbParent *first, TvynDbParent *second, const QString &operation)
    : TvynDbTablesConnections(first, QString(), second, QString(), operation)
{}

TvynDbTablesConnections::TvynDbTablesConnections(TvynDbParent *first, const QString &firstAlias, TvynDbParent *second,
                                                 const QString &operation)
    : TvynDbTablesConnections(first, firstAlias, second, QString(), operation)
{}

TvynDbTablesConnections::TvynDbTablesConnections(TvynDbParent *first, TvynDbParent *second, const QString &secondAlias,
                                                 const QString &operation)
    : TvynDbTablesConnections(first, QString(), second, secondAlias, operation)
{}

TvynDbTablesConnections::TvynDbTablesConnections(TvynDbParent *first, const QString &firstAlias, TvynDbParent *second,
                                                 const QString &secondAlias, const QString &operation)
    : m_first(first),
      m_second(second),
      m_aliases(firstAlias, secondAlias),
      m_operation(operation)
{
    // Only a message is shown and the object is still built, so its users must be ready for a null
    // side, as TvynDbView::zwrocTabelePowiazane is.
    if (!first || !second)
        vyn::rtl::showMessage(QStringLiteral("Konstruktor TvynDbTablesConnections - zadana tablica ma NULL"));
}

// --- TvynDbParent ---

TvynDbParent::TvynDbParent(TvynInterface *registry, const QString &name, const QString &alias)
    : m_nazwa(name),
      m_alias(alias),
      m_rejestr(registry)
{
    // A missing alias is only logged; the object stays usable and setAlias can supply one later.
    if (alias.isEmpty() && registry)
        registry->Log->Warning(QStringLiteral("Nie przypisano aliasa dla ") + name);
}

TvynDbParent::~TvynDbParent() = default;

void TvynDbParent::setPole(const QString &nazwa)
{
    pola.Ins(nazwa, TvynDbTableField(nazwa));
}

// Null when there is no such field. The lookup moves the cursor of pola, and the returned pointer
// refers to the entry inside the map, so changes through it are kept.
TvynDbTableField *TvynDbParent::pole(const QString &nazwa)
{
    return pola.Exs(nazwa) ? &pola.Pos->second : nullptr;
}

// Together with setParametry and setAtrybuty it silently skips an unknown field, so setPole has to
// come first. setParametr and setAtrybut create the field instead.
void TvynDbParent::setDomena(const QString &nazwa, const QString &domena)
{
    if (TvynDbTableField *p = pole(nazwa))
        p->setDomena(vyn::rtl::Trim(domena));
}

void TvynDbParent::setParametry(const QString &nazwa, const QString &parametry)
{
    if (TvynDbTableField *p = pole(nazwa))
        p->SetParams(parametry);
}

void TvynDbParent::setAtrybuty(const QString &nazwa, const QString &atrybuty)
{
    if (TvynDbTableField *p = pole(nazwa))
        p->SetAttributes(atrybuty);
}

namespace {

// Checks the names of a single parameter or attribute; shows what is missing.
bool nazwyPodane(const QString &pole, const QString &klucz)
{
    if (pole.isEmpty()) {
        vyn::rtl::showMessage(QStringLiteral("Brak pola."));
        return false;
    }
    if (klucz.isEmpty()) {
        vyn::rtl::showMessage(QStringLiteral("Brak klucza."));
        return false;
    }
    return true;
}

}   // namespace

TvynDbTableField &TvynDbParent::poleLubNowe(const QString &nazwa)
{
    pola.Ins(nazwa, TvynDbTableField());
    // Ins leaves the cursor on the entry of that name, so Pos must be read before anything else
    // touches pola.
    return pola.Pos->second;
}

// Adds one parameter beside the existing ones, where setParametry replaces the whole set. False
// means an empty field or key name, and then nothing is stored.
bool TvynDbParent::setParametr(const QString &nazwa, const QString &klucz, const QString &wartosc)
{
    if (!nazwyPodane(nazwa, klucz))
        return false;
    poleLubNowe(nazwa).parametry.Ins(klucz, wartosc);
    return true;
}

bool TvynDbParent::setAtrybut(const QString &nazwa, const QString &atrybut)
{
    if (!nazwyPodane(nazwa, atrybut))
        return false;
    poleLubNowe(nazwa).atrybuty.Ins(atrybut);
    return true;
}

void TvynDbParent::setAlias(const QString &alias)
{
    m_alias = alias;
}

QString TvynDbParent::getAlias() const
{
    return m_alias;
}

// Never null: the first request for a name creates an empty variant, so conditions and sort orders
// can be added in either order. Use znajdzWariant to look without creating.
TvynWariant *TvynDbParent::wariant(const QString &nazwa)
{
    auto &w = m_warianty[nazwa];
    if (!w)
        w = std::make_unique<TvynWariant>(nazwa);
    return w.get();
}

void TvynDbParent::dodajWariant(const QString &nazwa, TvynDbNewWhereCondition *warunek)
{
    wariant(nazwa)->dodajWarunek(warunek);
}

QStringList TvynDbParent::nazwyWariantow() const
{
    QStringList nazwy;
    for (const auto &[nazwa, wariant] : m_warianty)
        nazwy << nazwa;
    return nazwy;
}

void TvynDbParent::dodajSortowanie(const QString &nazwa, const QString &tabela, const QString &pole,
                                   const QString &kierunek)
{
    wariant(nazwa)->dodajSortowanie(tabela, pole, kierunek);
}

TvynWariant *TvynDbParent::znajdzWariant(const QString &nazwa) const
{
    const auto it = m_warianty.find(nazwa);
    return it == m_warianty.end() ? nullptr : it->second.get();
}

// Null means that the variant does not exist; a variant that has only sort orders gives an empty
// list instead. getSortowanie follows the same rule the other way round.
const TvynWarunkiWariantu *TvynDbParent::getWariant(const QString &nazwa) const
{
    const TvynWariant *w = znajdzWariant(nazwa);
    return w ? &w->warunki : nullptr;
}

const TvynSortowania *TvynDbParent::getSortowanie(const QString &nazwa) const
{
    const TvynWariant *w = znajdzWariant(nazwa);
    return w ? &w->sortowania : nullptr;
}

// --- TvynDbTable ---

TvynDbTable::TvynDbTable(TvynInterface *registry, const QString &name, const QString &alias)
    : TvynDbParent(registry, name, alias)
{}

TvynDbTable::~TvynDbTable() = default;

// The items come as table, then field, and are turned round so that the field becomes the key:
// KLIENCI and ID_KLIENTA give "ID_KLIENTA=KLIENCI:". Earlier foreign keys are replaced.
void TvynDbTable::setKlucze_obce(const QString &tekst)
{
    const QStringList pozycje = podziel(listaZSeparatorem(tekst, u'='), u'=');
    QString pary;
    // The bound keeps i + 1 inside the list: with three items only the first pair is used and the
    // odd one is dropped. The size is signed, so an empty list gives -1 and the loop does not run.
    for (qsizetype i = 0; i < pozycje.size() - 1; i += 2)
        pary += pozycje[i + 1] + u'=' + pozycje[i] + u':';
    kluczeObce = std::move(*TvynBase::ParseToTvynMap(pary, ':'));
}

QString TvynDbTable::getTabelaNadrzedna(const QString &pole)
{
    // A field that is no foreign key gives an empty name.
    return kluczeObce.Val(pole, QString());
}

TvynMap<QString> TvynDbTable::zwrocTabelePowiazane()
{
    // Returned as a copy, so a caller may change it or move its cursor without disturbing
    // kluczeObce.
    return kluczeObce;
}

// --- TvynDbView ---

TvynDbView::TvynDbView(TvynInterface *registry, const QString &name, const QString &alias)
    : TvynDbParent(registry, name, alias)
{}

TvynDbView::~TvynDbView() = default;

void TvynDbView::setLaczenie(const QString &tekst)
{
    // Commas and colons both separate items, so "LEFT,POZYCJE,DOKUMENTY" and
    // "LEFT:POZYCJE:DOKUMENTY" mean the same.
    const QStringList pozycje = podziel(vyn::rtl::Trim(tekst).replace(u',', u':'), u':');
    if (pozycje.size() < 3) {
        if (getRegistry())
            getRegistry()->Log->Error(QStringLiteral("Niepełny opis łączenia widoku ") + getName()
                                      + QStringLiteral(": ") + tekst);
        return;
    }
    // The order is reversed against the text: item 0 is the operation, item 1 the second table and
    // item 2 the first. In the example above DOKUMENTY is first and POZYCJE second. The names are
    // looked up now, so both tables must already be in MTabel. Items after the third are ignored.
    Add(TvynDbTablesConnections(MTabel->get(pozycje[2]), MTabel->get(pozycje[1]), pozycje[0]));
}

// Merges the foreign keys of both sides of every join into one map keyed by field name, so the
// table a key came from is no longer visible in the result.
TvynMap<QString> TvynDbView::zwrocTabelePowiazane()
{
    TvynMap<QString> wynik;
    for (const TvynDbTablesConnections &p : polaczenia) {
        for (TvynDbParent *strona : {p.getFirst(), p.getSecond()}) {
            if (!strona)
                continue;
            // The map returned by the call is a temporary, which the range-for keeps alive until
            // the loop ends.
            for (const auto &[pole, tabela] : strona->zwrocTabelePowiazane())
                wynik.Ins(pole, tabela);
        }
    }
    return wynik;
}
