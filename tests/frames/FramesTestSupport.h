// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared pieces of the frame-library tests: a registry per test whose log lines the test reads, the
// connection "MAIN" to the test database, and the contacts example metadata (contractors, their
// contact persons and the view joining them).

#include "Convert.h"
#include "uvynInterface.h"
#include "uvynLogLista.h"
#include "uvynObject.h"
#include "uvynSystemLog.h"
#include "QStringPrint.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <vector>

class TvynAction;
class TvynDbConnectionIBC;

// A registry for one test; actions made with akcja() live as long as the test.
class FramesTest : public ::testing::Test
{
protected:
    FramesTest() { reg.Log->Przekieruj(&lista); }

    template <class T, class... A>
    T *akcja(const QString &nazwa, A &&...args)
    {
        std::unique_ptr<T> a(vynNew<T>(std::forward<A>(args)...));
        reg.ActReg(nazwa, a.get());
        T *wynik = a.get();
        posiadane.push_back(std::move(a));
        return wynik;
    }

    // Log lines without their time, e.g. "WARN  | Nie przypisano aliasa dla V".
    QStringList wpisy() const;

    TvynInterface reg;
    TvynLogLista lista;
    std::vector<std::unique_ptr<TvynObject>> posiadane;
};

// The registry that metadata living for the whole program reports to.
TvynInterface &rejestrWspolny();

// The connection "MAIN" to the test database, made once through DB_CREATE in the shared registry,
// which also holds the database package's other actions (those its errors are reported through).
TvynDbConnectionIBC *polaczenieGlowne();

// A real action that also keeps the text it was given under one key, for tests of the SQL built.
template <class Akcja>
class ZapisujacaTekst : public Akcja
{
public:
    explicit ZapisujacaTekst(QString klucz) : m_klucz(std::move(klucz)) {}
    QVariant Action(TvynParametry *p) override
    {
        wyslane << vyn::rtl::VarToStr(p->Val(m_klucz));
        return Akcja::Action(p);
    }
    QStringList wyslane;

private:
    QString m_klucz;
};

// Names of one declaration of the contacts example.
struct Kontakty
{
    QString kontrahenci;   // table, alias KNT
    QString osoby;         // table, alias OKN, FK_KNT -> kontrahenci
    QString widok;         // view joining the two, no alias
    QString lista;         // presentation list over the view, main table `osoby`
};

// The example as the domain definitions declare it, over KONTRAHENCI and OSOBY_KONTAKTOWE.
const Kontakty &kontaktyPrzyklad();
// The same over the test database's tables T_FR_KONTRAHENCI and T_FR_OSOBY_KONTAKTOWE; its view has
// the variant "OSOBY" (KATEGORIA <= 5, sorted by OKN.NAZWISKO ASC, OKN.IMIE DESC).
const Kontakty &kontaktyBaza();

// The field list of the presentation example.
QString polaPrzykladu();
