-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Time registration: identity cards (KARTY), the registering devices (REJESTRATORY: time
  recorders "REJESTRATOR" and data collectors "KOLEKTOR" in TYP_URZADZENIA) and the card
  readings (ODCZYTY, TYP 0 entry, 1 exit).
  - A reading may be stored from its codes alone: the terminals write a single space for a code
    they lack, and neither the time nor the kind; RODZAJ then is 0 and DATACZAS_ZAPIS the
    server's time. Its references to the
    employee, card and device carry no foreign keys: a reading stays as it was registered when
    a card or a device is deleted, and the readings view finds them by key, else by code.
  - A card's holder is optional and carries no key either: a card outlives the employee.
*/

CREATE TABLE KARTY (
    ID                              INTEGER NOT NULL,
    KOD                             VARCHAR(35) NOT NULL,
    SYMBOL                          VARCHAR(35) NOT NULL,
    UZT_ID                          INTEGER DEFAULT 0 NOT NULL,
    UWAGI                           VARCHAR(500),
    NIEAKTYWNY                      INTEGER DEFAULT 0 NOT NULL,
    FK_KRT_PRC                      INTEGER,
    CONSTRAINT PK_KARTY PRIMARY KEY (ID)
);

CREATE SEQUENCE G_KRT_ID;
CREATE INDEX IX_KARTY_FK_KRT_PRC ON KARTY (FK_KRT_PRC);
CREATE INDEX IX_KARTY_KOD ON KARTY (KOD);

CREATE TABLE REJESTRATORY (
    ID                              INTEGER NOT NULL,
    KOD                             VARCHAR(35) NOT NULL,
    SYMBOL                          VARCHAR(35) NOT NULL,
    UZT_ID                          INTEGER DEFAULT 0 NOT NULL,
    UWAGI                           VARCHAR(500),
    KOLEKTOR_ID                     VARCHAR(100),
    TYP_URZADZENIA                  VARCHAR(35),
    CONSTRAINT PK_REJESTRATORY PRIMARY KEY (ID)
);

CREATE SEQUENCE G_RJS_ID;
CREATE INDEX IX_REJESTRATORY_KOD ON REJESTRATORY (KOD);
CREATE INDEX IX_REJESTRATORY_KOLEKTOR_ID ON REJESTRATORY (KOLEKTOR_ID);

CREATE TABLE ODCZYTY (
    ID                              INTEGER NOT NULL,
    DATACZAS_ZAPIS                  TIMESTAMP DEFAULT CURRENT_TIMESTAMP,
    DATACZAS_RJS                    TIMESTAMP,
    TYP                             INTEGER DEFAULT 0 NOT NULL,
    RODZAJ                          INTEGER DEFAULT 0 NOT NULL,
    KOD_RJS                         VARCHAR(35) NOT NULL,
    KOD_KRT                         VARCHAR(35) NOT NULL,
    UZT_ID                          INTEGER DEFAULT 0 NOT NULL,
    FK_ODC_PRC                      INTEGER,
    FK_ODC_RJS                      INTEGER,
    FK_ODC_KRT                      INTEGER,
    UWAGI                           VARCHAR(500),
    CONSTRAINT PK_ODCZYTY PRIMARY KEY (ID)
);

CREATE SEQUENCE G_ODC_ID;
CREATE INDEX IX_ODCZYTY_FK_ODC_PRC ON ODCZYTY (FK_ODC_PRC, DATACZAS_RJS);
CREATE INDEX IX_ODCZYTY_FK_ODC_RJS ON ODCZYTY (FK_ODC_RJS);
CREATE INDEX IX_ODCZYTY_FK_ODC_KRT ON ODCZYTY (FK_ODC_KRT);
CREATE INDEX IX_ODCZYTY_DATACZAS_RJS ON ODCZYTY (DATACZAS_RJS);

COMMIT;
