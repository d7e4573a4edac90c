-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Waybills are numbered by their document kind ("LPR") as document headers are:

  F_DKM_NUMER_NASTEPNY  (documents/headers/numbering.sql) counts the numbers of a kind in waybills too, by
                        the same period, series and warehouse rules, so one rule serves both and the
                        edit form's proposal is the number the save gives.
  P_LPE_NUMERUJ         (PI_LPE_ID) gives the waybill its NUMER and KOD as headers take theirs
                        (P_DKM_NUMERUJ_WIERSZ: under the lock of its kind's row, the pattern with
                        the waybill's loading warehouse, no issue date taken as today); its own
                        number does not count, a code another waybill holds is passed over.
                        PO_WYNIK the number; 0 for the key 0 or NULL, -911 an unknown waybill,
                        -110 the kind's row held elsewhere.
*/

SET TERM ^ ;

ALTER FUNCTION F_DKM_NUMER_NASTEPNY (PI_DKM_ID INTEGER, PI_DATA DATE, PI_MGZ_ID INTEGER, PI_SERIA VARCHAR(6))
    RETURNS INTEGER
AS
    DECLARE SERIE INTEGER;
    DECLARE MAGAZYNY INTEGER;
    DECLARE POCZATEK INTEGER;
    DECLARE OD DATE;
    DECLARE DO_ DATE;
    DECLARE NAGLOWKI INTEGER;
    DECLARE LISTY INTEGER;
    DECLARE NUMER INTEGER;
    DECLARE DZIEN DATE;
    DECLARE SERIA TYPE OF COLUMN DOKUMENTY_EWIDENCJA.SERIA;
    DECLARE MGZ INTEGER;
    DECLARE PRZEJRZANE INTEGER = 0;
    DECLARE NAJWYZSZY INTEGER;
BEGIN
    EXECUTE PROCEDURE P_DKM_NUMERACJA(:PI_DKM_ID, :PI_DATA) RETURNING_VALUES :OD, :DO_, :SERIE, :MAGAZYNY, :POCZATEK;

    /* The headers' highest number in scope: walked down the (kind, number) index, it is among the
       first keys when the period holds the kind's highest numbers, as it does when numbering the
       current period. Past the first hundred keys of a period (a new period below the numbers of
       the last one) it is read through the period's dates instead; without a period the walk goes
       on until a header of the series and warehouse. Read as one statement over both
       tables with "no period or in it", every header of the kind was read. The first key is the
       kind's highest number, which tells whether any header of the kind is numbered. */
    FOR SELECT NUMER, DATA_WYSTAWIENIA, SERIA, FK_MGZ FROM DOKUMENTY_EWIDENCJA
        WHERE FK_DKM = :PI_DKM_ID
        ORDER BY FK_DKM DESC, NUMER DESC
        INTO :NUMER, :DZIEN, :SERIA, :MGZ DO
    BEGIN
        IF (PRZEJRZANE = 0 AND NAJWYZSZY IS NULL) THEN
            NAJWYZSZY = NUMER;
        IF ((OD IS NULL OR DZIEN BETWEEN OD AND DO_)
            AND (SERIE IS DISTINCT FROM 1 OR COALESCE(SERIA, '') = COALESCE(PI_SERIA, ''))
            AND (MAGAZYNY IS DISTINCT FROM 1 OR MGZ = PI_MGZ_ID)) THEN
        BEGIN
            NAGLOWKI = NUMER;
            LEAVE;
        END
        PRZEJRZANE = PRZEJRZANE + 1;
        IF (OD IS NOT NULL AND PRZEJRZANE >= 100) THEN
            LEAVE;
    END
    IF (COALESCE(NAJWYZSZY, 0) <= 0
        AND NOT EXISTS (SELECT 1 FROM LISTY_PRZEWOZOWE_EWIDENCJA WHERE FK_DKM = :PI_DKM_ID AND NUMER > 0)) THEN
        RETURN POCZATEK;
    IF (NAGLOWKI IS NULL AND PRZEJRZANE >= 100) THEN
        SELECT FIRST 1 NUMER FROM DOKUMENTY_EWIDENCJA
        WHERE FK_DKM = :PI_DKM_ID AND DATA_WYSTAWIENIA BETWEEN :OD AND :DO_
          AND (:SERIE IS DISTINCT FROM 1 OR COALESCE(SERIA, '') = COALESCE(:PI_SERIA, ''))
          AND (:MAGAZYNY IS DISTINCT FROM 1 OR FK_MGZ = :PI_MGZ_ID)
        ORDER BY FK_DKM DESC, NUMER DESC
        INTO :NAGLOWKI;

    /* The kind's waybills by their kind's index, the period's condition apart so the plan is simple. */
    IF (OD IS NULL) THEN
        SELECT MAX(NUMER) FROM LISTY_PRZEWOZOWE_EWIDENCJA
        WHERE FK_DKM = :PI_DKM_ID
          AND (:SERIE IS DISTINCT FROM 1 OR COALESCE(SERIA, '') = COALESCE(:PI_SERIA, ''))
          AND (:MAGAZYNY IS DISTINCT FROM 1 OR FK_MGZ = :PI_MGZ_ID)
        INTO :LISTY;
    ELSE
        SELECT MAX(NUMER) FROM LISTY_PRZEWOZOWE_EWIDENCJA
        WHERE FK_DKM = :PI_DKM_ID AND DATA_WYSTAWIENIA BETWEEN :OD AND :DO_
          AND (:SERIE IS DISTINCT FROM 1 OR COALESCE(SERIA, '') = COALESCE(:PI_SERIA, ''))
          AND (:MAGAZYNY IS DISTINCT FROM 1 OR FK_MGZ = :PI_MGZ_ID)
        INTO :LISTY;
    RETURN COALESCE(MAXVALUE(NAGLOWKI, LISTY), NAGLOWKI, LISTY, 0) + 1;
END^

CREATE PROCEDURE P_LPE_NUMERUJ (PI_LPE_ID INTEGER)
    RETURNS (PO_WYNIK INTEGER)
AS
BEGIN
    EXECUTE PROCEDURE P_DKM_NUMERUJ_WIERSZ('LISTY_PRZEWOZOWE_EWIDENCJA', :PI_LPE_ID) RETURNING_VALUES :PO_WYNIK;
END^

SET TERM ; ^

COMMIT;
