-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Withdrawal of production items.

  P_ZPRPZ_WYCOFAJ_Z_PLANOWANIA  the unattached items of the serial number PI_NSR_ID (FK_ZPR NULL) are
                                deleted with their components and those components' lines (their
                                reservations released with them); the serial number's STATUS_PRODUKCJI
                                becomes -1 ("Nie dotyczy"). PI_ILOSC is the unattached quantity the
                                caller read: another one (changed since) refuses. Refusals, nothing
                                written: -1078 an unknown serial number, -1601 an item of it on an
                                order, -1612 a quantity that is not the unattached one (changed since read).
  P_ZPRPZ_WYCOFAJ               an item at 1, 2 or 3 on an order goes back into its serial number's
                                unattached item (its quantity, and its components with their lines and
                                reservations; the item itself becomes the unattached one when there is
                                none); its stages and their assignments are deleted; its work-time
                                registrations and their quantities are kept, unlinked from stage and
                                item; the order's status follows. Refusals, nothing written: -241 an
                                unattached item or one not at 1..3, -390 an open registration of the
                                item, -2021 a quality control naming the item or one of its stages.
  P_ZPRPZ_USUN                  an item at 4: its receipt, then its issues, returned to draft and deleted
                                (P_DEW_2TO1, P_DEW_USUN: the ledger unposts them; the batch reservations
                                the issues consumed go back to the component lines), then withdrawn as
                                above; PO_PRD_ID its product. The documents' refusals (-707 a receipt
                                drawn from or reserved since, -1266 a closed valuation period) are
                                answered unchanged and nothing changes; -241 an item not at 4.
  P_ZPRPZ_WYCOFAJ_KROKI and P_ZPRPZ_USUN_KROKI run the steps as one statement.
*/

SET TERM ^ ;

CREATE PROCEDURE P_ZPRPZ_WYCOFAJ_Z_PLANOWANIA (PI_NSR_ID INTEGER, PI_ILOSC INTEGER)
    RETURNS (PO_WYNIK INTEGER)
AS
    DECLARE POZ INTEGER;
    DECLARE DPZ INTEGER;
    DECLARE WOLNE NUMERIC(18,4);
BEGIN
    PO_WYNIK = -1078;
    IF (NOT EXISTS (SELECT 1 FROM NUMERY_SERYJNE WHERE ID = :PI_NSR_ID)) THEN
        EXIT;
    PO_WYNIK = -1601;
    IF (EXISTS (SELECT 1 FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE FK_NSR = :PI_NSR_ID AND FK_ZPR IS NOT NULL)) THEN
        EXIT;
    PO_WYNIK = -1612;
    SELECT COALESCE(SUM(ZPRPZ_ILOSC), 0) FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE FK_NSR = :PI_NSR_ID
    INTO :WOLNE;
    IF (WOLNE IS DISTINCT FROM CAST(PI_ILOSC AS NUMERIC(18,4))) THEN
        EXIT;
    FOR SELECT ID FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE FK_NSR = :PI_NSR_ID AND FK_ZPR IS NULL INTO :POZ DO
    BEGIN
        FOR SELECT FK_DPZ FROM ZUZYCIE_SUROWCOW WHERE FK_ZSR_ZPRPZ = :POZ AND FK_DPZ > 0 INTO :DPZ DO
        BEGIN
            UPDATE ZUZYCIE_SUROWCOW SET FK_DPZ = 0 WHERE FK_DPZ = :DPZ AND FK_ZSR_ZPRPZ = :POZ;
            DELETE FROM DOKUMENTY_POZYCJE WHERE ID = :DPZ;
        END
        DELETE FROM ZUZYCIE_SUROWCOW WHERE FK_ZSR_ZPRPZ = :POZ;
        DELETE FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE ID = :POZ;
    END
    UPDATE NUMERY_SERYJNE SET STATUS_PRODUKCJI = -1 WHERE ID = :PI_NSR_ID;
    PO_WYNIK = 1;
END^

