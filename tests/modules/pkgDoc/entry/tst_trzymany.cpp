// SPDX-License-Identifier: GPL-3.0-or-later
// A document another workstation holds (its header row locked in that workstation's open
// transaction): the user's step on it is refused once, with the lock-conflict text the program
// shows for any row held elsewhere, and writes nothing.

#include "WprowadzanieTestSupport.h"
#include "db/RowHeldElsewhere.h"
#include "db/SequenceBehindRows.h"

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

// The lines' key sequence behind its table (as after a faulty restore): the edit's new line takes
// the key of another document's line. Its writing back is refused by the table's key, in Polish;
// the other document's line stays where and as it was, the edited document as before the edit.
TEST_F(Trzymany, ANewLineWhoseKeyAnotherDocumentHoldsIsRefusedNotWrittenOver)
{
    const int id = dokument(2, 1, 1);
    pozycja(id);
    const int inny = dokument(2, 1, 1);
    pozycja(inny, QStringLiteral("7"));
    const auto linieInnego = [inny] {
        return wartosc(QStringLiteral("SELECT LIST(ID || ':' || FK_DEW || ':' || ILOSC, ',') FROM DOKUMENTY_POZYCJE "
                                      "WHERE FK_DEW = %1")
                           .arg(inny))
            .toString();
    };
    const QString innego = linieInnego();
    const QString przed = stan(id);
    // The line window turns the document's line into a new one (no item stands behind it yet).
    okna[IDX("MI_PBF")].odpowiedz = [id](TAppMapa &) {
        wykonaj(QStringLiteral("UPDATE PRZYCHODY_BUFOR SET FK_DPZ_ = 0, ILOSC = 3, ILOSC_JM = 3 WHERE FK_DEW = %1")
                    .arg(id));
        return 2;
    };
    komunikaty.clear();
    int wynik = -1;
    {
        const vyn::test::SequenceBehindRows cofniety(QStringLiteral("G_DPZ_ID"), QStringLiteral("DOKUMENTY_POZYCJE"));
        TAppMapa params;
        wynik = edytuj(id, params);
    }
    EXPECT_EQ(wynik, 0);
    EXPECT_EQ(linieInnego(), innego);
    EXPECT_EQ(stan(id), przed);
    EXPECT_EQ(komunikaty.texts(), QStringList{"Rekord o takiej wartości pola „Identyfikator” już istnieje."});
    EXPECT_EQ(wywolania(),
              (QStringList{"SPI_P_DEW_EDYTUJ", "SPI_P_DEW_EDYCJA_ZAKONCZ 1", "SPI_P_DEW_EDYCJA_ZAKONCZ 0"}));
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM PRZYCHODY_BUFOR WHERE FK_DEW = %1").arg(id)), 0);
}

}   // namespace
