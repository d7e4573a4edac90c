-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Imported receipt lines (stock/collectors/import_staging.sql) matched to products and units, and carried into a
  document's receipt buffer (stock/buffers/buffers_reservations.sql) once all of a login's lines are matched.
  Texts compare in the default collation, so letter case is ignored. An index of that collation finds an
  equal code by scanning every code it begins (B1 reads B10..B19999), so the codes are looked up through
  indexes of their upper-case text in the binary collation, the default collation's equality still
  deciding; that equality is written on an expression (KOD || '') so that no index of the column is
  chosen for it.

  P_PBFIMP_JEDNOSTKA       the unit of a product that an imported unit text names: a symbol of its
                           units (PRD_2_JM), its own base unit, then a symbol of its units of
                           delivery (V_JM_DOSTAWY) for one of the two contractors or for all; an
                           empty text names the base unit. PO_FK_JM NULL when none.
  P_PBFIMP_STATUSY         the product, unit (with its code and factors) and status each staging
                           row of a user and login would get (the matching of
                           P_DOPASUJ_KLUCZE_PRD_JM), in LP order.
  P_ZNAJDZ_KLUCZE_PRD_JM   PI_ID a staging row with its product: FK_JM and the final STATUS (-3 no
                           such unit, -4 quantity 0, else 1), the supplier of the row counting for
                           the units of delivery. PO_WYNIK 1 when matched, 0 otherwise, -1326 for
                           an unknown row.
  P_DOPASUJ_KLUCZE_PRD_JM  every staging row of PI_UZT_ID and PI_SESJA: a row without a product is
                           matched by its code, else its barcode, else its supplier's code among the
                           links (KNT_2_PRD) of the document's contractor (none -1, several -2);
                           then as above. Only when every row has status 1 are the rows carried in
                           LP order into receipt lines of PI_FK_DEW (quantity and price in the
                           matched unit, the product's purchase VAT rate, code and name, LP going
                           on from the document's) and deleted. PO_WYNIK the lines carried, 0 when
                           a row is unmatched (the statuses written in an autonomous transaction,
                           since the caller rolls a result of 0 back) or none is there, -111 for a
                           document not in entry or draft, -911 for an unknown one, -110 locked.
*/

CREATE INDEX IX_PRODUKTY_KOD_KRESKOWY ON PRODUKTY (KOD_KRESKOWY);
CREATE INDEX IX_KNT_2_PRD_KOD_U_DOSTAWCY ON KNT_2_PRD (KOD_U_DOSTAWCY);
CREATE INDEX IX_PRODUKTY_KOD_WIELKIE ON PRODUKTY COMPUTED BY (UPPER(KOD) COLLATE UTF8);
CREATE INDEX IX_PRODUKTY_KRESKOWY_WIELKIE ON PRODUKTY COMPUTED BY (UPPER(KOD_KRESKOWY) COLLATE UTF8);
CREATE INDEX IX_KNT_2_PRD_DOSTAWCY_WIELKIE ON KNT_2_PRD COMPUTED BY (UPPER(KOD_U_DOSTAWCY) COLLATE UTF8);

COMMIT;

SET TERM ^ ;

CREATE PROCEDURE P_PBFIMP_JEDNOSTKA (PI_FK_PRD INTEGER, PI_FK_KNT INTEGER, PI_FK_KNT2 INTEGER, PI_JM VARCHAR(7))
    RETURNS (PO_FK_JM INTEGER, PO_KOD VARCHAR(35), PO_LICZNIK NUMERIC(18,4), PO_MIANOWNIK NUMERIC(18,4))
AS
    DECLARE TEKST VARCHAR(7);
BEGIN
    TEKST = TRIM(COALESCE(PI_JM, ''));
    IF (TEKST = '') THEN
        SELECT P.FK_JM, J.KOD, 1, 1 FROM PRODUKTY P JOIN JM J ON J.ID = P.FK_JM WHERE P.ID = :PI_FK_PRD
        INTO :PO_FK_JM, :PO_KOD, :PO_LICZNIK, :PO_MIANOWNIK;
    ELSE
    BEGIN
        /* The product's own units by their product, each unit read by its key ("+ 0"): read from the
           few units first, every product's row of the unit was collected (all of them for "szt."). */
        SELECT FIRST 1 U.FK_JM, J.KOD, U.PRZELICZNIK_LICZNIK, U.PRZELICZNIK_MIANOWNIK
        FROM PRD_2_JM U JOIN JM J ON J.ID = U.FK_JM + 0
        WHERE U.FK_PRD = :PI_FK_PRD AND J.SYMBOL = :TEKST
        ORDER BY U.BAZOWA DESC, U.ID
        INTO :PO_FK_JM, :PO_KOD, :PO_LICZNIK, :PO_MIANOWNIK;
        IF (PO_FK_JM IS NULL) THEN
            SELECT P.FK_JM, J.KOD, 1, 1 FROM PRODUKTY P JOIN JM J ON J.ID = P.FK_JM
            WHERE P.ID = :PI_FK_PRD AND J.SYMBOL = :TEKST
            INTO :PO_FK_JM, :PO_KOD, :PO_LICZNIK, :PO_MIANOWNIK;
        IF (PO_FK_JM IS NULL) THEN
            /* The units of delivery (V_JM_DOSTAWY) read from the links themselves, for the same reason. */
            SELECT FIRST 1 D.FK_K2P_JM, J.KOD, D.JM_PRZELICZNIK_LICZNIK, D.JM_PRZELICZNIK_MIANOWNIK
            FROM KNT_2_PRD D JOIN JM J ON J.ID = D.FK_K2P_JM + 0
            WHERE D.FK_PRD = :PI_FK_PRD AND COALESCE(D.FK_KNT, 0) IN (:PI_FK_KNT, COALESCE(:PI_FK_KNT2, 0), 0)
              AND J.SYMBOL = :TEKST
            ORDER BY IIF(COALESCE(D.FK_KNT, 0) = 0, 1, 0), D.ID
            INTO :PO_FK_JM, :PO_KOD, :PO_LICZNIK, :PO_MIANOWNIK;
    END
    IF (PO_FK_JM IS NULL) THEN
        PO_KOD = NULL;
    SUSPEND;
END^

CREATE PROCEDURE P_ZNAJDZ_KLUCZE_PRD_JM (PI_ID INTEGER)
    RETURNS (PO_WYNIK INTEGER)
AS
    DECLARE PRD INTEGER;
    DECLARE KNT INTEGER;
    DECLARE TEKST VARCHAR(7);
    DECLARE ILOSC NUMERIC(18,4);
    DECLARE FJM INTEGER;
    DECLARE STAN INTEGER;
BEGIN
    PO_WYNIK = -1326;
    SELECT FK_PRD, FK_KNT_DOSTAWCA, JM, ILOSC FROM PRZYCHODY_BUFOR_IMPORT WHERE ID = :PI_ID
    INTO :PRD, :KNT, :TEKST, :ILOSC;
    IF (ROW_COUNT = 0) THEN
        EXIT;
    PO_WYNIK = 0;
    IF (PRD IS NULL) THEN
        EXIT;
    SELECT PO_FK_JM FROM P_PBFIMP_JEDNOSTKA(:PRD, COALESCE(:KNT, 0), 0, :TEKST) INTO :FJM;
    STAN = IIF(FJM IS NULL, -3, IIF(ILOSC = 0, -4, 1));
    UPDATE PRZYCHODY_BUFOR_IMPORT SET FK_JM = :FJM, STATUS = :STAN WHERE ID = :PI_ID;
    PO_WYNIK = IIF(STAN = 1, 1, 0);
END^

/* The status each staging row of the user and login would get, in LP order (see the head). */
CREATE PROCEDURE P_PBFIMP_STATUSY (PI_UZT_ID INTEGER, PI_SESJA INTEGER, PI_FK_KNT INTEGER)
    RETURNS (PO_ID INTEGER, PO_FK_PRD INTEGER, PO_FK_JM INTEGER, PO_STATUS INTEGER, PO_FK_KNT INTEGER,
             PO_JM VARCHAR(7), PO_ILOSC NUMERIC(18,4), PO_CENA NUMERIC(18,4), PO_JM_KOD VARCHAR(35),
             PO_LICZNIK NUMERIC(18,4), PO_MIANOWNIK NUMERIC(18,4))
AS
    DECLARE KOD VARCHAR(35);
    DECLARE KOD_KRESKOWY VARCHAR(20);
    DECLARE KOD_U_DOSTAWCY VARCHAR(50);
    DECLARE ILE INTEGER;
BEGIN
    FOR SELECT ID, FK_PRD, FK_KNT_DOSTAWCA, TRIM(COALESCE(KOD, '')), TRIM(COALESCE(KOD_KRESKOWY, '')),
               TRIM(COALESCE(KOD_U_DOSTAWCY, '')), JM, ILOSC, CENA_ZAKUPU
        FROM PRZYCHODY_BUFOR_IMPORT WHERE UZT_ID = :PI_UZT_ID AND SESJA = :PI_SESJA
        ORDER BY LP, ID
        INTO :PO_ID, :PO_FK_PRD, :PO_FK_KNT, :KOD, :KOD_KRESKOWY, :KOD_U_DOSTAWCY, :PO_JM, :PO_ILOSC, :PO_CENA DO
    BEGIN
        PO_STATUS = 1;
        IF (PO_FK_PRD IS NULL) THEN
        BEGIN
            ILE = 0;
            IF (KOD <> '') THEN
                SELECT COUNT(*), MIN(ID) FROM PRODUKTY
                WHERE UPPER(KOD) COLLATE UTF8 = UPPER(:KOD) COLLATE UTF8 AND KOD || '' = :KOD INTO :ILE, :PO_FK_PRD;
            IF (ILE = 0 AND KOD_KRESKOWY <> '') THEN
                SELECT COUNT(*), MIN(ID) FROM PRODUKTY
                WHERE UPPER(KOD_KRESKOWY) COLLATE UTF8 = UPPER(:KOD_KRESKOWY) COLLATE UTF8
                  AND KOD_KRESKOWY || '' = :KOD_KRESKOWY INTO :ILE, :PO_FK_PRD;
            IF (ILE = 0 AND KOD_U_DOSTAWCY <> '') THEN
                SELECT COUNT(DISTINCT FK_PRD), MIN(FK_PRD) FROM KNT_2_PRD
                WHERE UPPER(KOD_U_DOSTAWCY) COLLATE UTF8 = UPPER(:KOD_U_DOSTAWCY) COLLATE UTF8
                  AND FK_KNT = :PI_FK_KNT AND KOD_U_DOSTAWCY || '' = :KOD_U_DOSTAWCY INTO :ILE, :PO_FK_PRD;
            IF (ILE <> 1) THEN
            BEGIN
                PO_FK_PRD = NULL;
                PO_STATUS = IIF(ILE = 0, -1, -2);
            END
        END
        PO_FK_JM = NULL;
        PO_JM_KOD = NULL;
        PO_LICZNIK = NULL;
        PO_MIANOWNIK = NULL;
        IF (PO_STATUS = 1) THEN
        BEGIN
            SELECT PO_FK_JM, PO_KOD, PO_LICZNIK, PO_MIANOWNIK
            FROM P_PBFIMP_JEDNOSTKA(:PO_FK_PRD, :PI_FK_KNT, :PO_FK_KNT, :PO_JM)
            INTO :PO_FK_JM, :PO_JM_KOD, :PO_LICZNIK, :PO_MIANOWNIK;
            PO_STATUS = IIF(PO_FK_JM IS NULL, -3, IIF(PO_ILOSC = 0, -4, 1));
        END
        SUSPEND;
    END
END^

/*
  A result of 0 or less is rolled back by the caller, so the statuses of an unfinished match are
  written in a transaction of their own: the list shows them.
*/
CREATE PROCEDURE P_DOPASUJ_KLUCZE_PRD_JM (PI_UZT_ID INTEGER, PI_SESJA INTEGER, PI_FK_DEW INTEGER)
    RETURNS (PO_WYNIK INTEGER)
AS
    DECLARE STATUS INTEGER;
    DECLARE KOD_DOK VARCHAR(35);
    DECLARE KIERUNEK INTEGER;
    DECLARE KNT INTEGER;
    DECLARE ID INTEGER;
    DECLARE PRD INTEGER;
    DECLARE ILOSC NUMERIC(18,4);
    DECLARE CENA NUMERIC(18,4);
    DECLARE STAN INTEGER;
    DECLARE FJM INTEGER;
    DECLARE JM_KOD VARCHAR(35);
    DECLARE LICZNIK NUMERIC(18,4);
    DECLARE MIANOWNIK NUMERIC(18,4);
    DECLARE LP INTEGER;
BEGIN
    EXECUTE PROCEDURE P_DEW_ZABLOKUJ(:PI_FK_DEW) RETURNING_VALUES :PO_WYNIK, :STATUS, :KOD_DOK, :KIERUNEK;
    IF (PO_WYNIK = 0) THEN
        PO_WYNIK = -911;
    IF (PO_WYNIK <= 0) THEN
        EXIT;
    PO_WYNIK = -111;
    IF (STATUS NOT IN (0, 1)) THEN
        EXIT;
    KNT = (SELECT FK_KNT FROM DOKUMENTY_EWIDENCJA WHERE ID = :PI_FK_DEW);

    PO_WYNIK = 0;
    IF (EXISTS (SELECT 1 FROM P_PBFIMP_STATUSY(:PI_UZT_ID, :PI_SESJA, :KNT) WHERE PO_STATUS <> 1)) THEN
    BEGIN
        IN AUTONOMOUS TRANSACTION DO
            FOR SELECT PO_ID, PO_FK_PRD, PO_FK_JM, PO_STATUS FROM P_PBFIMP_STATUSY(:PI_UZT_ID, :PI_SESJA, :KNT)
                INTO :ID, :PRD, :FJM, :STAN DO
                UPDATE PRZYCHODY_BUFOR_IMPORT SET FK_PRD = :PRD, FK_JM = :FJM, STATUS = :STAN WHERE ID = :ID;
        EXIT;
    END

    -- The lines go on from the document's highest number, given here rather than looked up per line.
    LP = COALESCE((SELECT MAX(LP) FROM PRZYCHODY_BUFOR WHERE FK_DEW = :PI_FK_DEW), 0);
    -- Read from the procedure alone: joined to the table, it would run again for every row.
    FOR SELECT PO_ID, PO_FK_PRD, PO_ILOSC, PO_CENA, PO_JM_KOD, PO_LICZNIK, PO_MIANOWNIK
        FROM P_PBFIMP_STATUSY(:PI_UZT_ID, :PI_SESJA, :KNT)
        INTO :ID, :PRD, :ILOSC, :CENA, :JM_KOD, :LICZNIK, :MIANOWNIK DO
    BEGIN
        INSERT INTO PRZYCHODY_BUFOR (ID, FK_DEW, FK_PRD, FK_SVT, FK_DPZ_, KOREKTA, PRD_KOD, PRD_NAZWA, PRD_OPIS,
               JM_BAZOWA_KOD, JM_KOD, JM_PRZELICZNIK_LICZNIK, JM_PRZELICZNIK_MIANOWNIK, ILOSC, ILOSC_JM,
               CENA_ZAKUPU, CENA_ZAKUPU_JM, UZT_ID, NOWY, LP)
        SELECT NEXT VALUE FOR G_PBF_ID, :PI_FK_DEW, P.ID, P.FK_SVT_ZAKUP, 0, 0, P.KOD, P.NAZWA, P.OPIS,
               COALESCE((SELECT KOD FROM JM WHERE ID = P.FK_JM), ''), :JM_KOD, :LICZNIK, :MIANOWNIK,
               CAST(CAST(:ILOSC AS DOUBLE PRECISION) * :LICZNIK / NULLIF(:MIANOWNIK, 0) AS NUMERIC(18,4)), :ILOSC,
               CAST(CAST(:CENA AS DOUBLE PRECISION) * :MIANOWNIK / NULLIF(:LICZNIK, 0) AS NUMERIC(18,4)), :CENA,
               :PI_UZT_ID, 0, :LP + :PO_WYNIK + 1
        FROM PRODUKTY P WHERE P.ID = :PRD;
        PO_WYNIK = PO_WYNIK + 1;
    END
    DELETE FROM PRZYCHODY_BUFOR_IMPORT WHERE UZT_ID = :PI_UZT_ID AND SESJA = :PI_SESJA;
END^

SET TERM ; ^

COMMIT;
