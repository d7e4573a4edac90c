-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Consignment numbers of the two numbered shipping methods, and shipments made for documents.

  A number is "00", the 17 digits of the pool's next number and the GS1 modulo-10 check digit over
  them (weights 3, 1, 3, ... from the first of the 17): 20 characters. The pools are KONFIGURACJA
  row 1's WYS_NUMER_OD .. WYS_NUMER_DO with the next number WYS_NUMER (method 1, parcels, the ninth
  digit "3") and WYS_NUMERPOB_* (method 2, cash on delivery, the ninth digit "5").

  P_PRZ_POBIERZ_NUMER  the next number of the method's pool, the pool advanced by one, in the
                       caller's transaction: an abandoned drawing is undone with it. The pool's row
                       stays locked until that transaction ends. PO_WYNIK 1, else -1101 no pool for the
                       method, -1081 the pool's bounds are wrong (a start of 0, a start above its end,
                       a bound or the number not of 17 digits or not of the method's ninth digit),
                       -1082 the next number lies outside the pool, -1083 the pool is used up (the next
                       number one past its end), -1084 another workstation holds the pool's row.
  P_PRZ_GENERUJ        a shipment for a document: the method PI_SWS_ID, or with 0 the shipping method
                       of the document's payment method (none: NULL); the document's contractor; the
                       addressee from its delivery address, else from the contractor; the document's
                       gross value as the cash-on-delivery amount for method 2, else 0; priority 1;
                       a number drawn for methods 1 and 2 (a refusal makes nothing); the document
                       linked. PO_WYNIK the shipment's key, -463 no such document.
  P_DEW_GEN_NUMER_PRZESYLKI  a number for the shipping method of a document's payment method (-463 no
                       such document).

  A non-empty NUMER is unique (UX_PRZESYLKI_NUMER): the program's check is a read before the save,
  which two workstations can both pass. An empty shipment (only its key, user and priority) goes to
  the undetermined contractor (T_PRZESYLKI_BI).
*/

CREATE UNIQUE INDEX UX_PRZESYLKI_NUMER ON PRZESYLKI COMPUTED BY (NULLIF(NUMER, ''));

SET TERM ^ ;

CREATE TRIGGER T_PRZESYLKI_BI FOR PRZESYLKI
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (COALESCE(NEW.FK_KNT, 0) = 0) THEN
        SELECT KNT_NIEOKRESLONY FROM STALE_SYSTEMOWE WHERE ID = 1 INTO NEW.FK_KNT;
END^

CREATE PROCEDURE P_PRZ_POBIERZ_NUMER (PI_SWS_ID INTEGER)
RETURNS (PO_WYNIK INTEGER, PO_NUMER VARCHAR(50))
AS
    DECLARE OD BIGINT;
    DECLARE DO_ BIGINT;
    DECLARE NASTEPNY BIGINT;
    DECLARE CYFRA CHAR(1);
    DECLARE CYFRY VARCHAR(17);
    DECLARE SUMA INTEGER;
    DECLARE I INTEGER;
BEGIN
    PO_NUMER = '';
    IF (PI_SWS_ID IS DISTINCT FROM 1 AND PI_SWS_ID IS DISTINCT FROM 2) THEN
    BEGIN
        PO_WYNIK = -1101;
        EXIT;
    END
    CYFRA = IIF(PI_SWS_ID = 1, '3', '5');
    BEGIN
        SELECT IIF(:PI_SWS_ID = 1, K.WYS_NUMER_OD, K.WYS_NUMERPOB_OD),
               IIF(:PI_SWS_ID = 1, K.WYS_NUMER_DO, K.WYS_NUMERPOB_DO),
               IIF(:PI_SWS_ID = 1, K.WYS_NUMER, K.WYS_NUMERPOB)
        FROM KONFIGURACJA K WHERE K.ID = 1
        WITH LOCK
        INTO :OD, :DO_, :NASTEPNY;
        WHEN GDSCODE LOCK_CONFLICT, GDSCODE UPDATE_CONFLICT, GDSCODE DEADLOCK, GDSCODE LOCK_TIMEOUT DO
        BEGIN
            PO_WYNIK = -1084;
            EXIT;
        END
    END
    IF (OD IS NULL OR OD < 10000000000000000 OR DO_ > 99999999999999999 OR OD > DO_
        OR SUBSTRING(CAST(OD AS VARCHAR(17)) FROM 9 FOR 1) <> CYFRA
        OR SUBSTRING(CAST(DO_ AS VARCHAR(17)) FROM 9 FOR 1) <> CYFRA) THEN
    BEGIN
        PO_WYNIK = -1081;
        EXIT;
    END
    IF (NASTEPNY = DO_ + 1) THEN
    BEGIN
        PO_WYNIK = -1083;
        EXIT;
    END
    IF (NASTEPNY < OD OR NASTEPNY > DO_) THEN
    BEGIN
        PO_WYNIK = -1082;
        EXIT;
    END
    CYFRY = CAST(NASTEPNY AS VARCHAR(17));
    /* A pool crossing another ninth digit between its bounds: its numbers are no method's. */
    IF (SUBSTRING(CYFRY FROM 9 FOR 1) <> CYFRA) THEN
    BEGIN
        PO_WYNIK = -1081;
        EXIT;
    END
    SUMA = 0;
    I = 1;
    WHILE (I <= 17) DO
    BEGIN
        SUMA = SUMA + CAST(SUBSTRING(CYFRY FROM I FOR 1) AS INTEGER) * IIF(MOD(I, 2) = 1, 3, 1);
        I = I + 1;
    END
    IF (PI_SWS_ID = 1) THEN
        UPDATE KONFIGURACJA SET WYS_NUMER = :NASTEPNY + 1 WHERE ID = 1;
    ELSE
        UPDATE KONFIGURACJA SET WYS_NUMERPOB = :NASTEPNY + 1 WHERE ID = 1;
    PO_NUMER = '00' || CYFRY || CAST(MOD(10 - MOD(SUMA, 10), 10) AS VARCHAR(1));
    PO_WYNIK = 1;
