-- SPDX-License-Identifier: GPL-3.0-or-later
-- Test-only: a recording stand-in of the notification procedure of one object, so that the
-- readings' tests see each call and its object.

CREATE TABLE T_WYWOLANIA_PWD_MSZ (
    ID                              INTEGER NOT NULL,
    MSZ_ID                          INTEGER,
    CONSTRAINT PK_T_WYWOLANIA_PWD_MSZ PRIMARY KEY (ID)
);

CREATE SEQUENCE G_T_WYWOLANIA_PWD_MSZ;

COMMIT;

SET TERM ^ ;

CREATE OR ALTER PROCEDURE P_PWD_GENERUJ_MSZ (
    PI_MSZ_ID INTEGER)
RETURNS (
    PO_WYNIK INTEGER)
AS
BEGIN
    INSERT INTO T_WYWOLANIA_PWD_MSZ (ID, MSZ_ID) VALUES (NEXT VALUE FOR G_T_WYWOLANIA_PWD_MSZ, :PI_MSZ_ID);
    PO_WYNIK = 1;
END^

SET TERM ; ^

COMMIT;
