-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The sale prices that follow a product's base purchase price, and the approval of proposed ones.

  T_PRODUKTY_AU_CENY: when a product's base purchase price (PRODUKTY.BAZOWA_CENA_ZAKUPU, as the
  product card stores it) changes, every automatic price of the product on an active price list gets
  the price its margin, rounding step and offset give with the new purchase price (F_CEN_CENA_Z_MARZY,
  the price form's computation). A product whose price changes are approved
  (ZMIANA_CENY_ZATWIERDZANA 1) keeps its prices: each gets one pending row (AKTUALIZACJA_CEN_SPRZEDAZY)
  that replaces an older one of the same price, holding the current and the proposed net PLN price,
  the old and new purchase prices, the time, the reason (1 a document, 2 a change by hand) and the
  document line (0 for none). A posting names its line in the transaction's context variable
  ACS_FK_DPZ. Other products' prices change at once; manual prices never change.

  P_ACS_ZATWIERDZ_ODRZUC approves (PI_ZATWIERDZ 1) or rejects (anything else) proposed updates: the
  row PI_ACS_ID, or every row of the product PI_PRD_ID; with both, the row only when it is the
  product's. An approved row gives its price the proposal in the list's currency and net or gross
  kind (V_AKTUALIZACJA_CEN_SPRZEDAZY.CENA_SPRZEDAZY_WALUTA), written with CENA_ZAOKRAGLONA 0: the
  price trigger (catalog/sale_price_rules.sql) keeps that price, derives the net PLN price from it
  and gives an automatic row the margin it makes. Handled rows are deleted. PO_WYNIK 1 (also for a
  product without proposals); -736 when both keys are 0, so that a call never handles every proposal
  at once; -1470 an unknown update row; -1475 an unknown product.
*/

SET TERM ^ ;

CREATE TRIGGER T_PRODUKTY_AU_CENY FOR PRODUKTY AFTER UPDATE POSITION 20 AS
DECLARE VARIABLE V_CEN INTEGER;
DECLARE VARIABLE V_OBECNA NUMERIC(18,6);
DECLARE VARIABLE V_CENA NUMERIC(18,6);
DECLARE VARIABLE V_VAT NUMERIC(18,4);
DECLARE VARIABLE V_BRUTTO INTEGER;
DECLARE VARIABLE V_PODSTAWOWA INTEGER;
DECLARE VARIABLE V_KURS NUMERIC(18,4);
DECLARE VARIABLE V_DPZ INTEGER;
BEGIN
    IF (NEW.BAZOWA_CENA_ZAKUPU IS NOT DISTINCT FROM OLD.BAZOWA_CENA_ZAKUPU) THEN
        EXIT;
    V_DPZ = COALESCE(CAST(RDB$GET_CONTEXT('USER_TRANSACTION', 'ACS_FK_DPZ') AS INTEGER), 0);
    FOR SELECT Z.ID, C.CENA,
               F_CEN_CENA_Z_MARZY(NEW.BAZOWA_CENA_ZAKUPU, Z.KOREKTA, Z.VAT, Z.BRUTTO, Z.WALUTA_PODSTAWOWA, Z.KURS,
                                  Z.ZAOKRAGLENIE, Z."OFFSET"),
               Z.VAT, Z.BRUTTO, Z.WALUTA_PODSTAWOWA, IIF(Z.KURS = 0, 1, Z.KURS)
        FROM V_CENY_SKLADNIKI Z
        JOIN CENY C ON C.ID = Z.ID
        WHERE Z.FK_PRD = NEW.ID AND Z.CENA_AKTUALIZOWANA = 1 AND Z.NIEAKTYWNY = 0
        ORDER BY Z.ID
        INTO :V_CEN, :V_OBECNA, :V_CENA, :V_VAT, :V_BRUTTO, :V_PODSTAWOWA, :V_KURS
    DO
    BEGIN
        IF (NEW.ZMIANA_CENY_ZATWIERDZANA = 1) THEN
        BEGIN
            DELETE FROM AKTUALIZACJA_CEN_SPRZEDAZY WHERE FK_CEN = :V_CEN;
            INSERT INTO AKTUALIZACJA_CEN_SPRZEDAZY (ID, FK_CEN, RD_CENA_STARA, RD_CENA_NOWA, DATA_ZMIANY,
                    PRZYCZYNA_ZMIANY_CENY, FK_DPZ, RD_CENA_ZAKUPU_STARA, RD_CENA_ZAKUPU_NOWA)
            VALUES (NEXT VALUE FOR G_ACS_ID, :V_CEN, :V_OBECNA,
                    F_CEN_NETTO_PLN(:V_CENA, :V_VAT, :V_BRUTTO, :V_PODSTAWOWA, :V_KURS), CURRENT_TIMESTAMP,
                    IIF(:V_DPZ <> 0, 1, 2), :V_DPZ, OLD.BAZOWA_CENA_ZAKUPU, NEW.BAZOWA_CENA_ZAKUPU);
        END
        ELSE
            UPDATE CENY SET CENA_WALUTA = :V_CENA, CENA_ZAOKRAGLONA = 1 WHERE ID = :V_CEN;
    END
END^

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
DECLARE VARIABLE V_CENA NUMERIC(18,6);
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

    FOR SELECT A.ID, A.FK_CEN, A.CENA_SPRZEDAZY_WALUTA
        FROM V_AKTUALIZACJA_CEN_SPRZEDAZY A
        WHERE (:V_ACS = 0 OR A.ID = :V_ACS) AND (:V_PRD = 0 OR A.FK_PRD = :V_PRD)
        ORDER BY A.ID
        INTO :V_ID, :V_CEN, :V_CENA
    DO
    BEGIN
        IF (PI_ZATWIERDZ = 1) THEN
            UPDATE CENY SET CENA_WALUTA = :V_CENA, CENA_ZAOKRAGLONA = 0 WHERE ID = :V_CEN;
        DELETE FROM AKTUALIZACJA_CEN_SPRZEDAZY WHERE ID = :V_ID;
    END
    PO_WYNIK = 1;
END^

SET TERM ; ^

COMMIT;
