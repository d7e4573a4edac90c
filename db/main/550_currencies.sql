-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Currencies: WALUTY with the built-in base currency 1 "PLN" (WLT_PODSTAWOWA, PODSTAWOWA = 1)
  and the euro 2 "EUR" (WLT_EURO). KOD is the currency's ISO code.
*/

CREATE TABLE WALUTY (
    ID                              INTEGER NOT NULL,
    KOD                             VARCHAR(35) NOT NULL,
    KRAJ                            VARCHAR(50),
    OPIS                            VARCHAR(1000),
    PODSTAWOWA                      INTEGER DEFAULT 0 NOT NULL,
    SYSTEMOWY                       INTEGER DEFAULT 0 NOT NULL,
    UZT_ID                          INTEGER DEFAULT 0 NOT NULL,
    CONSTRAINT PK_WALUTY PRIMARY KEY (ID)
);

CREATE SEQUENCE G_WLT_ID;

ALTER SEQUENCE G_WLT_ID RESTART WITH 2;

/* Keys of the machine table (120) to currencies: the editors and imports always give one. */
ALTER TABLE MASZYNY
    ADD CONSTRAINT FK_MSZ_WLT_CENA_ZAKUPU FOREIGN KEY (FK_MSZ_WLT_CENA_ZAKUPU) REFERENCES WALUTY (ID),
    ADD CONSTRAINT FK_MSZ_WLT_WARTOSC FOREIGN KEY (FK_MSZ_WLT_WARTOSC) REFERENCES WALUTY (ID);

COMMIT;

/* Built-in rows, after the keys: a table that took rows in a transaction cannot get a new key in it. */
INSERT INTO WALUTY (ID, KOD, KRAJ, OPIS, PODSTAWOWA, SYSTEMOWY, UZT_ID)
VALUES (1, 'PLN', 'Polska', 'Złoty polski', 1, 1, 0);
INSERT INTO WALUTY (ID, KOD, KRAJ, OPIS, PODSTAWOWA, SYSTEMOWY, UZT_ID)
VALUES (2, 'EUR', 'Unia Europejska', 'Euro', 0, 1, 0);

COMMIT;
