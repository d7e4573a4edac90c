-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Products made on maintained objects (WYROBY) with their stages (WYROBY_ETAPY), production orders of
  such products (ZLECENIA) and their planning into machine time slots (MASZYNY_CZASY,
  maintenance/machines/machine_tables.sql).

  - A stage and a slot inserted without LP (the forms never write it) take the next number within
    their product or order; a stage or slot inserted without ID takes it from its generator.
  - A new order has STATUS 0 ("Nowe"); planning (P_ZLN_PLANUJ) moves it to 1 ("Planowanie").
  - A product's stages go with the product; a product that orders name cannot be deleted. An
    order's slots go with the order. An object or group that stages name cannot be deleted.
  - FK_MCZ_ZLN of a slot names its order: it loses the default 0 of 120 and gets its key here.

  Views:
    V_WYROBY_ETAPY   a product's stages with the kind as text and the object's and group's names
    V_ZLECENIA       orders with their product and the status as text
    V_ZLN_KALENDARZ  one calendar event per placed slot (start and end set) on its machine: the
                     order's code as caption, a label colour per order (one of four), the machine's
                     location; DATA_START_FILTR and DATA_STOP_FILTR the days of its start and end
*/

CREATE TABLE WYROBY (
    ID                              INTEGER NOT NULL,
    KOD                             VARCHAR(35) NOT NULL,
    NAZWA                           VARCHAR(100),
    OPIS                            VARCHAR(1000),
    CONSTRAINT PK_WYROBY PRIMARY KEY (ID)
);

CREATE SEQUENCE G_WRB_ID;

CREATE TABLE WYROBY_ETAPY (
    ID                              INTEGER NOT NULL,
    FK_WET_WRB                      INTEGER NOT NULL,
    FK_WET_MSZ                      INTEGER,
    FK_WET_GMS                      INTEGER,
    LP                              INTEGER DEFAULT 0 NOT NULL,
    RODZAJ                          INTEGER DEFAULT 0 NOT NULL,
    CZAS                            NUMERIC(18,4) DEFAULT 0 NOT NULL,
    KOSZT                           NUMERIC(18,4) DEFAULT 0 NOT NULL,
    CYKL                            NUMERIC(18,4) DEFAULT 0 NOT NULL,
    CONSTRAINT PK_WYROBY_ETAPY PRIMARY KEY (ID)
);

CREATE SEQUENCE G_WET_ID;

CREATE TABLE ZLECENIA (
    ID                              INTEGER NOT NULL,
    KOD                             VARCHAR(35) NOT NULL,
    FK_ZLN_WRB                      INTEGER NOT NULL,
    ILOSC                           NUMERIC(18,4) DEFAULT 0 NOT NULL,
    DATA_WYKONANIA                  DATE,
    DATA_MIN                        DATE,
    DATA_MAX                        DATE,
    STATUS                          INTEGER DEFAULT 0 NOT NULL,
    UWAGI                           VARCHAR(1000),
    CONSTRAINT PK_ZLECENIA PRIMARY KEY (ID)
);

CREATE SEQUENCE G_ZLN_ID;

ALTER TABLE WYROBY_ETAPY
    ADD CONSTRAINT FK_WET_WRB FOREIGN KEY (FK_WET_WRB) REFERENCES WYROBY (ID) ON DELETE CASCADE,
    ADD CONSTRAINT FK_WET_MSZ FOREIGN KEY (FK_WET_MSZ) REFERENCES MASZYNY (ID),
    ADD CONSTRAINT FK_WET_GMS FOREIGN KEY (FK_WET_GMS) REFERENCES GRUPY_MASZYN (ID);
ALTER TABLE ZLECENIA
    ADD CONSTRAINT FK_ZLN_WRB FOREIGN KEY (FK_ZLN_WRB) REFERENCES WYROBY (ID);
ALTER TABLE MASZYNY_CZASY ALTER COLUMN FK_MCZ_ZLN DROP DEFAULT;
ALTER TABLE MASZYNY_CZASY
    ADD CONSTRAINT FK_MCZ_ZLN FOREIGN KEY (FK_MCZ_ZLN) REFERENCES ZLECENIA (ID) ON DELETE CASCADE;

