-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The numbering of a header and the header maker, the only way a procedure makes a document.

  P_DEW_SPRAWDZ   the answer to a header's key that every document procedure gives first: 0 for
                  0 or NULL, -911 an unknown header, else 1.
  P_DKM_ZABLOKUJ  locks the kind's row (DOKUMENTY), the row the program's numbering locks too;
                  -110 when another transaction holds it.
  P_DKM_NUMERUJ   the number and code of a row of any table numbered by kinds under that lock:
                  the one numbering of headers, waybills, financial operations, cash reports,
                  dunning documents, production orders and quality controls, each in its own
                  table; P_DKM_NUMERUJ_WIERSZ numbers a saved header, waybill or control by its key.
  P_DEW_NUMERUJ   (PI_DEW_ID) gives the header its NUMER and KOD by its kind's rules
                  (P_DKM_NUMERUJ) under that lock; the header's own
                  number does not count. A number whose code another header already holds is passed
                  over (a header moved to another period keeps its code), unless the code does not
                  change with the number; so is a code given up (DOKUMENTY_KODY_WYCOFANE).
                  PO_WYNIK the number; 0 for the key 0 or NULL, -911 an unknown header, -110 the
                  kind's row held elsewhere.
  P_DEW_NUMERUJ_OKRES  (PI_DEW_ID) before an approval: a header of a kind numbered automatically
                  whose code is not the text of its number on its issue date (the date moved to
                  another numbering period) is numbered again by P_DEW_NUMERUJ, its old code given
                  up; PO_WYNIK 1, or the numbering's refusal.
  P_DEW_UTWORZ    a numbered draft header (STATUS 1) of a kind in a warehouse: the unspecified
                  contractor for 0 or NULL, the base currency at the rate 1, the issue date today
                  when NULL. PO_WYNIK 1 and PO_DEW_ID its key; -1326 for an unknown kind or warehouse,
                  -110 when the kind's row is held; a refusal makes no header.
*/

SET TERM ^ ;

/* The answer of a document procedure to its key: 0 for 0 or NULL, -911 an unknown header, else 1. */
CREATE PROCEDURE P_DEW_SPRAWDZ (PI_DEW_ID INTEGER)
    RETURNS (PO_WYNIK INTEGER)
AS
BEGIN
    PO_WYNIK = 0;
    IF (COALESCE(PI_DEW_ID, 0) = 0) THEN
        EXIT;
    PO_WYNIK = IIF(EXISTS (SELECT 1 FROM DOKUMENTY_EWIDENCJA WHERE ID = :PI_DEW_ID), 1, -911);
END^

CREATE PROCEDURE P_DKM_ZABLOKUJ (PI_DKM_ID INTEGER)
    RETURNS (PO_WYNIK INTEGER)
AS
    DECLARE ID INTEGER;
BEGIN
    PO_WYNIK = -1326;
    BEGIN
        FOR SELECT ID FROM DOKUMENTY WHERE ID = :PI_DKM_ID WITH LOCK INTO :ID DO
            PO_WYNIK = 1;
        WHEN GDSCODE LOCK_CONFLICT, GDSCODE UPDATE_CONFLICT, GDSCODE DEADLOCK DO
            PO_WYNIK = -110;
    END
END^

/* A row's number and code by its kind: under the lock of the kind's row, the kind's next number
   (headers and waybills by F_DKM_NUMER_NASTEPNY, which counts both) and the text its pattern makes
   of it with the warehouse's signature. A number whose code another row of the table holds is passed
   over (in dunning documents another of the kind; for headers also a code given up), unless the code
   does not change with the number. PO_WYNIK 1, or the lock's refusal with no number. */
CREATE PROCEDURE P_DKM_NUMERUJ (PI_TABELA VARCHAR(31), PI_ID INTEGER, PI_DKM_ID INTEGER, PI_DATA DATE,
        PI_MGZ_ID INTEGER, PI_SERIA VARCHAR(6))
    RETURNS (PO_WYNIK INTEGER, PO_NUMER INTEGER, PO_KOD VARCHAR(200))
AS
    DECLARE FORMAT_ VARCHAR(100);
    DECLARE SEPARATOR_ VARCHAR(5);
    DECLARE SYGNATURA VARCHAR(35);
    DECLARE SYGNATURA_MGZ VARCHAR(35);
    DECLARE ZAJETY VARCHAR(300);
    DECLARE POPRZEDNI VARCHAR(200);
    DECLARE JEST INTEGER;
