-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Test only: a stand-in of the tree builder P_DDK_GENERUJ with its inputs, which records each call
  in T_TST_DDK_WEJSCIA and refuses the batch 13, so that the delivery history's call can be seen.
*/

CREATE TABLE T_TST_DDK_WEJSCIA (
    ID          INTEGER NOT NULL,
    DEW         INTEGER,
    DPZ         INTEGER,
    PRT         INTEGER,
    LGW         INTEGER,
    DDK         INTEGER,
    CONSTRAINT PK_T_TST_DDK_WEJSCIA PRIMARY KEY (ID)
);

SET TERM ^ ;

CREATE PROCEDURE P_TST_DDK_GENERUJ (PI_DEW_ID INTEGER, PI_DPZ_ID INTEGER, PI_PRT_ID_ZRODLO INTEGER,
        PI_LGW_ID INTEGER, PI_DDK_ID INTEGER)
    RETURNS (PO_WYNIK INTEGER)
AS
BEGIN
    INSERT INTO T_TST_DDK_WEJSCIA (ID, DEW, DPZ, PRT, LGW, DDK)
    VALUES ((SELECT COALESCE(MAX(ID), 0) + 1 FROM T_TST_DDK_WEJSCIA), :PI_DEW_ID, :PI_DPZ_ID, :PI_PRT_ID_ZRODLO,
            :PI_LGW_ID, :PI_DDK_ID);
    PO_WYNIK = IIF(PI_PRT_ID_ZRODLO = 13, -1326, 1);
END^

SET TERM ; ^

COMMIT;
