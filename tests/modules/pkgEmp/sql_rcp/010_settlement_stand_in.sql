-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  For test_pkgemp_rcp: a settlement procedure that fails, standing in for P_ERZ_ROZLICZ_OD_DO where a
  test replaces the procedure's record; it records each call in T_ERZ_WYWOLANIA (in a transaction of its own) and answers -1.
*/

CREATE TABLE T_ERZ_WYWOLANIA (
    FK_RZL   INTEGER,
    DATA_OD  DATE,
    DATA_DO  DATE,
    SESJA    INTEGER
);

SET TERM ^ ;
CREATE PROCEDURE T_ERZ_ROZLICZ_BLAD (PI_DATA_OD DATE, PI_DATA_DO DATE, PI_FK_RZL INTEGER, PI_SESJA INTEGER)
RETURNS (PO_WYNIK INTEGER)
AS
BEGIN
    -- Recorded apart from the caller's transaction, which a failing answer rolls back.
    IN AUTONOMOUS TRANSACTION DO
        INSERT INTO T_ERZ_WYWOLANIA (FK_RZL, DATA_OD, DATA_DO, SESJA)
        VALUES (:PI_FK_RZL, :PI_DATA_OD, :PI_DATA_DO, :PI_SESJA);
    PO_WYNIK = -1;
END^
SET TERM ; ^
COMMIT;
