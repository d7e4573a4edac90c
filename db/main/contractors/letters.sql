-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Letters and letter templates. A letter (PISMA) has an optional group and contractor (NULL for
  none), a plain-text copy of its content and its variables (PISMA_ZMIENNE, removed with it); its
  formatted content is an attachment. Letter groups (PISMA_GRUPY) form a tree and group letters
  and patterns; text blocks (PISMA_POZYCJE_SZABLONY) are filed under block kinds
  (PISMA_SZABLONY_RODZAJE, a tree). A group or kind that still has children, letters, patterns or
  blocks cannot be deleted.
  A pattern (PISMA_WZORY) is an ordered list of items (PISMA_WZORY_POZYCJE, removed with it):
  LP numbers a pattern's items 1 … n; an item inserted without LP comes last, deleting an item
  closes the gap, and P_PWP_ZMIEN_LP exchanges an item with its neighbour. Each of these locks
  the pattern's row first, so two workstations never number one pattern at once.
  The revision columns, IDENTYFIKATOR and SZABLON are written by nothing but the letter form's
  zeros: they default to 0.
*/

CREATE TABLE PISMA_GRUPY (
    ID                              INTEGER NOT NULL,
    NAZWA                           VARCHAR(100),
    OPIS                            VARCHAR(1000),
    FK_PGR_PGR                      INTEGER,
    CONSTRAINT PK_PISMA_GRUPY PRIMARY KEY (ID),
    CONSTRAINT FK_PGR_PGR FOREIGN KEY (FK_PGR_PGR) REFERENCES PISMA_GRUPY (ID)
);

CREATE SEQUENCE G_PGR_ID;

CREATE TABLE PISMA (
    ID                              INTEGER NOT NULL,
    FK_PSM_PGR                      INTEGER,
    REWIZJA_WERSJA                  INTEGER DEFAULT 0 NOT NULL,
    REWIZJA_DATA                    TIMESTAMP,
    REWIZJA_OPIS                    VARCHAR(1000),
    REWIZJA_BIEZACA                 INTEGER DEFAULT 0 NOT NULL,
    IDENTYFIKATOR                   INTEGER DEFAULT 0 NOT NULL,
    NAZWA                           VARCHAR(1000),
    SZABLON                         INTEGER DEFAULT 0 NOT NULL,
    OPIS                            VARCHAR(1000),
    FK_PSM_KNT                      INTEGER,
    TRESC                           BLOB SUB_TYPE TEXT,
    CONSTRAINT PK_PISMA PRIMARY KEY (ID),
    CONSTRAINT FK_PSM_PGR FOREIGN KEY (FK_PSM_PGR) REFERENCES PISMA_GRUPY (ID),
    CONSTRAINT FK_PSM_KNT FOREIGN KEY (FK_PSM_KNT) REFERENCES KONTRAHENCI (ID)
);

CREATE SEQUENCE G_PSM_ID;

CREATE INDEX IX_PISMA_FK_PSM_PGR ON PISMA (FK_PSM_PGR);

CREATE TABLE PISMA_SZABLONY_RODZAJE (
    ID                              INTEGER NOT NULL,
    NAZWA                           VARCHAR(100),
    FK_PSR_PSR                      INTEGER,
    CONSTRAINT PK_PISMA_SZABLONY_RODZAJE PRIMARY KEY (ID),
    CONSTRAINT FK_PSR_PSR FOREIGN KEY (FK_PSR_PSR) REFERENCES PISMA_SZABLONY_RODZAJE (ID)
);

CREATE SEQUENCE G_PSR_ID;

CREATE TABLE PISMA_POZYCJE_SZABLONY (
    ID                              INTEGER NOT NULL,
    TYTUL                           VARCHAR(500),
    FK_PPS_PSR                      INTEGER NOT NULL,
    CONSTRAINT PK_PISMA_POZYCJE_SZABLONY PRIMARY KEY (ID),
    CONSTRAINT FK_PPS_PSR FOREIGN KEY (FK_PPS_PSR) REFERENCES PISMA_SZABLONY_RODZAJE (ID)
);

CREATE SEQUENCE G_PPS_ID;

