-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The orders the warehouse document lists sort by on the server when their rows are not all read:
  the document's number and its contractor's code in upper case (RD_KOD_SORT, RD_KNT_KOD_SORT,
  always computed from KOD and KNT_KOD: a value a caller writes is replaced) and the issue date,
  each with the key, ascending and descending. A list sorted by one of them reads its first block
  through the index instead of sorting every document of the warehouse.
*/

ALTER TABLE DOKUMENTY_EWIDENCJA ADD RD_KOD_SORT VARCHAR(35);
ALTER TABLE DOKUMENTY_EWIDENCJA ADD RD_KNT_KOD_SORT VARCHAR(35);

COMMIT;

SET TERM ^ ;

/* After the header's own triggers, which fill KNT_KOD from the contractor. */
CREATE TRIGGER T_DEW_BIU_KOD_SORT FOR DOKUMENTY_EWIDENCJA BEFORE INSERT OR UPDATE POSITION 30 AS
BEGIN
    NEW.RD_KOD_SORT = UPPER(NEW.KOD);
    NEW.RD_KNT_KOD_SORT = UPPER(NEW.KNT_KOD);
END^

SET TERM ; ^

CREATE INDEX IX_DEW_KOD_SORT ON DOKUMENTY_EWIDENCJA (RD_KOD_SORT, ID);
CREATE DESCENDING INDEX IX_DEW_KOD_SORT_DESC ON DOKUMENTY_EWIDENCJA (RD_KOD_SORT, ID);
CREATE INDEX IX_DEW_KNT_KOD_SORT ON DOKUMENTY_EWIDENCJA (RD_KNT_KOD_SORT, ID);
CREATE DESCENDING INDEX IX_DEW_KNT_KOD_SORT_DESC ON DOKUMENTY_EWIDENCJA (RD_KNT_KOD_SORT, ID);
CREATE DESCENDING INDEX IX_DEW_DATA_WYSTAWIENIA_DESC ON DOKUMENTY_EWIDENCJA (DATA_WYSTAWIENIA, ID);

COMMIT;
