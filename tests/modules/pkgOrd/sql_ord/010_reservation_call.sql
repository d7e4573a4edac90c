-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Test only: a recording stand-in of the order reservation procedure P_DEW_REZERWUJ, with its inputs
  and outputs, for the tests of the order logic's calls (one test runs on the real procedure); it
  records each call in T_TST_REZERWUJ (in call order) and answers as
  T_TST_REZERWUJ_ODPOWIEDZ says: PO_WYNIK its WYNIK, and the batch flag for the call whose key
  (production item, else serial number, else order) is PARTII_DLA.
*/

CREATE TABLE T_TST_REZERWUJ (
    ID          INTEGER NOT NULL,
    DEW         INTEGER,
    NSR         INTEGER,
    ZPRPZ       INTEGER,
    ILOSC       NUMERIC(18,4),
    MAKS        INTEGER,
    CONSTRAINT PK_T_TST_REZERWUJ PRIMARY KEY (ID)
);

CREATE TABLE T_TST_REZERWUJ_ODPOWIEDZ (
    ID          INTEGER NOT NULL,
    WYNIK       INTEGER NOT NULL,
    PARTII_DLA  INTEGER,
    CONSTRAINT PK_T_TST_REZERWUJ_ODPOWIEDZ PRIMARY KEY (ID)
);

INSERT INTO T_TST_REZERWUJ_ODPOWIEDZ (ID, WYNIK) VALUES (1, 1);

SET TERM ^ ;

CREATE PROCEDURE P_TST_DEW_REZERWUJ (PI_DEW_ID INTEGER, PI_NSR_ID INTEGER, PI_ZPRPZ_ID INTEGER,
        PI_ILOSC NUMERIC(18,4), PI_MAX INTEGER)
    RETURNS (PO_WYNIK INTEGER, PO_WYMAGANA_REZERWACJA_PARTII INTEGER)
AS
BEGIN
    INSERT INTO T_TST_REZERWUJ (ID, DEW, NSR, ZPRPZ, ILOSC, MAKS)
    VALUES ((SELECT COALESCE(MAX(ID), 0) + 1 FROM T_TST_REZERWUJ), :PI_DEW_ID, :PI_NSR_ID, :PI_ZPRPZ_ID, :PI_ILOSC,
            :PI_MAX);
    SELECT WYNIK, IIF(PARTII_DLA = COALESCE(:PI_ZPRPZ_ID, :PI_NSR_ID, :PI_DEW_ID), 1, 0)
    FROM T_TST_REZERWUJ_ODPOWIEDZ WHERE ID = 1
    INTO :PO_WYNIK, :PO_WYMAGANA_REZERWACJA_PARTII;
END^

SET TERM ; ^

COMMIT;
