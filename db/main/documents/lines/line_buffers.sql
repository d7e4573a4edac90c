-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The line buffers (stock/buffers/buffers_reservations.sql) of a document and its items (documents/headers/tables.sql),
  by the rule of db/README.md ("Buffers and items"). A receipt-side document (RD_DKM_KIERUNEK 1) keeps
  its rows in PRZYCHODY_BUFOR with their batches (PARTIE.FK_PRT_PBF), any other in ROZCHODY_BUFOR with
  their reservations (REZERWACJE.FK_RZW_RBF).

  A row stands for an item through FK_DPZ_: an ordinary row (KOREKTA 0) names its item, 0 a new
  line; a correcting row names the corrected item, and its item is the document's item of the
  same corrected item and the same KOREKTA. A correcting row holds what the user enters, its item
  the effect: kind 1 the quantity negated and kind 4 the quantity, both at the corrected item's
  price, discount and rate; kinds 2 and 3 quantity 0 at the row's own price, discount and rate.

  P_DEW_BUFOR_ZAPISZ   writes the rows back: the items no row stands for go with their batches,
                       each row updates its item or makes one (the shared columns, LP with
                       them), a receipt row's batches are tied to the item (a return row's
                       batches, each naming a batch of the corrected line in FK_PRT_ZRODLO with
                       the quantity going back from it, become the return line's reservations of
                       those batches) and an issue row's
                       reservations move to it, cut to the item's quantity (the latest first);
                       then the rows and the edit's snapshot go. An item is matched by its key
                       within the document only: a new key another document's item holds (a key
                       sequence left behind its table) is refused by the table's key, nothing
                       written, never another document's item overwritten.
                       Nothing happens to a document without rows and without an open edit.
  P_DEW_BUFOR_WYPELNIJ opens an edit: a snapshot of the document's reservations naming the login
                       (DOKUMENTY_EDYCJA, documents/headers/edit_snapshots.sql), a row for each item no row
                       stands for yet (rows already there stay), the batches and reservations of the
                       items moved to their rows; a receipt return row gets a batch row per batch
                       of the corrected line it may take from (what its line takes from it, at most
                       what is left of it), the rows the return form's batch list edits. An edit
                       already open keeps its first snapshot.
  P_DEW_BUFOR_PORZUC   abandons an edit: the reservations restored exactly from the snapshot, the
                       batches made on the rows deleted, the rows and the snapshot deleted; the
                       items stay untouched. Nothing happens without an open edit.
*/

SET TERM ^ ;

CREATE PROCEDURE P_DEW_BUFOR_ZAPISZ (PI_DEW_ID INTEGER)
    RETURNS (PO_WYNIK INTEGER)
AS
    DECLARE PRZYCHOD SMALLINT;
    DECLARE DPZ INTEGER;
    DECLARE RID INTEGER;
    DECLARE FK_DPZ_ INTEGER;
    DECLARE KOREKTA INTEGER;
    DECLARE ILOSC NUMERIC(18,4);
    DECLARE ILOSC_JM NUMERIC(18,4);
    DECLARE CENA NUMERIC(18,4);
    DECLARE CENA_BAZOWA NUMERIC(18,4);
    DECLARE CENA_ZAKUPU NUMERIC(18,4);
    DECLARE RABAT NUMERIC(18,4);
    DECLARE SVT INTEGER;
    DECLARE BRUTTO INTEGER;
    DECLARE NADMIAR NUMERIC(18,4);
    DECLARE RZW INTEGER;
    DECLARE REZ NUMERIC(18,4);
