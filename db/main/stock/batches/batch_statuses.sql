-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  What the stock ledger needs of the stock tables (stock/ledger/levels.sql, stock/batches/batches_serial_numbers.sql)
  and the batch statuses:
    - STANY holds one row per product and warehouse (UQ_STANY_PRD_MGZ): every reader finds a row
      by the pair, and the ledger makes the row of a pair once;
    - STATUSY_PARTII: the statuses quality control gives to batches (FK_PRT_SPR, NULL for none);
      BLOKUJ_WYDANIA 1 keeps a batch out of issues unless a line reserved it; SYSTEMOWY 1 marks the
      built-in rows 1 (a batch separated from a control) and 3 (a batch under control, blocked),
      which quality control names by number. A code must not be empty; it may repeat.
  The stock ledger itself (posting and unposting of documents) reads the documents and is in
  stock/ledger/ledger.sql.
*/

ALTER TABLE STANY ADD CONSTRAINT UQ_STANY_PRD_MGZ UNIQUE (FK_PRD, FK_MGZ);

CREATE TABLE STATUSY_PARTII (
    ID                              INTEGER NOT NULL,
    KOD                             VARCHAR(35) NOT NULL,
    UWAGI                           VARCHAR(1000),
    BLOKUJ_WYDANIA                  INTEGER DEFAULT 0 NOT NULL,
    SYSTEMOWY                       INTEGER DEFAULT 0 NOT NULL,
    CONSTRAINT PK_STATUSY_PARTII PRIMARY KEY (ID),
    CONSTRAINT CK_STATUSY_PARTII_KOD CHECK (TRIM(KOD) <> '')
);

CREATE SEQUENCE G_SPR_ID;

ALTER TABLE PARTIE
    ADD CONSTRAINT FK_PRT_SPR FOREIGN KEY (FK_PRT_SPR) REFERENCES STATUSY_PARTII (ID);

COMMIT;

INSERT INTO STATUSY_PARTII (ID, KOD, UWAGI, BLOKUJ_WYDANIA, SYSTEMOWY)
VALUES (1, 'WYDZIELONA', 'Partia wydzielona z kontroli jakości', 0, 1);
INSERT INTO STATUSY_PARTII (ID, KOD, UWAGI, BLOKUJ_WYDANIA, SYSTEMOWY)
VALUES (3, 'W KONTROLI', 'Partia w kontroli jakości', 1, 1);
ALTER SEQUENCE G_SPR_ID RESTART WITH 3;

COMMIT;
