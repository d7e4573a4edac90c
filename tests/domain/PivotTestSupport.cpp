// SPDX-License-Identifier: GPL-3.0-or-later
#include "PivotTestSupport.h"

#include "uPkgTarvoRejestracja.h"
#include "uvynDbTable.h"
#include "uvynInterface.h"
#include "uvynPresentationSet.h"
#include "uvynSqlEngine.h"

// Sets up what a generated presentation needs and runs the generator on it. SetUpTestSuite puts
// the table's metadata into MTabel, zestaw() adds a named set that refers to that table, and
// mapa() puts the name into the parameters that wykonaj() runs on this registry. The metadata and
// the sets outlive the single case, so both are looked up before they are made.
TvynInterface &PresentationTest::rejestr()
{
    static TvynInterface *const r = [] {
        auto *registry = new TvynInterface;   // lives as long as the program
        RejestrujAkcjePkgTarvo(registry);
        registry->ActReg(QStringLiteral("PREPARE_SQL"), vynNew<MakeSelectQuery>());
        return registry;
    }();
    return *r;
}

int PresentationTest::wykonaj(const QString &akcja, TvynParametry &p)
{
    return rejestr().Exe(akcja, &p).toInt();
}

void PresentationTest::SetUpTestSuite()
{
    // Runs once for each suite built on this fixture, while the table stays from the first one.
    if (MTabel->get(QStringLiteral("T_ANALIZA")))
        return;
    auto *t = new TvynDbTable(&rejestr(), QStringLiteral("T_ANALIZA"), QStringLiteral("ANL"));
    for (const char *f : {"ID", "DATA", "GRUPA", "KWOTA", "ILOSC"})
        t->setPole(QString::fromLatin1(f));
    t->setParametry(QStringLiteral("GRUPA"), QStringLiteral("OPIS=Grupa towarowa,REPOSITORY=erPivotGrupa,"));
    t->setParametry(QStringLiteral("KWOTA"), QStringLiteral("OPIS=Wartość,"));
    MTabel->add(t);
}

void PresentationTest::SetUp()
{
    // mapa() names "MAIN", so the connection has to exist before any action runs.
    ASSERT_NE(main(), nullptr);
    okno.resize(800, 500);
}

QString PresentationTest::zestaw(const char *nazwa, std::initializer_list<Kolumna> kolumny)
{
    const QString n = QString::fromLatin1(nazwa);
    // A second call with the same name ignores its columns and keeps the first description.
    if (MPrezentacji->get(n))
        return n;
    auto *l = new TvynPresentationSetList(&rejestr(), n);
    for (const Kolumna &k : kolumny) {
        TvynMap<QString> p;
        // Values may hold Polish letters and are read as UTF-8; the keys are plain identifiers.
        for (const auto &[klucz, wartosc] : k.parametry)
            p.Ins(QString::fromLatin1(klucz), QString::fromUtf8(wartosc));
        TvynSet<QString> a;
        for (const char *atrybut : k.atrybuty)
            a.Ins(QString::fromLatin1(atrybut));
        l->add(TvynPresentationSet(QStringLiteral("T_ANALIZA"), QString::fromLatin1(k.pole), p, a));
    }
    MPrezentacji->add(l);
    return n;
}

TvynParametry PresentationTest::mapa(const QString &gui, const QString &nazwa, const QString &zestawNazwa)
{
    TvynParametry p;
    p.Ins(QStringLiteral("GUI"), gui);
    p.Ins(QStringLiteral("CONNECT_NAME"), QStringLiteral("MAIN"));
    p.Ins(QStringLiteral("FRAME_NAME"), nazwa);
    p.Ins(QStringLiteral("PARAM_SET"), zestawNazwa);
    p.Ins(QStringLiteral("VIEW"), QStringLiteral("T_ANALIZA"));
    p.Obiekty.Ins(QStringLiteral("OWNER"), &okno);
    return p;
}
