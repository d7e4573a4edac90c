-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Packaging schemes (OPAKOWANIA_SCHEMATY), their positions (OPAKOWANIA_SCHEMATY_POZYCJE: a packaging
  product, its quantity, deposit and return marks) and the products a scheme applies to (OSC_2_PRD,
  DOMYSLNY 1 the product's default scheme).

  A position keeps its place in the scheme in LP: a new position without one takes the next number
  of its scheme, and P_OSP_ZMIEN_LP moves a position by exchanging LP with its neighbour, so the order
  survives and a move changes two rows. Positions and links go with their scheme; a product that a
  link names takes its links with it, a packaging product named by a position stays.
*/

CREATE TABLE OPAKOWANIA_SCHEMATY (
    ID                              INTEGER NOT NULL,
    KOD                             VARCHAR(35) NOT NULL,
    UWAGI                           VARCHAR(500),
    UZT_ID                          INTEGER DEFAULT 0 NOT NULL,
    CONSTRAINT PK_OPAKOWANIA_SCHEMATY PRIMARY KEY (ID),
    CONSTRAINT UQ_OPAKOWANIA_SCHEMATY_KOD UNIQUE (KOD)
);

CREATE SEQUENCE G_OSC_ID;

CREATE TABLE OPAKOWANIA_SCHEMATY_POZYCJE (
    ID                              INTEGER NOT NULL,
    FK_OSC                          INTEGER NOT NULL,
    FK_PRD                          INTEGER NOT NULL,
    ILOSC                           NUMERIC(18,4) DEFAULT 0 NOT NULL,
    KAUCJA                          INTEGER DEFAULT 0 NOT NULL,
    ZWROT                           INTEGER DEFAULT 0 NOT NULL,
    UZT_ID                          INTEGER DEFAULT 0 NOT NULL,
    LP                              INTEGER DEFAULT 0 NOT NULL,
    CONSTRAINT PK_OPAKOWANIA_SCHEMATY_POZYCJE PRIMARY KEY (ID),
    CONSTRAINT FK_OSP_OSC FOREIGN KEY (FK_OSC) REFERENCES OPAKOWANIA_SCHEMATY (ID) ON DELETE CASCADE,
    CONSTRAINT FK_OSP_PRD FOREIGN KEY (FK_PRD) REFERENCES PRODUKTY (ID)
);

CREATE SEQUENCE G_OSP_ID;
CREATE INDEX IX_OSP_OSC_LP ON OPAKOWANIA_SCHEMATY_POZYCJE (FK_OSC, LP);

CREATE TABLE OSC_2_PRD (
    ID                              INTEGER NOT NULL,
    FK_OSC                          INTEGER NOT NULL,
    FK_PRD                          INTEGER NOT NULL,
    DOMYSLNY                        INTEGER DEFAULT 0 NOT NULL,
    UZT_ID                          INTEGER DEFAULT 0 NOT NULL,
    CONSTRAINT PK_OSC_2_PRD PRIMARY KEY (ID),
    CONSTRAINT FK_OSCPRD_OSC FOREIGN KEY (FK_OSC) REFERENCES OPAKOWANIA_SCHEMATY (ID) ON DELETE CASCADE,
    CONSTRAINT FK_OSCPRD_PRD FOREIGN KEY (FK_PRD) REFERENCES PRODUKTY (ID) ON DELETE CASCADE
);

CREATE SEQUENCE G_OSCPRD_ID;
CREATE INDEX IX_OSC_2_PRD_PRD ON OSC_2_PRD (FK_PRD, DOMYSLNY);

SET TERM ^ ;

/* A position without its number takes the next one of its scheme. */
CREATE TRIGGER T_OSP_BI FOR OPAKOWANIA_SCHEMATY_POZYCJE BEFORE INSERT AS
BEGIN
    IF (COALESCE(NEW.LP, 0) <= 0) THEN
        NEW.LP = COALESCE((SELECT MAX(P.LP) FROM OPAKOWANIA_SCHEMATY_POZYCJE P WHERE P.FK_OSC = NEW.FK_OSC), 0) + 1;
END^

/*
  Moves a position one place towards the start (PI_DELTA -1) or the end (1) of its scheme's order by
  exchanging LP with its neighbour. PO_WYNIK 1 when it moved, 0 for the first position moved up or
  the last moved down, -1326 for another delta or a position that does not exist, -110 when another
  transaction holds one of the two rows.
*/
CREATE PROCEDURE P_OSP_ZMIEN_LP (
    PI_OSP_ID INTEGER,
    PI_DELTA INTEGER)
RETURNS (
    PO_WYNIK INTEGER)
AS
DECLARE VARIABLE V_OSC INTEGER;
DECLARE VARIABLE V_LP INTEGER;
DECLARE VARIABLE V_SASIAD INTEGER;
DECLARE VARIABLE V_SASIAD_LP INTEGER;
BEGIN
    PO_WYNIK = -1326;
    IF (PI_DELTA IS NULL OR PI_DELTA NOT IN (-1, 1)) THEN
        EXIT;
    SELECT FK_OSC, LP FROM OPAKOWANIA_SCHEMATY_POZYCJE WHERE ID = :PI_OSP_ID INTO :V_OSC, :V_LP;
    IF (V_OSC IS NULL) THEN
        EXIT;

    IF (PI_DELTA < 0) THEN
        SELECT FIRST 1 ID, LP FROM OPAKOWANIA_SCHEMATY_POZYCJE
        WHERE FK_OSC = :V_OSC AND (LP < :V_LP OR (LP = :V_LP AND ID < :PI_OSP_ID))
        ORDER BY LP DESC, ID DESC
        INTO :V_SASIAD, :V_SASIAD_LP;
    ELSE
        SELECT FIRST 1 ID, LP FROM OPAKOWANIA_SCHEMATY_POZYCJE
        WHERE FK_OSC = :V_OSC AND (LP > :V_LP OR (LP = :V_LP AND ID > :PI_OSP_ID))
        ORDER BY LP, ID
        INTO :V_SASIAD, :V_SASIAD_LP;
    PO_WYNIK = 0;
    IF (V_SASIAD IS NULL) THEN
        EXIT;

    /* Two positions sharing a number are told apart by their keys: the moved one takes the other side. */
    IF (V_SASIAD_LP = V_LP) THEN
        V_SASIAD_LP = V_LP + PI_DELTA;
    /* The inner block is undone whole when either row is held elsewhere. */
    BEGIN
        BEGIN
            UPDATE OPAKOWANIA_SCHEMATY_POZYCJE SET LP = :V_SASIAD_LP WHERE ID = :PI_OSP_ID;
            UPDATE OPAKOWANIA_SCHEMATY_POZYCJE SET LP = :V_LP WHERE ID = :V_SASIAD;
        END
        PO_WYNIK = 1;
        WHEN GDSCODE LOCK_CONFLICT, GDSCODE UPDATE_CONFLICT, GDSCODE DEADLOCK DO
            PO_WYNIK = -110;
    END
END^

SET TERM ; ^

COMMIT;
