-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Whether a product may change its category (its production group): P_PRD_SPRAWDZ_KPR gives
  PO_WYNIK 1 when no document line (DOKUMENTY_POZYCJE) names the product and no stock row
  (STANY) of it holds a quantity other than 0, and 0 otherwise (no message). The card offers the
  choice of a production group only on 1.
*/

SET TERM ^ ;

CREATE PROCEDURE P_PRD_SPRAWDZ_KPR (
    PI_PRD_ID INTEGER)
RETURNS (
    PO_WYNIK INTEGER)
AS
BEGIN
    PO_WYNIK = 1;
    IF (EXISTS (SELECT 1 FROM DOKUMENTY_POZYCJE WHERE FK_PRD = :PI_PRD_ID)
        OR EXISTS (SELECT 1 FROM STANY WHERE FK_PRD = :PI_PRD_ID AND ILOSC <> 0)) THEN
        PO_WYNIK = 0;
END^

SET TERM ; ^