BEGIN
    PO_WYNIK = 1;
    PRZYCHOD = IIF((SELECT RD_DKM_KIERUNEK FROM DOKUMENTY_EWIDENCJA WHERE ID = :PI_DEW_ID) = 1, 1, 0);
    IF (NOT EXISTS (SELECT 1 FROM DOKUMENTY_EDYCJA WHERE FK_DEW = :PI_DEW_ID)
        AND NOT EXISTS (SELECT 1 FROM PRZYCHODY_BUFOR WHERE FK_DEW = :PI_DEW_ID)
        AND NOT EXISTS (SELECT 1 FROM ROZCHODY_BUFOR WHERE FK_DEW = :PI_DEW_ID)) THEN
        EXIT;

    /* The items no row stands for, with their batches. */
    FOR SELECT P.ID FROM DOKUMENTY_POZYCJE P
        WHERE P.FK_DEW = :PI_DEW_ID
          AND NOT EXISTS (SELECT 1 FROM PRZYCHODY_BUFOR B WHERE B.FK_DEW = :PI_DEW_ID AND :PRZYCHOD = 1
                          AND B.KOREKTA = P.KOREKTA AND B.FK_DPZ_ = IIF(P.KOREKTA > 0, P.FK_DPZ_, P.ID))
          AND NOT EXISTS (SELECT 1 FROM ROZCHODY_BUFOR B WHERE B.FK_DEW = :PI_DEW_ID AND :PRZYCHOD = 0
                          AND B.KOREKTA = P.KOREKTA AND B.FK_DPZ_ = IIF(P.KOREKTA > 0, P.FK_DPZ_, P.ID))
        INTO :DPZ DO
    BEGIN
        DELETE FROM PARTIE WHERE FK_PRT_DPZ = :DPZ;
        DELETE FROM DOKUMENTY_POZYCJE WHERE ID = :DPZ;
    END

    /* Each row onto its item: the effect of a correcting row, the row itself otherwise. */
    FOR SELECT B.ID, B.FK_DPZ_, B.KOREKTA, B.ILOSC, B.ILOSC_JM, B.CENA_ZAKUPU_JM, B.CENA_ZAKUPU, B.CENA_ZAKUPU,
               B.RABAT, B.FK_SVT, B.CENA_BRUTTO
        FROM PRZYCHODY_BUFOR B WHERE B.FK_DEW = :PI_DEW_ID AND :PRZYCHOD = 1
        UNION ALL
        SELECT B.ID, B.FK_DPZ_, B.KOREKTA, B.ILOSC, B.ILOSC_JM, B.CENA_WALUTA, B.CENA_WALUTA_JM_BAZOWA, B.CENA_ZAKUPU,
               B.RABAT, B.FK_SVT, B.CENA_BRUTTO
        FROM ROZCHODY_BUFOR B WHERE B.FK_DEW = :PI_DEW_ID AND :PRZYCHOD = 0
        INTO :RID, :FK_DPZ_, :KOREKTA, :ILOSC, :ILOSC_JM, :CENA, :CENA_BAZOWA, :CENA_ZAKUPU, :RABAT, :SVT, :BRUTTO DO
    BEGIN
        DPZ = NULL;
        IF (KOREKTA > 0) THEN
        BEGIN
            SELECT FIRST 1 ID FROM DOKUMENTY_POZYCJE
            WHERE FK_DEW = :PI_DEW_ID AND FK_DPZ_ = :FK_DPZ_ AND KOREKTA = :KOREKTA ORDER BY ID INTO :DPZ;
            IF (KOREKTA IN (1, 4)) THEN
            BEGIN
                IF (KOREKTA = 1) THEN
                BEGIN
                    ILOSC = -ILOSC;
                    ILOSC_JM = -ILOSC_JM;
                END
                SELECT CENA_WALUTA, CENA_WALUTA_JM_BAZOWA, RABAT, FK_SVT, CENA_BRUTTO FROM DOKUMENTY_POZYCJE
                WHERE ID = :FK_DPZ_ INTO :CENA, :CENA_BAZOWA, :RABAT, :SVT, :BRUTTO;
            END
            ELSE
            BEGIN
                ILOSC = 0;
                ILOSC_JM = 0;
            END
        END
        ELSE
            SELECT ID FROM DOKUMENTY_POZYCJE WHERE ID = :FK_DPZ_ AND FK_DEW = :PI_DEW_ID INTO :DPZ;
        IF (DPZ IS NULL) THEN
            DPZ = NEXT VALUE FOR G_DPZ_ID;

        IF (PRZYCHOD = 1) THEN
        BEGIN
            MERGE INTO DOKUMENTY_POZYCJE P
            USING (SELECT :DPZ AS ID, :PI_DEW_ID AS FK_DEW, FK_PRD, :SVT AS FK_SVT, IIF(:KOREKTA > 0, :FK_DPZ_, 0) AS
                   FK_DPZ_, :KOREKTA AS KOREKTA, PRD_KOD, PRD_NAZWA, PRD_OPIS, JM_BAZOWA_KOD, JM_KOD,
                   JM_PRZELICZNIK_LICZNIK, JM_PRZELICZNIK_MIANOWNIK, :ILOSC AS ILOSC, :ILOSC_JM AS ILOSC_JM,
                   TERMIN_WAZNOSCI, :CENA_ZAKUPU AS CENA_ZAKUPU, :CENA AS CENA_WALUTA, :CENA_BAZOWA AS
                   CENA_WALUTA_JM_BAZOWA, :BRUTTO AS CENA_BRUTTO, :RABAT AS RABAT, UZT_ID, LP, FK_NSR, KAUCJA,
                   TERMIN_REALIZACJI, FK_DPZ_ZAMOWIENIE_
                   FROM PRZYCHODY_BUFOR WHERE ID = :RID) S ON P.ID = S.ID AND P.FK_DEW = S.FK_DEW
            WHEN MATCHED THEN UPDATE SET FK_DEW = S.FK_DEW, FK_PRD = S.FK_PRD, FK_SVT = S.FK_SVT, FK_DPZ_ = S.FK_DPZ_, KOREKTA =
                S.KOREKTA, PRD_KOD = S.PRD_KOD, PRD_NAZWA = S.PRD_NAZWA, PRD_OPIS = S.PRD_OPIS, JM_BAZOWA_KOD
                = S.JM_BAZOWA_KOD, JM_KOD = S.JM_KOD, JM_PRZELICZNIK_LICZNIK = S.JM_PRZELICZNIK_LICZNIK,
                JM_PRZELICZNIK_MIANOWNIK = S.JM_PRZELICZNIK_MIANOWNIK, ILOSC = S.ILOSC, ILOSC_JM = S.ILOSC_JM,
                TERMIN_WAZNOSCI = S.TERMIN_WAZNOSCI, CENA_ZAKUPU = S.CENA_ZAKUPU, CENA_WALUTA = S.CENA_WALUTA,
                CENA_WALUTA_JM_BAZOWA = S.CENA_WALUTA_JM_BAZOWA, CENA_BRUTTO = S.CENA_BRUTTO, RABAT = S.RABAT,
                UZT_ID = S.UZT_ID, LP = S.LP, FK_NSR = S.FK_NSR, KAUCJA = S.KAUCJA, TERMIN_REALIZACJI =
                S.TERMIN_REALIZACJI, FK_DPZ_ZAMOWIENIE_ = S.FK_DPZ_ZAMOWIENIE_
            WHEN NOT MATCHED THEN INSERT (ID, FK_DEW, FK_PRD, FK_SVT, FK_DPZ_, KOREKTA, PRD_KOD, PRD_NAZWA, PRD_OPIS, JM_BAZOWA_KOD,
                JM_KOD, JM_PRZELICZNIK_LICZNIK, JM_PRZELICZNIK_MIANOWNIK, ILOSC, ILOSC_JM, TERMIN_WAZNOSCI,
                CENA_ZAKUPU, CENA_WALUTA, CENA_WALUTA_JM_BAZOWA, CENA_BRUTTO, RABAT, UZT_ID, LP, FK_NSR,
                KAUCJA, TERMIN_REALIZACJI, FK_DPZ_ZAMOWIENIE_)
                VALUES (S.ID, S.FK_DEW, S.FK_PRD, S.FK_SVT, S.FK_DPZ_, S.KOREKTA, S.PRD_KOD, S.PRD_NAZWA, S.PRD_OPIS,
                S.JM_BAZOWA_KOD, S.JM_KOD, S.JM_PRZELICZNIK_LICZNIK, S.JM_PRZELICZNIK_MIANOWNIK, S.ILOSC,
                S.ILOSC_JM, S.TERMIN_WAZNOSCI, S.CENA_ZAKUPU, S.CENA_WALUTA, S.CENA_WALUTA_JM_BAZOWA,
                S.CENA_BRUTTO, S.RABAT, S.UZT_ID, S.LP, S.FK_NSR, S.KAUCJA, S.TERMIN_REALIZACJI, S.FK_DPZ_ZAMOWIENIE_);
            IF (KOREKTA <> 1) THEN
                UPDATE PARTIE SET FK_PRT_DPZ = :DPZ, FK_PRT_PBF = NULL WHERE FK_PRT_PBF = :RID;
            ELSE IF (EXISTS (SELECT 1 FROM PARTIE WHERE FK_PRT_PBF = :RID)) THEN
            BEGIN
                /* A return row's batches say how much goes back from each batch of the corrected line:
                   the return line's reservations of those batches, which its posting takes first. */
                DELETE FROM REZERWACJE WHERE FK_RZW_DPZ = :DPZ;
                INSERT INTO REZERWACJE (ID, FK_RZW_DPZ, FK_RZW_PRT, RZW_ILOSC)
                SELECT NEXT VALUE FOR G_RZW_ID, :DPZ, S.ID, X.ILOSC
                FROM (SELECT T.FK_PRT_ZRODLO AS PRT, SUM(T.PRT_ILOSC) AS ILOSC FROM PARTIE T
                      WHERE T.FK_PRT_PBF = :RID AND T.PRT_ILOSC > 0 GROUP BY T.FK_PRT_ZRODLO) X
                JOIN PARTIE S ON S.ID = X.PRT AND S.FK_PRT_DPZ = :FK_DPZ_;
                DELETE FROM PARTIE WHERE FK_PRT_PBF = :RID AND FK_PRT_DPZ IS NULL;
            END
        END
        ELSE
        BEGIN
            MERGE INTO DOKUMENTY_POZYCJE P
            USING (SELECT :DPZ AS ID, :PI_DEW_ID AS FK_DEW, FK_PRD, :SVT AS FK_SVT, IIF(:KOREKTA > 0, :FK_DPZ_, 0) AS
                   FK_DPZ_, :KOREKTA AS KOREKTA, PRD_KOD, PRD_NAZWA, PRD_OPIS, JM_BAZOWA_KOD, JM_KOD,
                   JM_PRZELICZNIK_LICZNIK, JM_PRZELICZNIK_MIANOWNIK, :ILOSC AS ILOSC, :ILOSC_JM AS ILOSC_JM,
                   ILOSC_ZRODLO, :CENA_ZAKUPU AS CENA_ZAKUPU, :CENA AS CENA_WALUTA, :CENA_BAZOWA AS
                   CENA_WALUTA_JM_BAZOWA, :BRUTTO AS CENA_BRUTTO, :RABAT AS RABAT, UZT_ID, LP, FK_DPZ_ZRODLO_,
                   FK_NSR, KAUCJA, WYLACZ_REZERWACJE_AUTOMATYCZNE, FK_PRD_BAZOWY, FK_RBF_MSZ AS FK_DPZ_MSZ,
                   FK_RBF_SRW AS FK_DPZ_SRW
                   FROM ROZCHODY_BUFOR WHERE ID = :RID) S ON P.ID = S.ID AND P.FK_DEW = S.FK_DEW
            WHEN MATCHED THEN UPDATE SET FK_DEW = S.FK_DEW, FK_PRD = S.FK_PRD, FK_SVT = S.FK_SVT, FK_DPZ_ = S.FK_DPZ_, KOREKTA =
                S.KOREKTA, PRD_KOD = S.PRD_KOD, PRD_NAZWA = S.PRD_NAZWA, PRD_OPIS = S.PRD_OPIS, JM_BAZOWA_KOD
                = S.JM_BAZOWA_KOD, JM_KOD = S.JM_KOD, JM_PRZELICZNIK_LICZNIK = S.JM_PRZELICZNIK_LICZNIK,
                JM_PRZELICZNIK_MIANOWNIK = S.JM_PRZELICZNIK_MIANOWNIK, ILOSC = S.ILOSC, ILOSC_JM = S.ILOSC_JM,
                ILOSC_ZRODLO = S.ILOSC_ZRODLO, CENA_ZAKUPU = S.CENA_ZAKUPU, CENA_WALUTA = S.CENA_WALUTA,
                CENA_WALUTA_JM_BAZOWA = S.CENA_WALUTA_JM_BAZOWA, CENA_BRUTTO = S.CENA_BRUTTO, RABAT = S.RABAT,
                UZT_ID = S.UZT_ID, LP = S.LP, FK_DPZ_ZRODLO_ = S.FK_DPZ_ZRODLO_, FK_NSR = S.FK_NSR, KAUCJA =
                S.KAUCJA, WYLACZ_REZERWACJE_AUTOMATYCZNE = S.WYLACZ_REZERWACJE_AUTOMATYCZNE, FK_PRD_BAZOWY =
                S.FK_PRD_BAZOWY, FK_DPZ_MSZ = S.FK_DPZ_MSZ, FK_DPZ_SRW = S.FK_DPZ_SRW
            WHEN NOT MATCHED THEN INSERT (ID, FK_DEW, FK_PRD, FK_SVT, FK_DPZ_, KOREKTA, PRD_KOD, PRD_NAZWA, PRD_OPIS, JM_BAZOWA_KOD,
                JM_KOD, JM_PRZELICZNIK_LICZNIK, JM_PRZELICZNIK_MIANOWNIK, ILOSC, ILOSC_JM, ILOSC_ZRODLO,
                CENA_ZAKUPU, CENA_WALUTA, CENA_WALUTA_JM_BAZOWA, CENA_BRUTTO, RABAT, UZT_ID, LP,
                FK_DPZ_ZRODLO_, FK_NSR, KAUCJA, WYLACZ_REZERWACJE_AUTOMATYCZNE, FK_PRD_BAZOWY, FK_DPZ_MSZ,
                FK_DPZ_SRW)
                VALUES (S.ID, S.FK_DEW, S.FK_PRD, S.FK_SVT, S.FK_DPZ_, S.KOREKTA, S.PRD_KOD, S.PRD_NAZWA, S.PRD_OPIS,
                S.JM_BAZOWA_KOD, S.JM_KOD, S.JM_PRZELICZNIK_LICZNIK, S.JM_PRZELICZNIK_MIANOWNIK, S.ILOSC,
                S.ILOSC_JM, S.ILOSC_ZRODLO, S.CENA_ZAKUPU, S.CENA_WALUTA, S.CENA_WALUTA_JM_BAZOWA,
                S.CENA_BRUTTO, S.RABAT, S.UZT_ID, S.LP, S.FK_DPZ_ZRODLO_, S.FK_NSR, S.KAUCJA,
                S.WYLACZ_REZERWACJE_AUTOMATYCZNE, S.FK_PRD_BAZOWY, S.FK_DPZ_MSZ, S.FK_DPZ_SRW);
            UPDATE REZERWACJE SET FK_RZW_DPZ = :DPZ, FK_RZW_RBF = NULL WHERE FK_RZW_RBF = :RID;
            /* A line never holds more than its quantity: the latest reservations give way first. */
            NADMIAR = COALESCE((SELECT SUM(RZW_ILOSC) FROM REZERWACJE WHERE FK_RZW_DPZ = :DPZ), 0) - MAXVALUE(:ILOSC, 0);
            FOR SELECT ID, RZW_ILOSC FROM REZERWACJE WHERE FK_RZW_DPZ = :DPZ AND :NADMIAR > 0 ORDER BY ID DESC
                INTO :RZW, :REZ DO
            BEGIN
                IF (NADMIAR > 0) THEN
                BEGIN
                    IF (REZ <= NADMIAR) THEN
                        DELETE FROM REZERWACJE WHERE ID = :RZW;
                    ELSE
                        UPDATE REZERWACJE SET RZW_ILOSC = RZW_ILOSC - :NADMIAR WHERE ID = :RZW;
                    NADMIAR = NADMIAR - MINVALUE(REZ, NADMIAR);
                END
            END
        END
    END

    DELETE FROM PRZYCHODY_BUFOR WHERE FK_DEW = :PI_DEW_ID;
    DELETE FROM ROZCHODY_BUFOR WHERE FK_DEW = :PI_DEW_ID;
    DELETE FROM DOKUMENTY_EDYCJA WHERE FK_DEW = :PI_DEW_ID;
