-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  What the database keeps of card readings and settlement periods, and the settlement's result rows.
  - A reading inserted takes the server's time as DATACZAS_ZAPIS, that time as DATACZAS_RJS when none
    is given, and RODZAJ 0 when none. Its missing links are filled from its codes: the card is the
    first card (lowest key) of KOD_KRT, the employee that card's holder, the device the first device
    of KOD_RJS; a code that is empty or a single space (the terminals' "no code") matches nothing.
  - A reading whose registration day lies in a settled period (ROZLICZENIA, both bounds included)
    cannot be changed or deleted by any path, nor moved into one (E_ODC_ROZLICZONY). Inserts into a
    settled period stay allowed: a settlement already made is not redone by them.
  - A period has both dates, DATA_DO not before DATA_OD, and shares no day with another period. Every
    save of a period first takes the one row of ROZLICZENIA_BLOKADA, so two workstations saving at
    once are serialised: the second waits and is refused (the overlap, or the lock conflict of its
    transaction), never both saved.
  - ROZLICZENIA_WYNIKI holds what the settlement procedures (work_time_settlement_procedures.sql)
    compute: one row per employee, day and registration (FK_ECZ NULL on the day row of a day with
    presence and no registration). SESJA_ROZLICZENIE is 0 for a settled period's rows (FK_RZL names
    it, its rows go with it) and the asking login's key for the rows of an analysis. Minutes:
    CZAS the registration's time, CZAS_ODC the day's presence by the readings, CZAS_ECZ the day's
    registered time, CZAS_ECZ_RZECZYWISTY the registration's share of the presence; ODCZYTY_NIESPAROWANE
    the day's readings that pair with no other.
*/

CREATE EXCEPTION E_ODC_ROZLICZONY
    'Wybrana data rejstratora zawiera się już w którymś z okresów rozliczeniowych. Dalsza operacja nie jest możliwa.';
CREATE EXCEPTION E_RZL_DATY_PUSTE 'Okres rozliczenia musi mieć datę od i datę do.';
CREATE EXCEPTION E_RZL_DATY 'Data do nie może być mniejsza niż data od.';
CREATE EXCEPTION E_RZL_OKRES 'W wybranym okresie istnieją już rozliczenia!';

CREATE TABLE ROZLICZENIA_BLOKADA (
    ID                              INTEGER NOT NULL,
    CONSTRAINT PK_ROZLICZENIA_BLOKADA PRIMARY KEY (ID)
);

CREATE TABLE ROZLICZENIA_WYNIKI (
    ID                              INTEGER NOT NULL,
    SESJA_ROZLICZENIE               INTEGER DEFAULT 0 NOT NULL,
    FK_RZL                          INTEGER,
    DATA                            DATE NOT NULL,
    FK_PRC                          INTEGER NOT NULL,
    FK_ECZ                          INTEGER,
    FK_AGR                          INTEGER,
    CZAS                            INTEGER DEFAULT 0 NOT NULL,
    CZAS_ODC                        INTEGER DEFAULT 0 NOT NULL,
    CZAS_ECZ                        INTEGER DEFAULT 0 NOT NULL,
    CZAS_ECZ_RZECZYWISTY            INTEGER DEFAULT 0 NOT NULL,
    ODCZYTY_NIESPAROWANE            INTEGER DEFAULT 0 NOT NULL,
    CONSTRAINT PK_ROZLICZENIA_WYNIKI PRIMARY KEY (ID),
    CONSTRAINT FK_RZLW_RZL FOREIGN KEY (FK_RZL) REFERENCES ROZLICZENIA (ID) ON DELETE CASCADE
);

CREATE SEQUENCE G_RZLW_ID;
CREATE INDEX IX_RZLW_SESJA_DATA ON ROZLICZENIA_WYNIKI (SESJA_ROZLICZENIE, DATA);
CREATE INDEX IX_RZLW_FK_ECZ ON ROZLICZENIA_WYNIKI (FK_ECZ);
CREATE INDEX IX_ROZLICZENIA_DATA_DO ON ROZLICZENIA (DATA_DO);

