-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The warehouse documents of a finished production item (db/README.md, "Document procedures" and
  "Stock ledger"): what the item consumed is issued and what it produced is received, both posted
  by the ledger in the same call.

  P_ZPRPZ_KLUCZE          the keys of a list text, one row each in order: whole numbers separated
                          by commas, a key 0 passed over; one row of -1 alone when the text is not
                          such a list (it never becomes part of a statement).
  P_ZPRPZ_3TO4            PI_DEW_ID_LIST the run's draft issues (one per warehouse of the
                          components), PI_DEW2_ID a draft receipt or 0, PI_ZPRPZ_ID an item at 3;
                          a header its form has just made (STATUS 0, being entered) ends its entry
                          here (P_DEW_0TO1), as a document added alone does.
                          Each component with consumption above 0 becomes one line of the issue of
                          its line's warehouse: its material, quantity ILOSC_ZUZYTA, once
                          posted priced at the cost of the batches it drew (F_DPZ_KOSZT); the batch
                          reservations of its line move onto the new line up to that quantity (the
                          posting consumes them), the rest of the line's reservations is released.
                          The receipt gets the item's product, ZPRPZ_ILOSC_WYPRODUKOWANA, at the
                          issues' posted value (F_DPZ_KOSZT, P_DPZ_DODAJ_ZA_KOSZT), and the item's batch number when the
                          product keeps batches. Issues are approved first, then the receipt;
                          DOKUMENTY_PRODUKCJA ties each to the item; the item goes to 4 with its end
                          date. PO_WYNIK the item's key, PO_PRD_ID its product. Refusals, before
                          anything is written: -356 an item not at 3, -357 a receipt without a
                          produced quantity, -1630 a malformed list or a listed key that is no
                          draft, -1620 a component whose warehouse has no listed issue; inside the
                          steps the ledger's own (-378 a shortage, -379 a closed valuation period)
                          answered unchanged. P_ZPRPZ_3TO4_KROKI runs the steps as one statement,
                          so a refusal leaves nothing of the run.
*/

SET TERM ^ ;

CREATE PROCEDURE P_ZPRPZ_KLUCZE (PI_LISTA BLOB SUB_TYPE TEXT)
    RETURNS (PO_ID INTEGER)
AS
    DECLARE LISTA VARCHAR(8000);
    DECLARE P INTEGER;
BEGIN
    PO_ID = -1;
    IF (PI_LISTA IS NULL OR CHAR_LENGTH(PI_LISTA) > 8000) THEN
    BEGIN
        SUSPEND;
        EXIT;
    END
    LISTA = PI_LISTA;
    IF (LISTA NOT SIMILAR TO '[0-9]{1,9}(,[0-9]{1,9})*') THEN
    BEGIN
        SUSPEND;
        EXIT;
    END
    WHILE (LISTA <> '') DO
    BEGIN
        P = POSITION(',' IN LISTA);
        IF (P = 0) THEN
            P = CHAR_LENGTH(LISTA) + 1;
        PO_ID = CAST(SUBSTRING(LISTA FROM 1 FOR P - 1) AS INTEGER);
        LISTA = SUBSTRING(LISTA FROM P + 1);
        IF (PO_ID > 0) THEN
            SUSPEND;
    END
END^

/* One component's issue line and its reservations: the batch ones moved up to the quantity, the rest released. */
CREATE PROCEDURE P_ZPRPZ_3TO4_SKLADNIK (PI_DEW_ID INTEGER, PI_DPZ_ID INTEGER, PI_PRD_ID INTEGER,
        PI_ILOSC NUMERIC(18,4))
AS
    DECLARE NOWA INTEGER;
    DECLARE RZW INTEGER;
    DECLARE PRT INTEGER;
    DECLARE ILOSC NUMERIC(18,4);
    DECLARE RESZTA NUMERIC(18,4);
BEGIN
    EXECUTE PROCEDURE P_DPZ_DODAJ(:PI_DEW_ID, :PI_PRD_ID, :PI_ILOSC, 0) RETURNING_VALUES :NOWA;
    RESZTA = PI_ILOSC;
    FOR SELECT ID, FK_RZW_PRT, RZW_ILOSC FROM REZERWACJE
        WHERE FK_RZW_DPZ = :PI_DPZ_ID AND FK_RZW_PRT IS NOT NULL AND RZW_ILOSC > 0 ORDER BY ID
        INTO :RZW, :PRT, :ILOSC DO
    BEGIN
        IF (RESZTA <= 0) THEN
            LEAVE;
        IF (ILOSC <= RESZTA) THEN
            UPDATE REZERWACJE SET FK_RZW_DPZ = :NOWA WHERE ID = :RZW;
        ELSE
        BEGIN
            UPDATE REZERWACJE SET RZW_ILOSC = RZW_ILOSC - :RESZTA WHERE ID = :RZW;
            EXECUTE PROCEDURE P_RZW_DODAJ(:NOWA, NULL, :PRT, :RESZTA);
        END
        RESZTA = RESZTA - MINVALUE(ILOSC, RESZTA);
    END
    DELETE FROM REZERWACJE WHERE FK_RZW_DPZ = :PI_DPZ_ID;
