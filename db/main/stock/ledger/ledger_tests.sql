-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The consistency tests of the stock ledger (stock/ledger/ledger.sql), run from the consistency-test list: each
  difference found is one TESTY line of the connection's login (RDB$GET_CONTEXT('USER_SESSION',
  'LGW_ID')), ILOSC the difference (found less expected).

  P__TEST_STANY (a product and a warehouse, 0 for all), "STN" lines of the stock row:
    STANY_ILOSC             ILOSC against the moves of the approved lines (F_DPZ_RUCH)
    STANY_ILOSC_REZ         ILOSC_REZ and ILOSC_REZ_PARTIE against REZERWACJE of the product in
    STANY_ILOSC_REZ_PARTIE  the reserving lines' warehouse (without and with a batch)
    STANY_ILOSC_ZABLOKOWANA what the blocked batches there still hold beyond ILOSC
    STANY_ZAPOTRZEBOWANIE   ILOSC_DO_REZERWACJI against what the open lines of reserving documents
                            still miss of their quantity
  PI_NAPRAW 1 rewrites the stock row's columns to the expected figures (the blocked quantity is
  the batches' and is only reported).
  P__TEST_PARTIE, "PARTIE" lines:
    PARTIE_PRZYJECIE  (DPZ) an approved receipt line whose own batches do not add up to it
    PARTIE_POKRYCIE   (DPZ) an approved moving line whose PARTIE_DPZ rows do not cover its move
    PARTIE_WYDANO     (PRT) PRT_ILOSC_MAX against the approved issues less returns of the batch
    PARTIE_POZOSTALO  (PRT) a negative remaining quantity
*/

SET TERM ^ ;

CREATE PROCEDURE P__TEST_STANY (PI_PRD_ID INTEGER, PI_MGZ_ID INTEGER, PI_NAPRAW INTEGER, PI_TEST_ILOSC INTEGER,
        PI_TEST_REZERWACJI INTEGER, PI_TEST_ILOSC_ZABLOKOWANA INTEGER, PI_TEST_ZAPOTRZEBOWANIA INTEGER)
AS
    DECLARE LGW INTEGER;
    DECLARE STN INTEGER;
    DECLARE PRD INTEGER;
    DECLARE MGZ INTEGER;
    DECLARE ILOSC NUMERIC(18,4);
    DECLARE REZ NUMERIC(18,4);
    DECLARE REZ_PARTIE NUMERIC(18,4);
    DECLARE DO_REZERWACJI NUMERIC(18,4);
    DECLARE E_ILOSC NUMERIC(18,4);
    DECLARE E_REZ NUMERIC(18,4);
    DECLARE E_REZ_PARTIE NUMERIC(18,4);
    DECLARE E_DO_REZERWACJI NUMERIC(18,4);
    DECLARE ZABLOKOWANA NUMERIC(18,4);
    DECLARE TEST_ID VARCHAR(100);
    DECLARE ROZNICA NUMERIC(18,4);
    DECLARE N INTEGER;
    DECLARE ZNAK VARCHAR(255);
