-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Stand-ins for the activity tests:
  - P_PWD_GENERUJ, which belongs to the notifications part, counts its runs in a sequence (outside
    any transaction, so a rolled-back caller still counts);
  - an activity coded TST-DRUGA-KOPIA cannot be stored a third time in one transaction: its second
    copy fails, for the all-or-nothing test of cloning several copies.
*/

CREATE SEQUENCE G_TST_PWD_GENERUJ;

CREATE EXCEPTION E_TST_DRUGA_KOPIA 'druga kopia czynnosci odrzucona';

SET TERM ^ ;

CREATE OR ALTER PROCEDURE P_PWD_GENERUJ
RETURNS (
    PO_WYNIK INTEGER)
AS
BEGIN
    PO_WYNIK = GEN_ID(G_TST_PWD_GENERUJ, 1);
END^

CREATE TRIGGER T_TST_DZIALANIA_DRUGA_KOPIA FOR DZIALANIA
ACTIVE BEFORE INSERT POSITION 10
AS
BEGIN
    IF (NEW.KOD = 'TST-DRUGA-KOPIA' AND (SELECT COUNT(*) FROM DZIALANIA WHERE KOD = NEW.KOD) >= 2) THEN
        EXCEPTION E_TST_DRUGA_KOPIA;
END^

SET TERM ; ^

COMMIT;
