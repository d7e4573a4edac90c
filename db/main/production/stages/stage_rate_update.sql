-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  P_EPR_AKTUALIZUJ_STAWKI: the configuration editor's update of the values recorded on finished
  production stages of a period by the current ones. It cannot be undone.

  - The stages: PI_ROZLICZENIE_PRACOWNIKA 0 every stage of the items finished (STATUS 4) whose
    finishing date lies within PI_DATA_OD .. PI_DATA_DO; 1 every finished stage whose finishing
    moment lies within the two days, whatever its item's state. Both days are included whole.
  - PI_STAWKA 1: the stage's hourly rate becomes its worker's current PRACOWNICY.STAWKA (a stage
    without a worker keeps its own). PI_NORMA_CZASOWA 1 / PI_STAWKA_ZA_AKORD 1: the time norm and
    the piece rate become those of NORMY_CZASOWE for the item's recipe and the stage's technology
    stage; a stage without such a norm keeps what it recorded.
  - PO_LICZBA_REKORDOW the stages rewritten; PO_WYNIK 1, also when no stage matched.
  - A criterion other than 0 or 1 (the editor sends -1 when none is chosen), no flag set, a missing
    date or a start after the end: -1326 and nothing changed. One statement block: all or nothing.
*/

SET TERM ^ ;

CREATE PROCEDURE P_EPR_AKTUALIZUJ_STAWKI (
    PI_STAWKA INTEGER,
    PI_NORMA_CZASOWA INTEGER,
    PI_STAWKA_ZA_AKORD INTEGER,
    PI_DATA_DO DATE,
    PI_DATA_OD DATE,
    PI_ROZLICZENIE_PRACOWNIKA INTEGER)
RETURNS (PO_WYNIK INTEGER, PO_LICZBA_REKORDOW INTEGER)
AS
    DECLARE VARIABLE STAWKA SMALLINT;
    DECLARE VARIABLE NORMA SMALLINT;
    DECLARE VARIABLE AKORD SMALLINT;
BEGIN
    PO_LICZBA_REKORDOW = 0;
    STAWKA = IIF(COALESCE(PI_STAWKA, 0) = 1, 1, 0);
    NORMA = IIF(COALESCE(PI_NORMA_CZASOWA, 0) = 1, 1, 0);
    AKORD = IIF(COALESCE(PI_STAWKA_ZA_AKORD, 0) = 1, 1, 0);
    IF (PI_ROZLICZENIE_PRACOWNIKA IS NULL OR PI_ROZLICZENIE_PRACOWNIKA NOT IN (0, 1)
        OR STAWKA + NORMA + AKORD = 0 OR PI_DATA_OD IS NULL OR PI_DATA_DO IS NULL
        OR PI_DATA_OD > PI_DATA_DO) THEN
    BEGIN
        PO_WYNIK = -1326;
        EXIT;
    END
    UPDATE ETAPY_PRODUKCJI E SET
        E.STAWKA = IIF(:STAWKA = 1,
                       COALESCE((SELECT P.STAWKA FROM PRACOWNICY P WHERE P.ID = E.FK_PRC), E.STAWKA), E.STAWKA),
        E.NORMA_CZASOWA = IIF(:NORMA = 1,
                              COALESCE((SELECT FIRST 1 N.NORMA FROM NORMY_CZASOWE N
                                        JOIN ZLECENIE_PRODUKCYJNE_POZYCJE I ON I.ID = E.FK_ZPRPZ
                                        WHERE N.FK_RCP = I.FK_ZPRPZ_RCP AND N.FK_TOP = E.FK_EPR_TOP
                                        ORDER BY N.ID), E.NORMA_CZASOWA),
                              E.NORMA_CZASOWA),
        E.STAWKA_ZA_AKORD = IIF(:AKORD = 1,
                                COALESCE((SELECT FIRST 1 N.STAWKA_ZA_AKORD FROM NORMY_CZASOWE N
                                          JOIN ZLECENIE_PRODUKCYJNE_POZYCJE I ON I.ID = E.FK_ZPRPZ
                                          WHERE N.FK_RCP = I.FK_ZPRPZ_RCP AND N.FK_TOP = E.FK_EPR_TOP
                                          ORDER BY N.ID), E.STAWKA_ZA_AKORD),
                                E.STAWKA_ZA_AKORD)
    WHERE (:PI_ROZLICZENIE_PRACOWNIKA = 0
           AND EXISTS (SELECT 1 FROM ZLECENIE_PRODUKCYJNE_POZYCJE I
                       WHERE I.ID = E.FK_ZPRPZ AND I.STATUS = 4
                         AND I.DATA_ZAKONCZENIA BETWEEN :PI_DATA_OD AND :PI_DATA_DO))
       OR (:PI_ROZLICZENIE_PRACOWNIKA = 1 AND E.ZAKONCZONY = 1
           AND E.DATA_ZAKONCZENIA_OPERACJI >= :PI_DATA_OD
           AND E.DATA_ZAKONCZENIA_OPERACJI < DATEADD(1 DAY TO :PI_DATA_DO));
    PO_LICZBA_REKORDOW = ROW_COUNT;
    PO_WYNIK = 1;
END^

SET TERM ; ^
