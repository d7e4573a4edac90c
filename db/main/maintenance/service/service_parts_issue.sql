-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The issue of a service order's parts (maintenance/service/service_failure_tables.sql,
  maintenance/service/service_order_rules.sql) from the parts warehouse (MAGAZYNY.MAGAZYN_CZESCI 1, the system's
  own first) as an internal issue document ("RW") approved through P_DEW_1TO2
  (documents/headers/status_procedures.sql), so the stock leaves through the ledger.

  What is to be issued of an order: per part (SERWIS_CZESCI.FK_SCZ_PRD) the used quantity
  (ILOSC_WYKONANA) less what the approved issue lines of the order (FK_DPZ_SRW) of that part
  already took; a part not kept in stock is always there, a kept one as far as the warehouse's
  free stock goes.

  P_SCZ_SPRAWDZ_WYDANIE_CZESCI (PI_SRW_ID) the number of parts of an executed order (STATUS 2)
                to be issued, 0 when none; -911 an unknown order.
  P_SCZ_WYDAJ_CZESCI (PI_SRW_ID, PI_TYLKO_WSZYSTKO) an approved "RW" of the parts warehouse with
                one line per part to be issued (FK_DPZ_SRW the order, FK_DPZ_MSZ its object) at the
                stock's weighted purchase price;
                PI_TYLKO_WSZYSTKO 1 with a part short: -1681 and nothing written (the caller asks
                whether to issue what there is); 0 when the warehouse holds none of the parts or
                there is no parts warehouse; an order not executed -241, unknown -911; the
                ledger's refusal with nothing written. PO_WYNIK the document.

  Every approved issue line of an order (FK_DPZ_SRW; group 0, direction -1, as V_DPZ_MSZ lists them),
  made here or by hand on an RW or WZ, has one automatic cost row that T_DPZ_SERWIS_KOSZT keeps: the
  part's cost type, real, the line in FK_SSZ_DPZ, KOSZT = ILOSC x CENA_ZAKUPU rounded to grosze (so a
  valuation's new price follows; a line not priced yet at the stock's weighted purchase price), the first activity of the order that used the part; the row goes when
  the line leaves status 2, leaves the order or is deleted. A cost row entered by hand is never touched.
*/

SET TERM ^ ;

CREATE TRIGGER T_DPZ_SERWIS_KOSZT FOR DOKUMENTY_POZYCJE ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 50
AS
    DECLARE V_DPZ INTEGER;
    DECLARE V_KOSZT NUMERIC(18,2);
    DECLARE V_CENA NUMERIC(18,4);
    DECLARE V_SDZ INTEGER;
BEGIN
    IF (UPDATING) THEN
        IF (NEW.FK_DPZ_SRW IS NOT DISTINCT FROM OLD.FK_DPZ_SRW AND NEW.RD_STATUS = OLD.RD_STATUS
            AND NEW.ILOSC = OLD.ILOSC AND NEW.CENA_ZAKUPU IS NOT DISTINCT FROM OLD.CENA_ZAKUPU
            AND NEW.FK_PRD = OLD.FK_PRD AND NEW.FK_DPZ_MSZ IS NOT DISTINCT FROM OLD.FK_DPZ_MSZ
            AND NEW.RD_DKM_KIERUNEK = OLD.RD_DKM_KIERUNEK AND NEW.RD_DKM_GRUPA = OLD.RD_DKM_GRUPA) THEN
            EXIT;
    V_DPZ = IIF(DELETING, OLD.ID, NEW.ID);
    IF (DELETING OR NEW.FK_DPZ_SRW IS NULL OR NEW.RD_STATUS <> 2 OR NEW.RD_DKM_GRUPA <> 0
        OR NEW.RD_DKM_KIERUNEK <> -1) THEN
    BEGIN
        DELETE FROM SERWIS_SZCZEGOLY WHERE FK_SSZ_DPZ = :V_DPZ AND AUTOMAT = 1;
        EXIT;
    END
    IF (EXISTS (SELECT 1 FROM SERWIS_SZCZEGOLY WHERE FK_SSZ_DPZ = :V_DPZ AND AUTOMAT <> 1)) THEN
        EXIT;
    /* A line the issue valuation has not priced yet goes at the stock's weighted purchase price. */
    V_CENA = NEW.CENA_ZAKUPU;
    IF (COALESCE(V_CENA, 0) = 0) THEN
        SELECT SREDNIOWAZONA_CENA_ZAKUPU FROM STANY WHERE FK_PRD = NEW.FK_PRD AND FK_MGZ = NEW.RD_FK_MGZ
        INTO :V_CENA;
    V_KOSZT = CAST(ROUND(NEW.ILOSC * COALESCE(V_CENA, 0), 2) AS NUMERIC(18,2));
    SELECT FIRST 1 NULLIF(C.FK_SCZ_SDZ, 0) FROM SERWIS_CZESCI C
    WHERE C.FK_SCZ_SRW = NEW.FK_DPZ_SRW AND C.FK_SCZ_PRD = NEW.FK_PRD
    ORDER BY IIF(C.ILOSC_WYKONANA > 0, 0, 1), C.ID
    INTO :V_SDZ;
    UPDATE SERWIS_SZCZEGOLY
    SET FK_SSZ_SRW = NEW.FK_DPZ_SRW, KOSZT = :V_KOSZT, FK_SSZ_SST = 2, RZECZYWISTY = 1, FK_SSZ_SDZ = :V_SDZ,
        FK_SSZ_PRD = NEW.FK_PRD,
        FK_SSZ_MSZ = COALESCE(NEW.FK_DPZ_MSZ, (SELECT FK_SRW_MSZ FROM SERWIS WHERE ID = NEW.FK_DPZ_SRW))
    WHERE FK_SSZ_DPZ = :V_DPZ AND AUTOMAT = 1;
    IF (ROW_COUNT = 0) THEN
        INSERT INTO SERWIS_SZCZEGOLY (ID, FK_SSZ_SRW, KOSZT, UZT_ID, FK_SSZ_SST, AUTOMAT, RZECZYWISTY, FK_SSZ_SDZ,
               FK_SSZ_PRD, FK_SSZ_DPZ, FK_SSZ_MSZ)
        VALUES (NEXT VALUE FOR G_SSZ_ID, NEW.FK_DPZ_SRW, :V_KOSZT, NEW.UZT_ID, 2, 1, 1, :V_SDZ, NEW.FK_PRD, :V_DPZ,
                COALESCE(NEW.FK_DPZ_MSZ, (SELECT FK_SRW_MSZ FROM SERWIS WHERE ID = NEW.FK_DPZ_SRW)));
