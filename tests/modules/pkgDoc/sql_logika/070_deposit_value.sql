-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Test only: a deposit value answered from T_TST_KAUCJA (no row: an empty output), in place of the
  returnable-packaging sum, so that the approval dialog's reading of it can be seen.
*/

CREATE TABLE T_TST_KAUCJA (
    DEW         INTEGER NOT NULL,
    WARTOSC     NUMERIC(18,4),
    CONSTRAINT PK_T_TST_KAUCJA PRIMARY KEY (DEW)
);

SET TERM ^ ;

CREATE PROCEDURE P_TST_WARTOSC_KAUCJI (PI_DEW_ID INTEGER)
    RETURNS (PO_WYNIK INTEGER, PO_WARTOSC NUMERIC(18,4))
AS
BEGIN
    PO_WYNIK = 1;
    SELECT WARTOSC FROM T_TST_KAUCJA WHERE DEW = :PI_DEW_ID INTO :PO_WARTOSC;
END^

SET TERM ; ^

COMMIT;
