-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  What a service order needs of the database beyond its tables (maintenance/service/service_failure_tables.sql):

  - NUMER comes from G_SRW_NUMER in T_SERWIS_BI on every insert, whatever the insert gave: unique,
    increasing and never given twice (a rolled-back insert leaves a gap). STATUS defaults to 0.
  - At most one order per failure report: UQ_SERWIS_FK_SRW_SZG (any number of orders without one).
    Two workstations that both passed the program's check cannot both save.
  - P_SRW_WYKONAJ starts the execution of a planned order: status 0 -> 1, DATA_PRZYJECIA now when
    empty. Another status changes nothing and answers -241, a missing order -911.
  - P_SRW_KLONUJ copies an order with the rows that plan it, every date moved by PI_OFFSET_GODZINY
    hours (0: a plain clone): the header gets a new key and number, status 0, no acceptance or
    execution data, no failure report and no source order (the caller links a cyclic copy); the
    activities come without their results (an activity copy names its original in
    FK_SDZ_SDZ_ZRODLO); planned staff (STATUS 0), parts with no used quantity, planned cost rows
    (RZECZYWISTY 0, no work time or document line) and planned downtimes follow their activity's
    copy. Work times, done staff, real costs and actual downtimes stay behind. The copy's key
    comes back in PO_SRW_ID; a missing order answers -701.
  The staff rule of a new order (P_SRW_PRZYDZIEL_PRACOWNIKOW) reads the employees:
  maintenance/service/service_order_staff.sql.
*/

CREATE SEQUENCE G_SRW_NUMER;

ALTER TABLE SERWIS
    ADD CONSTRAINT UQ_SERWIS_FK_SRW_SZG UNIQUE (FK_SRW_SZG);

COMMIT;

SET TERM ^ ;

CREATE TRIGGER T_SERWIS_BI FOR SERWIS
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    NEW.NUMER = NEXT VALUE FOR G_SRW_NUMER;
    NEW.STATUS = COALESCE(NEW.STATUS, 0);
END^

CREATE PROCEDURE P_SRW_WYKONAJ (
    PI_SRW_ID INTEGER)
RETURNS (
    PO_WYNIK INTEGER)
AS
DECLARE VARIABLE V_STATUS INTEGER;
BEGIN
    V_STATUS = NULL;
    SELECT STATUS FROM SERWIS WHERE ID = :PI_SRW_ID INTO :V_STATUS;
    IF (V_STATUS IS NULL) THEN
    BEGIN
        PO_WYNIK = -911;
        EXIT;
    END
    IF (V_STATUS <> 0) THEN
    BEGIN
        PO_WYNIK = -241;
        EXIT;
    END

    UPDATE SERWIS
    SET STATUS = 1, DATA_PRZYJECIA = COALESCE(DATA_PRZYJECIA, CURRENT_TIMESTAMP)
    WHERE ID = :PI_SRW_ID;
    PO_WYNIK = 1;
END^

CREATE PROCEDURE P_SRW_KLONUJ (
    PI_SRW_ID INTEGER,
    PI_OFFSET_GODZINY INTEGER)
RETURNS (
    PO_WYNIK INTEGER,
    PO_SRW_ID INTEGER)
