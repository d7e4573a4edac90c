-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The fill and the close of a stocktaking (stocktaking/tables.sql, stocktaking/rules.sql). A product is
  kept in batches when any of PARTIE_MAGAZYNOWE, TERMIN_WAZNOSCI, REZERWACJA_PARTII is 1; a batch is in
  a warehouse by its approved receipt line there, and holds PRT_ILOSC - PRT_ILOSC_MAX.

  P_IWP_WYPELNIJ (PI_INW_ID) one entry per stock-kept product with a stock row in the count's
                warehouse, and per active stock-kept product stored there (FK_MGZ) without one (an
                opening count, from 0), limited to FK_GPRUZ and its subgroups (P_GPRUZ_IDS) unless it
                is 0 or empty; ILOSC_RZECZYWISTA the stock (ILOSC_POCZATKOWA 0) or 0 (1). An entry of a
                product kept in batches gets one batch position per batch in the warehouse that
                still holds stock, preset the same way, and the sum of them. A count that has
                entries is not filled again.
  P_DEW_DPZ_INWENTARYZACJA (PI_INW_ID) the close, in one transaction:
                -1256 when the count's warehouse does not name it (closed, or being closed by
                another workstation: the warehouse row is held); then, as the views show them,
                -1251 an entry (not of a template product) or a batch position counted below
                what is reserved; -1253 (-1252 for a product numbering its units, NSR_FORMAT)
                an entry kept in batches whose count is not the sum of its batch positions, the
                entry in PO_IWP_ID. Then the warehouse is freed and every difference between the
                count and the stock at that moment is booked (template products and products
                not kept in stock left out): shortages on one issue, surpluses on one receipt of
                the kinds of KONFIGURACJA.DKM_INWENTARYZACJA_ROZCHOD / _PRZYCHOD ("RW" and "PW"
                when 0), in the warehouse, dated today, made by P_DEW_UTWORZ and approved by
                P_DEW_1TO2. Of an entry kept in batches every batch position books its batch's
                difference and a batch of the warehouse without a position counts 0: a shortage
                is reserved from its batch for the issue line (so the ledger issues it from that
                batch, blocked or not), a surplus is a new batch of the same number, expiry and
                location on the receipt line. A receipt line's price is the counted batch's
                receipt price, else the last purchase price of the stock row, else 0. A side
                without difference gets no document. PO_WYNIK the count's key, PO_DEW_ROZCHOD and
                PO_DEW_PRZYCHOD (and the header's FK_DEW_ROZCHOD / FK_DEW_PRZYCHOD) the documents,
                0 for none; any refusal (document maker, ledger) undoes the whole close and
                answers its code.
*/

SET TERM ^ ;

CREATE PROCEDURE P_IWP_WYPELNIJ (PI_INW_ID INTEGER)
AS
    DECLARE MGZ INTEGER;
    DECLARE GRUPA INTEGER;
    DECLARE ZERO INTEGER;
    DECLARE R INTEGER;
    DECLARE IDS BLOB SUB_TYPE TEXT;
    DECLARE ZNAK VARCHAR(255);
BEGIN
    SELECT FK_MGZ, COALESCE(FK_GPRUZ, 0), ILOSC_POCZATKOWA FROM INWENTARYZACJE WHERE ID = :PI_INW_ID
    INTO :MGZ, :GRUPA, :ZERO;
    IF (MGZ IS NULL OR EXISTS (SELECT 1 FROM INWENTARYZACJE_WPISY WHERE FK_INW = :PI_INW_ID)) THEN
        EXIT;
    IDS = '';
    IF (GRUPA <> 0) THEN
    BEGIN
        EXECUTE PROCEDURE P_GPRUZ_IDS(:GRUPA) RETURNING_VALUES :R, :IDS;
        IDS = ',' || IDS || ',';
    END
    INSERT INTO INWENTARYZACJE_WPISY (ID, FK_INW, FK_PRD, ILOSC_RZECZYWISTA)
    SELECT NEXT VALUE FOR G_IWP_ID, :PI_INW_ID, S.FK_PRD, IIF(:ZERO = 1, 0, MAXVALUE(S.ILOSC, 0))
    FROM STANY S JOIN PRODUKTY P ON P.ID = S.FK_PRD
    WHERE S.FK_MGZ = :MGZ AND P.KONTROLUJ_STAN = 1
      AND (:GRUPA = 0 OR POSITION(',' || P.FK_GPU || ',' IN :IDS) > 0);
    /* An opening count: a product stored in the warehouse that has no stock there yet, counted from 0. */
    INSERT INTO INWENTARYZACJE_WPISY (ID, FK_INW, FK_PRD, ILOSC_RZECZYWISTA)
    SELECT NEXT VALUE FOR G_IWP_ID, :PI_INW_ID, P.ID, 0
    FROM PRODUKTY P
    WHERE P.FK_MGZ = :MGZ AND P.KONTROLUJ_STAN = 1 AND P.SYSTEMOWY = 0 AND P.NIEAKTYWNY = 0
      AND (:GRUPA = 0 OR POSITION(',' || P.FK_GPU || ',' IN :IDS) > 0)
      AND NOT EXISTS (SELECT 1 FROM STANY S WHERE S.FK_PRD = P.ID AND S.FK_MGZ = :MGZ);

    ZNAK = RDB$SET_CONTEXT('USER_TRANSACTION', 'INW_WYPELNIJ', '1');
    INSERT INTO INWENTARYZACJE_PARTIE (ID, FK_IWP, FK_PRT, ILOSC_RZECZYWISTA)
    SELECT NEXT VALUE FOR G_IPR_ID, W.ID, B.ID, IIF(:ZERO = 1, 0, B.PRT_ILOSC - B.PRT_ILOSC_MAX)
    FROM INWENTARYZACJE_WPISY W
    JOIN PRODUKTY P ON P.ID = W.FK_PRD
    JOIN PARTIE B ON B.RD_FK_PRT_PRD = W.FK_PRD
    JOIN DOKUMENTY_POZYCJE D ON D.ID = B.FK_PRT_DPZ
    WHERE W.FK_INW = :PI_INW_ID AND (P.PARTIE_MAGAZYNOWE = 1 OR P.TERMIN_WAZNOSCI = 1 OR P.REZERWACJA_PARTII = 1)
      AND D.RD_FK_MGZ = :MGZ AND D.RD_STATUS = 2 AND B.PRT_ILOSC - B.PRT_ILOSC_MAX > 0;
    ZNAK = RDB$SET_CONTEXT('USER_TRANSACTION', 'INW_WYPELNIJ', NULL);

    UPDATE INWENTARYZACJE_WPISY W
    SET W.ILOSC_RZECZYWISTA = COALESCE((SELECT SUM(A.ILOSC_RZECZYWISTA) FROM INWENTARYZACJE_PARTIE A
                                        WHERE A.FK_IWP = W.ID), 0)
    WHERE W.FK_INW = :PI_INW_ID
      AND EXISTS (SELECT 1 FROM PRODUKTY P WHERE P.ID = W.FK_PRD
                  AND (P.PARTIE_MAGAZYNOWE = 1 OR P.TERMIN_WAZNOSCI = 1 OR P.REZERWACJA_PARTII = 1));
END^

/*
  The differences of a count against the stock now: per product (PO_PRT_ID NULL) or per batch,
  PO_ILOSC counted less held, PO_CENA the receipt price, PO_DPZ_PRT the batch's receipt line.
*/
CREATE PROCEDURE P_INW_ROZNICE (PI_INW_ID INTEGER, PI_MGZ INTEGER)
    RETURNS (PO_PRD_ID INTEGER, PO_PRT_ID INTEGER, PO_ILOSC NUMERIC(18,4), PO_CENA NUMERIC(18,4))
AS
BEGIN
    /* Products counted as a whole. */
    FOR SELECT W.FK_PRD, NULL, W.ILOSC_RZECZYWISTA - COALESCE(S.ILOSC, 0), COALESCE(S.OSTATNIA_CENA_ZAKUPU, 0)
        FROM INWENTARYZACJE_WPISY W
        JOIN PRODUKTY P ON P.ID = W.FK_PRD
        LEFT JOIN STANY S ON S.FK_PRD = W.FK_PRD AND S.FK_MGZ = :PI_MGZ
        WHERE W.FK_INW = :PI_INW_ID AND P.KONTROLUJ_STAN = 1 AND P.PRODUKT_DEFINIOWALNY_SZABLON = 0
          AND P.PARTIE_MAGAZYNOWE = 0 AND P.TERMIN_WAZNOSCI = 0 AND P.REZERWACJA_PARTII = 0
          AND W.ILOSC_RZECZYWISTA <> COALESCE(S.ILOSC, 0)
        INTO :PO_PRD_ID, :PO_PRT_ID, :PO_ILOSC, :PO_CENA DO
        SUSPEND;
    /* Counted batches. */
    FOR SELECT W.FK_PRD, B.ID, A.ILOSC_RZECZYWISTA - (B.PRT_ILOSC - B.PRT_ILOSC_MAX),
               COALESCE(NULLIF(CAST(D.RD__WN_WALUTA_SYSTEMOWA / NULLIF(D.ILOSC, 0) AS NUMERIC(18,4)), 0),
                        S.OSTATNIA_CENA_ZAKUPU, 0)
        FROM INWENTARYZACJE_WPISY W
        JOIN PRODUKTY P ON P.ID = W.FK_PRD
        JOIN INWENTARYZACJE_PARTIE A ON A.FK_IWP = W.ID
        JOIN PARTIE B ON B.ID = A.FK_PRT
        LEFT JOIN DOKUMENTY_POZYCJE D ON D.ID = B.FK_PRT_DPZ
        LEFT JOIN STANY S ON S.FK_PRD = W.FK_PRD AND S.FK_MGZ = :PI_MGZ
        WHERE W.FK_INW = :PI_INW_ID AND P.KONTROLUJ_STAN = 1 AND P.PRODUKT_DEFINIOWALNY_SZABLON = 0
          AND A.ILOSC_RZECZYWISTA <> B.PRT_ILOSC - B.PRT_ILOSC_MAX
        INTO :PO_PRD_ID, :PO_PRT_ID, :PO_ILOSC, :PO_CENA DO
        SUSPEND;
    /* Batches of the warehouse an entry kept in batches did not count: counted 0. */
    FOR SELECT W.FK_PRD, B.ID, -(B.PRT_ILOSC - B.PRT_ILOSC_MAX), 0
        FROM INWENTARYZACJE_WPISY W
        JOIN PRODUKTY P ON P.ID = W.FK_PRD
        JOIN PARTIE B ON B.RD_FK_PRT_PRD = W.FK_PRD
        JOIN DOKUMENTY_POZYCJE D ON D.ID = B.FK_PRT_DPZ
        WHERE W.FK_INW = :PI_INW_ID AND P.KONTROLUJ_STAN = 1 AND P.PRODUKT_DEFINIOWALNY_SZABLON = 0
          AND (P.PARTIE_MAGAZYNOWE = 1 OR P.TERMIN_WAZNOSCI = 1 OR P.REZERWACJA_PARTII = 1)
          AND D.RD_FK_MGZ = :PI_MGZ AND D.RD_STATUS = 2 AND B.PRT_ILOSC - B.PRT_ILOSC_MAX > 0
          AND NOT EXISTS (SELECT 1 FROM INWENTARYZACJE_PARTIE A WHERE A.FK_IWP = W.ID AND A.FK_PRT = B.ID)
        INTO :PO_PRD_ID, :PO_PRT_ID, :PO_ILOSC, :PO_CENA DO
        SUSPEND;
END^

/* A document of the differences: a numbered draft of the kind, or the refusal raised. */
CREATE PROCEDURE P_INW_DOKUMENT (PI_DKM_ID INTEGER, PI_KOD VARCHAR(35), PI_MGZ INTEGER, PI_UZT INTEGER)
    RETURNS (PO_DEW_ID INTEGER)
AS
    DECLARE R INTEGER;
    DECLARE DKM INTEGER;
BEGIN
    DKM = PI_DKM_ID;
    IF (COALESCE(DKM, 0) = 0) THEN
        SELECT ID FROM DOKUMENTY WHERE KOD = :PI_KOD INTO :DKM;
    EXECUTE PROCEDURE P_DEW_UTWORZ(:DKM, :PI_MGZ, NULL, CURRENT_DATE, :PI_UZT, NULL) RETURNING_VALUES :R, :PO_DEW_ID;
    IF (R <= 0) THEN
        EXECUTE PROCEDURE P_DEW_ODMOWA(:R);
END^

/* A document of the differences approved (none for 0), or the refusal raised. */
CREATE PROCEDURE P_INW_ZATWIERDZ (PI_DEW_ID INTEGER)
AS
    DECLARE R INTEGER;
    DECLARE X INTEGER;
BEGIN
    IF (PI_DEW_ID = 0) THEN
        EXIT;
    EXECUTE PROCEDURE P_DEW_1TO2(:PI_DEW_ID, NULL) RETURNING_VALUES :R, :X;
    IF (R <= 0) THEN
        EXECUTE PROCEDURE P_DEW_ODMOWA(:R);
END^

CREATE PROCEDURE P_INW_ZAMKNIJ_KROKI (PI_INW_ID INTEGER, PI_MGZ INTEGER)
    RETURNS (PO_DEW_ROZCHOD INTEGER, PO_DEW_PRZYCHOD INTEGER)
AS
    DECLARE UZT INTEGER;
    DECLARE PRD INTEGER;
    DECLARE PRT INTEGER;
    DECLARE ILOSC NUMERIC(18,4);
    DECLARE CENA NUMERIC(18,4);
    DECLARE DPZ INTEGER;
    DECLARE NOWA INTEGER;
    DECLARE LP INTEGER;
    DECLARE DKM_ROZCHOD INTEGER;
    DECLARE DKM_PRZYCHOD INTEGER;
BEGIN
    PO_DEW_ROZCHOD = 0;
    PO_DEW_PRZYCHOD = 0;
    LP = 0;
    SELECT UZT_ID FROM INWENTARYZACJE WHERE ID = :PI_INW_ID INTO :UZT;
    SELECT DKM_INWENTARYZACJA_ROZCHOD, DKM_INWENTARYZACJA_PRZYCHOD FROM KONFIGURACJA WHERE ID = 1
    INTO :DKM_ROZCHOD, :DKM_PRZYCHOD;
    UPDATE MAGAZYNY SET INWENTARYZACJA = 0 WHERE ID = :PI_MGZ;
    FOR SELECT R.PO_PRD_ID, R.PO_PRT_ID, R.PO_ILOSC, R.PO_CENA FROM P_INW_ROZNICE(:PI_INW_ID, :PI_MGZ) R
        INTO :PRD, :PRT, :ILOSC, :CENA DO
    BEGIN
        LP = LP + 1;
        DPZ = NEXT VALUE FOR G_DPZ_ID;
        IF (ILOSC < 0) THEN
        BEGIN
            IF (PO_DEW_ROZCHOD = 0) THEN
                EXECUTE PROCEDURE P_INW_DOKUMENT(:DKM_ROZCHOD, 'RW', :PI_MGZ, :UZT) RETURNING_VALUES :PO_DEW_ROZCHOD;
            INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, PRD_NAZWA, ILOSC, ILOSC_JM, CENA_ZAKUPU,
                   CENA_WALUTA, CENA_WALUTA_JM_BAZOWA, UZT_ID, LP)
            SELECT :DPZ, :PO_DEW_ROZCHOD, P.ID, P.FK_SVT_ZAKUP, P.KOD, P.NAZWA, -:ILOSC, -:ILOSC,
                   COALESCE(S.SREDNIOWAZONA_CENA_ZAKUPU, 0), COALESCE(S.SREDNIOWAZONA_CENA_ZAKUPU, 0),
                   COALESCE(S.SREDNIOWAZONA_CENA_ZAKUPU, 0), COALESCE(:UZT, 0), :LP
            FROM PRODUKTY P LEFT JOIN STANY S ON S.FK_PRD = P.ID AND S.FK_MGZ = :PI_MGZ
            WHERE P.ID = :PRD;
            IF (PRT IS NOT NULL) THEN
                INSERT INTO REZERWACJE (ID, FK_RZW_DPZ, FK_RZW_PRT, RZW_ILOSC)
                VALUES (NEXT VALUE FOR G_RZW_ID, :DPZ, :PRT, -:ILOSC);
        END
        ELSE
        BEGIN
            IF (PO_DEW_PRZYCHOD = 0) THEN
                EXECUTE PROCEDURE P_INW_DOKUMENT(:DKM_PRZYCHOD, 'PW', :PI_MGZ, :UZT) RETURNING_VALUES :PO_DEW_PRZYCHOD;
            INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, PRD_NAZWA, ILOSC, ILOSC_JM, CENA_ZAKUPU,
                   CENA_WALUTA, CENA_WALUTA_JM_BAZOWA, TERMIN_WAZNOSCI, UZT_ID, LP)
            SELECT :DPZ, :PO_DEW_PRZYCHOD, P.ID, P.FK_SVT_ZAKUP, P.KOD, P.NAZWA, :ILOSC, :ILOSC, :CENA, :CENA, :CENA,
                   (SELECT B.TERMIN_WAZNOSCI FROM PARTIE B WHERE B.ID = :PRT), COALESCE(:UZT, 0), :LP
            FROM PRODUKTY P WHERE P.ID = :PRD;
            IF (PRT IS NOT NULL) THEN
            BEGIN
                NOWA = NEXT VALUE FOR G_PRT_ID;
                INSERT INTO PARTIE (ID, NUMER_PARTII, TERMIN_WAZNOSCI, MATERIAL_POWIERZONY, FK_PRT_DPZ, PRT_ILOSC,
                       RD_FK_PRT_PRD, FK_PRT_LKL, FK_PRT_ZRODLO, PRT_NUMER_PARTII_DOSTAWCY, UZT_ID)
                SELECT :NOWA, B.NUMER_PARTII, B.TERMIN_WAZNOSCI, B.MATERIAL_POWIERZONY, :DPZ, :ILOSC, B.RD_FK_PRT_PRD,
                       B.FK_PRT_LKL, :NOWA, B.PRT_NUMER_PARTII_DOSTAWCY, COALESCE(:UZT, 0)
                FROM PARTIE B WHERE B.ID = :PRT;
            END
        END
    END
    EXECUTE PROCEDURE P_INW_ZATWIERDZ(:PO_DEW_ROZCHOD);
    EXECUTE PROCEDURE P_INW_ZATWIERDZ(:PO_DEW_PRZYCHOD);
    UPDATE INWENTARYZACJE SET FK_DEW_ROZCHOD = NULLIF(:PO_DEW_ROZCHOD, 0), FK_DEW_PRZYCHOD = NULLIF(:PO_DEW_PRZYCHOD, 0)
    WHERE ID = :PI_INW_ID;
