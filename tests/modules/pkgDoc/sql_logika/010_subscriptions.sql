-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Test only, to be removed when the subscriptions (subsystem 49) create it: the subscriptions table
  ABONAMENTY under its real name, as far as the document validation reads it (the series used as a
  subscription's signature).
*/

CREATE TABLE ABONAMENTY (
    ID                 INTEGER NOT NULL,
    FK_PRD             INTEGER DEFAULT 0 NOT NULL,
    KOD                VARCHAR(35) NOT NULL,
    NAZWA              VARCHAR(100),
    OKRES              INTEGER DEFAULT 0 NOT NULL,
    OKRES_SZCZEGOLY    INTEGER DEFAULT 0 NOT NULL,
    UWAGI              VARCHAR(1000),
    SYGNATURA          VARCHAR(35),
    ILOSC_OKRESOW      INTEGER,
    FK_SZP             INTEGER DEFAULT 0 NOT NULL,
    ILOSC              NUMERIC(18,4) DEFAULT 0 NOT NULL,
    CONSTRAINT PK_ABONAMENTY PRIMARY KEY (ID)
);

COMMIT;
