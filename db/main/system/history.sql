-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Change history: one row per save, deletion or business operation, naming the record by MI
  (identifier number of its entity kind) and ID_REKORDU. The database assigns the key, the time
  of the insert and the login (the session's mark that P_LGW_LOGUJ sets, 0 without one), whatever a
  writer other than the owner gives. A log: no foreign keys, so the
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
    /* Anyone but the database's owner and administrator (who could change this trigger itself: repairs
       and fixtures write what they give) gets the key, the time and the session's login whatever the
       insert gives: no row takes a key the sequence has still to give, another time or another user. */
    IF (CURRENT_USER = 'SYSDBA' OR CURRENT_ROLE = 'RDB$ADMIN'
        OR CURRENT_USER = (SELECT TRIM(RDB$OWNER_NAME) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'HISTORIA')) THEN
    BEGIN
        IF (NEW.ID IS NULL) THEN
            NEW.ID = NEXT VALUE FOR G_HST_ID;
        IF (NEW.DATA IS NULL) THEN
            NEW.DATA = CURRENT_TIMESTAMP;
        EXIT;
    END
    NEW.ID = NEXT VALUE FOR G_HST_ID;
    NEW.DATA = CURRENT_TIMESTAMP;
    NEW.FK_LGW = COALESCE(CAST(RDB$GET_CONTEXT('USER_SESSION', 'LGW_ID') AS INTEGER), 0);
END^

SET TERM ; ^

COMMIT;
