-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The family of a batch, the split of a batch and the relocation of batches from collector rows.

  - Trigger T_PARTIE_ZRODLO_BI (before insert on PARTIE): a batch inserted without FK_PRT_ZRODLO
    (NULL or 0) holds its own key there, whoever inserts it. A batch counts as split when that
    column differs from its key or another batch names it; a family shares one value.
  - P_PRT_ROZDZIEL: splits PI_ILOSC off batch PI_PRT_ID into a new batch of the same product,
    number, supplier's number, expiry, location, flags and receipt line (the same purchase price and
    cost layer), named part of the family's first batch. The batch row is locked before it is
    read, and so is the stock row of its product and warehouse, which a reservation locks too: a
    split and a reservation of one batch never both take its free quantity. The quantity must be
    above 0 (-1262) and below the free quantity (-1076): what remains less what is reserved of it;
    a blocked batch may be split. PI_SPR_ID above 0 gives the part that status and blocks it, else
    the part keeps the source's status and block; PI_KJK_ID above 0 names the part's control, else
    it keeps the source's. The source keeps its issues and reservations; STANY does not change.
    PO_WYNIK 1 and PO_PRT_ID the new batch; -1326 an unknown batch; -1227 the stock row is held by
    another transaction.
  - P_PRT_ZMIANA_LOK_KOLEKTOR: every untaken "MM" collector row of the warehouse with no other target
    warehouse moves its batch (the product and batch found as the collector documents find them, 328 and
    stock/collectors/collector_documents.sql) to the location of the warehouse whose code is LOKALIZACJA_DOCELOWA,
    and the row is taken. Rows whose batch or location is not found stay untaken. PO_WYNIK 1.
*/

SET TERM ^ ;

CREATE TRIGGER T_PARTIE_ZRODLO_BI FOR PARTIE BEFORE INSERT
AS
BEGIN
    IF (COALESCE(NEW.FK_PRT_ZRODLO, 0) = 0) THEN
        NEW.FK_PRT_ZRODLO = NEW.ID;
END^

CREATE PROCEDURE P_PRT_ROZDZIEL (PI_PRT_ID INTEGER, PI_ILOSC NUMERIC(18,4), PI_SPR_ID INTEGER, PI_KJK_ID INTEGER)
    RETURNS (PO_WYNIK INTEGER, PO_PRT_ID INTEGER)
AS
    DECLARE PRD INTEGER;
    DECLARE DPZ INTEGER;
    DECLARE MGZ INTEGER;
    DECLARE WOLNE NUMERIC(18,4);
    DECLARE NIEUZYWANE NUMERIC(18,4);
    DECLARE ZNAK VARCHAR(255);
BEGIN
    PO_PRT_ID = 0;
    PO_WYNIK = -1262;
    IF (COALESCE(PI_ILOSC, 0) <= 0) THEN
        EXIT;
    PO_WYNIK = -1326;
    SELECT RD_FK_PRT_PRD, FK_PRT_DPZ FROM PARTIE WHERE ID = :PI_PRT_ID WITH LOCK INTO :PRD, :DPZ;
    IF (PRD IS NULL) THEN
        EXIT;
    SELECT RD_FK_MGZ FROM DOKUMENTY_POZYCJE WHERE ID = :DPZ INTO :MGZ;
    IF (MGZ IS NOT NULL) THEN
    BEGIN
        SELECT PO_WYNIK, PO_WOLNE FROM P_STN_ZABLOKUJ(:PRD, :MGZ) INTO :PO_WYNIK, :NIEUZYWANE;
        IF (PO_WYNIK < 0) THEN
            EXIT;
    END
    SELECT PO_WOLNE FROM P_PRT_WOLNE(:PI_PRT_ID, 1) INTO :WOLNE;
    PO_WYNIK = -1076;
    IF (PI_ILOSC >= COALESCE(WOLNE, 0)) THEN
        EXIT;
    PO_PRT_ID = NEXT VALUE FOR G_PRT_ID;
    /* A posted batch's quantity changes under the stock ledger's mark (v302). */
    ZNAK = RDB$SET_CONTEXT('USER_TRANSACTION', 'STN_KSIEGA', '1');
    INSERT INTO PARTIE (ID, NUMER_PARTII, TERMIN_WAZNOSCI, MATERIAL_POWIERZONY, FK_PRT_DPZ, FK_PRT_PBF, PRT_ILOSC,
            RD_FK_PRT_PRD, WYPRODUKOWANO, FK_PRT_SPR, FK_PRT_LKL, KONTROLA_JAKOSCI, FK_PRT_ZRODLO, PRT_ILOSC_MAX,
            FK_PRT_ZPRPZ, FK_PRT_PDPZ, ODPAD, PRT_NUMER_PARTII_DOSTAWCY, PRT_BLOKADA, FK_PRT_KJK)
    SELECT :PO_PRT_ID, NUMER_PARTII, TERMIN_WAZNOSCI, MATERIAL_POWIERZONY, FK_PRT_DPZ, FK_PRT_PBF, :PI_ILOSC,
           RD_FK_PRT_PRD, WYPRODUKOWANO, IIF(:PI_SPR_ID > 0, :PI_SPR_ID, FK_PRT_SPR), FK_PRT_LKL, KONTROLA_JAKOSCI,
           COALESCE(NULLIF(FK_PRT_ZRODLO, 0), ID), 0, FK_PRT_ZPRPZ, FK_PRT_PDPZ, ODPAD, PRT_NUMER_PARTII_DOSTAWCY,
           IIF(:PI_SPR_ID > 0, 1, PRT_BLOKADA), IIF(:PI_KJK_ID > 0, :PI_KJK_ID, FK_PRT_KJK)
    FROM PARTIE WHERE ID = :PI_PRT_ID;
    UPDATE PARTIE SET PRT_ILOSC = PRT_ILOSC - :PI_ILOSC WHERE ID = :PI_PRT_ID;
    ZNAK = RDB$SET_CONTEXT('USER_TRANSACTION', 'STN_KSIEGA', NULL);
    PO_WYNIK = 1;
