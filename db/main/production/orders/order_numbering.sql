-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Production orders are numbered by their document kind ("ZPR") as cash reports are:

  T_ZPR_BI_NUMER        an order inserted without NUMER and KOD (the form's "Auto", the planning's
                        new order) is numbered by the kinds' one numbering (P_DKM_NUMERUJ: under the
                        lock of its kind's row, the built-in "ZPR" when it names none; period, series,
                        first number, no warehouse), a code another order holds passed over; one with
                        a code of its own keeps it. -110 (E_ZPR_NUMERACJA) while the kind's row is held.
*/

CREATE EXCEPTION E_ZPR_NUMERACJA 'Wystąpił błąd systemowy! [110]';

COMMIT;

SET TERM ^ ;

CREATE TRIGGER T_ZPR_BI_NUMER FOR ZLECENIE_PRODUKCYJNE
ACTIVE BEFORE INSERT POSITION 1
AS
    DECLARE R INTEGER;
    DECLARE NUMER INTEGER;
    DECLARE KOD VARCHAR(200);
BEGIN
    IF (COALESCE(NEW.FK_DKM, 0) = 0) THEN
        SELECT FIRST 1 ID FROM DOKUMENTY WHERE SYSTEMOWY = 1 AND KOD = 'ZPR' ORDER BY ID INTO NEW.FK_DKM;
    IF (NOT (COALESCE(NEW.NUMER, 0) <= 0 AND COALESCE(NEW.KOD, '') = '')) THEN
    BEGIN
        NEW.NUMER = COALESCE(NEW.NUMER, 0);
        EXIT;
    END
    EXECUTE PROCEDURE P_DKM_NUMERUJ('ZLECENIE_PRODUKCYJNE', NEW.ID, NEW.FK_DKM,
                                    COALESCE(NEW.DATA_WYSTAWIENIA, CURRENT_DATE), NULL, NEW.SERIA)
        RETURNING_VALUES :R, :NUMER, :KOD;
    IF (R <= 0) THEN
        EXCEPTION E_ZPR_NUMERACJA;
    NEW.NUMER = NUMER;
    NEW.KOD = KOD;
END^

SET TERM ; ^

COMMIT;