END^

CREATE PROCEDURE P_PRZ_GENERUJ (PI_DEW_ID INTEGER, PI_SWS_ID INTEGER, PI_UZT_ID INTEGER)
RETURNS (PO_WYNIK INTEGER, PO_NUMER VARCHAR(50))
AS
    DECLARE KNT INTEGER;
    DECLARE SZP INTEGER;
    DECLARE ADR INTEGER;
    DECLARE BRUTTO NUMERIC(18,4);
    DECLARE SWS INTEGER;
    DECLARE NAZWA VARCHAR(100);
    DECLARE NAZWA2 VARCHAR(100);
    DECLARE ULICA VARCHAR(50);
    DECLARE KODP VARCHAR(10);
    DECLARE MIASTO VARCHAR(50);
    DECLARE TELEFON VARCHAR(50);
    DECLARE PRZ INTEGER;
BEGIN
    PO_NUMER = '';
    SELECT E.FK_KNT, E.FK_SZP, E.FK_DEW_ADR, E.RD_WARTOSC_WALUTA_SYSTEMOWA
    FROM DOKUMENTY_EWIDENCJA E WHERE E.ID = :PI_DEW_ID
    INTO :KNT, :SZP, :ADR, :BRUTTO;
    IF (KNT IS NULL) THEN
    BEGIN
        PO_WYNIK = -463;
        EXIT;
    END
    SWS = NULLIF(PI_SWS_ID, 0);
    IF (SWS IS NULL) THEN
        SELECT Z.FK_SWS FROM SPOSOB_ZAPLATY Z WHERE Z.ID = :SZP INTO :SWS;
    IF (SWS IN (1, 2)) THEN
    BEGIN
        EXECUTE PROCEDURE P_PRZ_POBIERZ_NUMER(:SWS) RETURNING_VALUES :PO_WYNIK, :PO_NUMER;
        IF (PO_WYNIK <= 0) THEN
        BEGIN
            PO_NUMER = '';
            EXIT;
        END
    END
    IF (ADR IS NOT NULL) THEN
        SELECT A.NAZWA, A.NAZWA2, A.ADRES, A.KOD_POCZTOWY, A.MIASTO, A.TEL FROM ADRESY A WHERE A.ID = :ADR
        INTO :NAZWA, :NAZWA2, :ULICA, :KODP, :MIASTO, :TELEFON;
    ELSE
        SELECT K.NAZWA, K.NAZWA2, K.ADRES, K.KOD_POCZTOWY, K.MIASTO, K.TEL FROM KONTRAHENCI K WHERE K.ID = :KNT
        INTO :NAZWA, :NAZWA2, :ULICA, :KODP, :MIASTO, :TELEFON;
    PRZ = NEXT VALUE FOR G_PRZ_ID;
    INSERT INTO PRZESYLKI (ID, NUMER, DATA, FK_SWS, FK_KNT, PRIORYTET, KWOTA_POBRANIA, ADRESAT_NAZWA,
            ADRESAT_NAZWA2, ADRESAT_ULICA, ADRESAT_KODP, ADRESAT_MIASTO, ADRESAT_TELEFON, UZT_ID)
    VALUES (:PRZ, NULLIF(:PO_NUMER, ''), CURRENT_DATE, :SWS, :KNT, 1, IIF(:SWS = 2, :BRUTTO, 0), :NAZWA,
            :NAZWA2, :ULICA, :KODP, :MIASTO, :TELEFON, COALESCE(:PI_UZT_ID, 0));
    INSERT INTO PRZ_2_DEW (ID, FK_PRZ, FK_DEW, UZT_ID)
    VALUES (NEXT VALUE FOR G_PRZ2DEW_ID, :PRZ, :PI_DEW_ID, COALESCE(:PI_UZT_ID, 0));
    PO_WYNIK = PRZ;
END^

CREATE PROCEDURE P_DEW_GEN_NUMER_PRZESYLKI (PI_DEW_ID INTEGER)
RETURNS (PO_WYNIK INTEGER, PO_NUMER VARCHAR(50))
AS
    DECLARE SWS INTEGER;
BEGIN
    PO_NUMER = '';
    IF (NOT EXISTS (SELECT 1 FROM DOKUMENTY_EWIDENCJA E WHERE E.ID = :PI_DEW_ID)) THEN
    BEGIN
        PO_WYNIK = -463;
        EXIT;
    END
    SELECT Z.FK_SWS FROM DOKUMENTY_EWIDENCJA E JOIN SPOSOB_ZAPLATY Z ON Z.ID = E.FK_SZP
    WHERE E.ID = :PI_DEW_ID INTO :SWS;
    EXECUTE PROCEDURE P_PRZ_POBIERZ_NUMER(COALESCE(:SWS, 0)) RETURNING_VALUES :PO_WYNIK, :PO_NUMER;
END^

SET TERM ; ^

COMMIT;