SET TERM ^ ;

CREATE TRIGGER T_WYROBY_ETAPY_BI FOR WYROBY_ETAPY
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.ID IS NULL) THEN
        NEW.ID = NEXT VALUE FOR G_WET_ID;
    IF (COALESCE(NEW.LP, 0) = 0) THEN
        NEW.LP = COALESCE((SELECT MAX(E.LP) FROM WYROBY_ETAPY E WHERE E.FK_WET_WRB = NEW.FK_WET_WRB), 0) + 1;
END^

CREATE TRIGGER T_MASZYNY_CZASY_BI FOR MASZYNY_CZASY
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.ID IS NULL) THEN
        NEW.ID = NEXT VALUE FOR G_MCZ_ID;
    IF (COALESCE(NEW.LP, 0) = 0) THEN
        NEW.LP = COALESCE((SELECT MAX(C.LP) FROM MASZYNY_CZASY C WHERE C.FK_MCZ_ZLN = NEW.FK_MCZ_ZLN), 0) + 1;
END^

/*
  Plans an order: for an order at STATUS 0 whose product has stages, one unplaced slot per stage
  in LP order (numbered after the order's slots), on the stage's object and group, of whole
  minutes rounded up: a variable stage (RODZAJ 0) takes CZAS per unit of the quantity, a fixed one
  (1) CZAS once, a cyclic one (2) CZAS per started cycle of CYKL units (one cycle when CYKL is not
  above 0). The order goes to STATUS 1 in the same transaction; a second planning waits for the
  first and then finds the status changed.
  PO_WYNIK: 1 planned; -241 no such order or its status is not 0; -398 the product has no stages.
*/
CREATE PROCEDURE P_ZLN_PLANUJ (
    PI_ZLN_ID INTEGER)
RETURNS (
    PO_WYNIK INTEGER)
AS
DECLARE VARIABLE V_STATUS INTEGER;
DECLARE VARIABLE V_WRB INTEGER;
DECLARE VARIABLE V_ILOSC NUMERIC(18,4);
DECLARE VARIABLE V_LP INTEGER;
DECLARE VARIABLE V_MSZ INTEGER;
DECLARE VARIABLE V_GMS INTEGER;
DECLARE VARIABLE V_RODZAJ INTEGER;
DECLARE VARIABLE V_CZAS NUMERIC(18,4);
DECLARE VARIABLE V_CYKL NUMERIC(18,4);
DECLARE VARIABLE V_MINUTY NUMERIC(18,4);
BEGIN
    PO_WYNIK = -241;
    SELECT Z.STATUS, Z.FK_ZLN_WRB, Z.ILOSC FROM ZLECENIA Z WHERE Z.ID = :PI_ZLN_ID
        INTO :V_STATUS, :V_WRB, :V_ILOSC;
    IF (V_STATUS IS DISTINCT FROM 0) THEN
        EXIT;
    IF (NOT EXISTS (SELECT 1 FROM WYROBY_ETAPY E WHERE E.FK_WET_WRB = :V_WRB)) THEN
    BEGIN
        PO_WYNIK = -398;
        EXIT;
    END
    UPDATE ZLECENIA SET STATUS = 1 WHERE ID = :PI_ZLN_ID AND STATUS = 0;
    IF (ROW_COUNT = 0) THEN
        EXIT;
    V_LP = COALESCE((SELECT MAX(C.LP) FROM MASZYNY_CZASY C WHERE C.FK_MCZ_ZLN = :PI_ZLN_ID), 0);
    FOR SELECT E.FK_WET_MSZ, E.FK_WET_GMS, E.RODZAJ, E.CZAS, E.CYKL
        FROM WYROBY_ETAPY E
        WHERE E.FK_WET_WRB = :V_WRB
        ORDER BY E.LP, E.ID
        INTO :V_MSZ, :V_GMS, :V_RODZAJ, :V_CZAS, :V_CYKL
    DO
    BEGIN
        V_MINUTY = CASE V_RODZAJ
            WHEN 0 THEN V_CZAS * V_ILOSC
            WHEN 2 THEN V_CZAS * IIF(V_CYKL > 0, CEILING(V_ILOSC / V_CYKL), 1)
            ELSE V_CZAS
        END;
        V_LP = V_LP + 1;
        INSERT INTO MASZYNY_CZASY (ID, LP, FK_MCZ_MSZ, FK_MCZ_GMS, FK_MCZ_ZLN, CZAS)
        VALUES (NEXT VALUE FOR G_MCZ_ID, :V_LP, :V_MSZ, :V_GMS, :PI_ZLN_ID, CEILING(:V_MINUTY));
    END
    PO_WYNIK = 1;
