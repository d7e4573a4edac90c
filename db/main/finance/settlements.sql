-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Receivables (KIERUNEK 1) and payables (-1) of contractors (ROZRACHUNKI), each from a document
  (FK_DEW_) or entered by hand (FK_DEW_ NULL). WARTOSC is in the currency FK_WLT, WALUTA_WARTOSC
  in the base one; RD_SUMA_WPLAT is the sum settled against the row, so WARTOSC - RD_SUMA_WPLAT
  is what is still to be paid. Created ahead of the settlements module, which writes the rows and
  their settlements; until then every document's settlement is 0, its true value. FK_TKR 0 stands
  for "none" (no key).
*/

CREATE TABLE ROZRACHUNKI (
    ID                      INTEGER NOT NULL,
    FK_DEW_                 INTEGER,
    KIERUNEK                INTEGER DEFAULT 1 NOT NULL,
    DEW_KOD                 VARCHAR(35) NOT NULL,
    GRUPA                   VARCHAR(35),
    DEW_DATA_WYSTAWIENIA    DATE,
    DEW_TERMIN_ZAPLATY      DATE,
    WARTOSC                 NUMERIC(18,4) DEFAULT 0 NOT NULL,
    FK_SZP                  INTEGER NOT NULL,
    FK_KNT                  INTEGER NOT NULL,
    UWAGI                   VARCHAR(500),
    UZT_ID                  INTEGER DEFAULT 0 NOT NULL,
    FK_WLT                  INTEGER NOT NULL,
    DOPUSZCZALNA_ZWLOKA     INTEGER DEFAULT 0 NOT NULL,
    NOTA_ODSETKOWA          INTEGER DEFAULT 0 NOT NULL,
    WEZWANIE                INTEGER DEFAULT 0 NOT NULL,
    WALUTA_KURS             NUMERIC(18,6) DEFAULT 1 NOT NULL,
    WALUTA_WARTOSC          NUMERIC(18,4) DEFAULT 0 NOT NULL,
    WALUTA_DATA_KURSU       DATE,
    FK_TKR                  INTEGER DEFAULT 0 NOT NULL,
    RD_SUMA_WPLAT           NUMERIC(18,4) DEFAULT 0 NOT NULL,
    CONSTRAINT PK_ROZRACHUNKI PRIMARY KEY (ID)
);

CREATE SEQUENCE G_RZR_ID;

ALTER TABLE ROZRACHUNKI
    ADD CONSTRAINT FK_RZR_DEW FOREIGN KEY (FK_DEW_) REFERENCES DOKUMENTY_EWIDENCJA (ID),
    ADD CONSTRAINT FK_RZR_KNT FOREIGN KEY (FK_KNT) REFERENCES KONTRAHENCI (ID),
    ADD CONSTRAINT FK_RZR_WLT FOREIGN KEY (FK_WLT) REFERENCES WALUTY (ID),
    ADD CONSTRAINT FK_RZR_SZP FOREIGN KEY (FK_SZP) REFERENCES SPOSOB_ZAPLATY (ID);

CREATE INDEX IX_RZR_FK_TKR ON ROZRACHUNKI (FK_TKR);
CREATE INDEX IX_RZR_KNT_TERMIN ON ROZRACHUNKI (FK_KNT, DEW_TERMIN_ZAPLATY);

COMMIT;
