-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The order the production order lists sort by on the server when their rows are not all read: the
  order's number in upper case (RD_KOD_SORT, always computed from KOD: a value a caller writes is
  replaced) with the key, ascending and descending. A list sorted by the number reads its first
  block through the index instead of sorting every order of the user's period.
*/

ALTER TABLE ZLECENIE_PRODUKCYJNE ADD RD_KOD_SORT VARCHAR(35);

COMMIT;

SET TERM ^ ;

CREATE TRIGGER T_ZPR_BIU_KOD_SORT FOR ZLECENIE_PRODUKCYJNE BEFORE INSERT OR UPDATE POSITION 30 AS
BEGIN
    NEW.RD_KOD_SORT = UPPER(NEW.KOD);
END^

SET TERM ; ^

CREATE INDEX IX_ZPR_KOD_SORT ON ZLECENIE_PRODUKCYJNE (RD_KOD_SORT, ID);
CREATE DESCENDING INDEX IX_ZPR_KOD_SORT_DESC ON ZLECENIE_PRODUKCYJNE (RD_KOD_SORT, ID);

COMMIT;
