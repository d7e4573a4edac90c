-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Price history and proposed sale-price updates. The database writes the history itself: T_CENY_AU keeps
  one HISTORIA_CEN_SPRZEDAZY row per change of a sale price (CENY.CENA, the net price in the base
  currency), and the stock script (stock/levels.sql) keeps HISTORIA_CEN_ZAKUPU for the current purchase
  price of a stock row (STANY.RD_CENA_ZAKUPU_PODSTAWOWA) and adds the stock key; the history views,
  which show warehouse codes, come with the warehouses (warehouses/warehouses.sql). A proposed update
  (AKTUALIZACJA_CEN_SPRZEDAZY) waits for approval or rejection by P_ACS_ZATWIERDZ_ODRZUC. FK_DPZ holds
  the document item behind a change, 0 for none.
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

/*
  Approves (PI_ZATWIERDZ 1) or rejects (anything else) proposed updates: the row PI_ACS_ID, or
  every row of the product PI_PRD_ID; with both, the row only when it is the product's. An
  approved row gives its price the proposed net price in the base currency, and the price in
  the price list's currency moves in the same proportion (from 0: the proposed price at the
  row's rate), written with CENA_ZAOKRAGLONA 0: the price trigger (catalog/sale_price_rules.sql)
  keeps that price, derives the net price from it and gives an automatic row the margin it makes.
  Handled rows are deleted. PO_WYNIK 1 (also for a product without proposals);
  -736 when both keys are 0, so that a call never handles every proposal at once; -1470 an
  unknown update row; -1475 an unknown product.
*/
CREATE PROCEDURE P_ACS_ZATWIERDZ_ODRZUC (
    PI_ACS_ID INTEGER,
    PI_PRD_ID INTEGER,
    PI_ZATWIERDZ INTEGER)
RETURNS (
    PO_WYNIK INTEGER)
AS
DECLARE VARIABLE V_ACS INTEGER;
DECLARE VARIABLE V_PRD INTEGER;
DECLARE VARIABLE V_ID INTEGER;
DECLARE VARIABLE V_CEN INTEGER;
DECLARE VARIABLE V_NOWA NUMERIC(18,6);
BEGIN
    V_ACS = COALESCE(PI_ACS_ID, 0);
    V_PRD = COALESCE(PI_PRD_ID, 0);
    PO_WYNIK = -736;
    IF (V_ACS = 0 AND V_PRD = 0) THEN
        EXIT;
    PO_WYNIK = -1470;
    IF (V_ACS <> 0 AND NOT EXISTS (SELECT 1 FROM AKTUALIZACJA_CEN_SPRZEDAZY WHERE ID = :V_ACS)) THEN
        EXIT;
    PO_WYNIK = -1475;
    IF (V_PRD <> 0 AND NOT EXISTS (SELECT 1 FROM PRODUKTY WHERE ID = :V_PRD)) THEN
        EXIT;

    FOR SELECT A.ID, A.FK_CEN, A.RD_CENA_NOWA
        FROM AKTUALIZACJA_CEN_SPRZEDAZY A
        JOIN CENY C ON C.ID = A.FK_CEN
        WHERE (:V_ACS = 0 OR A.ID = :V_ACS) AND (:V_PRD = 0 OR C.FK_PRD = :V_PRD)
        ORDER BY A.ID
        INTO :V_ID, :V_CEN, :V_NOWA
    DO
    BEGIN
        IF (PI_ZATWIERDZ = 1) THEN
            UPDATE CENY
            SET CENA_WALUTA = CAST(CASE WHEN CENA <> 0 THEN CAST(CENA_WALUTA AS DOUBLE PRECISION) * :V_NOWA / CENA
                                        WHEN KWL_KURS <> 0 THEN CAST(:V_NOWA AS DOUBLE PRECISION) / KWL_KURS
                                        ELSE :V_NOWA END AS NUMERIC(18,6)),
                CENA = :V_NOWA, CENA_ZAOKRAGLONA = 0
            WHERE ID = :V_CEN;
        DELETE FROM AKTUALIZACJA_CEN_SPRZEDAZY WHERE ID = :V_ID;
    END
    PO_WYNIK = 1;
END^

SET TERM ; ^

COMMIT;
