-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Work-time registrations of workers on production stages (ETAPY_CZASY) and their quantities done
  (ETAPY_ILOSCI), as the shop-floor terminal writes them; the terminal's identification conditions.

  - T_ECZ_ZASADY: a registration inserted without DATA_START starts at the moment of the insert;
    FK_ECZ_ZPRPZ comes from its stage and FK_ECZ_ZPR from its item when not given; a stop before
    the start is refused (E_ECZ_STOP_PRZED_STARTEM); CZAS is the hours between start and stop,
    0 while open, recomputed whenever either changes (an insert that gives CZAS of its own keeps
    it); ILOSC is the sum of the registration's quantities. A second open registration of one
    worker on one stage is refused (E_ECZ_OTWARTA); the unique index IX_ECZ_OTWARTA holds the same
    rule against another transaction's uncommitted insert.
  - IX_ODC_NAJNOWSZY: a worker's readings newest first (moment, then key), so presence reads the
    newest one without sorting all of them.
  - T_EIL_SUMA: a quantity inserted, changed or deleted recounts its registrations' ILOSC.
  - P_KMP_WARUNKI_IDENTYFIKACJI: PO_WYNIK 1 when the workstation asks no worker conformity, or when
    the worker may run a stage at the work centre PI_GPD_ID: he holds an unfinished assignment of
    a stage there, or (ZGODNOSC_GNIAZDA) his group is the group of the work centre's type, or
    (NIEZGODNOSC_GRUP_PRACOWNIKOW) the work centre exists; otherwise -1730. PO_GPR_ID the worker's
    group.
  - P_TEST_RCP: PO_WYNIK 1 when the moment PI_DATA may bound a registration of the worker PI_PRC_ID on
    the stage PI_EPR_ID: -1750 when it is later than the server's moment, -1760 when it lies strictly
    inside another registration of the worker on the stage (an open one runs to the server's moment;
    a moment equal to a start or stop is not inside), and with PI_SPRAWDZ_ODCZYTY 1 -1770 when the
    worker was not present then: present is from an entry reading to the next exit, both included.
    An empty moment (a stop cleared) is valid.
*/

CREATE EXCEPTION E_ECZ_STOP_PRZED_STARTEM 'Koniec pracy musi być późniejszy niż początek.';
CREATE EXCEPTION E_ECZ_OTWARTA 'Pracownik ma już rozpoczętą pracę na tym etapie produkcji.';

CREATE UNIQUE INDEX IX_ECZ_OTWARTA ON ETAPY_CZASY
    COMPUTED BY (IIF(DATA_STOP IS NULL AND FK_ECZ_EPR IS NOT NULL, FK_ECZ_PRC || '/' || FK_ECZ_EPR, NULL));

CREATE INDEX IX_EIL_FK_EIL_ECZ ON ETAPY_ILOSCI (FK_EIL_ECZ);

CREATE DESCENDING INDEX IX_ODC_NAJNOWSZY ON ODCZYTY (FK_ODC_PRC, DATACZAS_RJS, ID);

COMMIT;

SET TERM ^ ;

CREATE TRIGGER T_ECZ_ZASADY FOR ETAPY_CZASY BEFORE INSERT OR UPDATE POSITION 10 AS
BEGIN
    IF (INSERTING AND NEW.DATA_START IS NULL) THEN
        NEW.DATA_START = CURRENT_TIMESTAMP;
    IF (NEW.FK_ECZ_ZPRPZ IS NULL AND NEW.FK_ECZ_EPR IS NOT NULL) THEN
        SELECT FK_ZPRPZ FROM ETAPY_PRODUKCJI WHERE ID = NEW.FK_ECZ_EPR INTO NEW.FK_ECZ_ZPRPZ;
    IF (NEW.FK_ECZ_ZPR IS NULL AND NEW.FK_ECZ_ZPRPZ IS NOT NULL) THEN
        SELECT FK_ZPR FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE ID = NEW.FK_ECZ_ZPRPZ INTO NEW.FK_ECZ_ZPR;
    IF (NEW.DATA_STOP IS NOT NULL AND NEW.DATA_STOP < NEW.DATA_START) THEN
        EXCEPTION E_ECZ_STOP_PRZED_STARTEM;
    IF (INSERTING OR NEW.DATA_START IS DISTINCT FROM OLD.DATA_START OR NEW.DATA_STOP IS DISTINCT FROM OLD.DATA_STOP)
    THEN
    BEGIN
        IF (NEW.DATA_STOP IS NULL) THEN
            NEW.CZAS = 0;
        ELSE IF (NOT INSERTING OR COALESCE(NEW.CZAS, 0) = 0) THEN
            NEW.CZAS = CAST(DATEDIFF(SECOND FROM NEW.DATA_START TO NEW.DATA_STOP) AS NUMERIC(18,4)) / 3600;
    END
    IF (INSERTING) THEN
        NEW.ILOSC = 0;
    ELSE
        NEW.ILOSC = COALESCE((SELECT SUM(ILOSC) FROM ETAPY_ILOSCI WHERE FK_EIL_ECZ = NEW.ID), 0);
    IF (NEW.DATA_STOP IS NULL AND NEW.FK_ECZ_EPR IS NOT NULL
        AND (INSERTING OR OLD.DATA_STOP IS NOT NULL OR NEW.FK_ECZ_EPR IS DISTINCT FROM OLD.FK_ECZ_EPR
             OR NEW.FK_ECZ_PRC IS DISTINCT FROM OLD.FK_ECZ_PRC)
        AND EXISTS (SELECT 1 FROM ETAPY_CZASY W WHERE W.FK_ECZ_EPR = NEW.FK_ECZ_EPR AND W.FK_ECZ_PRC = NEW.FK_ECZ_PRC
                    AND W.DATA_STOP IS NULL AND W.ID <> NEW.ID)) THEN
        EXCEPTION E_ECZ_OTWARTA;
