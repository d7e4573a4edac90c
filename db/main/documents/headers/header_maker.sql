-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The numbering of a header and the header maker, the only way a procedure makes a document.

  P_DEW_SPRAWDZ   the answer to a header's key that every document procedure gives first: 0 for
                  0 or NULL, -911 an unknown header, else 1.
  P_DKM_ZABLOKUJ  locks the kind's row (DOKUMENTY), the row the program's numbering locks too;
                  -110 when another transaction holds it.
  P_DEW_NUMERUJ   (PI_DEW_ID) gives the header its NUMER and KOD by its kind's rules
                  (F_DKM_NUMER_NASTEPNY, F_DKM_NUMER_TEKST of 241) under that lock; the header's own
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

CREATE PROCEDURE P_DEW_NUMERUJ (PI_DEW_ID INTEGER)
    RETURNS (PO_WYNIK INTEGER)
AS
    DECLARE DKM INTEGER;
    DECLARE MGZ INTEGER;
    DECLARE DZIEN DATE;
    DECLARE SERIA VARCHAR(6);
    DECLARE NUMER INTEGER;
    DECLARE FORMAT_ VARCHAR(100);
    DECLARE SEPARATOR_ VARCHAR(5);
    DECLARE SYGNATURA VARCHAR(35);
    DECLARE SYGNATURA_MGZ VARCHAR(35);
    DECLARE KOD VARCHAR(200);
    DECLARE POPRZEDNI VARCHAR(200);
BEGIN
    PO_WYNIK = 0;
    IF (COALESCE(PI_DEW_ID, 0) = 0) THEN
        EXIT;
    PO_WYNIK = -911;
    SELECT FK_DKM, FK_MGZ, DATA_WYSTAWIENIA, SERIA FROM DOKUMENTY_EWIDENCJA WHERE ID = :PI_DEW_ID
    INTO :DKM, :MGZ, :DZIEN, :SERIA;
    IF (DKM IS NULL) THEN
        EXIT;
    EXECUTE PROCEDURE P_DKM_ZABLOKUJ(:DKM) RETURNING_VALUES :PO_WYNIK;
    IF (PO_WYNIK <= 0) THEN
        EXIT;
    UPDATE DOKUMENTY_EWIDENCJA SET NUMER = 0 WHERE ID = :PI_DEW_ID AND NUMER <> 0;
    SELECT FORMAT, SEPARATOR, SYGNATURA FROM DOKUMENTY WHERE ID = :DKM INTO :FORMAT_, :SEPARATOR_, :SYGNATURA;
    SELECT SYGNATURA FROM MAGAZYNY WHERE ID = :MGZ INTO :SYGNATURA_MGZ;
    NUMER = F_DKM_NUMER_NASTEPNY(:DKM, :DZIEN, :MGZ, :SERIA);
    KOD = F_DKM_NUMER_TEKST(:FORMAT_, :SEPARATOR_, :SYGNATURA, :SYGNATURA_MGZ, :DZIEN, :NUMER, :SERIA);
    POPRZEDNI = NULL;
    WHILE (KOD IS DISTINCT FROM POPRZEDNI
           AND (EXISTS (SELECT 1 FROM DOKUMENTY_EWIDENCJA WHERE KOD = :KOD AND ID <> :PI_DEW_ID)
                OR EXISTS (SELECT 1 FROM DOKUMENTY_KODY_WYCOFANE WHERE KOD = :KOD))) DO
    BEGIN
        POPRZEDNI = KOD;
        NUMER = NUMER + 1;
        KOD = F_DKM_NUMER_TEKST(:FORMAT_, :SEPARATOR_, :SYGNATURA, :SYGNATURA_MGZ, :DZIEN, :NUMER, :SERIA);
    END
    UPDATE DOKUMENTY_EWIDENCJA SET NUMER = :NUMER, KOD = :KOD WHERE ID = :PI_DEW_ID;
    PO_WYNIK = NUMER;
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
        INSERT INTO DOKUMENTY_KODY_WYCOFANE (KOD, FK_DEW) VALUES (:KOD, :PI_DEW_ID);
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