/* The checks both withdrawals share: 1 when the item may go, else the code. */
CREATE PROCEDURE P_ZPRPZ_WYCOFAJ_SPRAWDZ (PI_ZPRPZ_ID INTEGER, PI_STATUS_OD INTEGER, PI_STATUS_DO INTEGER)
    RETURNS (PO_WYNIK INTEGER)
AS
BEGIN
    PO_WYNIK = -241;
    IF (NOT EXISTS (SELECT 1 FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE ID = :PI_ZPRPZ_ID AND FK_ZPR IS NOT NULL
                    AND STATUS BETWEEN :PI_STATUS_OD AND :PI_STATUS_DO)) THEN
        EXIT;
    PO_WYNIK = -390;
    IF (EXISTS (SELECT 1 FROM ETAPY_CZASY WHERE FK_ECZ_ZPRPZ = :PI_ZPRPZ_ID AND DATA_START IS NOT NULL
                AND DATA_STOP IS NULL)
        OR EXISTS (SELECT 1 FROM ETAPY_PRODUKCJI E JOIN ETAPY_CZASY W ON W.FK_ECZ_EPR = E.ID
                   WHERE E.FK_ZPRPZ = :PI_ZPRPZ_ID AND W.DATA_START IS NOT NULL AND W.DATA_STOP IS NULL)) THEN
        EXIT;
    PO_WYNIK = -2021;
    IF (EXISTS (SELECT 1 FROM KONTROLA_JAKOSCI WHERE FK_ZPRPZ = :PI_ZPRPZ_ID)
        OR EXISTS (SELECT 1 FROM ETAPY_PRODUKCJI E JOIN KONTROLA_JAKOSCI K ON K.FK_EPR = E.ID
                   WHERE E.FK_ZPRPZ = :PI_ZPRPZ_ID)) THEN
        EXIT;
    PO_WYNIK = 1;
END^

CREATE PROCEDURE P_ZPRPZ_WYCOFAJ_KROKI (PI_ZPRPZ_ID INTEGER)
AS
    DECLARE EPR INTEGER;
    DECLARE NSR INTEGER;
    DECLARE ILOSC NUMERIC(18,4);
    DECLARE WOLNA INTEGER;
BEGIN
    FOR SELECT ID FROM ETAPY_PRODUKCJI WHERE FK_ZPRPZ = :PI_ZPRPZ_ID INTO :EPR DO
    BEGIN
        UPDATE ETAPY_CZASY SET FK_ECZ_EPR = NULL, FK_ECZ_ZPRPZ = NULL WHERE FK_ECZ_EPR = :EPR;
        DELETE FROM PRZYDZIAL_PRACOWNIKOW WHERE FK_PPR_EPR = :EPR;
    END
    UPDATE ETAPY_CZASY SET FK_ECZ_ZPRPZ = NULL WHERE FK_ECZ_ZPRPZ = :PI_ZPRPZ_ID;
    DELETE FROM PRZYDZIAL_PRACOWNIKOW WHERE FK_PPR_ZPRPZ = :PI_ZPRPZ_ID;
    UPDATE ZUZYCIE_SUROWCOW SET FK_ZSR_EPR = NULL WHERE FK_ZSR_ZPRPZ = :PI_ZPRPZ_ID AND FK_ZSR_EPR IS NOT NULL;
    DELETE FROM ETAPY_PRODUKCJI WHERE FK_ZPRPZ = :PI_ZPRPZ_ID;
    DELETE FROM DOKUMENTY_PRODUKCJA WHERE FK_ZPRPZ = :PI_ZPRPZ_ID;
    SELECT FK_NSR, ZPRPZ_ILOSC FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE ID = :PI_ZPRPZ_ID INTO :NSR, :ILOSC;
    IF (NSR > 0) THEN
        SELECT FIRST 1 ID FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE FK_NSR = :NSR AND FK_ZPR IS NULL ORDER BY ID
        INTO :WOLNA;
    IF (WOLNA IS NULL) THEN
        UPDATE ZLECENIE_PRODUKCYJNE_POZYCJE SET FK_ZPR = NULL, STATUS = 1, RD_ILOSC_ETAPOW = 0, DATA_ROZPOCZECIA = NULL,
            DATA_ZAKONCZENIA = NULL, ZPRPZ_ILOSC_WYPRODUKOWANA = 0
        WHERE ID = :PI_ZPRPZ_ID;
    ELSE
    BEGIN
        UPDATE ZUZYCIE_SUROWCOW SET FK_ZSR_ZPRPZ = :WOLNA WHERE FK_ZSR_ZPRPZ = :PI_ZPRPZ_ID;
        UPDATE ZLECENIE_PRODUKCYJNE_POZYCJE SET ZPRPZ_ILOSC = ZPRPZ_ILOSC + :ILOSC WHERE ID = :WOLNA;
        DELETE FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE ID = :PI_ZPRPZ_ID;
    END