END^

SET TERM ; ^

CREATE VIEW V_WYROBY_ETAPY (ID, CZAS, KOSZT, CYKL, LP, RODZAJ, RODZAJ_TXT, FK_WET_WRB, FK_WET_MSZ, FK_WET_GMS,
    MSZ_KOD, MSZ_NAZWA, GMS_NAZWA) AS
SELECT E.ID, E.CZAS, E.KOSZT, E.CYKL, E.LP, E.RODZAJ,
    CAST(DECODE(E.RODZAJ, 0, 'Zmienny', 1, 'Stały', 2, 'Cykliczny') AS VARCHAR(9)),
    E.FK_WET_WRB, E.FK_WET_MSZ, E.FK_WET_GMS, M.KOD, M.NAZWA, G.NAZWA
FROM WYROBY_ETAPY E
LEFT JOIN MASZYNY M ON M.ID = E.FK_WET_MSZ
LEFT JOIN GRUPY_MASZYN G ON G.ID = E.FK_WET_GMS;

CREATE VIEW V_ZLECENIA (ID, KOD, FK_ZLN_WRB, ILOSC, DATA_WYKONANIA, DATA_MIN, DATA_MAX, STATUS, UWAGI, WRB_KOD,
    WRB_NAZWA, STATUS_TXT) AS
SELECT Z.ID, Z.KOD, Z.FK_ZLN_WRB, Z.ILOSC, Z.DATA_WYKONANIA, Z.DATA_MIN, Z.DATA_MAX, Z.STATUS, Z.UWAGI, W.KOD,
    W.NAZWA, CAST(DECODE(Z.STATUS, 0, 'Nowe', 1, 'Planowanie', 2, 'Realizacja', 3, 'Zakończone') AS VARCHAR(10))
FROM ZLECENIA Z
LEFT JOIN WYROBY W ON W.ID = Z.FK_ZLN_WRB;

CREATE VIEW V_ZLN_KALENDARZ (ID, FK_MCZ_MSZ, FK_MCZ_ZLN, FK_ZLN_WRB, CZAS_OD, CZAS_DO, ZLN_KOD, KOLOR_ETYKIETY,
    LOKALIZACJA, TRESC, TYP, OPCJE, STAN, DATA_PRZYPOMNIENIA, FK_KLN_UZT_WLASCICIEL, KLN_PRYWATNY,
    DATA_START_FILTR, DATA_STOP_FILTR) AS
SELECT C.ID, C.FK_MCZ_MSZ, C.FK_MCZ_ZLN, Z.FK_ZLN_WRB, C.CZAS_OD, C.CZAS_DO, Z.KOD,
    DECODE(MOD(Z.ID, 4), 0, 16777088, 1, 8453888, 2, 33023, 32896),
    L.KOD, CAST(W.KOD || COALESCE(' - ' || W.NAZWA, '') AS VARCHAR(140)), 0, 0, 0, CAST('' AS VARCHAR(1)), 0, 0,
    CAST(C.CZAS_OD AS DATE), CAST(C.CZAS_DO AS DATE)
FROM MASZYNY_CZASY C
JOIN ZLECENIA Z ON Z.ID = C.FK_MCZ_ZLN
LEFT JOIN WYROBY W ON W.ID = Z.FK_ZLN_WRB
LEFT JOIN MASZYNY M ON M.ID = C.FK_MCZ_MSZ
LEFT JOIN LOKALIZACJE_MASZYN L ON L.ID = M.FK_MSZ_LMS
WHERE C.CZAS_OD IS NOT NULL AND C.CZAS_DO IS NOT NULL;

COMMIT;