END^

CREATE PROCEDURE P_PRT_ZMIANA_LOK_KOLEKTOR (PI_ID_MGZ INTEGER)
    RETURNS (PO_WYNIK INTEGER)
AS
    DECLARE DKL INTEGER;
    DECLARE PRD INTEGER;
    DECLARE PARTIA VARCHAR(50);
    DECLARE KOD VARCHAR(35);
    DECLARE PRT INTEGER;
    DECLARE LKL INTEGER;
BEGIN
    FOR SELECT D.ID, COALESCE(D.FK_PRD,
                   IIF((SELECT COUNT(*) FROM PRODUKTY P WHERE P.KOD = D.PRD_KOD OR P.KOD_KRESKOWY = D.PRD_KOD_KRESKOWY) = 1,
                       (SELECT MIN(P.ID) FROM PRODUKTY P WHERE P.KOD = D.PRD_KOD OR P.KOD_KRESKOWY = D.PRD_KOD_KRESKOWY),
                       NULL)),
               NULLIF(TRIM(D.PARTIA), ''), NULLIF(TRIM(D.LOKALIZACJA_DOCELOWA), '')
        FROM DOKUMENTY_KOLEKTOR D
        WHERE D.FK_MGZ = :PI_ID_MGZ AND D.TYP_OPERACJI = 'MM' AND D.ILOSC_WYKORZYSTANA < D.ILOSC
          AND COALESCE(D.FK_MGZ_DOCELOWY, D.FK_MGZ) = D.FK_MGZ
        ORDER BY D.ID
        INTO :DKL, :PRD, :PARTIA, :KOD DO
    BEGIN
        PRT = NULL;
        LKL = NULL;
        SELECT ID FROM LOKALIZACJE WHERE FK_LKL_MGZ = :PI_ID_MGZ AND KOD = :KOD INTO :LKL;
        SELECT FIRST 1 B.ID FROM PARTIE B JOIN DOKUMENTY_POZYCJE W ON W.ID = B.FK_PRT_DPZ
        WHERE B.RD_FK_PRT_PRD = :PRD AND B.NUMER_PARTII = :PARTIA AND W.RD_FK_MGZ = :PI_ID_MGZ AND W.RD_STATUS = 2
        ORDER BY B.ID
        INTO :PRT;
        IF (PRT IS NOT NULL AND LKL IS NOT NULL) THEN
        BEGIN
            UPDATE PARTIE SET FK_PRT_LKL = :LKL WHERE ID = :PRT;
            UPDATE DOKUMENTY_KOLEKTOR SET ILOSC_WYKORZYSTANA = ILOSC WHERE ID = :DKL;
        END
    END
    PO_WYNIK = 1;
END^

SET TERM ; ^

COMMIT;
