-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  File contents of attachments and photos, kept in the binaries database so that large
  contents never ride in the main database's transactions. ID is the ID of the attachment
  version (ZALACZNIKI of the main database) whose bytes the row holds; MI and ID_REKORDU name
  the owning record, FORMAT the image format of the bytes (0 none, 1 bitmap, 2 icon,
  3 metafile, 4 PNG, 5 JPEG). DATA_ZMIANY is the date of the last write of the row (every write carries the bytes).
*/
CREATE TABLE BINARIA (
    ID                               INTEGER NOT NULL,
    DANE                             BLOB SUB_TYPE BINARY,
    DATA_ZMIANY                      DATE DEFAULT CURRENT_DATE,
    MI                               INTEGER DEFAULT 0 NOT NULL,
    ID_REKORDU                       INTEGER DEFAULT 0 NOT NULL,
    ZDJECIE_ASORTYMENTU              INTEGER DEFAULT 0 NOT NULL,
    FORMAT                           INTEGER DEFAULT 0 NOT NULL,
    CONSTRAINT PK_BINARIA PRIMARY KEY (ID)
);

CREATE INDEX IX_BINARIA_REKORD ON BINARIA (MI, ID_REKORDU);

SET TERM ^ ;

CREATE TRIGGER T_BINARIA_BIU FOR BINARIA
ACTIVE BEFORE INSERT OR UPDATE POSITION 0
AS
BEGIN
    NEW.DATA_ZMIANY = CURRENT_DATE;
END^

SET TERM ; ^

COMMIT;
