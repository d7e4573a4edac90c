-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  What the database keeps of recipe components and their usage tables on its own.

  T_SKLADNIKI_RECEPTURY_PEG_BIU: the position PEG_KPR of a group component (KATEGORIA_PRD 1) is
  the column KPRn of the variants (PRODUKTY_EGZEMPLARZE) that holds the group's choice, 1 to 10. A
  group keeps a position no other group of its recipe holds (a recipe copy keeps its source's);
  otherwise it takes the lowest free one. An eleventh group is refused (E_SRC_GRUPY), since the
  variants have ten columns. Any other component holds 0.

  T_MDF_ZMIENNA_BIU: a usage table without a variable is a global one; its ZMIENNA is
  stored as the empty text (a NULL becomes ''), so that every reader tests one thing.

  P_MDN_GENERUJ: for every symbol of the usage table PI_MDF_ID that has no data row yet for the
  component PI_SRC_ID and the variable PI_ZMIENNA, one MACIERZE_DANE row (key from G_MDN_ID, kind 0,
  quantity 0, no formula); rows already there stay. PO_WYNIK the number of the component's rows of
  that variable afterwards. Refused with nothing written: -2121 an empty variable, -2122 a missing
  component, -2123 a missing usage table, -2124 a table without symbols, -2125 a component with data
  of the variable in another table.
*/

CREATE EXCEPTION E_SRC_GRUPY 'Receptura nie może mieć więcej niż 10 składników będących grupą surowców.';

SET TERM ^ ;

CREATE TRIGGER T_SKLADNIKI_RECEPTURY_PEG_BIU FOR SKLADNIKI_RECEPTURY
ACTIVE BEFORE INSERT OR UPDATE POSITION 10
AS
    DECLARE VARIABLE V_N INTEGER;
BEGIN
    IF (NEW.KATEGORIA_PRD IS DISTINCT FROM 1) THEN
    BEGIN
        NEW.PEG_KPR = 0;
        EXIT;
    END
    IF (NEW.PEG_KPR BETWEEN 1 AND 10
        AND NOT EXISTS (SELECT 1 FROM SKLADNIKI_RECEPTURY S
                        WHERE S.FK_RCP = NEW.FK_RCP AND S.ID <> NEW.ID AND S.KATEGORIA_PRD = 1
                          AND S.PEG_KPR = NEW.PEG_KPR)) THEN
        EXIT;
    V_N = 1;
    WHILE (V_N <= 10 AND EXISTS (SELECT 1 FROM SKLADNIKI_RECEPTURY S
                                 WHERE S.FK_RCP = NEW.FK_RCP AND S.ID <> NEW.ID AND S.KATEGORIA_PRD = 1
                                   AND S.PEG_KPR = :V_N)) DO
        V_N = V_N + 1;
    IF (V_N > 10) THEN
        EXCEPTION E_SRC_GRUPY;
    NEW.PEG_KPR = V_N;
END^

CREATE TRIGGER T_MDF_ZMIENNA_BIU FOR MACIERZE_DEFINICJE
ACTIVE BEFORE INSERT OR UPDATE POSITION 10
AS
BEGIN
    NEW.ZMIENNA = COALESCE(NEW.ZMIENNA, '');
END^

CREATE PROCEDURE P_MDN_GENERUJ (
    PI_ZMIENNA VARCHAR(35),
    PI_SRC_ID INTEGER,
    PI_MDF_ID INTEGER)
RETURNS (PO_WYNIK INTEGER)
AS
    DECLARE VARIABLE V_ZMIENNA VARCHAR(35);
BEGIN
    V_ZMIENNA = TRIM(COALESCE(PI_ZMIENNA, ''));
    IF (V_ZMIENNA = '') THEN
    BEGIN
        PO_WYNIK = -2121;
        EXIT;
    END
    IF (NOT EXISTS (SELECT 1 FROM SKLADNIKI_RECEPTURY WHERE ID = :PI_SRC_ID)) THEN
    BEGIN
        PO_WYNIK = -2122;
        EXIT;
    END
    IF (NOT EXISTS (SELECT 1 FROM MACIERZE_DEFINICJE WHERE ID = :PI_MDF_ID)) THEN
    BEGIN
        PO_WYNIK = -2123;
        EXIT;
    END
    IF (NOT EXISTS (SELECT 1 FROM MACIERZE_PRZEDZIALY WHERE FK_MPZ_MDF = :PI_MDF_ID)) THEN
    BEGIN
        PO_WYNIK = -2124;
        EXIT;
    END
    IF (EXISTS (SELECT 1 FROM MACIERZE_DANE D JOIN MACIERZE_PRZEDZIALY P ON P.ID = D.FK_MDN_MPZ
                WHERE D.FK_MDN_SRC = :PI_SRC_ID AND D.ZMIENNA = :V_ZMIENNA AND P.FK_MPZ_MDF <> :PI_MDF_ID)) THEN
    BEGIN
        PO_WYNIK = -2125;
        EXIT;
    END
    INSERT INTO MACIERZE_DANE (ID, FK_MDN_MPZ, FK_MDN_SRC, MDN_ZUZYCIE_RODZAJ, MDN_ZUZYCIE_ILOSC, MDN_WZOR, ZMIENNA)
    SELECT NEXT VALUE FOR G_MDN_ID, P.ID, :PI_SRC_ID, 0, 0, NULL, :V_ZMIENNA
    FROM MACIERZE_PRZEDZIALY P
    WHERE P.FK_MPZ_MDF = :PI_MDF_ID
      AND NOT EXISTS (SELECT 1 FROM MACIERZE_DANE D
                      WHERE D.FK_MDN_SRC = :PI_SRC_ID AND D.FK_MDN_MPZ = P.ID AND D.ZMIENNA = :V_ZMIENNA)
    ORDER BY P.MPZ_KOLEJNOSC, P.ID;
    PO_WYNIK = (SELECT COUNT(*) FROM MACIERZE_DANE WHERE FK_MDN_SRC = :PI_SRC_ID AND ZMIENNA = :V_ZMIENNA);
END^

SET TERM ; ^

COMMIT;
