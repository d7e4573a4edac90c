-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The time-norm rows: the database keeps exactly one NORMY_CZASOWE row per recipe and stage of the
  recipe's technology; no program inserts them, the norms list only edits them.

  - A recipe inserted gets a row for each stage of its technology; a stage inserted gets a row for
    each recipe of its technology; a recipe whose FK_TPR changes (or a stage moved to another
    technology) loses the rows of stages outside its technology and gets the missing ones. A stage
    deleted takes its rows with it (the cascading key of production/recipes/recipes.sql).
  - A new row holds 0 h 0 min 0 s, tolerance, rate and activities 0, on the default time unit
    (CZAS_JM.DOMYSLNA = 1; without one marked, the unit of the lowest key). While no time unit
    exists no row can be made (FK_CJM is required): the first time unit added makes the rows of
    every recipe and stage then.
  - (FK_RCP, FK_TOP) is unique: a second row for one recipe and stage is refused.
*/

ALTER TABLE NORMY_CZASOWE ADD CONSTRAINT UQ_NCZ_RCP_TOP UNIQUE (FK_RCP, FK_TOP);

COMMIT;

SET TERM ^ ;

CREATE TRIGGER T_RECEPTURY_NORMY_AIU FOR RECEPTURY
ACTIVE AFTER INSERT OR UPDATE POSITION 1
AS
    DECLARE VARIABLE CJM INTEGER;
BEGIN
    IF (UPDATING AND NEW.FK_TPR = OLD.FK_TPR) THEN
        EXIT;
    IF (UPDATING) THEN
        DELETE FROM NORMY_CZASOWE N
        WHERE N.FK_RCP = NEW.ID
          AND NOT EXISTS (SELECT 1 FROM TECHNOLOGIE_OPERACJE T WHERE T.ID = N.FK_TOP AND T.FK_TPR = NEW.FK_TPR);
    SELECT FIRST 1 ID FROM CZAS_JM ORDER BY IIF(DOMYSLNA = 1, 0, 1), ID INTO :CJM;
    IF (CJM IS NULL) THEN
        EXIT;
    INSERT INTO NORMY_CZASOWE (FK_RCP, FK_TOP, FK_CJM, UZT_ID)
    SELECT NEW.ID, T.ID, :CJM, NEW.UZT_ID
    FROM TECHNOLOGIE_OPERACJE T
    WHERE T.FK_TPR = NEW.FK_TPR
      AND NOT EXISTS (SELECT 1 FROM NORMY_CZASOWE N WHERE N.FK_RCP = NEW.ID AND N.FK_TOP = T.ID)
    ORDER BY T.KOLEJNOSC, T.ID;
END^

CREATE TRIGGER T_TOP_NORMY_AIU FOR TECHNOLOGIE_OPERACJE
ACTIVE AFTER INSERT OR UPDATE POSITION 1
AS
    DECLARE VARIABLE CJM INTEGER;
BEGIN
    IF (UPDATING AND NEW.FK_TPR = OLD.FK_TPR) THEN
        EXIT;
    IF (UPDATING) THEN
        DELETE FROM NORMY_CZASOWE N
        WHERE N.FK_TOP = NEW.ID
          AND NOT EXISTS (SELECT 1 FROM RECEPTURY R WHERE R.ID = N.FK_RCP AND R.FK_TPR = NEW.FK_TPR);
    SELECT FIRST 1 ID FROM CZAS_JM ORDER BY IIF(DOMYSLNA = 1, 0, 1), ID INTO :CJM;
    IF (CJM IS NULL) THEN
        EXIT;
    INSERT INTO NORMY_CZASOWE (FK_RCP, FK_TOP, FK_CJM, UZT_ID)
    SELECT R.ID, NEW.ID, :CJM, NEW.UZT_ID
    FROM RECEPTURY R
    WHERE R.FK_TPR = NEW.FK_TPR
      AND NOT EXISTS (SELECT 1 FROM NORMY_CZASOWE N WHERE N.FK_RCP = R.ID AND N.FK_TOP = NEW.ID)
    ORDER BY R.ID;
END^

-- Only the first time unit can find rows missing: with any unit present every row was made.
CREATE TRIGGER T_CZAS_JM_NORMY_AI FOR CZAS_JM
ACTIVE AFTER INSERT POSITION 1
AS
BEGIN
    IF (EXISTS (SELECT 1 FROM CZAS_JM WHERE ID <> NEW.ID)) THEN
        EXIT;
    INSERT INTO NORMY_CZASOWE (FK_RCP, FK_TOP, FK_CJM)
    SELECT R.ID, T.ID, NEW.ID
    FROM RECEPTURY R
    JOIN TECHNOLOGIE_OPERACJE T ON T.FK_TPR = R.FK_TPR
    WHERE NOT EXISTS (SELECT 1 FROM NORMY_CZASOWE N WHERE N.FK_RCP = R.ID AND N.FK_TOP = T.ID)
    ORDER BY R.ID, T.KOLEJNOSC, T.ID;
END^

SET TERM ; ^

COMMIT;
