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

/*
  Currencies of price lists, price-group amounts and contractor-product links (216, 218, 219),
  the links' currency code kept beside the key, and the views that show currency codes.
*/
ALTER TABLE CENNIKI
    ADD CONSTRAINT FK_CNN_WLT FOREIGN KEY (FK_WLT) REFERENCES WALUTY (ID);
ALTER TABLE GRUPY_CENOWE_KWOTY
    ADD CONSTRAINT FK_GCNKW_WLT FOREIGN KEY (FK_WLT) REFERENCES WALUTY (ID);
ALTER TABLE KNT_2_PRD
    ADD CONSTRAINT FK_K2P_WLT FOREIGN KEY (FK_WLT) REFERENCES WALUTY (ID);

/* Price types as text: 0 net, 1 gross. */
CREATE VIEW V_CENNIKI (ID, KOD, FK_WLT, WLT_KOD, WLT_PODSTAWOWA, KOREKTA, BRUTTO, BRUTTO_, DOMYSLNY,
        CENA_AKTUALIZOWANA, ZAOKRAGLENIE, "OFFSET", NIEAKTYWNY) AS
SELECT C.ID, C.KOD, C.FK_WLT, W.KOD, W.PODSTAWOWA, C.KOREKTA, C.BRUTTO,
       CASE C.BRUTTO WHEN 1 THEN 'Brutto' ELSE 'Netto' END,
       C.DOMYSLNY, C.CENA_AKTUALIZOWANA, C.ZAOKRAGLENIE, C."OFFSET", C.NIEAKTYWNY
FROM CENNIKI C
JOIN WALUTY W ON W.ID = C.FK_WLT;

/*
  Feature modifiers on a price list with the variant's base product, the base product's price
  on that price list (0 without one) and the price the modifier gives: the base price plus the
  amount, or plus that many per cent for a variant whose modifier is a percentage (2).
*/
CREATE VIEW V_MODYFIKATORY_CENNIKI (ID, FK_PCC, FK_CNN, KWOTA, CNN_KOD, FK_PRD_BAZOWY, CENA_BAZOWA, CENA, WLT_KOD) AS
SELECT M.ID, M.FK_PCC, M.FK_CNN, M.KWOTA, C.KOD, F.FK_PRD_BAZOWY, COALESCE(B.CENA_WALUTA, 0),
       CAST(CASE WHEN F.MODYFIKATOR = 2
                 THEN CAST(COALESCE(B.CENA_WALUTA, 0) AS DOUBLE PRECISION) * (100 + M.KWOTA) / 100
                 ELSE CAST(COALESCE(B.CENA_WALUTA, 0) AS DOUBLE PRECISION) + M.KWOTA END AS NUMERIC(18,6)),
       W.KOD
FROM MODYFIKATORY_CENNIKI M
JOIN CENNIKI C ON C.ID = M.FK_CNN
JOIN WALUTY W ON W.ID = C.FK_WLT
JOIN PRODUKTY_CECHY F ON F.ID = M.FK_PCC
LEFT JOIN CENY B ON B.FK_CNN = M.FK_CNN AND B.FK_PRD = F.FK_PRD_BAZOWY;

/*
  One row per price of a product price group (ID the price's key), in the price list's
  currency and price type. FK_WLT follows the listed columns: the price-group lists read it.
*/
CREATE VIEW V_GRUPY_CENOWE_PRODUKTOW (ID, KOD, FK_PRD, FK_GCNPR, FK_CNN, CENA, CNN_KOD, WLT_KOD, BRUTTO, FK_WLT) AS
SELECT N.ID, G.KOD, G.FK_PRD, G.ID, N.FK_CNN, N.CENA, C.KOD, W.KOD,
       CASE C.BRUTTO WHEN 1 THEN 'Brutto' ELSE 'Netto' END, C.FK_WLT
FROM GRUPY_CENOWE_CENY N
JOIN GRUPY_CENOWE_PRODUKTOW G ON G.ID = N.FK_GCNPR
JOIN CENNIKI C ON C.ID = N.FK_CNN
JOIN WALUTY W ON W.ID = C.FK_WLT;

SET TERM ^ ;

/* WLT_KOD follows the currency of a contractor-product link. */
CREATE TRIGGER T_KNT_2_PRD_BIU_WLT FOR KNT_2_PRD BEFORE INSERT OR UPDATE POSITION 1 AS
BEGIN
    NEW.WLT_KOD = (SELECT KOD FROM WALUTY WHERE ID = NEW.FK_WLT);
END^

/* A currency's new code reaches the links that name it. */
CREATE TRIGGER T_WALUTY_AU FOR WALUTY AFTER UPDATE AS
BEGIN
    IF (NEW.KOD IS DISTINCT FROM OLD.KOD) THEN
        UPDATE KNT_2_PRD SET WLT_KOD = NEW.KOD WHERE FK_WLT = NEW.ID;
END^

SET TERM ; ^

COMMIT;
