-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Units of measure (JM) with the built-in piece 1 (STALE_SYSTEMOWE.JM_PODSTAWOWA) and hour (the
  unit of a meter counting working hours; the system meters' minute comes with the first object,
  maintenance/meters/system_meters.sql), and units of time (CZAS_JM). A unit's conversion factor is PRZELICZNIK_LICZNIK / PRZELICZNIK_MIANOWNIK of
  the base unit; both start at 1.
*/

CREATE TABLE JM (
    ID                              INTEGER NOT NULL,
    KOD                             VARCHAR(35) NOT NULL,
    SYMBOL                          VARCHAR(20) NOT NULL,
    OPIS                            VARCHAR(1000),
    SYSTEMOWY                       INTEGER DEFAULT 0 NOT NULL,
    UZT_ID                          INTEGER DEFAULT 0 NOT NULL,
    CONSTRAINT PK_JM PRIMARY KEY (ID),
    CONSTRAINT UQ_JM_KOD UNIQUE (KOD)
);

CREATE SEQUENCE G_JM_ID;

CREATE TABLE CZAS_JM (
    ID                              INTEGER NOT NULL,
    KOD                             VARCHAR(35) NOT NULL,
    PRZELICZNIK_LICZNIK             NUMERIC(15,4) DEFAULT 1 NOT NULL,
    PRZELICZNIK_MIANOWNIK           NUMERIC(15,4) DEFAULT 1 NOT NULL,
    BAZOWA                          INTEGER DEFAULT 0 NOT NULL,
    MIEJSC_PO_PRZECINKU             INTEGER DEFAULT 0 NOT NULL,
    SKROT                           VARCHAR(20) NOT NULL,
    DOMYSLNA                        INTEGER DEFAULT 0 NOT NULL,
    CONSTRAINT PK_CZAS_JM PRIMARY KEY (ID)
);

CREATE SEQUENCE G_CJM_ID;

ALTER SEQUENCE G_JM_ID RESTART WITH 1;

COMMIT;

INSERT INTO JM (ID, KOD, SYMBOL, OPIS, SYSTEMOWY, UZT_ID) VALUES (1, 'SZTUKA', 'szt.', 'Sztuka', 1, 0);
INSERT INTO JM (ID, KOD, SYMBOL, OPIS, SYSTEMOWY, UZT_ID) VALUES (NEXT VALUE FOR G_JM_ID, 'GODZINA', 'h', 'Godzina', 1, 0);

COMMIT;
