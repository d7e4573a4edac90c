-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The consistency tests list's tests. Minimal stand-ins, under their real names, of the two
  procedures that a later part of the schema creates; remove them when their script arrives in
  db/main: P__TEST_STANY, P__TEST_PARTIE (here each writes one finding into TESTY, numbered by its
  run, for the login the connection carries in the session context variable LGW_ID).
*/

CREATE SEQUENCE G_TST_PRZEBIEG;

SET TERM ^ ;
CREATE PROCEDURE P__TEST_STANY (PI_PRD_ID INTEGER, PI_MGZ_ID INTEGER, PI_NAPRAW INTEGER, PI_TEST_ILOSC INTEGER,
                                PI_TEST_REZERWACJI INTEGER, PI_TEST_ILOSC_ZABLOKOWANA INTEGER,
                                PI_TEST_ZAPOTRZEBOWANIA INTEGER)
AS
BEGIN
    INSERT INTO TESTY (TEST_ID, CO_KOD, CO_ID, ILOSC, CENA, OPIS, MGZ_ID, FK_LGW)
    VALUES ('STANY', 'MGZ', 2, 1.5, 0, 'Przebieg ' || NEXT VALUE FOR G_TST_PRZEBIEG
            || ' ' || :PI_NAPRAW || :PI_TEST_ILOSC || :PI_TEST_REZERWACJI || :PI_TEST_ILOSC_ZABLOKOWANA
            || :PI_TEST_ZAPOTRZEBOWANIA, 2, RDB$GET_CONTEXT('USER_SESSION', 'LGW_ID'));
END^

CREATE PROCEDURE P__TEST_PARTIE
AS
BEGIN
    INSERT INTO TESTY (TEST_ID, CO_KOD, CO_ID, ILOSC, CENA, OPIS, FK_LGW)
    VALUES ('PARTIE', 'PRT', 0, 0, 0, 'Partia', RDB$GET_CONTEXT('USER_SESSION', 'LGW_ID'));
END^
SET TERM ; ^
COMMIT;
