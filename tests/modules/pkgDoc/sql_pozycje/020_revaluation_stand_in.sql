-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Test only: the revaluation of what a receipt line feeds, P_DEW_RZ_WYCEN3, altered in this test
  database so that the receipt-line edit can be seen: each call is recorded in T_TST_WYCENA (in the
  caller's transaction) and a line listed in T_TST_WYCENA_ODMOWA is refused with -1.
*/

CREATE TABLE T_TST_WYCENA (
    ID      INTEGER NOT NULL,
    DPZ     INTEGER,
    CONSTRAINT PK_T_TST_WYCENA PRIMARY KEY (ID)
);

CREATE TABLE T_TST_WYCENA_ODMOWA (
    DPZ     INTEGER NOT NULL,
    CONSTRAINT PK_T_TST_WYCENA_ODMOWA PRIMARY KEY (DPZ)
);

SET TERM ^ ;

ALTER PROCEDURE P_DEW_RZ_WYCEN3 (PI_DPZ_ID_PRZYCHOD INTEGER)
    RETURNS (PO_WYNIK INTEGER)
AS
BEGIN
    INSERT INTO T_TST_WYCENA (ID, DPZ)
    VALUES ((SELECT COALESCE(MAX(ID), 0) + 1 FROM T_TST_WYCENA), :PI_DPZ_ID_PRZYCHOD);
    PO_WYNIK = IIF(EXISTS (SELECT 1 FROM T_TST_WYCENA_ODMOWA WHERE DPZ = :PI_DPZ_ID_PRZYCHOD), -1, 1);
END^

SET TERM ; ^

COMMIT;
