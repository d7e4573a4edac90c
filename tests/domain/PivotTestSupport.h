// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Generated presentations over the test table T_ANALIZA: its metadata, presentation sets built
// from short descriptions, and the generator run with an owner widget, in a registry of their own
// (other tests put stand-ins for PREPARE_SQL into the shared one).

#include "DomainTest.h"

#include <QWidget>
#include <initializer_list>
#include <utility>
#include <vector>

class TvynInterface;
class TvynPresentationEntity;

struct Kolumna
{
    const char *pole;
    std::vector<std::pair<const char *, const char *>> parametry;
    std::vector<const char *> atrybuty;
};

class PresentationTest : public DomainTest
{
protected:
    static void SetUpTestSuite();
    void SetUp() override;

    // A presentation set of that name over T_ANALIZA (made once per name).
    static QString zestaw(const char *nazwa, std::initializer_list<Kolumna> kolumny);
    // The generator's map: GUI, CONNECT_NAME "MAIN", FRAME_NAME, PARAM_SET, VIEW T_ANALIZA, OWNER.
    TvynParametry mapa(const QString &gui, const QString &nazwa, const QString &zestawNazwa);
    static TvynInterface &rejestr();
    static int wykonaj(const QString &akcja, TvynParametry &p);
    int generuj(TvynParametry &p) { return wykonaj(QStringLiteral("PRESENTATION_GENERATOR"), p); }

    QWidget okno;
};