END^

CREATE PROCEDURE P_DEW_BUFOR_WYPELNIJ (PI_DEW_ID INTEGER)
    RETURNS (PO_WYNIK INTEGER)
AS
    DECLARE PRZYCHOD SMALLINT;
    DECLARE RID INTEGER;
    DECLARE DPZ INTEGER;
BEGIN
    PO_WYNIK = 1;
    PRZYCHOD = IIF((SELECT RD_DKM_KIERUNEK FROM DOKUMENTY_EWIDENCJA WHERE ID = :PI_DEW_ID) = 1, 1, 0);
    IF (NOT EXISTS (SELECT 1 FROM DOKUMENTY_EDYCJA WHERE FK_DEW = :PI_DEW_ID AND RZW_ID IS NULL)) THEN
    BEGIN
        INSERT INTO DOKUMENTY_EDYCJA (ID, FK_DEW, FK_LGW)
        VALUES (NEXT VALUE FOR G_DED_ID, :PI_DEW_ID, CAST(RDB$GET_CONTEXT('USER_SESSION', 'LGW_ID') AS INTEGER));
        INSERT INTO DOKUMENTY_EDYCJA (ID, FK_DEW, FK_LGW, RZW_ID, FK_RZW_DPZ_PARTIA, FK_RZW_DPZ, RZW_ILOSC,
                                      RZW_RBF_ILOSC, FK_RZW_PRT, FK_RZW_PRC)
        SELECT NEXT VALUE FOR G_DED_ID, :PI_DEW_ID, CAST(RDB$GET_CONTEXT('USER_SESSION', 'LGW_ID') AS INTEGER),
               R.ID, R.FK_RZW_DPZ_PARTIA, R.FK_RZW_DPZ, R.RZW_ILOSC, R.RZW_RBF_ILOSC, R.FK_RZW_PRT, R.FK_RZW_PRC
        FROM REZERWACJE R JOIN DOKUMENTY_POZYCJE P ON P.ID = R.FK_RZW_DPZ
        WHERE P.FK_DEW = :PI_DEW_ID;
    END

    /* A row for each item no row stands for; a correcting item's row holds what the user entered. */
    IF (PRZYCHOD = 1) THEN
    BEGIN
        INSERT INTO PRZYCHODY_BUFOR (ID, FK_DEW, FK_PRD, FK_SVT, FK_DPZ_, KOREKTA, PRD_KOD, PRD_NAZWA, PRD_OPIS,
               JM_BAZOWA_KOD, JM_KOD, JM_PRZELICZNIK_LICZNIK, JM_PRZELICZNIK_MIANOWNIK, ILOSC, ILOSC_JM, TERMIN_WAZNOSCI,
               CENA_ZAKUPU, CENA_ZAKUPU_JM, CENA_BRUTTO, RABAT, UZT_ID, LP, FK_NSR, KAUCJA, TERMIN_REALIZACJI,
               FK_DPZ_ZAMOWIENIE_)
        SELECT NEXT VALUE FOR G_PBF_ID, P.FK_DEW, P.FK_PRD, P.FK_SVT, IIF(P.KOREKTA > 0, P.FK_DPZ_, P.ID), P.KOREKTA,
               P.PRD_KOD, SUBSTRING(P.PRD_NAZWA FROM 1 FOR 100), P.PRD_OPIS, P.JM_BAZOWA_KOD, P.JM_KOD,
               P.JM_PRZELICZNIK_LICZNIK, P.JM_PRZELICZNIK_MIANOWNIK, IIF(P.KOREKTA = 1, -P.ILOSC, P.ILOSC),
               IIF(P.KOREKTA = 1, -P.ILOSC_JM, P.ILOSC_JM), P.TERMIN_WAZNOSCI, P.CENA_ZAKUPU, P.CENA_WALUTA, P.CENA_BRUTTO, P.RABAT, P.UZT_ID, P.LP, P.FK_NSR, P.KAUCJA,
               P.TERMIN_REALIZACJI, P.FK_DPZ_ZAMOWIENIE_
        FROM DOKUMENTY_POZYCJE P
        WHERE P.FK_DEW = :PI_DEW_ID
          AND NOT EXISTS (SELECT 1 FROM PRZYCHODY_BUFOR B WHERE B.FK_DEW = :PI_DEW_ID AND B.KOREKTA = P.KOREKTA
                          AND B.FK_DPZ_ = IIF(P.KOREKTA > 0, P.FK_DPZ_, P.ID))
        ORDER BY P.LP, P.ID;
        UPDATE PARTIE T SET T.FK_PRT_PBF = (SELECT FIRST 1 B.ID FROM PRZYCHODY_BUFOR B
                                            WHERE B.FK_DEW = :PI_DEW_ID AND B.KOREKTA = 0 AND B.FK_DPZ_ = T.FK_PRT_DPZ)
        WHERE T.FK_PRT_DPZ IN (SELECT ID FROM DOKUMENTY_POZYCJE WHERE FK_DEW = :PI_DEW_ID AND KOREKTA = 0);
        /* A return row without batch rows gets one for each batch of the corrected line that has
           something left or that the return line takes from: PRT_ILOSC what the return line's
           reservations take from it, PRT_ILOSC_MAX what is left of it. */
        FOR SELECT B.ID, B.FK_DPZ_ FROM PRZYCHODY_BUFOR B
            WHERE B.FK_DEW = :PI_DEW_ID AND B.KOREKTA = 1
              AND NOT EXISTS (SELECT 1 FROM PARTIE T WHERE T.FK_PRT_PBF = B.ID)
            INTO :RID, :DPZ DO
            INSERT INTO PARTIE (ID, NUMER_PARTII, TERMIN_WAZNOSCI, FK_PRT_PBF, FK_PRT_ZRODLO, RD_FK_PRT_PRD, FK_PRT_LKL,
                                PRT_NUMER_PARTII_DOSTAWCY, PRT_ILOSC, PRT_ILOSC_MAX)
            SELECT NEXT VALUE FOR G_PRT_ID, S.NUMER_PARTII, S.TERMIN_WAZNOSCI, :RID, S.ID, S.RD_FK_PRT_PRD, S.FK_PRT_LKL,
                   S.PRT_NUMER_PARTII_DOSTAWCY, COALESCE(Z.ILOSC, 0), S.PRT_ILOSC - S.PRT_ILOSC_MAX
            FROM PARTIE S
            LEFT JOIN (SELECT R.FK_RZW_PRT AS PRT, SUM(R.RZW_ILOSC) AS ILOSC FROM REZERWACJE R
                       JOIN DOKUMENTY_POZYCJE D ON D.ID = R.FK_RZW_DPZ
                       WHERE D.FK_DEW = :PI_DEW_ID AND D.KOREKTA = 1 AND D.FK_DPZ_ = :DPZ
                       GROUP BY R.FK_RZW_PRT) Z ON Z.PRT = S.ID
            WHERE S.FK_PRT_DPZ = :DPZ AND (S.PRT_ILOSC > S.PRT_ILOSC_MAX OR Z.ILOSC > 0)
            ORDER BY S.ID;
    END
    ELSE
    BEGIN
        INSERT INTO ROZCHODY_BUFOR (ID, FK_DEW, FK_PRD, FK_SVT, FK_DPZ_, KOREKTA, PRD_KOD, PRD_NAZWA, PRD_OPIS,
               JM_BAZOWA_KOD, JM_KOD, JM_PRZELICZNIK_LICZNIK, JM_PRZELICZNIK_MIANOWNIK, ILOSC, ILOSC_JM, ILOSC_ZRODLO,
               ILOSC_ORYGINALNA, CENA_ZAKUPU, CENA_WALUTA, CENA_WALUTA_JM_BAZOWA, CENA_BRUTTO, RABAT, UZT_ID, LP,
               FK_DPZ_ZRODLO_, FK_NSR, KAUCJA, WYLACZ_REZERWACJE_AUTOMATYCZNE, FK_PRD_BAZOWY, FK_RBF_MSZ, FK_RBF_SRW)
        SELECT NEXT VALUE FOR G_RBF_ID, P.FK_DEW, P.FK_PRD, P.FK_SVT, IIF(P.KOREKTA > 0, P.FK_DPZ_, P.ID), P.KOREKTA,
               P.PRD_KOD, P.PRD_NAZWA, P.PRD_OPIS, P.JM_BAZOWA_KOD, P.JM_KOD, P.JM_PRZELICZNIK_LICZNIK,
               P.JM_PRZELICZNIK_MIANOWNIK, IIF(P.KOREKTA = 1, -P.ILOSC, P.ILOSC), IIF(P.KOREKTA = 1, -P.ILOSC_JM,
               P.ILOSC_JM), P.ILOSC_ZRODLO, P.ILOSC, P.CENA_ZAKUPU, P.CENA_WALUTA, P.CENA_WALUTA_JM_BAZOWA,
               P.CENA_BRUTTO, P.RABAT, P.UZT_ID, P.LP, P.FK_DPZ_ZRODLO_, P.FK_NSR, P.KAUCJA,
               P.WYLACZ_REZERWACJE_AUTOMATYCZNE, P.FK_PRD_BAZOWY, P.FK_DPZ_MSZ, P.FK_DPZ_SRW
        FROM DOKUMENTY_POZYCJE P
        WHERE P.FK_DEW = :PI_DEW_ID
          AND NOT EXISTS (SELECT 1 FROM ROZCHODY_BUFOR B WHERE B.FK_DEW = :PI_DEW_ID AND B.KOREKTA = P.KOREKTA
                          AND B.FK_DPZ_ = IIF(P.KOREKTA > 0, P.FK_DPZ_, P.ID))
        ORDER BY P.LP, P.ID;
        UPDATE REZERWACJE R SET R.FK_RZW_RBF = (SELECT FIRST 1 B.ID FROM ROZCHODY_BUFOR B
                                                WHERE B.FK_DEW = :PI_DEW_ID AND B.KOREKTA = 0 AND B.FK_DPZ_ = R.FK_RZW_DPZ),
                                R.FK_RZW_DPZ = NULL
        WHERE R.FK_RZW_DPZ IN (SELECT ID FROM DOKUMENTY_POZYCJE WHERE FK_DEW = :PI_DEW_ID AND KOREKTA = 0);
    END
