-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  What the database keeps of a technology's stages and their predecessor links.

  - The links of a technology form an acyclic graph: a link from a stage to itself, between stages of
    two technologies, or one whose predecessor follows the successor (directly or through other
    links) is refused with its Polish sentence (E_OPW_...). The same pair twice is accepted.
  - The stages of a technology keep their positions 1..n: after a stage is deleted the remaining
    ones are numbered again in their order (ties by key); a whole technology deleted is left alone.
  - P_TOP_ZA_ETAPEM puts into set 1 of TMP_ETAPY the stage and every stage that follows it, each
    once (a walk of visited stages, so a graph of many paths costs its links, not its paths); the
    link check and the predecessor candidates read it.
*/

CREATE GLOBAL TEMPORARY TABLE TMP_ETAPY (
    ZESTAW                          SMALLINT NOT NULL,
    ID                              INTEGER NOT NULL,
    WARTOSC                         INTEGER
) ON COMMIT DELETE ROWS;

CREATE INDEX IX_TMP_ETAPY ON TMP_ETAPY (ZESTAW, ID);
CREATE INDEX IX_TMP_ETAPY_WARTOSC ON TMP_ETAPY (ZESTAW, WARTOSC);

CREATE EXCEPTION E_OPW_TEN_SAM_ETAP 'Etap produkcji nie może poprzedzać samego siebie.';
CREATE EXCEPTION E_OPW_INNA_TECHNOLOGIA 'Etap poprzedzający musi należeć do tej samej technologii produkcji.';
CREATE EXCEPTION E_OPW_CYKL 'Wybrany etap następuje po tym etapie, więc nie może go poprzedzać.';

SET TERM ^ ;

-- Set 1 of TMP_ETAPY: the stage (WARTOSC 0) and the stages that follow it, numbered in the order
-- reached; the link PI_OPW_POMIN (a row being changed) is not walked. A queue, one stage at a time:
-- a walk by levels costs a statement per level, which a long chain of stages makes hundreds.
CREATE PROCEDURE P_TOP_ZA_ETAPEM (PI_TOP_ID INTEGER, PI_OPW_POMIN INTEGER)
AS
DECLARE VARIABLE V_POZYCJA INTEGER = 0;
DECLARE VARIABLE V_NASTEPNA INTEGER = 1;
DECLARE VARIABLE V_ID INTEGER;
DECLARE VARIABLE V_NASTEPNIK INTEGER;
BEGIN
    DELETE FROM TMP_ETAPY WHERE ZESTAW = 1;
    INSERT INTO TMP_ETAPY (ZESTAW, ID, WARTOSC) VALUES (1, :PI_TOP_ID, 0);
    WHILE (1 = 1) DO
    BEGIN
        V_ID = NULL;
        SELECT ID FROM TMP_ETAPY WHERE ZESTAW = 1 AND WARTOSC = :V_POZYCJA INTO :V_ID;
        IF (V_ID IS NULL) THEN
            LEAVE;
        FOR SELECT DISTINCT FK_OPW_TOP FROM OPERACJE_POWIAZANIA
            WHERE FK_OPW_TOP_POPRZEDNIK = :V_ID AND ID IS DISTINCT FROM :PI_OPW_POMIN
            INTO :V_NASTEPNIK DO
        BEGIN
            IF (NOT EXISTS (SELECT 1 FROM TMP_ETAPY WHERE ZESTAW = 1 AND ID = :V_NASTEPNIK)) THEN
            BEGIN
                INSERT INTO TMP_ETAPY (ZESTAW, ID, WARTOSC) VALUES (1, :V_NASTEPNIK, :V_NASTEPNA);
                V_NASTEPNA = V_NASTEPNA + 1;
            END
        END
        V_POZYCJA = V_POZYCJA + 1;
    END
END^

CREATE TRIGGER T_OPERACJE_POWIAZANIA_BIU FOR OPERACJE_POWIAZANIA
ACTIVE BEFORE INSERT OR UPDATE POSITION 1
AS
BEGIN
    IF (NEW.FK_OPW_TOP = NEW.FK_OPW_TOP_POPRZEDNIK) THEN
        EXCEPTION E_OPW_TEN_SAM_ETAP;
    IF (COALESCE((SELECT FK_TPR FROM TECHNOLOGIE_OPERACJE WHERE ID = NEW.FK_OPW_TOP), -1)
        <> COALESCE((SELECT FK_TPR FROM TECHNOLOGIE_OPERACJE WHERE ID = NEW.FK_OPW_TOP_POPRZEDNIK), -2)) THEN
    BEGIN
        -- A missing stage is the foreign key's to refuse, with its own sentence.
        IF (EXISTS (SELECT 1 FROM TECHNOLOGIE_OPERACJE WHERE ID = NEW.FK_OPW_TOP)
            AND EXISTS (SELECT 1 FROM TECHNOLOGIE_OPERACJE WHERE ID = NEW.FK_OPW_TOP_POPRZEDNIK)) THEN
            EXCEPTION E_OPW_INNA_TECHNOLOGIA;
        EXIT;
    END
    EXECUTE PROCEDURE P_TOP_ZA_ETAPEM(NEW.FK_OPW_TOP, IIF(UPDATING, OLD.ID, NULL));
    IF (EXISTS (SELECT 1 FROM TMP_ETAPY WHERE ZESTAW = 1 AND ID = NEW.FK_OPW_TOP_POPRZEDNIK)) THEN
        EXCEPTION E_OPW_CYKL;
END^

CREATE TRIGGER T_TECHNOLOGIE_OPERACJE_AD FOR TECHNOLOGIE_OPERACJE
ACTIVE AFTER DELETE POSITION 0
AS
DECLARE VARIABLE V_ID INTEGER;
DECLARE VARIABLE V_N INTEGER = 0;
BEGIN
    IF (NOT EXISTS (SELECT 1 FROM TECHNOLOGIA_PRODUKCJI WHERE ID = OLD.FK_TPR)) THEN
        EXIT;
    FOR SELECT ID FROM TECHNOLOGIE_OPERACJE WHERE FK_TPR = OLD.FK_TPR ORDER BY KOLEJNOSC, ID INTO :V_ID DO
    BEGIN
        V_N = V_N + 1;
        UPDATE TECHNOLOGIE_OPERACJE SET KOLEJNOSC = :V_N WHERE ID = :V_ID AND KOLEJNOSC IS DISTINCT FROM :V_N;
    END
END^

SET TERM ; ^

COMMIT;