BEGIN
    LGW = RDB$GET_CONTEXT('USER_SESSION', 'LGW_ID');
    FOR SELECT S.ID, S.FK_PRD, S.FK_MGZ, S.ILOSC, S.ILOSC_REZ, S.ILOSC_REZ_PARTIE, S.ILOSC_DO_REZERWACJI
        FROM STANY S
        WHERE (COALESCE(:PI_PRD_ID, 0) = 0 OR S.FK_PRD = :PI_PRD_ID) AND (COALESCE(:PI_MGZ_ID, 0) = 0 OR S.FK_MGZ = :PI_MGZ_ID)
        INTO :STN, :PRD, :MGZ, :ILOSC, :REZ, :REZ_PARTIE, :DO_REZERWACJI DO
    BEGIN
        E_ILOSC = COALESCE((SELECT SUM(CAST(ROUND(F_DPZ_RUCH(D.ID) * D.ILOSC, 4) AS NUMERIC(18,4))) FROM DOKUMENTY_POZYCJE D
                            WHERE D.FK_PRD = :PRD AND D.RD_FK_MGZ = :MGZ AND D.RD_STATUS = 2), 0);
        SELECT COALESCE(SUM(IIF(Z.FK_RZW_PRT IS NULL, Z.RZW_ILOSC, 0)), 0), COALESCE(SUM(IIF(Z.FK_RZW_PRT IS NULL, 0, Z.RZW_ILOSC)), 0)
        FROM REZERWACJE Z
        LEFT JOIN DOKUMENTY_POZYCJE D ON D.ID = Z.FK_RZW_DPZ
        LEFT JOIN ROZCHODY_BUFOR B ON B.ID = Z.FK_RZW_RBF
        WHERE COALESCE(D.FK_PRD, B.FK_PRD) = :PRD AND COALESCE(D.RD_FK_MGZ, B.RD_FK_MGZ) = :MGZ
        INTO :E_REZ, :E_REZ_PARTIE;
        E_DO_REZERWACJI = COALESCE((SELECT SUM(MAXVALUE(CAST(D.ILOSC AS NUMERIC(18,4)) - COALESCE(
                                        (SELECT SUM(Z.RZW_ILOSC) FROM REZERWACJE Z WHERE Z.FK_RZW_DPZ = D.ID), 0), 0))
                                    FROM DOKUMENTY_POZYCJE D
                                    WHERE D.FK_PRD = :PRD AND D.RD_FK_MGZ = :MGZ AND D.RD_REZERWACJA = 1 AND D.RD_STATUS < 2
                                      AND D.STATUS_REALIZACJI <> 1 AND D.KOREKTA = 0), 0);
        ZABLOKOWANA = COALESCE((SELECT SUM(P.PRT_ILOSC - P.PRT_ILOSC_MAX) FROM PARTIE P
                                JOIN DOKUMENTY_POZYCJE D ON D.ID = P.FK_PRT_DPZ
                                LEFT JOIN STATUSY_PARTII T ON T.ID = P.FK_PRT_SPR
                                WHERE P.RD_FK_PRT_PRD = :PRD AND D.RD_FK_MGZ = :MGZ AND D.RD_STATUS = 2
                                  AND (P.PRT_BLOKADA = 1 OR T.BLOKUJ_WYDANIA = 1)), 0);
        N = 0;
        WHILE (N < 5) DO
        BEGIN
            ROZNICA = CASE N
                WHEN 0 THEN IIF(PI_TEST_ILOSC = 1, ILOSC - E_ILOSC, 0)
                WHEN 1 THEN IIF(PI_TEST_REZERWACJI = 1, REZ - E_REZ, 0)
                WHEN 2 THEN IIF(PI_TEST_REZERWACJI = 1, REZ_PARTIE - E_REZ_PARTIE, 0)
                WHEN 3 THEN IIF(PI_TEST_ILOSC_ZABLOKOWANA = 1, MAXVALUE(ZABLOKOWANA - ILOSC, 0), 0)
                ELSE IIF(PI_TEST_ZAPOTRZEBOWANIA = 1, DO_REZERWACJI - E_DO_REZERWACJI, 0) END;
            TEST_ID = CASE N WHEN 0 THEN 'STANY_ILOSC' WHEN 1 THEN 'STANY_ILOSC_REZ' WHEN 2 THEN 'STANY_ILOSC_REZ_PARTIE'
                             WHEN 3 THEN 'STANY_ILOSC_ZABLOKOWANA' ELSE 'STANY_ZAPOTRZEBOWANIE' END;
            IF (ROZNICA <> 0) THEN
                INSERT INTO TESTY (TEST_ID, CO_KOD, CO_ID, ILOSC, CENA, OPIS, FK_LGW, PRD_ID, MGZ_ID, PRD_KOD, MGZ_KOD)
                SELECT :TEST_ID, 'STN', :STN, :ROZNICA, 0,
                       CASE :N WHEN 0 THEN 'Stan magazynowy różni się od zatwierdzonych dokumentów.'
                               WHEN 1 THEN 'Ilość zarezerwowana różni się od rezerwacji.'
                               WHEN 2 THEN 'Ilość zarezerwowana w partiach różni się od rezerwacji partii.'
                               WHEN 3 THEN 'Zablokowane partie przekraczają stan magazynowy.'
                               ELSE 'Ilość do rezerwacji różni się od pozycji dokumentów rezerwujących.' END,
                       :LGW, :PRD, :MGZ, P.KOD, M.KOD
                FROM PRODUKTY P, MAGAZYNY M WHERE P.ID = :PRD AND M.ID = :MGZ;
            N = N + 1;
        END
        IF (PI_NAPRAW = 1) THEN
        BEGIN
            /* The repair sets the stock the approved lines give, under the stock ledger's mark (v302). */
            ZNAK = RDB$SET_CONTEXT('USER_TRANSACTION', 'STN_KSIEGA', '1');
            UPDATE STANY SET ILOSC = IIF(:PI_TEST_ILOSC = 1, :E_ILOSC, ILOSC),
                             ILOSC_REZ = IIF(:PI_TEST_REZERWACJI = 1, :E_REZ, ILOSC_REZ),
                             ILOSC_REZ_PARTIE = IIF(:PI_TEST_REZERWACJI = 1, :E_REZ_PARTIE, ILOSC_REZ_PARTIE),
                             ILOSC_DO_REZERWACJI = IIF(:PI_TEST_ZAPOTRZEBOWANIA = 1, :E_DO_REZERWACJI, ILOSC_DO_REZERWACJI)
            WHERE ID = :STN;
            ZNAK = RDB$SET_CONTEXT('USER_TRANSACTION', 'STN_KSIEGA', NULL);
        END
    END
