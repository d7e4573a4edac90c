-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  P_GPR_GENERUJ_OPISY: the descriptions (PRODUKTY.OPIS) of the variants of a product group's
  templates. For every variant (PRODUKTY_EGZEMPLARZE) of a template of the group PI_GPR_ID, its
  categories KPR1..KPR10 in that order (the order of the group components' PEG_KPR), ", " between
  them, each written by KONFIGURACJA.OPIS_EGZEMPLARZA: 1 the category's SYMBOL, 2 its OPIS, 3 both
  (SYMBOL, a space, OPIS), 4 as 3 (the raw-material groups keep no settings of their own); with
  OPIS_EGZEMPLARZA_PRZEZNACZENIE 1 each is preceded by its component's purpose and ": " (the group
  component of the variant's recipe at that position; without a recipe, of the template's default
  recipe). 0 writes nothing. PO_WYNIK 1 and PO_ILOSC_PRODUKTOW the variants written; -2126 for an
  unknown group, nothing written.
*/

SET TERM ^ ;

CREATE PROCEDURE P_GPR_GENERUJ_OPISY (PI_GPR_ID INTEGER)
RETURNS (PO_WYNIK INTEGER, PO_ILOSC_PRODUKTOW INTEGER)
AS
    DECLARE VARIABLE V_TRYB INTEGER;
    DECLARE VARIABLE V_PRZEZNACZENIE INTEGER;
    DECLARE VARIABLE V_PRD INTEGER;
    DECLARE VARIABLE V_SZABLON INTEGER;
    DECLARE VARIABLE V_RCP INTEGER;
    DECLARE VARIABLE V_N INTEGER;
    DECLARE VARIABLE V_KPR INTEGER;
    DECLARE VARIABLE K1 INTEGER;
    DECLARE VARIABLE K2 INTEGER;
    DECLARE VARIABLE K3 INTEGER;
    DECLARE VARIABLE K4 INTEGER;
    DECLARE VARIABLE K5 INTEGER;
    DECLARE VARIABLE K6 INTEGER;
    DECLARE VARIABLE K7 INTEGER;
    DECLARE VARIABLE K8 INTEGER;
    DECLARE VARIABLE K9 INTEGER;
    DECLARE VARIABLE K10 INTEGER;
    DECLARE VARIABLE V_CZESC VARCHAR(2100);
    DECLARE VARIABLE V_CEL VARCHAR(1000);
    DECLARE VARIABLE V_OPIS VARCHAR(8000);
BEGIN
    PO_ILOSC_PRODUKTOW = 0;
    IF (NOT EXISTS (SELECT 1 FROM GRUPA_PRODUKTOWA WHERE ID = :PI_GPR_ID)) THEN
    BEGIN
        PO_WYNIK = -2126;
        EXIT;
    END
    SELECT FIRST 1 COALESCE(OPIS_EGZEMPLARZA, 0), COALESCE(OPIS_EGZEMPLARZA_PRZEZNACZENIE, 0)
    FROM KONFIGURACJA ORDER BY ID
    INTO :V_TRYB, :V_PRZEZNACZENIE;
    PO_WYNIK = 1;
    IF (COALESCE(V_TRYB, 0) NOT BETWEEN 1 AND 4) THEN
        EXIT;

    FOR SELECT E.FK_PRD_EGZEMPLARZ, E.FK_PRD_SZABLON, E.FK_RCP, E.KPR1, E.KPR2, E.KPR3, E.KPR4, E.KPR5, E.KPR6,
               E.KPR7, E.KPR8, E.KPR9, E.KPR10
        FROM PRODUKTY_EGZEMPLARZE E JOIN PRODUKTY T ON T.ID = E.FK_PRD_SZABLON
        WHERE T.FK_GPR = :PI_GPR_ID AND E.FK_PRD_EGZEMPLARZ > 0
        ORDER BY E.ID
        INTO :V_PRD, :V_SZABLON, :V_RCP, :K1, :K2, :K3, :K4, :K5, :K6, :K7, :K8, :K9, :K10
    DO BEGIN
        IF (COALESCE(V_RCP, 0) <= 0) THEN
            V_RCP = (SELECT FIRST 1 R.ID FROM RECEPTURY R WHERE R.FK_PRD = :V_SZABLON
                     ORDER BY R.DOMYSLNA DESC, R.ID);
        V_OPIS = '';
        V_N = 1;
        WHILE (V_N <= 10) DO
        BEGIN
            V_KPR = DECODE(V_N, 1, K1, 2, K2, 3, K3, 4, K4, 5, K5, 6, K6, 7, K7, 8, K8, 9, K9, K10);
            IF (COALESCE(V_KPR, 0) > 0) THEN
            BEGIN
                V_CZESC = NULL;
                SELECT DECODE(:V_TRYB, 1, K.SYMBOL, 2, COALESCE(K.OPIS, ''),
                              TRIM(K.SYMBOL || ' ' || COALESCE(K.OPIS, '')))
                FROM KATEGORIE_PRODUKTOW K WHERE K.ID = :V_KPR
                INTO :V_CZESC;
                IF (V_CZESC IS NOT NULL) THEN
                BEGIN
                    IF (V_PRZEZNACZENIE = 1) THEN
                    BEGIN
                        V_CEL = (SELECT FIRST 1 TRIM(COALESCE(S.OPIS, '')) FROM SKLADNIKI_RECEPTURY S
                                 WHERE S.FK_RCP = :V_RCP AND S.KATEGORIA_PRD = 1 AND S.PEG_KPR = :V_N);
                        IF (COALESCE(V_CEL, '') <> '') THEN
                            V_CZESC = V_CEL || ': ' || V_CZESC;
                    END
                    V_OPIS = IIF(V_OPIS = '', V_CZESC, V_OPIS || ', ' || V_CZESC);
                END
            END
            V_N = V_N + 1;
        END
        UPDATE PRODUKTY SET OPIS = LEFT(:V_OPIS, 1000) WHERE ID = :V_PRD;
        PO_ILOSC_PRODUKTOW = PO_ILOSC_PRODUKTOW + 1;
    END
END^

SET TERM ; ^

COMMIT;