AS
DECLARE VARIABLE V_GODZINY INTEGER;
BEGIN
    PO_SRW_ID = 0;
    IF (NOT EXISTS (SELECT 1 FROM SERWIS WHERE ID = :PI_SRW_ID)) THEN
    BEGIN
        PO_WYNIK = -701;
        EXIT;
    END
    V_GODZINY = COALESCE(PI_OFFSET_GODZINY, 0);

    PO_SRW_ID = NEXT VALUE FOR G_SRW_ID;
    INSERT INTO SERWIS (ID, TYP, FK_SRW_SRD, FK_SRW_MSZ, DATA_PRZYJECIA, FK_SRW_PRC_PRZYJAL,
            DATA_PLANOWANA, DATA_WYKONANIA, FK_SRW_PRC_ODEBRAL, FK_SRW_GPRD, ZAKRES, UWAGI, UZT_ID,
            FK_SRW_SZG, FK_SRW_KNT, STATUS, FK_SRW_LNE, DATA_WYSTAWIENIA, FK_SRW_SRW_ZRODLO, FK_SRW_RSP,
            PRIORYTET, FK_SRW_DZL_AWARIA, FK_SRW_SAW, FK_SRW_PAW)
    SELECT :PO_SRW_ID, TYP, FK_SRW_SRD, FK_SRW_MSZ, NULL, NULL,
           DATEADD(:V_GODZINY HOUR TO DATA_PLANOWANA), NULL, NULL, FK_SRW_GPRD, ZAKRES, UWAGI, UZT_ID,
           NULL, FK_SRW_KNT, 0, FK_SRW_LNE, DATEADD(:V_GODZINY HOUR TO DATA_WYSTAWIENIA), NULL, FK_SRW_RSP,
           PRIORYTET, FK_SRW_DZL_AWARIA, FK_SRW_SAW, FK_SRW_PAW
    FROM SERWIS
    WHERE ID = :PI_SRW_ID;

    INSERT INTO SERWIS_DZIALANIA (ID, FK_SDZ_SRW, FK_SDZ_DZL, WYKONANO, DATA, FK_SDZ_SDZ_ZRODLO, GLOWNE,
            STAN_LICZNIKA, FK_SDZ_MSZ, DATA_PLANOWANA, CZAS_PLANOWANY, REALIZACJA)
    SELECT NEXT VALUE FOR G_SRWDZL_ID, :PO_SRW_ID, FK_SDZ_DZL, 0, NULL, ID, GLOWNE,
           0, FK_SDZ_MSZ, CAST(DATEADD(:V_GODZINY HOUR TO CAST(DATA_PLANOWANA AS TIMESTAMP)) AS DATE),
           CZAS_PLANOWANY, 0
    FROM SERWIS_DZIALANIA
    WHERE FK_SDZ_SRW = :PI_SRW_ID;

    /* Rows of an activity of the order follow its copy (found by FK_SDZ_SDZ_ZRODLO); others keep
       what they name. */
    INSERT INTO SERWIS_PRACOWNICY (ID, FK_SPC_PRC, FK_SPC_SRW, STATUS, FK_SPC_SDZ)
    SELECT NEXT VALUE FOR G_SPC_ID, P.FK_SPC_PRC, :PO_SRW_ID, 0,
           COALESCE((SELECT N.ID FROM SERWIS_DZIALANIA N
                     WHERE N.FK_SDZ_SRW = :PO_SRW_ID AND N.FK_SDZ_SDZ_ZRODLO = P.FK_SPC_SDZ), P.FK_SPC_SDZ)
    FROM SERWIS_PRACOWNICY P
    WHERE P.FK_SPC_SRW = :PI_SRW_ID AND P.STATUS = 0;

    INSERT INTO SERWIS_CZESCI (ID, FK_SCZ_SRW, FK_SCZ_PRD, ILOSC, ILOSC_WYKONANA, FK_SCZ_SDZ)
    SELECT NEXT VALUE FOR G_SCZ_ID, :PO_SRW_ID, C.FK_SCZ_PRD, C.ILOSC, 0,
           COALESCE((SELECT N.ID FROM SERWIS_DZIALANIA N
                     WHERE N.FK_SDZ_SRW = :PO_SRW_ID AND N.FK_SDZ_SDZ_ZRODLO = C.FK_SCZ_SDZ), C.FK_SCZ_SDZ)
    FROM SERWIS_CZESCI C
    WHERE C.FK_SCZ_SRW = :PI_SRW_ID;

    INSERT INTO SERWIS_SZCZEGOLY (ID, FK_SSZ_SRW, FK_SSZ_PRC, KOSZT, UZT_ID, FK_SSZ_SST, AUTOMAT, RZECZYWISTY,
            FK_SSZ_SDZ, FK_SSZ_PRD, FK_SSZ_SCS, FK_SSZ_DPZ, FK_SSZ_MSZ)
    SELECT NEXT VALUE FOR G_SSZ_ID, :PO_SRW_ID, X.FK_SSZ_PRC, X.KOSZT, X.UZT_ID, X.FK_SSZ_SST, X.AUTOMAT, 0,
           COALESCE((SELECT N.ID FROM SERWIS_DZIALANIA N
                     WHERE N.FK_SDZ_SRW = :PO_SRW_ID AND N.FK_SDZ_SDZ_ZRODLO = X.FK_SSZ_SDZ), X.FK_SSZ_SDZ),
           X.FK_SSZ_PRD, NULL, NULL, X.FK_SSZ_MSZ
    FROM SERWIS_SZCZEGOLY X
    WHERE X.FK_SSZ_SRW = :PI_SRW_ID AND X.RZECZYWISTY = 0;

    INSERT INTO SERWIS_PRZESTOJE (ID, FK_SPS_SRW, FK_SPS_DZL, DATA_OD, DATA_DO, RZECZYWISTY)
    SELECT NEXT VALUE FOR G_SPS_ID, :PO_SRW_ID, FK_SPS_DZL, DATEADD(:V_GODZINY HOUR TO DATA_OD),
           DATEADD(:V_GODZINY HOUR TO DATA_DO), 0
    FROM SERWIS_PRZESTOJE
    WHERE FK_SPS_SRW = :PI_SRW_ID AND RZECZYWISTY = 0;

    PO_WYNIK = 1;
END^

SET TERM ; ^

COMMIT;
