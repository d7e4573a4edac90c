-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Production work centres: GNIAZDA_PRODUKCYJNE. The key of the work-centre type (TYPY_GNIAZD), the
  type a work centre gets when an insert leaves it out and the built-in work centre are in 351;
  the default employee's key waits for its table's script; FK_MGZ gets none because a generated
  work centre may leave it at 0.
*/

CREATE TABLE GNIAZDA_PRODUKCYJNE (
    ID                              INTEGER NOT NULL,
    KOD                             VARCHAR(35) NOT NULL,
    OPIS                            VARCHAR(1000),
    FK_TGN                          INTEGER DEFAULT 0 NOT NULL,
    FK_MGZ                          INTEGER DEFAULT 0 NOT NULL,
    UZT_ID                          INTEGER DEFAULT 0 NOT NULL,
    DOMYSLNE                        INTEGER DEFAULT 0 NOT NULL,
    SYSTEMOWY                       INTEGER DEFAULT 0 NOT NULL,
    FK_PRC_DOMYSLNY                 INTEGER DEFAULT 0 NOT NULL,
    CONSTRAINT PK_GNIAZDA_PRODUKCYJNE PRIMARY KEY (ID)
);

CREATE SEQUENCE G_GPRD_ID;
CREATE INDEX IX_GNIAZDA_PRODUKCYJNE_FK_MGZ ON GNIAZDA_PRODUKCYJNE (FK_MGZ);
CREATE INDEX IX_GPRD_FK_PRC_DOMYSLNY ON GNIAZDA_PRODUKCYJNE (FK_PRC_DOMYSLNY);

ALTER TABLE MASZYNY
    ADD CONSTRAINT FK_MSZ_GPRD FOREIGN KEY (FK_GPRD) REFERENCES GNIAZDA_PRODUKCYJNE (ID);
ALTER TABLE SERWIS
    ADD CONSTRAINT FK_SRW_GPRD FOREIGN KEY (FK_SRW_GPRD) REFERENCES GNIAZDA_PRODUKCYJNE (ID);

COMMIT;
