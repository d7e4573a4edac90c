/*
 * Turns named actions with text parameters into Firebird statements and gives the outcome back as
 * small numbers. An action looks up its connection by name; the one connection, "MAIN", is made on
 * first use and shared. It holds two transactions: changes and single values go through the
 * writing one, lists read through the read-only one. A change runs as start, execute, then commit
 * or rollback. The codes differ between the actions, so a caller must know which one it asked.
 */
#include "FbPolaczenieTestowe.h"

#include "Convert.h"
#include "DataSet.h"
#include "FbQuery.h"
#include "FbStatement.h"
#include "TestDatabase.h"
#include "uvynParametry.h"

#include <QCoreApplication>

using namespace vyn::fb;

namespace {

QString tekst(TvynParametry *p, const QString &klucz, const QString &domyslny = QString())
{
    // Val without a key reads the entry that Exs has just found, so no other lookup may come
    // between the two.
    return p->Exs(klucz) ? vyn::rtl::VarToStr(p->Val()) : domyslny;
}

FbPolaczenieTestowe *zNazwy(TvynParametry *p)
{
    // A missing name means "MAIN" here. ModSqlTestowe does not use this function, so without a
    // name it returns -2.
    return polaczenie(tekst(p, QStringLiteral("CONNECT_NAME"), QStringLiteral("MAIN")));
}

} // namespace

FbPolaczenieTestowe::FbPolaczenieTestowe(const FbAttachment &baza)
    : TvynDbConnection(5, 500), m_baza(baza), m_zapis(baza), m_odczyt(baza, FbTransactionMode::ReadOnly)
{
}

FbPolaczenieTestowe::~FbPolaczenieTestowe() = default;

void FbPolaczenieTestowe::StartTrans()
{
    // Work still open from before is committed, not rolled back, and so cannot be undone by a
    // later RollbackTrans.
    if (m_zapis.isActive())
        m_zapis.commit();
    m_zapis.start();
}

void FbPolaczenieTestowe::CommitTrans()
{
    m_zapis.commit();
}

void FbPolaczenieTestowe::RollbackTrans()
{
    m_zapis.rollback();
}

int FbPolaczenieTestowe::SelField(const QString &sql, QString &value, bool)
{
    FbStatement st(m_baza);
    if (!st.prepare(m_zapis, sql) || !st.execute(m_zapis))
        return -1;
    int wiersze = 0;
    while (st.fetch()) {
        // The value comes from the first row, but the rest are fetched too, since the result is
        // their number. Three rows give 3, no rows give 0 with `value` untouched, and an error
        // gives -1.
        if (wiersze++ == 0)
            value = st.text(0);
    }
    return st.lastError() ? -1 : wiersze;
}

int FbPolaczenieTestowe::ModSql(const QString &sql)
{
    return m_baza.execute(m_zapis, sql) ? 1 : -1;
}

int FbPolaczenieTestowe::OpenQuery(const QString &sql, vyn::rtl::DataSet *dataSet, bool fetchAll)
{
    auto *zapytanie = qobject_cast<FbQuery *>(dataSet);
    if (!zapytanie)
        return -1;
    // The query is closed first so that open really runs it again. An empty text keeps the old
    // statement and just reads its rows anew.
    zapytanie->close();
    if (!sql.isEmpty())
        zapytanie->setSql(sql);
    if (!zapytanie->open())
        return -1;
    if (fetchAll)
        zapytanie->fetchAll();
    return 1;
}

FbPolaczenieTestowe *polaczenieGlowne()
{
    static FbPolaczenieTestowe *glowne = nullptr;
    if (!glowne) {
        glowne = new FbPolaczenieTestowe(TestDatabase::instance().attachment());
        // Released before the test database (post routines run last added first).
        qAddPostRoutine([] {
            delete glowne;
            glowne = nullptr;
        });
    }
    return glowne;
}

FbPolaczenieTestowe *polaczenie(const QString &nazwa)
{
    return nazwa == u"MAIN" ? polaczenieGlowne() : nullptr;
}

QVariant ModSqlTestowe::Action(TvynParametry *p)
{
    FbPolaczenieTestowe *c = polaczenie(tekst(p, QStringLiteral("CONNECT_NAME")));
    if (!c)
        return -2;
    const QString sql = tekst(p, QStringLiteral("SQL_TEXT"));
    // Noted before it is run, so a statement that fails is in the list as well.
    wyslane << sql;
    c->StartTrans();
    if (c->ModSql(sql) == 1) {
        c->CommitTrans();
        return 1;
    }
    c->RollbackTrans();
    return -1;
}

QVariant WygenerujIdTestowe::Action(TvynParametry *p)
{
    FbPolaczenieTestowe *c = zNazwy(p);
    QString wartosc;
    if (!c || c->SelField(QStringLiteral("SELECT GEN_ID(") + tekst(p, QStringLiteral("GENERATOR"))
                              + QStringLiteral(", 1) FROM RDB$DATABASE"),
                          wartosc, false) != 1)
        return 0;
    // Ends the transaction in which the generator was read. Failure has already returned 0 above.
    c->CommitTrans();
    return wartosc.toInt();
}

QVariant GetQueryTestowe::Action(TvynParametry *p)
{
    FbPolaczenieTestowe *c = zNazwy(p);
    if (!c)
        return 0;
    auto *zapytanie = new FbQuery(c->transakcjaOdczytu(), tekst(p, QStringLiteral("_SQL_QUERY")),
                                  p->Obiekty.Val(QStringLiteral("OWNER")));
    // The master is set before the query is opened, so the first opening already works with it.
    if (auto *master = qobject_cast<vyn::rtl::DataSource *>(p->Obiekty.Val(QStringLiteral("DATA_SOURCE"))))
        zapytanie->setMasterSource(master);
    if (!p->Exs(QStringLiteral("DONT_OPEN_QUERY")))
        zapytanie->open();
    p->Obiekty.Ins(QStringLiteral("_OBJECT_QUERY"), zapytanie);
    return 1;
}

QVariant ChangeQueryContentTestowe::Action(TvynParametry *p)
{
    const QString sql = tekst(p, QStringLiteral("SQL_QUERY"));
    wyslane << sql;
    auto *zrodlo = qobject_cast<vyn::rtl::DataSource *>(p->Obiekty.Val(QStringLiteral("DATA_SOURCE")));
    if (!zrodlo)
        return -1;
    // The connection reports success as 1, but this action reports it as 0.
    return polaczenieGlowne()->OpenQuery(sql, zrodlo->dataSet(), false) == 1 ? 0 : -1;
}