END^

CREATE PROCEDURE P_DEW_DPZ_INWENTARYZACJA (PI_INW_ID INTEGER)
    RETURNS (PO_WYNIK INTEGER, PO_DEW_ROZCHOD INTEGER, PO_DEW_PRZYCHOD INTEGER, PO_IWP_ID INTEGER)
AS
    DECLARE MGZ INTEGER;
    DECLARE X INTEGER;
    DECLARE NAZNACZONY INTEGER;
BEGIN
    PO_WYNIK = -1256;
    PO_DEW_ROZCHOD = 0;
    PO_DEW_PRZYCHOD = 0;
    PO_IWP_ID = 0;
    NAZNACZONY = 0;
    SELECT FK_MGZ FROM INWENTARYZACJE WHERE ID = :PI_INW_ID INTO :MGZ;
    /* The warehouse row held for the close: a second close at once fails here. */
    BEGIN
        FOR SELECT ID FROM MAGAZYNY WHERE ID = :MGZ AND INWENTARYZACJA = :PI_INW_ID WITH LOCK INTO :X DO
            NAZNACZONY = 1;
        WHEN GDSCODE LOCK_CONFLICT, GDSCODE UPDATE_CONFLICT, GDSCODE DEADLOCK DO
            NAZNACZONY = 0;
    END
    IF (NAZNACZONY = 0) THEN
        EXIT;

    PO_WYNIK = -1251;
    IF (EXISTS (SELECT 1 FROM V_INWENTARYZACJE_WPISY WHERE FK_INW = :PI_INW_ID AND DEFINIOWALNY_SZABLON = 0
                AND NIEZGODNOSC = 1)
        OR EXISTS (SELECT 1 FROM V_INWENTARYZACJE_PARTIE WHERE FK_INW = :PI_INW_ID AND NIEZGODNOSC = 1)) THEN
        EXIT;

    /* -1252 and -1253 have no text in the message table: the program shows its own. */
    SELECT FIRST 1 W.ID, IIF(TRIM(COALESCE(P.NSR_FORMAT, '')) <> '', -1252, -1253)
    FROM INWENTARYZACJE_WPISY W JOIN PRODUKTY P ON P.ID = W.FK_PRD
    WHERE W.FK_INW = :PI_INW_ID AND P.PRODUKT_DEFINIOWALNY_SZABLON = 0
      AND (P.PARTIE_MAGAZYNOWE = 1 OR P.TERMIN_WAZNOSCI = 1 OR P.REZERWACJA_PARTII = 1)
      AND W.ILOSC_RZECZYWISTA <> COALESCE((SELECT SUM(A.ILOSC_RZECZYWISTA) FROM INWENTARYZACJE_PARTIE A
                                           WHERE A.FK_IWP = W.ID), 0)
    ORDER BY W.ID
    INTO :PO_IWP_ID, :PO_WYNIK;
    IF (PO_IWP_ID <> 0) THEN
        EXIT;

    BEGIN
        EXECUTE PROCEDURE P_INW_ZAMKNIJ_KROKI(:PI_INW_ID, :MGZ) RETURNING_VALUES :PO_DEW_ROZCHOD, :PO_DEW_PRZYCHOD;
        PO_WYNIK = PI_INW_ID;
        WHEN EXCEPTION E_DEW_ODMOWA DO
        BEGIN
            PO_WYNIK = CAST(RDB$GET_CONTEXT('USER_TRANSACTION', 'DEW_ODMOWA') AS INTEGER);
            PO_DEW_ROZCHOD = 0;
            PO_DEW_PRZYCHOD = 0;
        END
    END
END^

SET TERM ; ^

COMMIT;
