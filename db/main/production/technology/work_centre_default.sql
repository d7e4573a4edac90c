-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  One default work centre per work-centre type: a work centre written with DOMYSLNE = 1 takes the
  mark from the other work centres of its type in the same statement's transaction, so a type never
  has two defaults, whoever writes the row (the edit form, the generation of a new type's work
  centres, a direct statement). Unmarking the default leaves the type without one.
*/

SET TERM ^ ;

CREATE TRIGGER T_GNIAZDA_PRODUKCYJNE_DOMYSLNE FOR GNIAZDA_PRODUKCYJNE
ACTIVE AFTER INSERT OR UPDATE POSITION 10
AS
BEGIN
    IF (NEW.DOMYSLNE = 1) THEN
        UPDATE GNIAZDA_PRODUKCYJNE
        SET DOMYSLNE = 0
        WHERE FK_TGN = NEW.FK_TGN AND ID <> NEW.ID AND DOMYSLNE <> 0;
END^

SET TERM ; ^

COMMIT;