END^

CREATE PROCEDURE P_ZPRPZ_3TO4_KROKI (PI_DEW_ID_LIST BLOB SUB_TYPE TEXT, PI_DEW2_ID INTEGER, PI_ZPRPZ_ID INTEGER,
        PI_PRD_ID INTEGER)
AS
    DECLARE DEW INTEGER;
    DECLARE MGZ INTEGER;
    DECLARE DPZ INTEGER;
    DECLARE PRD INTEGER;
    DECLARE ILOSC NUMERIC(18,4);
    DECLARE KOSZT NUMERIC(18,4) = 0;
    DECLARE R INTEGER;
    DECLARE X INTEGER;
BEGIN
    FOR SELECT E.ID, E.FK_MGZ FROM P_ZPRPZ_KLUCZE(:PI_DEW_ID_LIST) K JOIN DOKUMENTY_EWIDENCJA E ON E.ID = K.PO_ID
        INTO :DEW, :MGZ DO
    BEGIN
        FOR SELECT Z.FK_DPZ, D.FK_PRD, Z.ILOSC_ZUZYTA FROM ZUZYCIE_SUROWCOW Z
            JOIN DOKUMENTY_POZYCJE D ON D.ID = Z.FK_DPZ
            WHERE Z.FK_ZSR_ZPRPZ = :PI_ZPRPZ_ID AND Z.ILOSC_ZUZYTA > 0 AND Z.FK_DPZ > 0 AND D.RD_FK_MGZ = :MGZ
            ORDER BY Z.ID
            INTO :DPZ, :PRD, :ILOSC DO
            EXECUTE PROCEDURE P_ZPRPZ_3TO4_SKLADNIK(:DEW, :DPZ, :PRD, :ILOSC);
        IF (EXISTS (SELECT 1 FROM DOKUMENTY_POZYCJE WHERE FK_DEW = :DEW)) THEN
        BEGIN
            EXECUTE PROCEDURE P_DEW_ZATWIERDZ_LUB_ODMOW(:DEW, NULL);
            /* Made at price 0, each line takes the cost of the batches the posting drew, as the stock
               value reckons it, until the issue valuation prices it. */
            UPDATE DOKUMENTY_POZYCJE SET CENA_ZAKUPU = ROUND(F_DPZ_KOSZT(ID) / ILOSC, 4)
            WHERE FK_DEW = :DEW AND ILOSC <> 0;
            KOSZT = KOSZT + COALESCE((SELECT SUM(F_DPZ_KOSZT(ID)) FROM DOKUMENTY_POZYCJE WHERE FK_DEW = :DEW), 0);
            INSERT INTO DOKUMENTY_PRODUKCJA (ID, FK_ZPRPZ, FK_DEW_ROZCHOD)
            VALUES (NEXT VALUE FOR G_DPR_ID, :PI_ZPRPZ_ID, :DEW);
        END
        ELSE
        BEGIN
            /* A warehouse whose components consumed nothing: its empty draft goes. */
            EXECUTE PROCEDURE P_DEW_USUN(:DEW) RETURNING_VALUES :R, :X;
            IF (R <= 0) THEN
                EXECUTE PROCEDURE P_DEW_ODMOWA(:R);
        END
    END
    /* The components are issued: none of their reservations stays on the item's lines. */
    FOR SELECT FK_DPZ FROM ZUZYCIE_SUROWCOW WHERE FK_ZSR_ZPRPZ = :PI_ZPRPZ_ID AND FK_DPZ > 0 INTO :DPZ DO
        DELETE FROM REZERWACJE WHERE FK_RZW_DPZ = :DPZ;
    IF (PI_DEW2_ID > 0) THEN
    BEGIN
        SELECT ZPRPZ_ILOSC_WYPRODUKOWANA FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE ID = :PI_ZPRPZ_ID INTO :ILOSC;
        EXECUTE PROCEDURE P_DPZ_DODAJ_ZA_KOSZT(:PI_DEW2_ID, :PI_PRD_ID, :ILOSC, ROUND(:KOSZT, 2));
        EXECUTE PROCEDURE P_DEW_ZATWIERDZ_LUB_ODMOW(:PI_DEW2_ID, NULL);
        FOR SELECT D.ID FROM DOKUMENTY_POZYCJE D JOIN PRODUKTY P ON P.ID = D.FK_PRD
            WHERE D.FK_DEW = :PI_DEW2_ID AND P.PARTIE_MAGAZYNOWE = 1
            INTO :DPZ DO
            UPDATE PARTIE SET NUMER_PARTII = (SELECT NUMER_PARTII FROM ZLECENIE_PRODUKCYJNE_POZYCJE
                                              WHERE ID = :PI_ZPRPZ_ID)
            WHERE FK_PRT_DPZ = :DPZ;
        INSERT INTO DOKUMENTY_PRODUKCJA (ID, FK_ZPRPZ, FK_DEW_PRZYCHOD)
        VALUES (NEXT VALUE FOR G_DPR_ID, :PI_ZPRPZ_ID, :PI_DEW2_ID);
    END
    UPDATE ZLECENIE_PRODUKCYJNE_POZYCJE SET STATUS = 4, DATA_ZAKONCZENIA = CURRENT_DATE WHERE ID = :PI_ZPRPZ_ID;