END^

CREATE PROCEDURE P__TEST_PARTIE
AS
    DECLARE LGW INTEGER;
BEGIN
    LGW = RDB$GET_CONTEXT('USER_SESSION', 'LGW_ID');
    /* Receipt lines and their own batches. */
    INSERT INTO TESTY (TEST_ID, CO_KOD, CO_ID, ILOSC, CENA, OPIS, FK_LGW, DEW_ID, DPZ_ID, PRD_ID, MGZ_ID)
    SELECT 'PARTIE_PRZYJECIE', 'DPZ', X.ID, X.PARTIE - X.Q, 0, 'Partie przyjęcia nie sumują się do ilości pozycji.', :LGW,
           X.FK_DEW, X.ID, X.FK_PRD, X.RD_FK_MGZ
    FROM (SELECT D.ID, D.FK_DEW, D.FK_PRD, D.RD_FK_MGZ, CAST(ROUND(F_DPZ_RUCH(D.ID) * D.ILOSC, 4) AS NUMERIC(18,4)) AS Q,
                 COALESCE((SELECT SUM(P.PRT_ILOSC) FROM PARTIE P WHERE P.FK_PRT_DPZ = D.ID), 0) AS PARTIE
          FROM DOKUMENTY_POZYCJE D WHERE D.RD_STATUS = 2 AND D.KOREKTA <> 1) X
    WHERE X.Q > 0 AND X.PARTIE <> X.Q;
    /* Moving lines and what their batch rows moved. */
    INSERT INTO TESTY (TEST_ID, CO_KOD, CO_ID, ILOSC, CENA, OPIS, FK_LGW, DEW_ID, DPZ_ID, PRD_ID, MGZ_ID)
    SELECT 'PARTIE_POKRYCIE', 'DPZ', X.ID, X.RUCH - X.Q, 0, 'Partie nie pokrywają ilości pozycji.', :LGW,
           X.FK_DEW, X.ID, X.FK_PRD, X.RD_FK_MGZ
    FROM (SELECT D.ID, D.FK_DEW, D.FK_PRD, D.RD_FK_MGZ, CAST(ROUND(F_DPZ_RUCH(D.ID) * D.ILOSC, 4) AS NUMERIC(18,4)) AS Q,
                 COALESCE((SELECT SUM(D.RD_DKM_KIERUNEK * R.ILOSC) FROM PARTIE_DPZ R WHERE R.FK_DPZ = D.ID), 0) AS RUCH
          FROM DOKUMENTY_POZYCJE D WHERE D.RD_STATUS = 2) X
    WHERE X.RUCH <> X.Q;
    /* The issued quantity of each batch and what remains. */
    INSERT INTO TESTY (TEST_ID, CO_KOD, CO_ID, ILOSC, CENA, OPIS, FK_LGW, PRT_ID, PRD_ID)
    SELECT 'PARTIE_WYDANO', 'PRT', P.ID,
           P.PRT_ILOSC_MAX + COALESCE((SELECT SUM(D.RD_DKM_KIERUNEK * R.ILOSC) FROM PARTIE_DPZ R
                                       JOIN DOKUMENTY_POZYCJE D ON D.ID = R.FK_DPZ
                                       WHERE R.FK_PRT = P.ID AND D.RD_STATUS = 2 AND D.ID IS DISTINCT FROM P.FK_PRT_DPZ), 0),
           0, 'Ilość wydana z partii różni się od zatwierdzonych wydań i zwrotów.', :LGW, P.ID, P.RD_FK_PRT_PRD
    FROM PARTIE P
    WHERE P.PRT_ILOSC_MAX + COALESCE((SELECT SUM(D.RD_DKM_KIERUNEK * R.ILOSC) FROM PARTIE_DPZ R
                                      JOIN DOKUMENTY_POZYCJE D ON D.ID = R.FK_DPZ
                                      WHERE R.FK_PRT = P.ID AND D.RD_STATUS = 2 AND D.ID IS DISTINCT FROM P.FK_PRT_DPZ), 0) <> 0;
    INSERT INTO TESTY (TEST_ID, CO_KOD, CO_ID, ILOSC, CENA, OPIS, FK_LGW, PRT_ID, PRD_ID)
    SELECT 'PARTIE_POZOSTALO', 'PRT', P.ID, P.PRT_ILOSC - P.PRT_ILOSC_MAX, 0, 'Ujemna ilość pozostała w partii.', :LGW, P.ID,
           P.RD_FK_PRT_PRD
    FROM PARTIE P WHERE P.PRT_ILOSC < P.PRT_ILOSC_MAX;
END^

SET TERM ; ^

COMMIT;