END^

CREATE PROCEDURE P_ZPRPZ_WYCOFAJ (PI_ZPRPZ_ID INTEGER)
    RETURNS (PO_WYNIK INTEGER)
AS
BEGIN
    EXECUTE PROCEDURE P_ZPRPZ_WYCOFAJ_SPRAWDZ(:PI_ZPRPZ_ID, 1, 3) RETURNING_VALUES :PO_WYNIK;
    IF (PO_WYNIK <= 0) THEN
        EXIT;
    EXECUTE PROCEDURE P_ZPRPZ_WYCOFAJ_KROKI(:PI_ZPRPZ_ID);
    PO_WYNIK = 1;
END^

/*
  The batch reservations the unposting put back on the item's issue lines of PI_DEW_ID go back to
  the component lines they came from (P_ZPRPZ_3TO4_SKLADNIK moved them): each issue line pairs with
  the component of the same product in the document's warehouse at the same place in key order.
*/
CREATE PROCEDURE P_ZPRPZ_USUN_REZERWACJE (PI_ZPRPZ_ID INTEGER, PI_DEW_ID INTEGER)
AS
    DECLARE MGZ INTEGER;
    DECLARE DPZ INTEGER;
    DECLARE PRD INTEGER;
    DECLARE N INTEGER;
    DECLARE SKLADNIK INTEGER;
BEGIN
    SELECT FK_MGZ FROM DOKUMENTY_EWIDENCJA WHERE ID = :PI_DEW_ID INTO :MGZ;
    FOR SELECT D.ID, D.FK_PRD, (SELECT COUNT(*) FROM DOKUMENTY_POZYCJE X
                                WHERE X.FK_DEW = D.FK_DEW AND X.FK_PRD = D.FK_PRD AND X.ID < D.ID)
        FROM DOKUMENTY_POZYCJE D
        WHERE D.FK_DEW = :PI_DEW_ID AND EXISTS (SELECT 1 FROM REZERWACJE Z WHERE Z.FK_RZW_DPZ = D.ID
                                                AND Z.FK_RZW_PRT IS NOT NULL)
        ORDER BY D.ID
        INTO :DPZ, :PRD, :N DO
    BEGIN
        SKLADNIK = NULL;
        SELECT FIRST 1 SKIP (:N) Z.FK_DPZ FROM ZUZYCIE_SUROWCOW Z JOIN DOKUMENTY_POZYCJE C ON C.ID = Z.FK_DPZ
        WHERE Z.FK_ZSR_ZPRPZ = :PI_ZPRPZ_ID AND Z.ILOSC_ZUZYTA > 0 AND C.FK_PRD = :PRD AND C.RD_FK_MGZ = :MGZ
        ORDER BY Z.ID
        INTO :SKLADNIK;
        IF (SKLADNIK IS NOT NULL) THEN
            UPDATE REZERWACJE SET FK_RZW_DPZ = :SKLADNIK WHERE FK_RZW_DPZ = :DPZ AND FK_RZW_PRT IS NOT NULL;
    END
END^

/* One document of the item back to draft and deleted; a refusal through P_DEW_ODMOWA. */
CREATE PROCEDURE P_ZPRPZ_USUN_DOKUMENT (PI_ZPRPZ_ID INTEGER, PI_DEW_ID INTEGER)
AS
    DECLARE R INTEGER;
    DECLARE X INTEGER;