BEGIN
    IF (PI_TABELA NOT IN ('DOKUMENTY_EWIDENCJA', 'LISTY_PRZEWOZOWE_EWIDENCJA', 'FINANSE', 'RAPORTY_KB',
                          'DOKUMENTY_FINANSE', 'ZLECENIE_PRODUKCYJNE', 'KONTROLA_JAKOSCI')) THEN
        EXCEPTION E_DKM_NUMERACJA_TABELA;
    EXECUTE PROCEDURE P_DKM_ZABLOKUJ(:PI_DKM_ID) RETURNING_VALUES :PO_WYNIK;
    IF (PO_WYNIK <= 0) THEN
        EXIT;
    SELECT FORMAT, SEPARATOR, SYGNATURA FROM DOKUMENTY WHERE ID = :PI_DKM_ID INTO :FORMAT_, :SEPARATOR_, :SYGNATURA;
    SELECT SYGNATURA FROM MAGAZYNY WHERE ID = :PI_MGZ_ID INTO :SYGNATURA_MGZ;
    IF (PI_TABELA IN ('DOKUMENTY_EWIDENCJA', 'LISTY_PRZEWOZOWE_EWIDENCJA')) THEN
        PO_NUMER = F_DKM_NUMER_NASTEPNY(:PI_DKM_ID, :PI_DATA, :PI_MGZ_ID, :PI_SERIA);
    ELSE
        EXECUTE PROCEDURE P_DKM_NUMER_NASTEPNY(:PI_TABELA, :PI_DKM_ID, :PI_DATA, :PI_MGZ_ID, :PI_SERIA)
            RETURNING_VALUES :PO_NUMER;
    PO_KOD = F_DKM_NUMER_TEKST(:FORMAT_, :SEPARATOR_, :SYGNATURA, :SYGNATURA_MGZ, :PI_DATA, :PO_NUMER, :PI_SERIA);
    ZAJETY = 'SELECT COUNT(*) FROM RDB$DATABASE WHERE EXISTS (SELECT 1 FROM ' || PI_TABELA
             || ' WHERE KOD = :KOD AND ID IS DISTINCT FROM :ID'
             || IIF(PI_TABELA = 'DOKUMENTY_FINANSE', ' AND FK_DKM = ' || PI_DKM_ID, '') || ')'
             || IIF(PI_TABELA = 'DOKUMENTY_EWIDENCJA',
                    ' OR EXISTS (SELECT 1 FROM DOKUMENTY_KODY_WYCOFANE WHERE KOD = :KOD)', '');
    POPRZEDNI = NULL;
    WHILE (PO_KOD IS DISTINCT FROM POPRZEDNI) DO
    BEGIN
        EXECUTE STATEMENT (ZAJETY) (KOD := PO_KOD, ID := PI_ID) INTO :JEST;
        IF (JEST = 0) THEN
            LEAVE;
        POPRZEDNI = PO_KOD;
        PO_NUMER = PO_NUMER + 1;
        PO_KOD = F_DKM_NUMER_TEKST(:FORMAT_, :SEPARATOR_, :SYGNATURA, :SYGNATURA_MGZ, :PI_DATA, :PO_NUMER,
                                   :PI_SERIA);
    END
    PO_WYNIK = 1;
END^

/* A saved header's, waybill's or quality control's NUMER and KOD: PO_WYNIK the number; 0 for the key 0 or NULL, -911
   an unknown row, the lock's refusal with the row as it was. Its own number counts not. */
CREATE PROCEDURE P_DKM_NUMERUJ_WIERSZ (PI_TABELA VARCHAR(31), PI_ID INTEGER)
    RETURNS (PO_WYNIK INTEGER)
AS
    DECLARE DATA_ VARCHAR(60);
    DECLARE MAGAZYN VARCHAR(200);
    DECLARE DKM INTEGER;
    DECLARE MGZ INTEGER;
    DECLARE DZIEN DATE;
    DECLARE SERIA VARCHAR(35);
    DECLARE NUMER INTEGER;
    DECLARE KOD VARCHAR(200);
BEGIN
    DATA_ = DECODE(PI_TABELA, 'DOKUMENTY_EWIDENCJA', 'DATA_WYSTAWIENIA', 'LISTY_PRZEWOZOWE_EWIDENCJA',
                   'COALESCE(DATA_WYSTAWIENIA, CURRENT_DATE)', 'KONTROLA_JAKOSCI', 'DATA_WYSTAWIENIA');
    IF (DATA_ IS NULL) THEN
        EXCEPTION E_DKM_NUMERACJA_TABELA;
    /* A control's warehouse is the one its batch was received in. */
    MAGAZYN = IIF(PI_TABELA = 'KONTROLA_JAKOSCI',
                  '(SELECT D.RD_FK_MGZ FROM PARTIE P JOIN DOKUMENTY_POZYCJE D ON D.ID = P.FK_PRT_DPZ '
                  || 'WHERE P.ID = KONTROLA_JAKOSCI.FK_PRT)',
                  'FK_MGZ');
    PO_WYNIK = 0;
    IF (COALESCE(PI_ID, 0) = 0) THEN
        EXIT;
    PO_WYNIK = -911;
    EXECUTE STATEMENT ('SELECT FK_DKM, ' || MAGAZYN || ', ' || DATA_ || ', SERIA FROM ' || PI_TABELA
                       || ' WHERE ID = :ID')
        (ID := PI_ID) INTO :DKM, :MGZ, :DZIEN, :SERIA;
    IF (DKM IS NULL) THEN
        EXIT;
    EXECUTE PROCEDURE P_DKM_ZABLOKUJ(:DKM) RETURNING_VALUES :PO_WYNIK;
    IF (PO_WYNIK <= 0) THEN
        EXIT;
    EXECUTE STATEMENT ('UPDATE ' || PI_TABELA || ' SET NUMER = 0 WHERE ID = :ID AND NUMER <> 0') (ID := PI_ID);
    EXECUTE PROCEDURE P_DKM_NUMERUJ(:PI_TABELA, :PI_ID, :DKM, :DZIEN, :MGZ, LEFT(:SERIA, 6))
        RETURNING_VALUES :PO_WYNIK, :NUMER, :KOD;
    IF (PO_WYNIK <= 0) THEN
        EXIT;
    EXECUTE STATEMENT ('UPDATE ' || PI_TABELA || ' SET NUMER = :NUMER, KOD = :KOD WHERE ID = :ID')
        (NUMER := NUMER, KOD := KOD, ID := PI_ID);
    PO_WYNIK = NUMER;
