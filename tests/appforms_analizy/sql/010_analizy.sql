-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The analyses launcher's tests. Minimal stand-ins, under their real names, of objects that later
  parts of the schema create; remove each when its script arrives in db/main:
    P_ERZ_ROZLICZ_PRZEDZIALY       (the work-time settlement: here it records its call for the
                                    calling login in T_ROZLICZENIE_WYWOLANIA, a test-only table)
  Also a period with a negative number, two more user product groups and the logged-in user.
*/

CREATE TABLE T_ROZLICZENIE_WYWOLANIA (
    SESJA    INTEGER NOT NULL,
    DATA_OD  DATE,
    DATA_DO  DATE
);

SET TERM ^ ;
CREATE PROCEDURE P_ERZ_ROZLICZ_PRZEDZIALY (PI_DATA_OD DATE, PI_DATA_DO DATE, PI_SESJA INTEGER)
RETURNS (PO_WYNIK INTEGER)
AS
BEGIN
    DELETE FROM T_ROZLICZENIE_WYWOLANIA WHERE SESJA = :PI_SESJA;
    INSERT INTO T_ROZLICZENIE_WYWOLANIA (SESJA, DATA_OD, DATA_DO) VALUES (:PI_SESJA, :PI_DATA_OD, :PI_DATA_DO);
    PO_WYNIK = 1;
END^
SET TERM ; ^

INSERT INTO PRZEDZIALY_CZASOWE (ID, NUMER, OPIS) VALUES (90, -1, 'Ujemny');
INSERT INTO UZYTKOWNICY (ID, KOD, MGZ_DOMYSLNY) VALUES (7, 'JAN', 2);
INSERT INTO GRUPY_PRODUKTOW_UZYTKOWNIKA (ID, KOD) VALUES (11, 'SUROWCE');
INSERT INTO GRUPY_PRODUKTOW_UZYTKOWNIKA (ID, KOD) VALUES (12, 'WYROBY');
COMMIT;
