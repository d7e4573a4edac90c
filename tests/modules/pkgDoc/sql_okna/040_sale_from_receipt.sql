-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Test only: P_DEW_PZ_DOKUMENT_SPRZEDAZY under its real name, to be removed when its body is
  created: it marks the new sale document with the receipt's code in UWAGI and answers success
  with PO_WSZYSTKO 0 (shortages); and P_TST_PZS_ODMOWA, which refuses with -7 (the procedure
  failing).
*/

SET TERM ^ ;

CREATE PROCEDURE P_DEW_PZ_DOKUMENT_SPRZEDAZY (PI_DEW_ZRODLO INTEGER, PI_DEW_CEL INTEGER)
    RETURNS (PO_WYNIK INTEGER, PO_WSZYSTKO INTEGER)
AS
BEGIN
    UPDATE DOKUMENTY_EWIDENCJA SET UWAGI = (SELECT KOD FROM DOKUMENTY_EWIDENCJA WHERE ID = :PI_DEW_ZRODLO)
    WHERE ID = :PI_DEW_CEL;
    PO_WYNIK = 1;
    PO_WSZYSTKO = 0;
END^

CREATE PROCEDURE P_TST_PZS_ODMOWA (PI_DEW_ZRODLO INTEGER, PI_DEW_CEL INTEGER)
    RETURNS (PO_WYNIK INTEGER, PO_WSZYSTKO INTEGER)
AS
BEGIN
    PO_WYNIK = -7;
    PO_WSZYSTKO = 1;
END^

SET TERM ; ^

COMMIT;
