-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Statutory interest rates by period (ODSETKI_USTAWOWE): STAWKA in percent from DATA_OD to DATA_DO,
  both included. The dictionary's form checks a period against the others (P_OKRES_POPRAWNY); the
  latest DATA_DO ends the covered time.
*/

CREATE TABLE ODSETKI_USTAWOWE (
    ID                              INTEGER NOT NULL,
    DATA_OD                         DATE NOT NULL,
    DATA_DO                         DATE NOT NULL,
    STAWKA                          NUMERIC(18,4) DEFAULT 0 NOT NULL,
    UZT_ID                          INTEGER DEFAULT 0 NOT NULL,
    CONSTRAINT PK_ODSETKI_USTAWOWE PRIMARY KEY (ID)
);

CREATE SEQUENCE G_OUS_ID;
/* The dunning list reads the end of the covered time. */
CREATE DESCENDING INDEX IX_ODSETKI_USTAWOWE_DATA_DO ON ODSETKI_USTAWOWE (DATA_DO);

COMMIT;
