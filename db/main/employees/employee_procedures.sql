-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The employee procedures the employee logic, the employee card and the production lists run.
  Results: 1 (or the new employee's key) for success; -240 an unknown employee or right; -736
  inputs that cannot be used (a list that is not whole numbers separated by commas, an unknown
  template or clone source). A refused call writes nothing.
*/

SET TERM ^ ;

/*
  Sets one shop-floor right of an employee, as P_UPDATE_UZT_UPR does for a user: the right and
  every right below it get the grant P_UPR_GALAZ gives them.
*/
CREATE PROCEDURE P_UPDATE_PRC_UPR (
    PI_PRC_ID INTEGER,
    PI_UPR INTEGER,
    PI_AKTYWNE INTEGER,
    PI_STAN INTEGER)
RETURNS (
    PO_WYNIK INTEGER)
AS
DECLARE VARIABLE V_AKTYWNE INTEGER;
DECLARE VARIABLE V_UPR INTEGER;
BEGIN
    IF (NOT EXISTS (SELECT 1 FROM PRACOWNICY WHERE ID = :PI_PRC_ID)
        OR NOT EXISTS (SELECT 1 FROM UPRAWNIENIA WHERE ID = :PI_UPR)) THEN
    BEGIN
        PO_WYNIK = -240;
        EXIT;
    END

    FOR SELECT PO_UPR, PO_AKTYWNE FROM P_UPR_GALAZ(:PI_UPR, :PI_AKTYWNE, :PI_STAN)
        INTO :V_UPR, :V_AKTYWNE
    DO
        UPDATE OR INSERT INTO PRACOWNICY_UPRAWNIENIA (ID, FK_UPR, AKTYWNE)
        VALUES (:PI_PRC_ID, :V_UPR, :V_AKTYWNE)
        MATCHING (ID, FK_UPR);

    PO_WYNIK = 1;
END^

/*
  Completes the clone of an employee, whose row the employee logic has already copied: the new
  employee gets the source's terminal rights and piecework memberships. Leave, calendar days,
  cards and readings are the source's own and are not copied. Result: the new employee's key.
*/
CREATE PROCEDURE P_PRC_KLONUJ (
    PI_ID_PRC_SRC INTEGER,
    PI_ID_PRC_NEW INTEGER)
RETURNS (
    PO_WYNIK INTEGER)
AS
BEGIN
    IF (PI_ID_PRC_SRC IS NOT DISTINCT FROM PI_ID_PRC_NEW
        OR NOT EXISTS (SELECT 1 FROM PRACOWNICY WHERE ID = :PI_ID_PRC_SRC)
        OR NOT EXISTS (SELECT 1 FROM PRACOWNICY WHERE ID = :PI_ID_PRC_NEW)) THEN
    BEGIN
        PO_WYNIK = -736;
        EXIT;
    END

    MERGE INTO PRACOWNICY_UPRAWNIENIA T
    USING (SELECT FK_UPR, AKTYWNE FROM PRACOWNICY_UPRAWNIENIA WHERE ID = :PI_ID_PRC_SRC) S
    ON T.ID = :PI_ID_PRC_NEW AND T.FK_UPR = S.FK_UPR
    WHEN MATCHED THEN UPDATE SET AKTYWNE = S.AKTYWNE
    WHEN NOT MATCHED THEN INSERT (ID, FK_UPR, AKTYWNE) VALUES (:PI_ID_PRC_NEW, S.FK_UPR, S.AKTYWNE);

    INSERT INTO AKORDY_PRACOWNICY (ID, FK_APR_AGR, FK_APR_PRC)
    SELECT NEXT VALUE FOR G_APR_ID, S.FK_APR_AGR, :PI_ID_PRC_NEW
    FROM AKORDY_PRACOWNICY S
    WHERE S.FK_APR_PRC = :PI_ID_PRC_SRC
      AND NOT EXISTS (SELECT 1 FROM AKORDY_PRACOWNICY N
                      WHERE N.FK_APR_AGR = S.FK_APR_AGR AND N.FK_APR_PRC = :PI_ID_PRC_NEW);

    PO_WYNIK = PI_ID_PRC_NEW;
END^

/*
  Gives an employee the work-calendar template the card chose. An unknown employee or template
  (0 included) changes nothing; the card writes FK_PRC_KPS through its own save as well.
*/
CREATE PROCEDURE P_PRC_SZABLON_PRACY (
    PI_ID_PRC INTEGER,
    PI_ID_KPS INTEGER)
AS
BEGIN
    IF (EXISTS (SELECT 1 FROM KALENDARZ_PRACY_SZABLONY WHERE ID = :PI_ID_KPS)) THEN
        UPDATE PRACOWNICY SET FK_PRC_KPS = :PI_ID_KPS WHERE ID = :PI_ID_PRC;
END^

/*
  Assigns to an employee the production-material reservations of material lines: every
  reservation of the document line that each material line (ZUZYCIE_SUROWCOW) of the list names
  gets FK_RZW_PRC = the employee. The list is text that only whole numbers separated by commas
  may make up (at most nine digits each, 8000 characters in all): anything else is refused before any write, so the text
  never becomes part of a statement.
*/
CREATE PROCEDURE P_RZW_PRC_PRZYPISZ (
    PI_ZSR_IDS BLOB SUB_TYPE TEXT,
    PI_PRC_ID INTEGER)
RETURNS (
    PO_WYNIK INTEGER)
AS
DECLARE VARIABLE V_LISTA VARCHAR(8000);
DECLARE VARIABLE V_PRZECINEK INTEGER;
DECLARE VARIABLE V_ZSR INTEGER;
BEGIN
    IF (PI_ZSR_IDS IS NULL OR CHAR_LENGTH(PI_ZSR_IDS) > 8000) THEN
    BEGIN
        PO_WYNIK = -736;
        EXIT;
    END
    V_LISTA = PI_ZSR_IDS;
    IF (V_LISTA IS NULL OR V_LISTA NOT SIMILAR TO '[0-9]{1,9}(,[0-9]{1,9})*') THEN
    BEGIN
        PO_WYNIK = -736;
        EXIT;
    END
    IF (NOT EXISTS (SELECT 1 FROM PRACOWNICY WHERE ID = :PI_PRC_ID)) THEN
    BEGIN
        PO_WYNIK = -240;
        EXIT;
    END

    WHILE (V_LISTA <> '') DO
    BEGIN
        V_PRZECINEK = POSITION(',' IN V_LISTA);
        IF (V_PRZECINEK = 0) THEN
        BEGIN
            V_ZSR = CAST(V_LISTA AS INTEGER);
            V_LISTA = '';
        END
        ELSE
        BEGIN
            V_ZSR = CAST(SUBSTRING(V_LISTA FROM 1 FOR V_PRZECINEK - 1) AS INTEGER);
            V_LISTA = SUBSTRING(V_LISTA FROM V_PRZECINEK + 1);
        END
        UPDATE REZERWACJE SET FK_RZW_PRC = :PI_PRC_ID
        WHERE FK_RZW_DPZ IN (SELECT FK_DPZ FROM ZUZYCIE_SUROWCOW WHERE ID = :V_ZSR AND FK_DPZ > 0);
    END

    PO_WYNIK = 1;
END^

SET TERM ; ^

COMMIT;
