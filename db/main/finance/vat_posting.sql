-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Posting documents into their VAT registers (KSIEGOWANIE_VAT, one row per posted document FK_DEW).
  The database brings a sales register (KIERUNEK -1) and a purchase register (KIERUNEK 1); the
  built-in kinds with VAT that enter a register point at the one of their direction (an invoice to
  a receipt restates a receipt already there and enters none).
  P_KSG_KSIEGUJ (PI_DATA_OD, PI_DATA_DO, PI_UZT_ID) posts every approved document (STATUS 2) of a
  kind with a register whose register date (as V_DEW_REJESTR gives it: a purchase's receipt date,
  else the issue date) lies in the range and that is not posted yet: FK_RVT its kind's register,
  DATA_KSIEGOWANIA the register date, STATUS_KVT 1, LP continuing the register's numbering within
  the calendar year, in order of register date, then document number. The register rows are locked
  first, so two users posting at once never share an LP; the one that finds them held gets -110.
  PO_ILOSC_DOKUMENTOW the documents posted now; -736 for a range without both ends or ending
  before it begins.
  A posted document neither returns to draft (E_DEW_KSIEGOWANY_BUFOR, message -672) nor is deleted
  (E_DEW_KSIEGOWANY_USUN, message -671).
*/

CREATE EXCEPTION E_DEW_KSIEGOWANY_USUN 'Nie można usunąć dokumentu, ponieważ został zaksięgowany. [-671]';
CREATE EXCEPTION E_DEW_KSIEGOWANY_BUFOR
    'Nie można przywrócić dokumentu do bufora, ponieważ został zaksięgowany. [-672]';

CREATE TABLE KSIEGOWANIE_VAT (
    ID                  INTEGER NOT NULL,
    FK_RVT              INTEGER,
    LP                  INTEGER NOT NULL,
    STATUS_KVT          INTEGER DEFAULT 1 NOT NULL,
    UZT_ID              INTEGER DEFAULT 0 NOT NULL,
    DATA_KSIEGOWANIA    DATE,
    FK_DEW              INTEGER NOT NULL,
    CONSTRAINT PK_KSIEGOWANIE_VAT PRIMARY KEY (ID),
    CONSTRAINT UQ_KSIEGOWANIE_VAT_DEW UNIQUE (FK_DEW),
    CONSTRAINT FK_KVT_RVT FOREIGN KEY (FK_RVT) REFERENCES REJESTRY_VAT (ID),
    CONSTRAINT FK_KVT_DEW FOREIGN KEY (FK_DEW) REFERENCES DOKUMENTY_EWIDENCJA (ID)
);

CREATE SEQUENCE G_KVT_ID;

/* A register's numbering of one year is read from its last entry of that year. */
CREATE INDEX IX_KSIEGOWANIE_VAT_RVT_DATA ON KSIEGOWANIE_VAT (FK_RVT, DATA_KSIEGOWANIA);

COMMIT;

INSERT INTO REJESTRY_VAT (ID, KOD, KIERUNEK) VALUES (1, 'Rejestr sprzedaży', -1);
INSERT INTO REJESTRY_VAT (ID, KOD, KIERUNEK) VALUES (2, 'Rejestr zakupów', 1);
ALTER SEQUENCE G_RVT_ID RESTART WITH 2;
/* A kind that names a register is an accounting document: its form keeps the register only then. */
UPDATE DOKUMENTY SET FK_RVT = IIF(KIERUNEK = -1, 1, 2), DOKUMENT_KSIEGOWY = 1
WHERE SYSTEMOWY = 1 AND VAT = 1 AND KOD <> 'FAP';

COMMIT;

SET TERM ^ ;

