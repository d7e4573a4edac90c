-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Change history: one row per save, deletion or business operation, naming the record by MI
  (identifier number of its entity kind) and ID_REKORDU. Writers give neither ID nor DATA:
  the database assigns the key and the time of the insert. A log: no foreign keys, so the
  history outlives the records, logins and users it names.
*/
CREATE TABLE HISTORIA (
    ID                               INTEGER NOT NULL,
    MI                               INTEGER NOT NULL,
    ID_REKORDU                       INTEGER NOT NULL,
    KOD_REKORDU                      VARCHAR(35),
    STATUS_ZMIANY                    INTEGER NOT NULL,
    DATA                             TIMESTAMP DEFAULT CURRENT_TIMESTAMP,
    OPIS                             VARCHAR(1000),
    FK_LGW                           INTEGER NOT NULL,
    ZMIANY                           VARCHAR(1000),
    CONSTRAINT PK_HISTORIA PRIMARY KEY (ID)
);

CREATE SEQUENCE G_HST_ID;

CREATE INDEX IX_HISTORIA_MI_ID_REKORDU ON HISTORIA (MI, ID_REKORDU);
CREATE INDEX IX_HISTORIA_DATA ON HISTORIA (DATA);
-- The history list sorted by register walks this index and reads only its first block.
CREATE INDEX IX_HISTORIA_MI_ID ON HISTORIA (MI, ID);

SET TERM ^ ;

CREATE TRIGGER T_HISTORIA_BI FOR HISTORIA
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.ID IS NULL) THEN
        NEW.ID = NEXT VALUE FOR G_HST_ID;
    IF (NEW.DATA IS NULL) THEN
        NEW.DATA = CURRENT_TIMESTAMP;
END^

SET TERM ; ^

COMMIT;
