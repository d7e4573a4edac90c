// SPDX-License-Identifier: GPL-3.0-or-later
#include "DefinitionsTest.h"

#include "FbTransaction.h"
#include "FbQuery.h"
#include "TestDatabase.h"
#include "uvynBrakujaceDomeny.h"
#include "uvynDbTable.h"
#include "uvynDefinicje.h"
#include "uvynInterface.h"
#include "uvynPkgTarvoActions.h"
#include "uvynPresentationDlaForm.h"
#include "uvynPresentationSet.h"
#include "uvynSqlEngine.h"
#include "uvynTarvo_Crm.h"
#include "uvynTarvo_Dkm.h"
#include "uvynTarvo_Fnn.h"
#include "uvynTarvo_Mgz.h"
#include "uvynTarvo_Prd_Def.h"
#include "uvynTarvo_Zam.h"

namespace {

// Builds the definition dictionary once per process and keeps what that run reported, so tests can
// examine it whichever of them ran first. The record lives in a function-local static shared by
// all fixtures; the first buildDictionary call fills it and later calls return at once. Separate
// helpers look up the built tables and sets and read database rows as text.
struct Przebieg
{
    QStringList komunikaty;
    QStringList log;
    bool zbudowany = false;
};

Przebieg &przebieg()
{
    static Przebieg p;
    return p;
}

}   // namespace

void DefinitionsTest::buildDictionary()
{
    Przebieg &p = przebieg();
    if (p.zbudowany)
        return;
    // Set before the work starts, so a build that breaks off is not begun again by the next test.
    p.zbudowany = true;
    // Marks where this run's log begins: with 5 lines before and 8 after, mid(5) keeps the last 3.
    const qsizetype linie = logLines().size();
    TvynInterface *const IF = &registry();
    IF->ActReg(QStringLiteral("PREPARE_SQL"), vynNew<MakeSelectQuery>());
    {
        // Each builder lives in its own block and is destroyed before the next one is constructed.
        TvynBrakujaceDomeny domeny(IF);
    }
    {
        TvynPresentationDlaForm formularze(IF);
    }
    {
        TvynPkgTarvoActions akcje(IF);
    }
    {
        TvynTarvo_Dkm dokumenty(IF);
    }
    {
        TvynTarvo_Fnn finanse(IF);
    }
    {
        TvynTarvo_Mgz magazyn(IF);
    }
    {
        TvynTarvo_Prd_Def produkcja(IF);
    }
    {
        TvynTarvo_Zam zamowienia(IF);
    }
    {
        TvynTarvo_Crm crm(IF);
    }
    p.komunikaty = messages.texts();
    p.log = logLines().mid(linie);
    // Cleared only after the copy above, so the test that triggered the build starts without its
    // messages.
    messages.clear();
}

const QStringList &DefinitionsTest::buildMessages()
{
    return przebieg().komunikaty;
}

const QStringList &DefinitionsTest::buildLog()
{
    return przebieg().log;
}

TvynDbTable *DefinitionsTest::table(const QString &name)
{
    return vynJakoTabela(MTabel->get(name));
}

TvynPresentationSetList *DefinitionsTest::set(const QString &name)
{
    return MPrezentacji->get(name);
}

QStringList DefinitionsTest::rows(const QString &sql)
{
    // A separate attachment sees only committed data.
    vyn::fb::FbAttachment db = TestDatabase::instance().openAttachment();
    vyn::fb::FbTransaction tr(db, vyn::fb::FbTransactionMode::ReadOnly);
    vyn::fb::FbQuery q(tr, sql);
    QStringList wynik;
    // A failed query marks the test as failed but does not stop it; the caller gets an empty list.
    if (!q.open()) {
        ADD_FAILURE() << qPrintable(sql) << " " << qPrintable(q.lastError().text);
        return wynik;
    }
    q.fetchAll();
    for (int r = 0; r < q.recordCount(); ++r) {
        QStringList kolumny;
        // Null and empty text both come out as "", so queries that must tell them apart use
        // COALESCE.
        for (int c = 0; c < q.fieldCount(); ++c)
            kolumny << q.value(r, c).toString();
        wynik << kolumny.join(u'|');
    }
    q.close();
    tr.commit();
    return wynik;
}