COMMIT;

INSERT INTO ROZLICZENIA_BLOKADA (ID) VALUES (1);

SET TERM ^ ;

CREATE TRIGGER ODCZYTY_BI_DOMYSLNE FOR ODCZYTY ACTIVE BEFORE INSERT POSITION 0
AS
    DECLARE VARIABLE PRC INTEGER;
BEGIN
    /* A time recorder inserts its readings without a key. */
    IF (NEW.ID IS NULL) THEN
        NEW.ID = NEXT VALUE FOR G_ODC_ID;
    NEW.DATACZAS_ZAPIS = CURRENT_TIMESTAMP;
    IF (NEW.DATACZAS_RJS IS NULL) THEN
        NEW.DATACZAS_RJS = NEW.DATACZAS_ZAPIS;
    NEW.RODZAJ = COALESCE(NEW.RODZAJ, 0);
    IF (NEW.FK_ODC_KRT IS NULL AND TRIM(COALESCE(NEW.KOD_KRT, '')) <> '') THEN
        SELECT FIRST 1 ID FROM KARTY WHERE KOD = NEW.KOD_KRT ORDER BY ID INTO NEW.FK_ODC_KRT;
    IF (NEW.FK_ODC_PRC IS NULL AND NEW.FK_ODC_KRT IS NOT NULL) THEN
    BEGIN
        SELECT FK_KRT_PRC FROM KARTY WHERE ID = NEW.FK_ODC_KRT INTO :PRC;
        NEW.FK_ODC_PRC = PRC;
    END
    IF (NEW.FK_ODC_RJS IS NULL AND TRIM(COALESCE(NEW.KOD_RJS, '')) <> '') THEN
        SELECT FIRST 1 ID FROM REJESTRATORY WHERE KOD = NEW.KOD_RJS ORDER BY ID INTO NEW.FK_ODC_RJS;
END^

CREATE TRIGGER ODCZYTY_BUD_ROZLICZONE FOR ODCZYTY ACTIVE BEFORE UPDATE OR DELETE POSITION 10
AS
BEGIN
    IF (EXISTS (SELECT 1 FROM ROZLICZENIA R
                WHERE R.DATA_OD <= CAST(OLD.DATACZAS_RJS AS DATE) AND R.DATA_DO >= CAST(OLD.DATACZAS_RJS AS DATE))
        OR (UPDATING AND EXISTS (SELECT 1 FROM ROZLICZENIA R
                                 WHERE R.DATA_OD <= CAST(NEW.DATACZAS_RJS AS DATE)
                                   AND R.DATA_DO >= CAST(NEW.DATACZAS_RJS AS DATE)))) THEN
        EXCEPTION E_ODC_ROZLICZONY;
END^

CREATE TRIGGER ROZLICZENIA_BIU_OKRES FOR ROZLICZENIA ACTIVE BEFORE INSERT OR UPDATE POSITION 0
AS
BEGIN
    -- The one lock of every period save, taken before the checks read the other periods.
    UPDATE ROZLICZENIA_BLOKADA SET ID = ID WHERE ID = 1;
    IF (NEW.DATA_OD IS NULL OR NEW.DATA_DO IS NULL) THEN
        EXCEPTION E_RZL_DATY_PUSTE;
    IF (NEW.DATA_DO < NEW.DATA_OD) THEN
        EXCEPTION E_RZL_DATY;
    IF (EXISTS (SELECT 1 FROM ROZLICZENIA R
                WHERE R.ID <> NEW.ID AND R.DATA_OD <= NEW.DATA_DO AND R.DATA_DO >= NEW.DATA_OD)) THEN
        EXCEPTION E_RZL_OKRES;
END^

SET TERM ; ^

COMMIT;
