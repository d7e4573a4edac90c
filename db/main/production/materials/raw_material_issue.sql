-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Raw materials moved to production and handed to workers (db/README.md, "Stock figures" and
  "Stock ledger").

  P_ZPRPZ_WYDAJ_SUROWCE       PI_ZPRPZ_IDS order items (whole numbers separated by commas), PI_WYSTAW,
                              PI_PRC_ID, PI_MGZ_ID. Each component of an unfinished listed item with a
                              line and a shortage (ILOSC_BRAK of V_DPZ_RPR) draws its material from the
                              storage warehouses: every warehouse but the line's, or PI_MGZ_ID alone
                              when above 0, in the order of their keys, by their free stock less what
                              the run already drew. With PI_WYSTAW 0 a shortage must be covered whole
                              by one warehouse, else -1621 and nothing is made; with 1 what is
                              available is taken. One "MM-" per source and target warehouse (the
                              worker PI_PRC_ID on it when above 0), one line per material, approved
                              with its "MM+"; DOKUMENTY_PRODUKCJA ties each pair to every item it
                              served (both keys in one row tell a transfer from an item's own issue);
                              then each component's line reserves what was moved for it.
                              PO_WYNIK = PO_ILE_DOKUMENTOW the transfers made, 0 when nothing could be
                              moved; -1630 a list that is no key list; a refusal of a step (the
                              ledger's, the numbering's lock -110) answers its code. The steps run as
                              one statement: a refusal leaves nothing of the run.
  P_ZPRPZ_WYDAJ_SUROWCE_PRAC  PI_ZPRPZ_IDS components (ZUZYCIE_SUROWCOW keys), PI_PRC_ID, PI_MGZ_ID,
                              PI_TEMP_ID. For each component of an unfinished item: what its workers
                              still lack (its consumption less what workers took and did not return
                              of that material for that item); when above 0 and not above the stock of
                              the material in the warehouse (PI_MGZ_ID, or the line's when 0), one
                              PRACOWNICY_REZERWACJE row of TYP 0 for the worker with TEMP_ID
                              PI_TEMP_ID; a component the stock cannot cover is passed over. A hand-out
                              moves no stock. PO_WYNIK the rows written; -1622 no worker or an inactive
                              one, -1630 a list that is no key list, nothing written.
*/

SET TERM ^ ;

/* The components a run moves materials for: unfinished items, a line, a kept material, a shortage. */
CREATE PROCEDURE P_ZPRPZ_WYDAJ_BRAKI (PI_ZPRPZ_IDS BLOB SUB_TYPE TEXT)
    RETURNS (PO_ZSR_ID INTEGER, PO_ZPRPZ_ID INTEGER, PO_DPZ_ID INTEGER, PO_PRD_ID INTEGER, PO_MGZ_ID INTEGER,
             PO_BRAK NUMERIC(18,4))
AS
BEGIN
    FOR SELECT R.ID, R.FK_ZSR_ZPRPZ, R.FK_DPZ, R.FK_PRD, R.FK_MGZ, R.ILOSC_BRAK
        FROM (SELECT DISTINCT PO_ID FROM P_ZPRPZ_KLUCZE(:PI_ZPRPZ_IDS)) K
        JOIN ZLECENIE_PRODUKCYJNE_POZYCJE I ON I.ID = K.PO_ID AND I.STATUS < 4
        JOIN ZUZYCIE_SUROWCOW S ON S.FK_ZSR_ZPRPZ = I.ID AND S.FK_DPZ > 0
        JOIN V_DPZ_RPR R ON R.ID = S.ID
        JOIN PRODUKTY P ON P.ID = R.FK_PRD AND P.KONTROLUJ_STAN = 1 AND P.USLUGA = 0
        WHERE R.ILOSC_BRAK > 0 AND R.FK_MGZ > 0
        ORDER BY S.ID
        INTO :PO_ZSR_ID, :PO_ZPRPZ_ID, :PO_DPZ_ID, :PO_PRD_ID, :PO_MGZ_ID, :PO_BRAK DO
        SUSPEND;
END^

/* What a source warehouse can still give of a material: its free stock less the run's drafts from it. */
CREATE FUNCTION F_ZPRPZ_WYDAJ_WOLNE (PI_PRD_ID INTEGER, PI_MGZ_ID INTEGER, PI_DOKUMENTY VARCHAR(8000))
    RETURNS NUMERIC(18,4)
AS
BEGIN
    RETURN MAXVALUE(F_STN_WOLNE(:PI_PRD_ID, :PI_MGZ_ID)
                    - COALESCE((SELECT SUM(D.ILOSC) FROM P_ZPRPZ_KLUCZE(:PI_DOKUMENTY) K
                                JOIN DOKUMENTY_EWIDENCJA E ON E.ID = K.PO_ID AND E.FK_MGZ = :PI_MGZ_ID
                                JOIN DOKUMENTY_POZYCJE D ON D.FK_DEW = E.ID AND D.FK_PRD = :PI_PRD_ID), 0), 0);
END^

CREATE PROCEDURE P_ZPRPZ_WYDAJ_SUROWCE_KROKI (PI_ZPRPZ_IDS BLOB SUB_TYPE TEXT, PI_WYSTAW INTEGER,
        PI_PRC_ID INTEGER, PI_MGZ_ID INTEGER)
    RETURNS (PO_WYNIK INTEGER)
AS
    DECLARE DOKUMENTY VARCHAR(8000) = '0';
    DECLARE ZSR INTEGER;
    DECLARE ZPRPZ INTEGER;
    DECLARE DPZ INTEGER;
    DECLARE PRD INTEGER;
    DECLARE CEL INTEGER;
    DECLARE BRAK NUMERIC(18,4);
    DECLARE ZRODLO INTEGER;
    DECLARE WOLNE NUMERIC(18,4);
    DECLARE ILOSC NUMERIC(18,4);
    DECLARE DEW INTEGER;
    DECLARE LINIA INTEGER;
    DECLARE MM INTEGER;
    DECLARE R INTEGER;
    DECLARE X INTEGER;
    DECLARE KLUCZ VARCHAR(40);
BEGIN
    PO_WYNIK = 0;
    FOR SELECT PO_ZSR_ID, PO_ZPRPZ_ID, PO_DPZ_ID, PO_PRD_ID, PO_MGZ_ID, PO_BRAK FROM P_ZPRPZ_WYDAJ_BRAKI(:PI_ZPRPZ_IDS)
        INTO :ZSR, :ZPRPZ, :DPZ, :PRD, :CEL, :BRAK DO
    BEGIN
        ZRODLO = NULL;
        /* A complete issue: the first warehouse that holds the whole shortage. */
        IF (PI_WYSTAW = 0) THEN
        BEGIN
            SELECT FIRST 1 M.ID FROM MAGAZYNY M
            WHERE M.ID <> :CEL AND (:PI_MGZ_ID <= 0 OR M.ID = :PI_MGZ_ID)
              AND F_ZPRPZ_WYDAJ_WOLNE(:PRD, M.ID, :DOKUMENTY) >= :BRAK
            ORDER BY M.ID INTO :ZRODLO;
            IF (ZRODLO IS NULL) THEN
                EXECUTE PROCEDURE P_DEW_ODMOWA(-1621);
        END
        FOR SELECT M.ID, F_ZPRPZ_WYDAJ_WOLNE(:PRD, M.ID, :DOKUMENTY) FROM MAGAZYNY M
            WHERE M.ID <> :CEL AND (:PI_MGZ_ID <= 0 OR M.ID = :PI_MGZ_ID)
              AND (:ZRODLO IS NULL OR M.ID = :ZRODLO)
            ORDER BY M.ID INTO :X, :WOLNE DO
        BEGIN
            IF (BRAK <= 0) THEN
                LEAVE;
            ILOSC = MINVALUE(BRAK, WOLNE);
            IF (ILOSC > 0) THEN
            BEGIN
                /* The run's transfer of this pair of warehouses, made on its first line. */
                DEW = NULL;
                SELECT FIRST 1 E.ID FROM P_ZPRPZ_KLUCZE(:DOKUMENTY) K
                JOIN DOKUMENTY_EWIDENCJA E ON E.ID = K.PO_ID
                WHERE E.FK_MGZ = :X AND E.FK_MGZ_DOCELOWY_ = :CEL INTO :DEW;
                IF (DEW IS NULL) THEN
                BEGIN
                    EXECUTE PROCEDURE P_DEW_UTWORZ((SELECT ID FROM DOKUMENTY WHERE KOD = 'MM-'), :X, NULL, NULL,
                                                   F_UZT_SESJI(), NULL)
                    RETURNING_VALUES :R, :DEW;
                    IF (R <= 0) THEN
                        EXECUTE PROCEDURE P_DEW_ODMOWA(:R);
                    UPDATE DOKUMENTY_EWIDENCJA SET FK_MGZ_DOCELOWY_ = :CEL,
                        FK_DEW_PRC = IIF(:PI_PRC_ID > 0, :PI_PRC_ID, FK_DEW_PRC)
                    WHERE ID = :DEW;
                    DOKUMENTY = DOKUMENTY || ',' || DEW;
                END
                LINIA = NULL;
                SELECT FIRST 1 ID FROM DOKUMENTY_POZYCJE WHERE FK_DEW = :DEW AND FK_PRD = :PRD INTO :LINIA;
                IF (LINIA IS NULL) THEN
                    EXECUTE PROCEDURE P_DPZ_DODAJ(:DEW, :PRD, :ILOSC, 0) RETURNING_VALUES :LINIA;
                ELSE
                    UPDATE DOKUMENTY_POZYCJE SET ILOSC = ILOSC + :ILOSC, ILOSC_JM = ILOSC_JM + :ILOSC
                    WHERE ID = :LINIA;
                /* Which transfers served the item, and what the component's line reserves once they arrive. */
                IF (NOT EXISTS (SELECT 1 FROM DOKUMENTY_PRODUKCJA WHERE FK_ZPRPZ = :ZPRPZ AND FK_DEW_ROZCHOD = :DEW))
                THEN
                    INSERT INTO DOKUMENTY_PRODUKCJA (ID, FK_ZPRPZ, FK_DEW_ROZCHOD)
                    VALUES (NEXT VALUE FOR G_DPR_ID, :ZPRPZ, :DEW);
                KLUCZ = 'ZPRPZ_WYDAJ_' || ZSR;
                RDB$SET_CONTEXT('USER_TRANSACTION', KLUCZ,
                                COALESCE(CAST(RDB$GET_CONTEXT('USER_TRANSACTION', KLUCZ) AS NUMERIC(18,4)), 0) + ILOSC);
                BRAK = BRAK - ILOSC;
            END
        END
    END

    /* Approved in the order made: each MM- makes and approves its MM+. */
    FOR SELECT E.ID FROM P_ZPRPZ_KLUCZE(:DOKUMENTY) K JOIN DOKUMENTY_EWIDENCJA E ON E.ID = K.PO_ID ORDER BY E.ID
        INTO :DEW DO
    BEGIN
        EXECUTE PROCEDURE P_DEW_1TO2(:DEW, NULL) RETURNING_VALUES :R, :X;
        IF (R <= 0) THEN
            EXECUTE PROCEDURE P_DEW_ODMOWA(:R);
        MM = (SELECT FIRST 1 FK_DEW_POWIAZANY FROM DOKUMENTY_POWIAZANIA WHERE FK_DEW = :DEW AND RODZAJ_POWIAZANIA = 10);
        UPDATE DOKUMENTY_PRODUKCJA SET FK_DEW_PRZYCHOD = :MM WHERE FK_DEW_ROZCHOD = :DEW;
        PO_WYNIK = PO_WYNIK + 1;
    END

    FOR SELECT S.ID, S.FK_DPZ FROM (SELECT DISTINCT PO_ID FROM P_ZPRPZ_KLUCZE(:PI_ZPRPZ_IDS)) K
        JOIN ZUZYCIE_SUROWCOW S ON S.FK_ZSR_ZPRPZ = K.PO_ID AND S.FK_DPZ > 0
        ORDER BY S.ID INTO :ZSR, :DPZ DO
    BEGIN
        KLUCZ = 'ZPRPZ_WYDAJ_' || ZSR;
        ILOSC = CAST(RDB$GET_CONTEXT('USER_TRANSACTION', KLUCZ) AS NUMERIC(18,4));
        IF (ILOSC IS NOT NULL) THEN
        BEGIN
            RDB$SET_CONTEXT('USER_TRANSACTION', KLUCZ, NULL);
            EXECUTE PROCEDURE P_DPZ_REZERWUJ(:DPZ, :ILOSC, 1) RETURNING_VALUES :R;
        END
    END
END^

CREATE PROCEDURE P_ZPRPZ_WYDAJ_SUROWCE (PI_ZPRPZ_IDS BLOB SUB_TYPE TEXT, PI_WYSTAW INTEGER, PI_PRC_ID INTEGER,
        PI_MGZ_ID INTEGER)
    RETURNS (PO_WYNIK INTEGER, PO_ILE_DOKUMENTOW INTEGER)
AS
BEGIN
    PO_ILE_DOKUMENTOW = 0;
    PO_WYNIK = -1630;
    IF (EXISTS (SELECT 1 FROM P_ZPRPZ_KLUCZE(:PI_ZPRPZ_IDS) WHERE PO_ID < 0)) THEN
        EXIT;
    /* The complete issue's shortage answered before anything is made. */
    PO_WYNIK = -1621;
    IF (COALESCE(PI_WYSTAW, 0) = 0
        AND EXISTS (SELECT 1 FROM P_ZPRPZ_WYDAJ_BRAKI(:PI_ZPRPZ_IDS) B
                    WHERE NOT EXISTS (SELECT 1 FROM MAGAZYNY M
                                      WHERE M.ID <> B.PO_MGZ_ID
                                        AND (COALESCE(:PI_MGZ_ID, 0) <= 0 OR M.ID = :PI_MGZ_ID)
                                        AND F_STN_WOLNE(B.PO_PRD_ID, M.ID) >= B.PO_BRAK))) THEN
        EXIT;
    BEGIN
        EXECUTE PROCEDURE P_ZPRPZ_WYDAJ_SUROWCE_KROKI(:PI_ZPRPZ_IDS, COALESCE(:PI_WYSTAW, 0),
                                                      COALESCE(:PI_PRC_ID, 0), COALESCE(:PI_MGZ_ID, 0))
        RETURNING_VALUES :PO_WYNIK;
        WHEN EXCEPTION E_DEW_ODMOWA DO
            PO_WYNIK = CAST(RDB$GET_CONTEXT('USER_TRANSACTION', 'DEW_ODMOWA') AS INTEGER);
        WHEN GDSCODE LOCK_CONFLICT, GDSCODE UPDATE_CONFLICT, GDSCODE DEADLOCK DO
            PO_WYNIK = -110;
    END
    PO_ILE_DOKUMENTOW = MAXVALUE(PO_WYNIK, 0);
END^

CREATE PROCEDURE P_ZPRPZ_WYDAJ_SUROWCE_PRAC (PI_ZPRPZ_IDS BLOB SUB_TYPE TEXT, PI_PRC_ID INTEGER, PI_MGZ_ID INTEGER,
        PI_TEMP_ID INTEGER)
    RETURNS (PO_WYNIK INTEGER)
AS
    DECLARE ZSR INTEGER;
    DECLARE ZPRPZ INTEGER;
    DECLARE ZPR INTEGER;
    DECLARE PRD INTEGER;
    DECLARE MGZ INTEGER;
    DECLARE ILOSC NUMERIC(18,4);
    DECLARE STAN NUMERIC(18,4);
BEGIN
    PO_WYNIK = -1622;
    IF (NOT EXISTS (SELECT 1 FROM PRACOWNICY WHERE ID = :PI_PRC_ID AND NIEAKTYWNY = 0)) THEN
        EXIT;
    PO_WYNIK = -1630;
    IF (EXISTS (SELECT 1 FROM P_ZPRPZ_KLUCZE(:PI_ZPRPZ_IDS) WHERE PO_ID < 0)) THEN
        EXIT;
    PO_WYNIK = 0;
    FOR SELECT L.ID, L.FK_ZPRPZ, L.FK_ZPR, L.FK_PRD, IIF(:PI_MGZ_ID > 0, :PI_MGZ_ID, L.FK_MGZ),
               S.ILOSC_ZUZYTA - COALESCE((SELECT SUM(IIF(R.TYP = 0, R.ILOSC, IIF(R.TYP = 2, -R.ILOSC, 0)))
                                          FROM PRACOWNICY_REZERWACJE R
                                          WHERE R.FK_PRZR_ZPRPZ = L.FK_ZPRPZ AND R.FK_PRZR_PRD = L.FK_PRD), 0)
        FROM (SELECT DISTINCT PO_ID FROM P_ZPRPZ_KLUCZE(:PI_ZPRPZ_IDS)) K
        JOIN V_ZSR_SUROWIEC L ON L.ID = K.PO_ID
        JOIN ZUZYCIE_SUROWCOW S ON S.ID = L.ID
        WHERE L.STATUS < 4 AND L.FK_PRD IS NOT NULL
        ORDER BY L.ID
        INTO :ZSR, :ZPRPZ, :ZPR, :PRD, :MGZ, :ILOSC DO
    BEGIN
        STAN = (SELECT ILOSC FROM STANY WHERE FK_PRD = :PRD AND FK_MGZ = :MGZ);
        IF (ILOSC > 0 AND ILOSC <= COALESCE(STAN, -1)) THEN
        BEGIN
            INSERT INTO PRACOWNICY_REZERWACJE (ID, DATA, FK_PRZR_PRC, FK_PRZR_PRD, FK_PRZR_MGZ, FK_PRZR_ZPR,
                                               FK_PRZR_ZPRPZ, ILOSC, TYP, TEMP_ID)
            VALUES (NEXT VALUE FOR G_PRZR_ID, CURRENT_TIMESTAMP, :PI_PRC_ID, :PRD, :MGZ, :ZPR, :ZPRPZ, :ILOSC, 0,
                    COALESCE(:PI_TEMP_ID, 0));
            PO_WYNIK = PO_WYNIK + 1;
        END
    END
END^

SET TERM ; ^

COMMIT;
