-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Warehouses: MAGAZYNY with the built-in main warehouse 1 (STALE_SYSTEMOWE.MGZ_GLOWNY and
  MGZ_PRODUKCYJNY name it). SYGNATURA is the warehouse's mark in document numbers.
*/

CREATE TABLE MAGAZYNY (
    ID                              INTEGER NOT NULL,
    KOD                             VARCHAR(35) NOT NULL,
    SYGNATURA                       VARCHAR(10) NOT NULL,
    RODZAJ                          INTEGER DEFAULT 0 NOT NULL,
    OPIS                            VARCHAR(1000),
    CENY_SPRZEDAZY_ALGORYTM         INTEGER DEFAULT 0 NOT NULL,
    SYSTEMOWY                       INTEGER DEFAULT 0 NOT NULL,
    UZT_ID                          INTEGER DEFAULT 0 NOT NULL,
    PRODUKCJA                       INTEGER DEFAULT 0 NOT NULL,
    HANDLOWY                        INTEGER DEFAULT 0 NOT NULL,
    INWENTARYZACJA                  INTEGER DEFAULT 0 NOT NULL,
    ZALADUNEK                       INTEGER DEFAULT 0 NOT NULL,
    TYP_WIDOKU                      INTEGER DEFAULT 0 NOT NULL,
    FK_MGZ_MM                       INTEGER,
    MAGAZYN_OPAKOWAN                INTEGER DEFAULT 0 NOT NULL,
    MAGAZYN_ZAMOWIEN                INTEGER DEFAULT 0 NOT NULL,
    MAGAZYN_CZESCI                  INTEGER DEFAULT 0 NOT NULL,
    CONSTRAINT PK_MAGAZYNY PRIMARY KEY (ID),
    CONSTRAINT UQ_MAGAZYNY_KOD UNIQUE (KOD),
    CONSTRAINT UQ_MAGAZYNY_SYGNATURA UNIQUE (SYGNATURA)
);

CREATE SEQUENCE G_MGZ_ID;

ALTER SEQUENCE G_MGZ_ID RESTART WITH 1;

ALTER TABLE MAGAZYNY
    ADD CONSTRAINT FK_MGZ_MGZ_MM FOREIGN KEY (FK_MGZ_MM) REFERENCES MAGAZYNY (ID) ON DELETE SET NULL;
ALTER TABLE STANY
    ADD CONSTRAINT FK_STN_MGZ FOREIGN KEY (FK_MGZ) REFERENCES MAGAZYNY (ID);

COMMIT;

/* Built-in rows, after the keys: a table that took rows in a transaction cannot get a new key in it.
   The main warehouse also loads the firm's vehicles, so a first waybill has a loading warehouse. */
INSERT INTO MAGAZYNY (ID, KOD, SYGNATURA, RODZAJ, OPIS, SYSTEMOWY, UZT_ID, PRODUKCJA, HANDLOWY, ZALADUNEK)
VALUES (1, 'GŁÓWNY', 'MG', 0, 'Magazyn główny', 1, 0, 1, 1, 1);

COMMIT;

/* The warehouses of a product (214), whose built-in product names the built-in warehouse. */
ALTER TABLE PRODUKTY
    ADD CONSTRAINT FK_PRD_MGZ FOREIGN KEY (FK_MGZ) REFERENCES MAGAZYNY (ID),
    ADD CONSTRAINT FK_PRD_MGZ_PRODUKCJA FOREIGN KEY (FK_MGZ_PRODUKCJA) REFERENCES MAGAZYNY (ID);

COMMIT;
