// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The features plug-in on the test program's database, loaded by the host's loader as at start.
// Rows are written and read back through the test's own connection, a second one beside the
// program's.

#include "Identifiers.h"
#include "MessageRecorder.h"
#include "ModulTestSupport.h"
#include "ZatwierdzonySql.h"
#include "uAppInterface.h"
#include "uLog.h"

#include <QCoreApplication>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace ftr_test {

// The plug-in loaded once per program, as the host loads it at start, with the catalogue whose
// product logic saves the variants' product rows.
inline bool aplikacja()
{
    static const bool zaladowany = vyn::test::ZaladujModul(QStringLiteral("pkgFtr.so"))
        && tarvo::LoadModule(QCoreApplication::applicationDirPath(), QStringLiteral("pkgCat.so"));
    return zaladowany;
}

using vyn::test::liczba;
using vyn::test::logika;
using vyn::test::prawa;
using vyn::test::tekst;
using vyn::test::wiersz;
using vyn::test::wykonaj;

// The features of products, shared by the tests of variants and their lists.
inline const int kPcc = IDX("MI_PCC");

// A feature group, a value of it, a product (with its group, or none: "NULL"), and a variant of a
// base product by a value (its product row and features row); their keys.
inline QString grupa(const QString &nazwa)
{
    return wiersz("G_CGR_ID", QStringLiteral("CECHY_GRUPY"), QStringLiteral("NAZWA"),
                  QStringLiteral("'%1'").arg(nazwa));
}

inline QString wartosc(const QString &cgr, const QString &kod, const QString &opis = QString())
{
    return wiersz(
        "G_CWR_ID", QStringLiteral("CECHY_WARTOSCI"), QStringLiteral("FK_CGR, WARTOSC, OPIS"),
        QStringLiteral("%1, '%2', '%3'").arg(cgr, kod, opis.isEmpty() ? QStringLiteral("opis ") + kod : opis));
}

inline QString produkt(const QString &kod, const QString &cgr = QStringLiteral("NULL"),
                       const QString &nazwa = QString())
{
    return wiersz("G_PRD_ID", QStringLiteral("PRODUKTY"), QStringLiteral("KOD, NAZWA, FK_CGR"),
                  QStringLiteral("'%1', '%2', %3").arg(kod, nazwa.isEmpty() ? kod : nazwa, cgr));
}

inline QString wariant(const QString &baza, const QString &cwr, const QString &kod)
{
    const QString id =
        wiersz("G_PRD_ID", QStringLiteral("PRODUKTY"), QStringLiteral("KOD, NAZWA, POZIOM_CECHY, FK_PRD_BAZOWY"),
               QStringLiteral("'%1', '%1', 1, %2").arg(kod, baza));
    wykonaj(QStringLiteral("INSERT INTO PRODUKTY_CECHY (ID, FK_PRD_BAZOWY, FK_CWR) VALUES (%1, %2, %3)")
                .arg(id, baza, cwr));
    return id;
}

// A list frame of the identifier (its logic that of `logika` when given) opened by its creator under
// a shown host window, as a tab or window would hold it, and refreshed; closed with the holder.
template <class T>
class OtwartaLista
{
public:
    T &otworz(int n, const TAppMapa &params, int logika = -1)
    {
        lista.reset();
        host = std::make_unique<QWidget>();
        parametry = params;
        lista.reset(qobject_cast<T *>(AppIF->fmLista(n, logika < 0 ? n : logika, n, &parametry, host.get())));
        if (!lista)
            throw std::runtime_error("no list frame");
        host->resize(900, 400);
        host->show();
        lista->Refresh(0);
        QCoreApplication::processEvents();
        return *lista;
    }
    ~OtwartaLista()
    {
        lista.reset();
        host.reset();
    }
    std::unique_ptr<QWidget> host;
    std::unique_ptr<T> lista;
    TAppMapa parametry;
};

class Ftr : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(aplikacja()); }
    void SetUp() override { prawa(vyn::test::PrawaLogiki()); }
    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

}   // namespace ftr_test
