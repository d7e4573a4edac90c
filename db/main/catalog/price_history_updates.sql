-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Price history and proposed sale-price updates. The database writes the history itself: T_CENY_AU keeps
  one HISTORIA_CEN_SPRZEDAZY row per change of a sale price (CENY.CENA, the net price in the base
  currency), and the stock script (stock/ledger/levels.sql) keeps HISTORIA_CEN_ZAKUPU for the current purchase
  price of a stock row (STANY.RD_CENA_ZAKUPU_PODSTAWOWA) and adds the stock key; the history views,
  which show warehouse codes, come with the warehouses (warehouses/warehouses.sql). A proposed update
  (AKTUALIZACJA_CEN_SPRZEDAZY) waits for approval or rejection by P_ACS_ZATWIERDZ_ODRZUC, which comes
  with the rule writing the proposals (catalog/sale_price_updates.sql). FK_DPZ holds the document item
  behind a change, 0 for none.
*/

CREATE TABLE HISTORIA_CEN_SPRZEDAZY (
    ID                              INTEGER NOT NULL,
    FK_CEN                          INTEGER NOT NULL,
    RD_CENA_STARA                   NUMERIC(18,6) NOT NULL,
    RD_CENA_NOWA                    NUMERIC(18,6) NOT NULL,
    DATA_ZMIANY                     TIMESTAMP,
    SPOSOB_ZMIANY_CENY              INTEGER DEFAULT 0 NOT NULL,
    CONSTRAINT PK_HISTORIA_CEN_SPRZEDAZY PRIMARY KEY (ID),
    CONSTRAINT FK_HCS_CEN FOREIGN KEY (FK_CEN) REFERENCES CENY (ID) ON DELETE CASCADE
);

CREATE SEQUENCE G_HCS_ID;

CREATE TABLE HISTORIA_CEN_ZAKUPU (
    ID                              INTEGER NOT NULL,
    FK_STN                          INTEGER NOT NULL,
    RD_MGZ_CENY_SPRZEDAZY_ALGORYTM  INTEGER DEFAULT 0 NOT NULL,
    RD_CENA_STARA                   NUMERIC(18,6) NOT NULL,
    RD_CENA_NOWA                    NUMERIC(18,6) NOT NULL,
    DATA_ZMIANY                     TIMESTAMP,
    PRZYCZYNA_ZMIANY_CENY           INTEGER DEFAULT 0 NOT NULL,
    FK_DPZ                          INTEGER DEFAULT 0 NOT NULL,
    FK_PRD                          INTEGER NOT NULL,
    CONSTRAINT PK_HISTORIA_CEN_ZAKUPU PRIMARY KEY (ID),
    CONSTRAINT FK_HCZ_PRD FOREIGN KEY (FK_PRD) REFERENCES PRODUKTY (ID) ON DELETE CASCADE
);

CREATE SEQUENCE G_HCZ_ID;
CREATE INDEX IX_HISTORIA_CEN_ZAKUPU_FK_DPZ ON HISTORIA_CEN_ZAKUPU (FK_DPZ);

CREATE TABLE AKTUALIZACJA_CEN_SPRZEDAZY (
    ID                              INTEGER NOT NULL,
    FK_CEN                          INTEGER NOT NULL,
    RD_CENA_STARA                   NUMERIC(18,6) DEFAULT 0 NOT NULL,
    RD_CENA_NOWA                    NUMERIC(18,6) DEFAULT 0 NOT NULL,
    DATA_ZMIANY                     TIMESTAMP,
    PRZYCZYNA_ZMIANY_CENY           INTEGER DEFAULT 0 NOT NULL,
    FK_DPZ                          INTEGER DEFAULT 0 NOT NULL,
    RD_CENA_ZAKUPU_STARA            NUMERIC(18,6) DEFAULT 0 NOT NULL,
    RD_CENA_ZAKUPU_NOWA             NUMERIC(18,6) DEFAULT 0 NOT NULL,
    CONSTRAINT PK_AKTUALIZACJA_CEN_SPRZEDAZY PRIMARY KEY (ID),
    CONSTRAINT FK_ACS_CEN FOREIGN KEY (FK_CEN) REFERENCES CENY (ID) ON DELETE CASCADE
);

CREATE SEQUENCE G_ACS_ID;
CREATE INDEX IX_AKTUALIZACJA_CEN_SP_FK_DPZ ON AKTUALIZACJA_CEN_SPRZEDAZY (FK_DPZ);

/*
  Products with proposed sale-price updates and the purchase prices of their latest proposal:
  the change in per cent (empty when the previous price is 0) and its direction (1 up, -1
  down, 0 none).
*/
CREATE VIEW V_PRODUKTY_CENY_ZAKUPU (ID, KOD, NAZWA, OPIS, MARZA_MINIMALNA, CENA_ZAKUPU_BIEZACA,
        CENA_ZAKUPU_POPRZEDNIA, CENA_ZAKUPU_ZMIANA, CENA_ZAKUPU_ZMIANA_KIERUNEK) AS
SELECT P.ID, P.KOD, P.NAZWA, P.OPIS, P.MARZA_MINIMALNA, A.RD_CENA_ZAKUPU_NOWA, A.RD_CENA_ZAKUPU_STARA,
       CASE WHEN A.RD_CENA_ZAKUPU_STARA <> 0
            THEN CAST((CAST(A.RD_CENA_ZAKUPU_NOWA AS DOUBLE PRECISION) - A.RD_CENA_ZAKUPU_STARA) * 100
                      / A.RD_CENA_ZAKUPU_STARA AS NUMERIC(18,4))
       END,
       SIGN(A.RD_CENA_ZAKUPU_NOWA - A.RD_CENA_ZAKUPU_STARA)
FROM PRODUKTY P
JOIN AKTUALIZACJA_CEN_SPRZEDAZY A
  ON A.ID = (SELECT MAX(A2.ID) FROM AKTUALIZACJA_CEN_SPRZEDAZY A2
             JOIN CENY C2 ON C2.ID = A2.FK_CEN
             WHERE C2.FK_PRD = P.ID);

SET TERM ^ ;

/* One history row per change of a sale price. */
CREATE TRIGGER T_CENY_AU FOR CENY AFTER UPDATE AS
BEGIN
    IF (NEW.CENA IS DISTINCT FROM OLD.CENA) THEN
        INSERT INTO HISTORIA_CEN_SPRZEDAZY (ID, FK_CEN, RD_CENA_STARA, RD_CENA_NOWA, DATA_ZMIANY, SPOSOB_ZMIANY_CENY)
        VALUES (NEXT VALUE FOR G_HCS_ID, NEW.ID, OLD.CENA, NEW.CENA, CURRENT_TIMESTAMP, NEW.SPOSOB_ZMIANY_CENY);
END^

SET TERM ; ^

COMMIT;
