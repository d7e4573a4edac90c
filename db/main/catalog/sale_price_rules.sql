-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The rules of the sale prices (CENY) that the database keeps, after the tables they read (the
  currencies, their rates and the VAT rates):
  - every product has one price row in every price list (UQ_CENY_CNN_PRD): a new product gets a row
    in each list and a new list a row for each product, with the list's default margin, update mode,
    rounding step and offset, no price and CENA_ZAOKRAGLONA 0, so that the price trigger gives an
    automatic row its computed price and a manual one 0; the rows of the products and lists made
    before these triggers are added below;
  - T_CENY_BIU_CENA writes the net price in the base currency (CENA) from the price in the list's
    currency (CENA_WALUTA) at the list's current rate (the latest on or before today, the last key of
    that day; 1 and today for the base currency, 1 and no day without a rate, as the computations read
    a rate of 0), with the rate and its day. A row written with CENA_ZAOKRAGLONA 0 (no writer computed
    its price) keeps a price that the same write changed, an automatic row then taking the margin
    that price gives; otherwise an automatic row gets the price its settings give. A row written with
    CENA_ZAOKRAGLONA 1 (the price form computed and rounded it) and a manual row keep the price
    written. Every row leaves with CENA_ZAOKRAGLONA 1. The computations are the form's
    (catalog/sale_price_computation.sql).
*/

SET TERM ^ ;

CREATE TRIGGER T_CENY_BIU_CENA FOR CENY BEFORE INSERT OR UPDATE POSITION 5 AS
DECLARE VARIABLE V_BRUTTO INTEGER;
DECLARE VARIABLE V_PODSTAWOWA INTEGER;
DECLARE VARIABLE V_WLT INTEGER;
DECLARE VARIABLE V_TKR INTEGER;
DECLARE VARIABLE V_KURS NUMERIC(18,4);
DECLARE VARIABLE V_DNIA DATE;
DECLARE VARIABLE V_ZAKUP NUMERIC(18,6);
DECLARE VARIABLE V_VAT NUMERIC(18,4);
DECLARE VARIABLE V_ZMIENIONA INTEGER;
BEGIN
    SELECT N.BRUTTO, N.FK_WLT, N.FK_TKR, W.PODSTAWOWA
    FROM CENNIKI N JOIN WALUTY W ON W.ID = N.FK_WLT
    WHERE N.ID = NEW.FK_CNN
    INTO :V_BRUTTO, :V_WLT, :V_TKR, :V_PODSTAWOWA;
    SELECT P.BAZOWA_CENA_ZAKUPU, COALESCE(S.WARTOSC, 0)
    FROM PRODUKTY P LEFT JOIN STAWKI_VAT S ON S.ID = P.FK_SVT_SPRZEDAZ
    WHERE P.ID = NEW.FK_PRD
    INTO :V_ZAKUP, :V_VAT;

    IF (V_PODSTAWOWA = 1) THEN
    BEGIN
        V_KURS = 1;
        V_DNIA = CURRENT_DATE;
    END
    ELSE
    BEGIN
        SELECT FIRST 1 KURS, DATA FROM KURSY_WALUT
        WHERE FK_WLT = :V_WLT AND FK_TKR = :V_TKR AND DATA <= CURRENT_DATE
        ORDER BY DATA DESC, ID DESC
        INTO :V_KURS, :V_DNIA;
        IF (COALESCE(V_KURS, 0) = 0) THEN
        BEGIN
            V_KURS = 1;
            V_DNIA = NULL;
        END
    END

    IF (NEW.CENA_ZAOKRAGLONA = 0) THEN
    BEGIN
        IF (INSERTING) THEN
            V_ZMIENIONA = IIF(NEW.CENA_WALUTA <> 0, 1, 0);
        ELSE
            V_ZMIENIONA = IIF(NEW.CENA_WALUTA IS DISTINCT FROM OLD.CENA_WALUTA, 1, 0);
        IF (NEW.CENA_AKTUALIZOWANA = 1 AND V_ZMIENIONA = 1) THEN
            NEW.KOREKTA = F_CEN_MARZA_Z_CENY(F_CEN_NETTO_PLN(NEW.CENA_WALUTA, :V_VAT, :V_BRUTTO, :V_PODSTAWOWA,
                                                             :V_KURS), :V_ZAKUP);
        ELSE IF (NEW.CENA_AKTUALIZOWANA = 1) THEN
            NEW.CENA_WALUTA = F_CEN_CENA_Z_MARZY(:V_ZAKUP, NEW.KOREKTA, :V_VAT, :V_BRUTTO, :V_PODSTAWOWA, :V_KURS,
                                                 NEW.ZAOKRAGLENIE, NEW."OFFSET");
    END

    NEW.CENA = F_CEN_NETTO_PLN(NEW.CENA_WALUTA, :V_VAT, :V_BRUTTO, :V_PODSTAWOWA, :V_KURS);
    NEW.KWL_KURS = V_KURS;
    NEW.KWL_Z_DNIA = V_DNIA;
    NEW.CENA_ZAOKRAGLONA = 1;
END^

CREATE TRIGGER T_PRODUKTY_AI_CENY FOR PRODUKTY AFTER INSERT POSITION 20 AS
BEGIN
    INSERT INTO CENY (ID, FK_CNN, FK_PRD, UZT_ID, KOREKTA, CENA_AKTUALIZOWANA, ZAOKRAGLENIE, "OFFSET",
            CENA_WALUTA, CENA_ZAOKRAGLONA)
    SELECT NEXT VALUE FOR G_CEN_ID, N.ID, NEW.ID, NEW.UZT_ID, N.KOREKTA, N.CENA_AKTUALIZOWANA, N.ZAOKRAGLENIE,
           N."OFFSET", 0, 0
    FROM CENNIKI N
    ORDER BY N.ID;
END^

CREATE TRIGGER T_CENNIKI_AI_CENY FOR CENNIKI AFTER INSERT POSITION 20 AS
BEGIN
    INSERT INTO CENY (ID, FK_CNN, FK_PRD, UZT_ID, KOREKTA, CENA_AKTUALIZOWANA, ZAOKRAGLENIE, "OFFSET",
            CENA_WALUTA, CENA_ZAOKRAGLONA)
    SELECT NEXT VALUE FOR G_CEN_ID, NEW.ID, P.ID, NEW.UZT_ID, NEW.KOREKTA, NEW.CENA_AKTUALIZOWANA,
           NEW.ZAOKRAGLENIE, NEW."OFFSET", 0, 0
    FROM PRODUKTY P
    ORDER BY P.ID;
END^

SET TERM ; ^

COMMIT;

/* The rows of the products and price lists made before the triggers (the built-in ones). */
INSERT INTO CENY (ID, FK_CNN, FK_PRD, UZT_ID, KOREKTA, CENA_AKTUALIZOWANA, ZAOKRAGLENIE, "OFFSET", CENA_WALUTA,
        CENA_ZAOKRAGLONA)
SELECT NEXT VALUE FOR G_CEN_ID, N.ID, P.ID, 0, N.KOREKTA, N.CENA_AKTUALIZOWANA, N.ZAOKRAGLENIE, N."OFFSET", 0, 0
FROM CENNIKI N
CROSS JOIN PRODUKTY P
WHERE NOT EXISTS (SELECT 1 FROM CENY C WHERE C.FK_CNN = N.ID AND C.FK_PRD = P.ID)
ORDER BY N.ID, P.ID;

COMMIT;