BEGIN
    DELETE FROM DOKUMENTY_PRODUKCJA WHERE FK_DEW_ROZCHOD = :PI_DEW_ID OR FK_DEW_PRZYCHOD = :PI_DEW_ID;
    IF ((SELECT STATUS FROM DOKUMENTY_EWIDENCJA WHERE ID = :PI_DEW_ID) = 2) THEN
    BEGIN
        EXECUTE PROCEDURE P_DEW_2TO1(:PI_DEW_ID) RETURNING_VALUES :R, :X;
        IF (R <= 0) THEN
            EXECUTE PROCEDURE P_DEW_ODMOWA(:R);
    END
    EXECUTE PROCEDURE P_ZPRPZ_USUN_REZERWACJE(:PI_ZPRPZ_ID, :PI_DEW_ID);
    EXECUTE PROCEDURE P_DEW_USUN(:PI_DEW_ID) RETURNING_VALUES :R, :X;
    IF (R <= 0) THEN
        EXECUTE PROCEDURE P_DEW_ODMOWA(:R);
END^

CREATE PROCEDURE P_ZPRPZ_USUN_KROKI (PI_ZPRPZ_ID INTEGER)
AS
    DECLARE DEW INTEGER;
BEGIN
    /* The item's own issues and receipt; a transfer that brought its materials (both keys) stays. */
    FOR SELECT FK_DEW_PRZYCHOD FROM DOKUMENTY_PRODUKCJA WHERE FK_ZPRPZ = :PI_ZPRPZ_ID AND FK_DEW_PRZYCHOD IS NOT NULL
        AND FK_DEW_ROZCHOD IS NULL ORDER BY ID INTO :DEW DO
        EXECUTE PROCEDURE P_ZPRPZ_USUN_DOKUMENT(:PI_ZPRPZ_ID, :DEW);
    FOR SELECT FK_DEW_ROZCHOD FROM DOKUMENTY_PRODUKCJA WHERE FK_ZPRPZ = :PI_ZPRPZ_ID AND FK_DEW_ROZCHOD IS NOT NULL
        AND FK_DEW_PRZYCHOD IS NULL ORDER BY ID INTO :DEW DO
        EXECUTE PROCEDURE P_ZPRPZ_USUN_DOKUMENT(:PI_ZPRPZ_ID, :DEW);
    EXECUTE PROCEDURE P_ZPRPZ_WYCOFAJ_KROKI(:PI_ZPRPZ_ID);
END^

CREATE PROCEDURE P_ZPRPZ_USUN (PI_ZPRPZ_ID INTEGER)
    RETURNS (PO_WYNIK INTEGER, PO_PRD_ID INTEGER)
AS
BEGIN
    SELECT COALESCE(R.FK_PRD, N.FK_PRD, 0) FROM ZLECENIE_PRODUKCYJNE_POZYCJE Z
    LEFT JOIN RECEPTURY R ON R.ID = Z.FK_ZPRPZ_RCP
    LEFT JOIN NUMERY_SERYJNE N ON N.ID = Z.FK_NSR
    WHERE Z.ID = :PI_ZPRPZ_ID INTO :PO_PRD_ID;
    PO_PRD_ID = COALESCE(PO_PRD_ID, 0);
    EXECUTE PROCEDURE P_ZPRPZ_WYCOFAJ_SPRAWDZ(:PI_ZPRPZ_ID, 4, 4) RETURNING_VALUES :PO_WYNIK;
    IF (PO_WYNIK <= 0) THEN
        EXIT;
    BEGIN
        EXECUTE PROCEDURE P_ZPRPZ_USUN_KROKI(:PI_ZPRPZ_ID);
        PO_WYNIK = 1;
        WHEN EXCEPTION E_DEW_ODMOWA DO
            PO_WYNIK = CAST(RDB$GET_CONTEXT('USER_TRANSACTION', 'DEW_ODMOWA') AS INTEGER);
    END
END^

SET TERM ; ^

COMMIT;
