-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  An open change of a document's lines (P_DEW_EDYTUJ .. P_DEW_EDYCJA_ZAKONCZ): one row per edit
  (RZW_ID NULL) naming the login that opened it, and a copy of each of the document's
  reservations (REZERWACJE) as they stood when the edit began, so that an abandoned edit restores
  them exactly. The copies carry no keys to the reservations: they stand for rows that the edit
  may delete. The rows go with their document.
*/

CREATE TABLE DOKUMENTY_EDYCJA (
    ID                              INTEGER NOT NULL,
    FK_DEW                          INTEGER NOT NULL,
    FK_LGW                          INTEGER,
    DATA                            TIMESTAMP DEFAULT CURRENT_TIMESTAMP NOT NULL,
    RZW_ID                          INTEGER,
    FK_RZW_DPZ_PARTIA               INTEGER,
    FK_RZW_DPZ                      INTEGER,
    RZW_ILOSC                       NUMERIC(18,4),
    RZW_RBF_ILOSC                   NUMERIC(18,4),
    FK_RZW_PRT                      INTEGER,
    CONSTRAINT PK_DOKUMENTY_EDYCJA PRIMARY KEY (ID),
    CONSTRAINT FK_DED_DEW FOREIGN KEY (FK_DEW) REFERENCES DOKUMENTY_EWIDENCJA (ID) ON DELETE CASCADE
);

CREATE SEQUENCE G_DED_ID;
CREATE INDEX IX_DOKUMENTY_EDYCJA_FK_LGW ON DOKUMENTY_EDYCJA (FK_LGW);

/* A procedure's refusal inside a block that undoes the block's writes; the code stands in PO_WYNIK. */
CREATE EXCEPTION E_DEW_ODMOWA 'refused';

COMMIT;