END^

CREATE PROCEDURE P_DEW_NUMERUJ (PI_DEW_ID INTEGER)
    RETURNS (PO_WYNIK INTEGER)
AS
BEGIN
    EXECUTE PROCEDURE P_DKM_NUMERUJ_WIERSZ('DOKUMENTY_EWIDENCJA', :PI_DEW_ID) RETURNING_VALUES :PO_WYNIK;
END^

CREATE PROCEDURE P_DEW_NUMERUJ_OKRES (PI_DEW_ID INTEGER)
    RETURNS (PO_WYNIK INTEGER)
AS
    DECLARE KOD VARCHAR(35);
    DECLARE TEKST VARCHAR(200);
BEGIN
    PO_WYNIK = 1;
    SELECT E.KOD, F_DKM_NUMER_TEKST(K.FORMAT, K.SEPARATOR, K.SYGNATURA, M.SYGNATURA, E.DATA_WYSTAWIENIA, E.NUMER,
                                    E.SERIA)
    FROM DOKUMENTY_EWIDENCJA E
    JOIN DOKUMENTY K ON K.ID = E.FK_DKM
    LEFT JOIN MAGAZYNY M ON M.ID = E.FK_MGZ
    WHERE E.ID = :PI_DEW_ID AND E.NUMER > 0 AND K.AUTONUMEROWANIE = 1
    INTO :KOD, :TEKST;
    IF (KOD IS NULL OR KOD = TEKST) THEN
        EXIT;
    EXECUTE PROCEDURE P_DEW_NUMERUJ(:PI_DEW_ID) RETURNING_VALUES :PO_WYNIK;
    IF (PO_WYNIK > 0) THEN
    BEGIN
        EXECUTE PROCEDURE P_DEW_KOD_WYCOFAJ(:KOD, :PI_DEW_ID);
        PO_WYNIK = 1;
    END
END^

CREATE PROCEDURE P_DEW_UTWORZ (PI_DKM_ID INTEGER, PI_MGZ_ID INTEGER, PI_KNT_ID INTEGER, PI_DATA_WYSTAWIENIA DATE,
        PI_UZT_ID INTEGER, PI_SERIA VARCHAR(6))
    RETURNS (PO_WYNIK INTEGER, PO_DEW_ID INTEGER)
AS
    DECLARE ID INTEGER;
BEGIN
    PO_WYNIK = -1326;
    PO_DEW_ID = 0;
    IF (NOT EXISTS (SELECT 1 FROM DOKUMENTY WHERE ID = :PI_DKM_ID)
        OR NOT EXISTS (SELECT 1 FROM MAGAZYNY WHERE ID = :PI_MGZ_ID)) THEN
        EXIT;
    /* The lock first: a kind held elsewhere leaves nothing written. */
    EXECUTE PROCEDURE P_DKM_ZABLOKUJ(:PI_DKM_ID) RETURNING_VALUES :PO_WYNIK;
    IF (PO_WYNIK <= 0) THEN
        EXIT;
    ID = NEXT VALUE FOR G_DEW_ID;
    INSERT INTO DOKUMENTY_EWIDENCJA (ID, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, KWL_KURS, DATA_WYSTAWIENIA, SERIA,
                                     NUMER, KOD, STATUS, UZT_ID)
    SELECT :ID, :PI_DKM_ID, :PI_MGZ_ID, IIF(COALESCE(:PI_KNT_ID, 0) = 0, S.KNT_NIEOKRESLONY, :PI_KNT_ID),
           S.WLT_PODSTAWOWA, 1, COALESCE(:PI_DATA_WYSTAWIENIA, CURRENT_DATE), NULLIF(:PI_SERIA, ''), 0,
           '#' || :ID, 1, COALESCE(:PI_UZT_ID, 0)
    FROM STALE_SYSTEMOWE S WHERE S.ID = 1;
    EXECUTE PROCEDURE P_DEW_NUMERUJ(:ID) RETURNING_VALUES :PO_WYNIK;
    PO_DEW_ID = ID;
    PO_WYNIK = 1;
END^

SET TERM ; ^

COMMIT;
