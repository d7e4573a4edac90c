// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynDefinicje.h"

#include "uvynDbTable.h"
#include "uvynPresentationSet.h"

#include <QString>

namespace {

// A null pointer gives a null QString. That is how a view without an alias gets through, since the
// alias is converted without a check, unlike the optional texts, which are tested before their
// setter is called.
QString t(const char *tekst)
{
    return QString::fromUtf8(tekst);
}

void ustawPola(TvynDbParent &opis, std::span<const vynPoleDef> pola)
{
    for (const vynPoleDef &p : pola) {
        const QString nazwa = t(p.pole);
        opis.setPole(nazwa);
        // With no domain the field's type has to come from the parameter text, as in "TYP=FT_STR".
        if (p.domena)
            opis.setDomena(nazwa, t(p.domena));
        opis.setParametry(nazwa, t(p.parametry));
        if (p.atrybuty)
            opis.setAtrybuty(nazwa, t(p.atrybuty));
        if (p.sql)
            opis.setParametr(nazwa, QStringLiteral("SQL"), t(p.sql));
    }
}

}   // namespace

bool vynZbudujTabele(TvynInterface *registry, const vynTabelaDef &def)
{
    auto tabela = std::make_unique<TvynDbTable>(registry, t(def.nazwa), t(def.alias));
    ustawPola(*tabela, def.pola);
    if (def.kluczeObce)
        tabela->setKlucze_obce(t(def.kluczeObce));
    if (def.kolejnosc)
        tabela->setKolejnosc(t(def.kolejnosc));
    return vynZloz(MTabel, std::move(tabela));
}

bool vynZbudujWidok(TvynInterface *registry, const vynWidokDef &def)
{
    auto widok = std::make_unique<TvynDbView>(registry, t(def.nazwa), t(def.alias));
    ustawPola(*widok, def.pola);
    // Both tables are looked up in MTabel at this moment, so they must be filed before the view is
    // built.
    for (const vynPolaczenieDef &p : def.polaczenia)
        widok->Add(TvynDbTablesConnections(MTabel->get(t(p.pierwsza)), MTabel->get(t(p.druga)), t(p.operacja)));
    return vynZloz(MTabel, std::move(widok));
}

bool vynZbudujZestaw(TvynInterface *registry, const vynZestawDef &def)
{
    auto zestaw = std::make_unique<TvynPresentationSetList>(registry, t(def.nazwa));
    // The key is the position as text, so the first entry is "0" and the tenth "9"; inserting an
    // entry renumbers those after it.
    for (std::size_t i = 0; i < def.wpisy.size(); ++i) {
        const vynWpisDef &w = def.wpisy[i];
        const QString numer = QString::number(i);
        zestaw->setPole(numer);
        zestaw->setTabela(numer, t(w.tabela));
        zestaw->setPole(numer, t(w.pole));
        zestaw->setParametry(numer, t(w.parametry));
        if (w.atrybuty)
            zestaw->setAtrybuty(numer, t(w.atrybuty));
    }
    if (def.tabelaGlowna)
        zestaw->setTabelaGlowna(t(def.tabelaGlowna));
    return vynZloz(MPrezentacji, std::move(zestaw));
}

bool vynZbudujZestaw(TvynInterface *registry, const vynZestawGenerowanyDef &def)
{
    // The constructor receives the source's name and field list, so no entries are added by hand
    // here.
    auto zestaw =
        std::make_unique<TvynPresentationSetList>(registry, t(def.nazwa), t(def.zrodlo), t(def.pola), def.include);
    if (def.tabelaGlowna)
        zestaw->setTabelaGlowna(t(def.tabelaGlowna));
    // Runs after the main table is set, so the mapping can take it into account.
    if (def.mapuj)
        zestaw->mapujPowiazania();
    return vynZloz(MPrezentacji, std::move(zestaw));
}