END^

CREATE PROCEDURE P_ZPRPZ_3TO4 (PI_DEW_ID_LIST BLOB SUB_TYPE TEXT, PI_DEW2_ID INTEGER, PI_ZPRPZ_ID INTEGER)
    RETURNS (PO_WYNIK INTEGER, PO_PRD_ID INTEGER)
AS
    DECLARE STATUS INTEGER;
    DECLARE WYPRODUKOWANO NUMERIC(18,4);
    DECLARE DEW INTEGER;
    DECLARE R INTEGER;
BEGIN
    PO_WYNIK = -356;
    PO_PRD_ID = 0;
    SELECT Z.STATUS, Z.ZPRPZ_ILOSC_WYPRODUKOWANA, COALESCE(R.FK_PRD, N.FK_PRD, 0)
    FROM ZLECENIE_PRODUKCYJNE_POZYCJE Z
    LEFT JOIN RECEPTURY R ON R.ID = Z.FK_ZPRPZ_RCP
    LEFT JOIN NUMERY_SERYJNE N ON N.ID = Z.FK_NSR
    WHERE Z.ID = :PI_ZPRPZ_ID
    INTO :STATUS, :WYPRODUKOWANO, :PO_PRD_ID;
    IF (STATUS IS DISTINCT FROM 3) THEN
        EXIT;
    PO_WYNIK = -357;
    IF (COALESCE(PI_DEW2_ID, 0) > 0 AND (WYPRODUKOWANO <= 0 OR PO_PRD_ID = 0)) THEN
        EXIT;
    /* Every listed key and the receipt a draft of its own, or a header just made (being entered). */
    PO_WYNIK = -1630;
    IF (EXISTS (SELECT 1 FROM P_ZPRPZ_KLUCZE(:PI_DEW_ID_LIST) K LEFT JOIN DOKUMENTY_EWIDENCJA E ON E.ID = K.PO_ID
                WHERE E.ID IS NULL OR E.STATUS NOT IN (0, 1) OR E.ID = :PI_DEW2_ID)
        OR (COALESCE(PI_DEW2_ID, 0) > 0
            AND NOT EXISTS (SELECT 1 FROM DOKUMENTY_EWIDENCJA WHERE ID = :PI_DEW2_ID AND STATUS IN (0, 1)))) THEN
        EXIT;
    PO_WYNIK = -1620;
    IF (EXISTS (SELECT 1 FROM ZUZYCIE_SUROWCOW Z
                LEFT JOIN DOKUMENTY_POZYCJE D ON D.ID = Z.FK_DPZ
                WHERE Z.FK_ZSR_ZPRPZ = :PI_ZPRPZ_ID AND Z.ILOSC_ZUZYTA > 0
                  AND NOT EXISTS (SELECT 1 FROM P_ZPRPZ_KLUCZE(:PI_DEW_ID_LIST) K
                                  JOIN DOKUMENTY_EWIDENCJA E ON E.ID = K.PO_ID WHERE E.FK_MGZ = D.RD_FK_MGZ))) THEN
        EXIT;
    BEGIN
        /* The headers the run's forms made end their entry first, as a document added alone does. */
        FOR SELECT E.ID FROM DOKUMENTY_EWIDENCJA E
            WHERE E.STATUS = 0 AND (E.ID = :PI_DEW2_ID OR E.ID IN (SELECT PO_ID FROM P_ZPRPZ_KLUCZE(:PI_DEW_ID_LIST)))
            INTO :DEW DO
            EXECUTE PROCEDURE P_DEW_0TO1(:DEW) RETURNING_VALUES :R;
        EXECUTE PROCEDURE P_ZPRPZ_3TO4_KROKI(:PI_DEW_ID_LIST, COALESCE(:PI_DEW2_ID, 0), :PI_ZPRPZ_ID, :PO_PRD_ID);
        PO_WYNIK = PI_ZPRPZ_ID;
        WHEN EXCEPTION E_DEW_ODMOWA DO
            PO_WYNIK = CAST(RDB$GET_CONTEXT('USER_TRANSACTION', 'DEW_ODMOWA') AS INTEGER);
    END
END^

SET TERM ; ^

COMMIT;