CREATE TRIGGER T_DEW_BUD_KSIEGOWANIE_VAT FOR DOKUMENTY_EWIDENCJA
ACTIVE BEFORE UPDATE OR DELETE POSITION 1
AS
BEGIN
    IF (DELETING) THEN
    BEGIN
        IF (EXISTS (SELECT 1 FROM KSIEGOWANIE_VAT WHERE FK_DEW = OLD.ID)) THEN
            EXCEPTION E_DEW_KSIEGOWANY_USUN;
    END
    ELSE IF (OLD.STATUS = 2 AND NEW.STATUS < 2 AND EXISTS (SELECT 1 FROM KSIEGOWANIE_VAT WHERE FK_DEW = OLD.ID)) THEN
        EXCEPTION E_DEW_KSIEGOWANY_BUFOR;
END^

CREATE PROCEDURE P_KSG_KSIEGUJ (PI_DATA_OD DATE, PI_DATA_DO DATE, PI_UZT_ID INTEGER)
    RETURNS (PO_WYNIK INTEGER, PO_ILOSC_DOKUMENTOW INTEGER)
AS
    DECLARE RVT INTEGER;
    DECLARE DEW INTEGER;
    DECLARE DZIEN DATE;
    DECLARE BIEZACY_RVT INTEGER;
    DECLARE ROK INTEGER;
    DECLARE LP INTEGER;
BEGIN
    PO_ILOSC_DOKUMENTOW = 0;
    PO_WYNIK = -736;
    IF (PI_DATA_OD IS NULL OR PI_DATA_DO IS NULL OR PI_DATA_OD > PI_DATA_DO) THEN
        EXIT;
    BEGIN
        FOR SELECT ID FROM REJESTRY_VAT ORDER BY ID WITH LOCK INTO :RVT DO
            RVT = RVT;
        WHEN GDSCODE LOCK_CONFLICT, GDSCODE UPDATE_CONFLICT, GDSCODE DEADLOCK DO
        BEGIN
            PO_WYNIK = -110;
            EXIT;
        END
    END
    BIEZACY_RVT = NULL;
    FOR SELECT K.FK_RVT, E.ID,
               IIF(E.RD_DKM_KIERUNEK = 1, COALESCE(E.DOKUMENT_DATA_WPLYWU, E.DATA_WYSTAWIENIA), E.DATA_WYSTAWIENIA)
        FROM DOKUMENTY_EWIDENCJA E
        JOIN DOKUMENTY K ON K.ID = E.FK_DKM
        WHERE E.STATUS = 2 AND COALESCE(K.FK_RVT, 0) <> 0
          AND IIF(E.RD_DKM_KIERUNEK = 1, COALESCE(E.DOKUMENT_DATA_WPLYWU, E.DATA_WYSTAWIENIA), E.DATA_WYSTAWIENIA)
              BETWEEN :PI_DATA_OD AND :PI_DATA_DO
          AND NOT EXISTS (SELECT 1 FROM KSIEGOWANIE_VAT V WHERE V.FK_DEW = E.ID)
        ORDER BY 1, 3, E.NUMER, E.ID
        INTO :RVT, :DEW, :DZIEN DO
    BEGIN
        IF (RVT IS DISTINCT FROM BIEZACY_RVT OR EXTRACT(YEAR FROM DZIEN) IS DISTINCT FROM ROK) THEN
        BEGIN
            BIEZACY_RVT = RVT;
            ROK = EXTRACT(YEAR FROM DZIEN);
            SELECT COALESCE(MAX(LP), 0) FROM KSIEGOWANIE_VAT
            WHERE FK_RVT = :RVT
              AND DATA_KSIEGOWANIA BETWEEN CAST(:ROK || '-01-01' AS DATE) AND CAST(:ROK || '-12-31' AS DATE)
            INTO :LP;
        END
        LP = LP + 1;
        INSERT INTO KSIEGOWANIE_VAT (ID, FK_RVT, LP, STATUS_KVT, UZT_ID, DATA_KSIEGOWANIA, FK_DEW)
        VALUES (NEXT VALUE FOR G_KVT_ID, :RVT, :LP, 1, COALESCE(:PI_UZT_ID, 0), :DZIEN, :DEW);
        PO_ILOSC_DOKUMENTOW = PO_ILOSC_DOKUMENTOW + 1;
    END
    PO_WYNIK = 1;
END^

SET TERM ; ^

COMMIT;