END^

/* Per part of an order: what is still to be issued and what of it the parts warehouse gives. */
CREATE PROCEDURE P_SCZ_DO_WYDANIA (PI_SRW_ID INTEGER, PI_MGZ_ID INTEGER)
    RETURNS (PO_PRD_ID INTEGER, PO_ILOSC NUMERIC(18,4), PO_DOSTEPNE NUMERIC(18,4))
AS
    DECLARE KONTROLUJ INTEGER;
BEGIN
    FOR SELECT C.FK_SCZ_PRD, SUM(C.ILOSC_WYKONANA) - COALESCE((SELECT SUM(P.ILOSC) FROM DOKUMENTY_POZYCJE P
                                   WHERE P.FK_DPZ_SRW = :PI_SRW_ID AND P.FK_PRD = C.FK_SCZ_PRD AND P.RD_STATUS = 2
                                     AND P.RD_DKM_KIERUNEK = -1), 0),
               MAX(R.KONTROLUJ_STAN)
        FROM SERWIS_CZESCI C JOIN PRODUKTY R ON R.ID = C.FK_SCZ_PRD
        WHERE C.FK_SCZ_SRW = :PI_SRW_ID
        GROUP BY C.FK_SCZ_PRD
        INTO :PO_PRD_ID, :PO_ILOSC, :KONTROLUJ DO
    BEGIN
        IF (PO_ILOSC > 0) THEN
        BEGIN
            PO_DOSTEPNE = PO_ILOSC;
            IF (KONTROLUJ = 1) THEN
                PO_DOSTEPNE = MINVALUE(PO_ILOSC, MAXVALUE(COALESCE(
                    (SELECT PO_WOLNE FROM P_STN_WOLNE(:PO_PRD_ID, :PI_MGZ_ID)), 0), 0));
            SUSPEND;
        END
    END
END^

/* The order's answer: 1 an executed order, -241 another status, -911 none, 0 for the key 0 or NULL. */
CREATE PROCEDURE P_SCZ_ZLECENIE (PI_SRW_ID INTEGER)
    RETURNS (PO_WYNIK INTEGER)
AS
    DECLARE STATUS INTEGER;
BEGIN
    PO_WYNIK = 0;
    IF (COALESCE(PI_SRW_ID, 0) = 0) THEN
        EXIT;
    PO_WYNIK = -911;
    SELECT STATUS FROM SERWIS WHERE ID = :PI_SRW_ID INTO :STATUS;
    IF (STATUS IS NULL) THEN
        EXIT;
    PO_WYNIK = IIF(STATUS = 2, 1, -241);
END^

CREATE PROCEDURE P_SCZ_SPRAWDZ_WYDANIE_CZESCI (PI_SRW_ID INTEGER)
    RETURNS (PO_WYNIK INTEGER)
AS
BEGIN
    EXECUTE PROCEDURE P_SCZ_ZLECENIE(:PI_SRW_ID) RETURNING_VALUES :PO_WYNIK;
    IF (PO_WYNIK = -241) THEN
        PO_WYNIK = 0;
    IF (PO_WYNIK <= 0) THEN
        EXIT;
    PO_WYNIK = (SELECT COUNT(*) FROM P_SCZ_DO_WYDANIA(:PI_SRW_ID, 0));