END^

CREATE PROCEDURE P_DEW_BUFOR_PORZUC (PI_DEW_ID INTEGER)
    RETURNS (PO_WYNIK INTEGER)
AS
BEGIN
    PO_WYNIK = 1;
    IF (NOT EXISTS (SELECT 1 FROM DOKUMENTY_EDYCJA WHERE FK_DEW = :PI_DEW_ID AND RZW_ID IS NULL)) THEN
        EXIT;
    DELETE FROM REZERWACJE
    WHERE FK_RZW_DPZ IN (SELECT ID FROM DOKUMENTY_POZYCJE WHERE FK_DEW = :PI_DEW_ID)
       OR FK_RZW_RBF IN (SELECT ID FROM ROZCHODY_BUFOR WHERE FK_DEW = :PI_DEW_ID);
    INSERT INTO REZERWACJE (ID, FK_RZW_DPZ_PARTIA, FK_RZW_DPZ, FK_RZW_RBF, RZW_ILOSC, RZW_RBF_ILOSC, FK_RZW_PRT,
                            FK_RZW_PRC)
    SELECT S.RZW_ID, S.FK_RZW_DPZ_PARTIA, S.FK_RZW_DPZ, NULL, S.RZW_ILOSC, S.RZW_RBF_ILOSC, S.FK_RZW_PRT, S.FK_RZW_PRC
    FROM DOKUMENTY_EDYCJA S
    WHERE S.FK_DEW = :PI_DEW_ID AND S.RZW_ID IS NOT NULL
      AND EXISTS (SELECT 1 FROM DOKUMENTY_POZYCJE P WHERE P.ID = S.FK_RZW_DPZ)
      AND (S.FK_RZW_PRT IS NULL OR EXISTS (SELECT 1 FROM PARTIE T WHERE T.ID = S.FK_RZW_PRT));
    DELETE FROM PARTIE
    WHERE FK_PRT_PBF IN (SELECT ID FROM PRZYCHODY_BUFOR WHERE FK_DEW = :PI_DEW_ID) AND FK_PRT_DPZ IS NULL;
    UPDATE PARTIE SET FK_PRT_PBF = NULL WHERE FK_PRT_PBF IN (SELECT ID FROM PRZYCHODY_BUFOR WHERE FK_DEW = :PI_DEW_ID);
    DELETE FROM PRZYCHODY_BUFOR WHERE FK_DEW = :PI_DEW_ID;
    DELETE FROM ROZCHODY_BUFOR WHERE FK_DEW = :PI_DEW_ID;
    DELETE FROM DOKUMENTY_EDYCJA WHERE FK_DEW = :PI_DEW_ID;
END^

SET TERM ; ^

COMMIT;
