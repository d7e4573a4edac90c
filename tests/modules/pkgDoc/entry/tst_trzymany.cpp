// SPDX-License-Identifier: GPL-3.0-or-later
// A document another workstation holds (its header row locked in that workstation's open
// transaction): the user's step on it is refused once, with the lock-conflict text the program
// shows for any row held elsewhere, and writes nothing.

#include "WprowadzanieTestSupport.h"
#include "db/RowHeldElsewhere.h"

#include "FbError.h"
#include "uAppInterface.h"
#include "uvynFireBirdErrorCodes.h"

using namespace wpr_test;

namespace {

QStringList tekstBlokady()
{
    return {TvynFireBirdErrorCodes::komunikatBledu(-901, vyn::fb::gds::LockConflict)};
}

class Trzymany : public Wprowadzanie
{
protected:
    // The document's header, status and lines as one text.
    static QString stan(int id)
    {
        return wartosc(QStringLiteral("SELECT D.STATUS || ':' || D.EDYCJA || ':' || COALESCE(D.KOD, '') || '|' || "
                                      "(SELECT LIST(P.ID || ':' || P.ILOSC, ',') FROM DOKUMENTY_POZYCJE P WHERE "
                                      "P.FK_DEW = D.ID) FROM DOKUMENTY_EWIDENCJA D WHERE D.ID = %1")
                           .arg(id))
            .toString();
    }
};

// The document procedure's -110 (the delete of a draft, its header held): the lock conflict, not
// the generic system error with the code.
TEST_F(Trzymany, ADeleteOfADocumentHeldElsewhereReadsAsTheLockConflict)
{
    const int id = dokument(2, 1, 1);
    pozycja(id);
    const QString przed = stan(id);
    komunikaty.clear();
    int wynik = 0;
    {
        const vyn::test::RowHeldElsewhere trzymany(QStringLiteral("DOKUMENTY_EWIDENCJA"),
                                                   QStringLiteral("ID = %1").arg(id));
        TAppMapa params{{"_@DONT_ASK", "1"}};
        wynik = dew()->Usun(QString::number(id), &params);
    }
    EXPECT_EQ(wynik, TLog::iREKORD_ZABLOKOWANY);
    EXPECT_EQ(komunikaty.texts(), tekstBlokady());
    EXPECT_EQ(stan(id), przed);
    EXPECT_EQ(dew()->ListaBledow(TLog::iREKORD_ZABLOKOWANY, QString()), tekstBlokady().front());
}

// Opened for edit while another workstation holds it: one message, the cause, before any form or
// procedure; the document as it was, no edit left open.
TEST_F(Trzymany, AnEditOfADocumentHeldElsewhereIsRefusedWithOneMessage)
{
    const int id = dokument(2, 1, 1);
    pozycja(id);
    okna[IDX("MI_PBF")].odpowiedz = [](TAppMapa &) { return 2; };
    const QString przed = stan(id);
    komunikaty.clear();
    formularze.clear();
    Procedury::wyczysc();
    int wynik = -1;
    {
        const vyn::test::RowHeldElsewhere trzymany(QStringLiteral("DOKUMENTY_EWIDENCJA"),
                                                   QStringLiteral("ID = %1").arg(id));
        TAppMapa params;
        wynik = edytuj(id, params);
    }
    EXPECT_EQ(wynik, 0);
    EXPECT_EQ(komunikaty.texts(), tekstBlokady());
    EXPECT_TRUE(formularze.empty());
    EXPECT_TRUE(okna[IDX("MI_PBF")].pokazane.empty());
    EXPECT_EQ(wywolania(), QStringList());
    EXPECT_EQ(stan(id), przed);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_EDYCJA WHERE FK_DEW = %1").arg(id)), 0);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM PRZYCHODY_BUFOR WHERE FK_DEW = %1").arg(id)), 0);
}

}   // namespace
