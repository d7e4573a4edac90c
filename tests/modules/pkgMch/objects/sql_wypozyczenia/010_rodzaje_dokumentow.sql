-- SPDX-License-Identifier: GPL-3.0-or-later
-- A test-only stand-in of the document-kind table (until the document tables exist) with the two
-- system kinds of lending documents: "WU" (lending) and "ZU" (return).

CREATE TABLE DOKUMENTY (
    ID                             INTEGER NOT NULL,
    KOD                            VARCHAR(20) NOT NULL,
    NAZWA                          VARCHAR(100) DEFAULT '' NOT NULL,
    SYGNATURA                      VARCHAR(20) DEFAULT '' NOT NULL,
    GRUPA                          INTEGER DEFAULT 0 NOT NULL,
    KIERUNEK                       INTEGER DEFAULT 0 NOT NULL,
    FORMAT                         VARCHAR(40) DEFAULT '' NOT NULL,
    NUMERACJA                      INTEGER DEFAULT 0 NOT NULL,
    NUMERACJA_SERII_ODDZIELNA      INTEGER DEFAULT 0 NOT NULL,
    NUMERACJA_MAGAZYNOW_ODDZIELNA  INTEGER DEFAULT 0 NOT NULL,
    NUMER_POCZATKOWY               INTEGER DEFAULT 1 NOT NULL,
    SEPARATOR                      VARCHAR(1) DEFAULT '' NOT NULL,
    SERIA_DOMYSLNA                 VARCHAR(6),
    AUTONUMEROWANIE                INTEGER DEFAULT 0 NOT NULL,
    SYSTEMOWY                      INTEGER DEFAULT 0 NOT NULL,
    CONSTRAINT PK_DOKUMENTY PRIMARY KEY (ID),
    CONSTRAINT UQ_DOKUMENTY_KOD UNIQUE (KOD)
);
COMMIT;

INSERT INTO DOKUMENTY (ID, KOD, NAZWA, SYGNATURA, GRUPA, FORMAT, SEPARATOR, SYSTEMOWY)
VALUES (41, 'WU', 'Wypożyczenie urządzeń', 'WU', 14, '%S/%N', '/', 1);
INSERT INTO DOKUMENTY (ID, KOD, NAZWA, SYGNATURA, GRUPA, FORMAT, SEPARATOR, SYSTEMOWY)
VALUES (42, 'ZU', 'Zwrot urządzeń', 'ZU', 14, '%S/%N', '/', 1);
COMMIT;