END^

CREATE TRIGGER T_EIL_SUMA FOR ETAPY_ILOSCI AFTER INSERT OR UPDATE OR DELETE POSITION 10 AS
BEGIN
    IF (NOT DELETING) THEN
        UPDATE ETAPY_CZASY SET ILOSC = 0 WHERE ID = NEW.FK_EIL_ECZ;
    IF (NOT INSERTING AND OLD.FK_EIL_ECZ IS DISTINCT FROM IIF(DELETING, NULL, NEW.FK_EIL_ECZ)) THEN
        UPDATE ETAPY_CZASY SET ILOSC = 0 WHERE ID = OLD.FK_EIL_ECZ;
END^

CREATE PROCEDURE P_KMP_WARUNKI_IDENTYFIKACJI (PI_KMP_ID INTEGER, PI_PRC_ID INTEGER, PI_GPD_ID INTEGER)
RETURNS (PO_WYNIK INTEGER, PO_GPR_ID INTEGER) AS
    DECLARE ZGODNOSC_PRACOWNIKA INTEGER;
    DECLARE ZGODNOSC_GNIAZDA INTEGER;
    DECLARE NIEZGODNOSC_GRUP INTEGER;
    DECLARE GRUPA_GNIAZDA INTEGER;
BEGIN
    PO_WYNIK = -1730;
    SELECT FK_GPR FROM PRACOWNICY WHERE ID = :PI_PRC_ID INTO :PO_GPR_ID;
    SELECT ZGODNOSC_PRACOWNIKA, ZGODNOSC_GNIAZDA, NIEZGODNOSC_GRUP_PRACOWNIKOW FROM KOMPUTERY WHERE ID = :PI_KMP_ID
    INTO :ZGODNOSC_PRACOWNIKA, :ZGODNOSC_GNIAZDA, :NIEZGODNOSC_GRUP;
    IF (COALESCE(ZGODNOSC_PRACOWNIKA, 0) = 0) THEN
        PO_WYNIK = 1;
    ELSE IF (EXISTS (SELECT 1 FROM PRZYDZIAL_PRACOWNIKOW A JOIN ETAPY_PRODUKCJI E ON E.ID = A.FK_PPR_EPR
                     WHERE A.FK_PPR_PRC = :PI_PRC_ID AND A.ZAKONCZONO = 0 AND E.ZAKONCZONY = 0
                       AND E.FK_GPD = :PI_GPD_ID)) THEN
        PO_WYNIK = 1;
    ELSE IF (ZGODNOSC_GNIAZDA = 1) THEN
    BEGIN
        GRUPA_GNIAZDA = NULL;
        SELECT T.FK_GPC FROM GNIAZDA_PRODUKCYJNE G JOIN TYPY_GNIAZD T ON T.ID = G.FK_TGN WHERE G.ID = :PI_GPD_ID
        INTO :GRUPA_GNIAZDA;
        IF (GRUPA_GNIAZDA IS NOT NULL AND (GRUPA_GNIAZDA = PO_GPR_ID OR NIEZGODNOSC_GRUP = 1)) THEN
            PO_WYNIK = 1;
    END
    SUSPEND;
END^

CREATE PROCEDURE P_TEST_RCP (PI_PRC_ID INTEGER, PI_EPR_ID INTEGER, PI_DATA TIMESTAMP, PI_SPRAWDZ_ODCZYTY INTEGER)
RETURNS (PO_WYNIK INTEGER) AS
    DECLARE TYP INTEGER;
BEGIN
    PO_WYNIK = 1;
    IF (PI_DATA IS NULL) THEN
    BEGIN
        SUSPEND;
        EXIT;
    END
    IF (PI_DATA > CURRENT_TIMESTAMP) THEN
        PO_WYNIK = -1750;
    ELSE IF (EXISTS (SELECT 1 FROM ETAPY_CZASY W WHERE W.FK_ECZ_PRC = :PI_PRC_ID AND W.FK_ECZ_EPR = :PI_EPR_ID
                     AND W.DATA_START < :PI_DATA AND :PI_DATA < COALESCE(W.DATA_STOP, CURRENT_TIMESTAMP))) THEN
        PO_WYNIK = -1760;
    ELSE IF (PI_SPRAWDZ_ODCZYTY = 1
             AND NOT EXISTS (SELECT 1 FROM ODCZYTY O WHERE O.FK_ODC_PRC = :PI_PRC_ID AND O.DATACZAS_RJS = :PI_DATA)) THEN
    BEGIN
        TYP = NULL;
        SELECT FIRST 1 O.TYP FROM ODCZYTY O WHERE O.FK_ODC_PRC = :PI_PRC_ID AND O.DATACZAS_RJS < :PI_DATA
        ORDER BY O.DATACZAS_RJS DESC, O.ID DESC
        INTO :TYP;
        IF (TYP IS DISTINCT FROM 0) THEN
            PO_WYNIK = -1770;
    END
    SUSPEND;
END^

SET TERM ; ^

COMMIT;
