-- SPDX-License-Identifier: GPL-3.0-or-later
/* Test only: the status procedure's refusal of an invoice of a receipt, which no data makes it give. */
SET TERM ^ ;

CREATE PROCEDURE P_TST_DEW_1TO2_ODMOWA (PI_DEW_ID INTEGER, PI_DATA_ZATWIERDZENIA DATE)
    RETURNS (PO_WYNIK INTEGER, PO_PRD_ID INTEGER)
AS
BEGIN
    PO_WYNIK = -111;
    PO_PRD_ID = 0;
END^

SET TERM ; ^

COMMIT;