CREATE TABLE PISMA_WZORY (
    ID                              INTEGER NOT NULL,
    NAZWA                           VARCHAR(100),
    OPIS                            VARCHAR(1000),
    FK_PWZ_PGR                      INTEGER,
    CONSTRAINT PK_PISMA_WZORY PRIMARY KEY (ID),
    CONSTRAINT FK_PWZ_PGR FOREIGN KEY (FK_PWZ_PGR) REFERENCES PISMA_GRUPY (ID)
);

CREATE SEQUENCE G_PWZ_ID;

CREATE TABLE PISMA_WZORY_POZYCJE (
    ID                              INTEGER NOT NULL,
    NAZWA                           VARCHAR(100),
    TRESC                           BLOB SUB_TYPE TEXT,
    FK_PWP_PWZ                      INTEGER NOT NULL,
    LP                              INTEGER NOT NULL,
    CONSTRAINT PK_PISMA_WZORY_POZYCJE PRIMARY KEY (ID),
    CONSTRAINT FK_PWP_PWZ FOREIGN KEY (FK_PWP_PWZ) REFERENCES PISMA_WZORY (ID) ON DELETE CASCADE
);

CREATE SEQUENCE G_PWP_ID;

CREATE INDEX IX_PISMA_WZORY_POZYCJE_LP ON PISMA_WZORY_POZYCJE (FK_PWP_PWZ, LP);

CREATE TABLE PISMA_ZMIENNE (
    ID                              INTEGER NOT NULL,
    NAZWA                           VARCHAR(35) NOT NULL,
    WARTOSC                         VARCHAR(1000),
    FK_PZM_PSM                      INTEGER NOT NULL,
    CONSTRAINT PK_PISMA_ZMIENNE PRIMARY KEY (ID),
    CONSTRAINT FK_PZM_PSM FOREIGN KEY (FK_PZM_PSM) REFERENCES PISMA (ID) ON DELETE CASCADE
);

CREATE SEQUENCE G_PZM_ID;

SET TERM ^ ;

/* Locks the pattern's row for the rest of the transaction: the numbering of its items waits. */
CREATE PROCEDURE P_PWZ_ZABLOKUJ (
    PI_PWZ_ID INTEGER)
AS
DECLARE VARIABLE V_ID INTEGER;
BEGIN
    FOR SELECT ID FROM PISMA_WZORY WHERE ID = :PI_PWZ_ID WITH LOCK INTO :V_ID DO
        V_ID = V_ID;
END^

CREATE TRIGGER T_PISMA_WZORY_POZYCJE_BI FOR PISMA_WZORY_POZYCJE BEFORE INSERT POSITION 0 AS
BEGIN
    IF (NEW.LP IS NULL) THEN
    BEGIN
        EXECUTE PROCEDURE P_PWZ_ZABLOKUJ NEW.FK_PWP_PWZ;
        NEW.LP = COALESCE((SELECT MAX(P.LP) FROM PISMA_WZORY_POZYCJE P WHERE P.FK_PWP_PWZ = NEW.FK_PWP_PWZ), 0) + 1;
    END
END^

/* The items after a deleted one move up by one; nothing to do when the pattern itself goes. */
CREATE TRIGGER T_PISMA_WZORY_POZYCJE_AD FOR PISMA_WZORY_POZYCJE AFTER DELETE POSITION 0 AS
BEGIN
    IF (EXISTS (SELECT 1 FROM PISMA_WZORY WHERE ID = OLD.FK_PWP_PWZ)) THEN
    BEGIN
        EXECUTE PROCEDURE P_PWZ_ZABLOKUJ OLD.FK_PWP_PWZ;
        UPDATE PISMA_WZORY_POZYCJE SET LP = LP - 1
        WHERE FK_PWP_PWZ = OLD.FK_PWP_PWZ AND LP > OLD.LP;
    END
END^

/*
  Copies a letter: a new letter with the source's group, name, description, contractor and
  plain text, a fresh revision (0, the new row's defaults), and copies of the source's variables
  in their order. The formatted content (an attachment) is copied by the caller.
  Result: 1 and the new key in PO_PSM_ID; -2101 when the source does not exist (nothing made).
*/
CREATE PROCEDURE P_PSM_KLONUJ (
    PI_PSM_ID INTEGER)
RETURNS (
    PO_PSM_ID INTEGER,
    PO_WYNIK INTEGER)
