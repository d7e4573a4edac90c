-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Receivables and payables made from documents, steps of the document status procedures
  (documents/headers/status_procedures.sql), run inside their one statement:
    P_RZR_Z_DOKUMENTU      at approval, a document of a kind with ROZRACHUNKI 1 gets one ROZRACHUNKI
                           row: a receivable (KIERUNEK 1) for a sale (a kind of KIERUNEK -1), a
                           payable (-1) for a purchase, the other way round for a negative value;
                           WARTOSC the absolute gross value in the document's currency, WALUTA_WARTOSC
                           in the base one, with the document's rate, rate day and type, number,
                           issue date, due date, payment method (the cash method for none),
                           contractor and currency. A document of no value, or that has one already,
                           gets none. PO_WYNIK 1.
    P_RZR_USUN_Z_DOKUMENTU when a document leaves status 2, its receivables go with it; -522 while one
                           of them has settlements, nothing deleted.
*/

SET TERM ^ ;

CREATE PROCEDURE P_RZR_Z_DOKUMENTU (PI_DEW_ID INTEGER)
    RETURNS (PO_WYNIK INTEGER)
AS
BEGIN
    PO_WYNIK = 1;
    IF (EXISTS (SELECT 1 FROM ROZRACHUNKI WHERE FK_DEW_ = :PI_DEW_ID)) THEN
        EXIT;
    INSERT INTO ROZRACHUNKI (ID, FK_DEW_, KIERUNEK, DEW_KOD, DEW_DATA_WYSTAWIENIA, DEW_TERMIN_ZAPLATY, WARTOSC,
                             FK_SZP, FK_KNT, UZT_ID, FK_WLT, WALUTA_KURS, WALUTA_WARTOSC, WALUTA_DATA_KURSU, FK_TKR)
    SELECT NEXT VALUE FOR G_RZR_ID, E.ID, IIF(E.RD_WARTOSC < 0, K.KIERUNEK, -K.KIERUNEK), E.KOD,
           E.DATA_WYSTAWIENIA, E.TERMIN_ZAPLATY, ABS(E.RD_WARTOSC),
           COALESCE((SELECT Z.ID FROM SPOSOB_ZAPLATY Z WHERE Z.ID = E.FK_SZP), S.SZP_GOTOWKA), E.FK_KNT,
           E.UZT_ID, E.FK_WLT, E.KWL_KURS, ABS(E.RD_WARTOSC_WALUTA_SYSTEMOWA), E.KWL_Z_DNIA, E.FK_TKR
    FROM DOKUMENTY_EWIDENCJA E
    JOIN DOKUMENTY K ON K.ID = E.FK_DKM
    CROSS JOIN STALE_SYSTEMOWE S
    WHERE E.ID = :PI_DEW_ID AND K.ROZRACHUNKI = 1 AND E.RD_WARTOSC <> 0;
END^

CREATE PROCEDURE P_RZR_USUN_Z_DOKUMENTU (PI_DEW_ID INTEGER)
    RETURNS (PO_WYNIK INTEGER)
AS
BEGIN
    PO_WYNIK = -522;
    IF (EXISTS (SELECT 1 FROM ROZRACHUNKI R JOIN ROZRACHUNKI_2_FINANSE P ON P.FK_RZR = R.ID
                WHERE R.FK_DEW_ = :PI_DEW_ID)) THEN
        EXIT;
    DELETE FROM ROZRACHUNKI WHERE FK_DEW_ = :PI_DEW_ID;
    PO_WYNIK = 1;
END^

SET TERM ; ^

COMMIT;
