-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The rules of the price lists (CENNIKI) that the database keeps: one default price list, ticking
  DOMYSLNY on one clears it on the others.
*/

SET TERM ^ ;

CREATE TRIGGER T_CENNIKI_AIU_DOMYSLNY FOR CENNIKI AFTER INSERT OR UPDATE POSITION 21 AS
BEGIN
    IF (NEW.DOMYSLNY = 1 AND (INSERTING OR OLD.DOMYSLNY <> 1)) THEN
        UPDATE CENNIKI SET DOMYSLNY = 0 WHERE ID <> NEW.ID AND DOMYSLNY <> 0;
END^

SET TERM ; ^

COMMIT;