AS
BEGIN
    PO_PSM_ID = NULL;
    IF (NOT EXISTS (SELECT 1 FROM PISMA WHERE ID = :PI_PSM_ID)) THEN
    BEGIN
        PO_WYNIK = -2101;
        EXIT;
    END

    PO_PSM_ID = NEXT VALUE FOR G_PSM_ID;
    INSERT INTO PISMA (ID, FK_PSM_PGR, NAZWA, OPIS, FK_PSM_KNT, TRESC)
    SELECT :PO_PSM_ID, FK_PSM_PGR, NAZWA, OPIS, FK_PSM_KNT, TRESC FROM PISMA WHERE ID = :PI_PSM_ID;

    INSERT INTO PISMA_ZMIENNE (ID, NAZWA, WARTOSC, FK_PZM_PSM)
    SELECT NEXT VALUE FOR G_PZM_ID, NAZWA, WARTOSC, :PO_PSM_ID
    FROM PISMA_ZMIENNE WHERE FK_PZM_PSM = :PI_PSM_ID
    ORDER BY ID;

    PO_WYNIK = 1;
END^

/*
  Moves a pattern item one place up (PI_DELTA -1) or down (1) by exchanging LP with its
  neighbour in the pattern; every ID stays. The first item moved up and the last moved down stay
  where they are (result 1). Result: 1; -1326 for an unknown item or another PI_DELTA, nothing
  changed.
*/
CREATE PROCEDURE P_PWP_ZMIEN_LP (
    PI_PWP_ID INTEGER,
    PI_DELTA INTEGER)
RETURNS (
    PO_WYNIK INTEGER)
AS
DECLARE VARIABLE V_PWZ INTEGER;
DECLARE VARIABLE V_LP INTEGER;
DECLARE VARIABLE V_SASIAD INTEGER;
DECLARE VARIABLE V_SASIAD_LP INTEGER;
BEGIN
    SELECT FK_PWP_PWZ FROM PISMA_WZORY_POZYCJE WHERE ID = :PI_PWP_ID INTO :V_PWZ;
    IF (V_PWZ IS NULL OR PI_DELTA IS NULL OR PI_DELTA NOT IN (-1, 1)) THEN
    BEGIN
        PO_WYNIK = -1326;
        EXIT;
    END

    EXECUTE PROCEDURE P_PWZ_ZABLOKUJ :V_PWZ;
    /* Items given equal numbers by hand are first numbered 1 … n (by number, then key). */
    IF (EXISTS (SELECT 1 FROM PISMA_WZORY_POZYCJE WHERE FK_PWP_PWZ = :V_PWZ
                GROUP BY LP HAVING COUNT(*) > 1)) THEN
    BEGIN
        V_LP = 0;
        FOR SELECT ID FROM PISMA_WZORY_POZYCJE WHERE FK_PWP_PWZ = :V_PWZ ORDER BY LP, ID INTO :V_SASIAD DO
        BEGIN
            V_LP = V_LP + 1;
            UPDATE PISMA_WZORY_POZYCJE SET LP = :V_LP WHERE ID = :V_SASIAD;
        END
        V_SASIAD = NULL;
    END

    SELECT LP FROM PISMA_WZORY_POZYCJE WHERE ID = :PI_PWP_ID INTO :V_LP;
    IF (PI_DELTA = -1) THEN
        SELECT FIRST 1 ID, LP FROM PISMA_WZORY_POZYCJE
        WHERE FK_PWP_PWZ = :V_PWZ AND LP < :V_LP
        ORDER BY LP DESC
        INTO :V_SASIAD, :V_SASIAD_LP;
    ELSE
        SELECT FIRST 1 ID, LP FROM PISMA_WZORY_POZYCJE
        WHERE FK_PWP_PWZ = :V_PWZ AND LP > :V_LP
        ORDER BY LP
        INTO :V_SASIAD, :V_SASIAD_LP;

    IF (V_SASIAD IS NOT NULL) THEN
    BEGIN
        UPDATE PISMA_WZORY_POZYCJE SET LP = :V_SASIAD_LP WHERE ID = :PI_PWP_ID;
        UPDATE PISMA_WZORY_POZYCJE SET LP = :V_LP WHERE ID = :V_SASIAD;
    END
    PO_WYNIK = 1;
END^

SET TERM ; ^

COMMIT;