END^

CREATE PROCEDURE P_SCZ_WYDAJ_KROKI (PI_SRW_ID INTEGER, PI_MGZ_ID INTEGER)
    RETURNS (PO_WYNIK INTEGER)
AS
    DECLARE R INTEGER;
    DECLARE X INTEGER;
    DECLARE RW INTEGER;
    DECLARE MSZ INTEGER;
    DECLARE KNT INTEGER;
    DECLARE UZT INTEGER;
BEGIN
    SELECT FK_SRW_MSZ, FK_SRW_KNT, UZT_ID FROM SERWIS WHERE ID = :PI_SRW_ID INTO :MSZ, :KNT, :UZT;
    EXECUTE PROCEDURE P_DEW_UTWORZ((SELECT ID FROM DOKUMENTY WHERE KOD = 'RW'), :PI_MGZ_ID, :KNT, CURRENT_DATE, :UZT,
                                   NULL)
    RETURNING_VALUES :R, :RW;
    IF (R <= 0) THEN
        EXECUTE PROCEDURE P_DEW_ODMOWA(:R);
    INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, PRD_NAZWA, ILOSC, ILOSC_JM, CENA_ZAKUPU,
           CENA_WALUTA, CENA_WALUTA_JM_BAZOWA, FK_DPZ_SRW, FK_DPZ_MSZ, UZT_ID, LP)
    SELECT NEXT VALUE FOR G_DPZ_ID, :RW, D.PO_PRD_ID, R.FK_SVT_ZAKUP, R.KOD, R.NAZWA, D.PO_DOSTEPNE, D.PO_DOSTEPNE,
           COALESCE(S.SREDNIOWAZONA_CENA_ZAKUPU, 0), COALESCE(S.SREDNIOWAZONA_CENA_ZAKUPU, 0),
           COALESCE(S.SREDNIOWAZONA_CENA_ZAKUPU, 0), :PI_SRW_ID, :MSZ, COALESCE(:UZT, 0),
           ROW_NUMBER() OVER (ORDER BY R.KOD, R.ID)
    FROM P_SCZ_DO_WYDANIA(:PI_SRW_ID, :PI_MGZ_ID) D
    JOIN PRODUKTY R ON R.ID = D.PO_PRD_ID
    LEFT JOIN STANY S ON S.FK_PRD = D.PO_PRD_ID AND S.FK_MGZ = :PI_MGZ_ID
    WHERE D.PO_DOSTEPNE > 0;
    EXECUTE PROCEDURE P_DEW_1TO2(:RW, NULL) RETURNING_VALUES :R, :X;
    IF (R <= 0) THEN
        EXECUTE PROCEDURE P_DEW_ODMOWA(:R);
    PO_WYNIK = RW;
END^

CREATE PROCEDURE P_SCZ_WYDAJ_CZESCI (PI_SRW_ID BLOB SUB_TYPE TEXT, PI_TYLKO_WSZYSTKO BLOB SUB_TYPE TEXT)
    RETURNS (PO_WYNIK INTEGER)
AS
    DECLARE SRW INTEGER;
    DECLARE MGZ INTEGER;
BEGIN
    SRW = CAST(CAST(PI_SRW_ID AS VARCHAR(20)) AS INTEGER);
    EXECUTE PROCEDURE P_SCZ_ZLECENIE(:SRW) RETURNING_VALUES :PO_WYNIK;
    IF (PO_WYNIK <= 0) THEN
        EXIT;
    /* The order's row held: two issues of one order at once would issue its parts twice. */
    FOR SELECT ID FROM SERWIS WHERE ID = :SRW WITH LOCK INTO :MGZ DO
        MGZ = NULL;
    PO_WYNIK = 0;
    SELECT FIRST 1 ID FROM MAGAZYNY WHERE MAGAZYN_CZESCI = 1 ORDER BY SYSTEMOWY DESC, ID INTO :MGZ;
    IF (MGZ IS NULL OR NOT EXISTS (SELECT 1 FROM P_SCZ_DO_WYDANIA(:SRW, :MGZ) WHERE PO_DOSTEPNE > 0)) THEN
        EXIT;
    PO_WYNIK = -1681;
    IF (CAST(CAST(PI_TYLKO_WSZYSTKO AS VARCHAR(10)) AS INTEGER) = 1
        AND EXISTS (SELECT 1 FROM P_SCZ_DO_WYDANIA(:SRW, :MGZ) WHERE PO_DOSTEPNE < PO_ILOSC)) THEN
        EXIT;
    BEGIN
        EXECUTE PROCEDURE P_SCZ_WYDAJ_KROKI(:SRW, :MGZ) RETURNING_VALUES :PO_WYNIK;
        WHEN EXCEPTION E_DEW_ODMOWA DO
            PO_WYNIK = CAST(RDB$GET_CONTEXT('USER_TRANSACTION', 'DEW_ODMOWA') AS INTEGER);
    END
END^

SET TERM ; ^

COMMIT;
