-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The order the VAT-register list sorts by on the server when its rows are not all read: the posted
  document's number in upper case on the posting (KSIEGOWANIE_VAT.RD_DEW_KOD_SORT, always computed
  from the document's KOD: a value a caller writes is replaced, and a document's new number reaches
  its posting) with the posting's key, ascending and descending. The list sorted by the document
  number reads its first block through the index instead of sorting every posting.
*/

ALTER TABLE KSIEGOWANIE_VAT ADD RD_DEW_KOD_SORT VARCHAR(35);

COMMIT;

SET TERM ^ ;

CREATE TRIGGER T_KVT_BIU_DEW_KOD_SORT FOR KSIEGOWANIE_VAT BEFORE INSERT OR UPDATE POSITION 30 AS
BEGIN
    NEW.RD_DEW_KOD_SORT = (SELECT UPPER(KOD) FROM DOKUMENTY_EWIDENCJA WHERE ID = NEW.FK_DEW);
END^

CREATE TRIGGER T_DEW_AU_KVT_KOD_SORT FOR DOKUMENTY_EWIDENCJA AFTER UPDATE POSITION 30 AS
BEGIN
    IF (NEW.KOD IS DISTINCT FROM OLD.KOD) THEN
        UPDATE KSIEGOWANIE_VAT SET RD_DEW_KOD_SORT = UPPER(NEW.KOD) WHERE FK_DEW = NEW.ID;
END^

SET TERM ; ^

CREATE INDEX IX_KVT_DEW_KOD_SORT ON KSIEGOWANIE_VAT (RD_DEW_KOD_SORT, ID);
CREATE DESCENDING INDEX IX_KVT_DEW_KOD_SORT_DESC ON KSIEGOWANIE_VAT (RD_DEW_KOD_SORT, ID);

COMMIT;
