-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Documents made from documents (db/README.md, "Document procedures"): each is a numbered draft made by
  P_DEW_UTWORZ (through P_DEW_Z_DOKUMENTU, documents/lines/corrections.sql) with its source's lines at the
  source's prices, FK_DEW_ZRODLO_ its source and the link its callers read; the source's header is
  locked first, every check comes before a write, and a refusal leaves nothing.

  P_DEW_POCHODNY_KROKI      the draft of a kind made from a source with its lines and the link of
                            a kind from the source (FK_DEW) to it; a refusal undoes the statement.
  P_DEW_FAK_PROFORMA        (PI_DEW_ID_ZAM, PI_UZT_ID) a draft "FPF" of a customer order (group 3,
                            issue side) for its contractor, link 9; not an order -872, a pro-forma
                            invoice already made from it -873. PO_WYNIK the invoice.
  P_DEW_PARAGON_DO_FAKTURY  (PI_DEW_ID_PARAGON, PI_KNT_ID, PI_UZT_ID) a draft "FAP" of an approved
                            sales receipt ("PA") for the contractor (the receipt's when 0), link
                            4; not an approved receipt -231, an invoice already made from it -237.
                            PO_WYNIK and PO_DEW_ID the invoice.
  P_DEW_FAKTURA_ZAKUPU      (PI_DEW_ZRODLO, PI_DEW_CEL, PI_PRZYJECIE_DO_FAKTURY) the lines of an
                            approved source appended to a draft target after its last LP, each
                            linked to its source line by kind 18, the documents by kind 18 (the
                            source in FK_DEW): with PI_PRZYJECIE_DO_FAKTURY 1 a goods receipt
                            ("PZ") into a purchase invoice, with 0 an incoming trade document into
                            a purchase invoice or a goods receipt ("PZ"). The target not a draft
                            -241, not of its kind (a purchase invoice: group 1, receipt side; a
                            "PZ" with 0; no correction) -243; the source unapproved or of the other
                            kind -244, already attached -238. PO_WYNIK the number of lines
                            appended, at least 1.
*/

SET TERM ^ ;

CREATE PROCEDURE P_DEW_POCHODNY_KROKI (PI_ZRODLO INTEGER, PI_DKM_ID INTEGER, PI_KNT_ID INTEGER, PI_UZT_ID INTEGER,
        PI_RODZAJ_POWIAZANIA INTEGER)
    RETURNS (PO_WYNIK INTEGER, PO_DEW_ID INTEGER)
AS
    DECLARE R INTEGER;
BEGIN
    EXECUTE PROCEDURE P_DEW_Z_DOKUMENTU(:PI_ZRODLO, :PI_DKM_ID, :PI_KNT_ID, :PI_UZT_ID, 'GEN')
    RETURNING_VALUES :R, :PO_DEW_ID;
    IF (R <= 0) THEN
        EXECUTE PROCEDURE P_DEW_ODMOWA(:R);
    EXECUTE PROCEDURE P_DEW_POZYCJE_DOLACZ(:PI_ZRODLO, :PO_DEW_ID, :PI_UZT_ID, 0) RETURNING_VALUES :R;
    INSERT INTO DOKUMENTY_POWIAZANIA (ID, FK_DEW, FK_DEW_POWIAZANY, RODZAJ_POWIAZANIA, UZT_ID)
    VALUES (NEXT VALUE FOR G_DPW_ID, :PI_ZRODLO, :PO_DEW_ID, :PI_RODZAJ_POWIAZANIA, COALESCE(:PI_UZT_ID, 0));
    PO_WYNIK = PO_DEW_ID;
END^

CREATE PROCEDURE P_DEW_FAK_PROFORMA (PI_DEW_ID_ZAM INTEGER, PI_UZT_ID INTEGER)
    RETURNS (PO_WYNIK INTEGER)
AS
    DECLARE STATUS INTEGER;
    DECLARE KOD VARCHAR(35);
    DECLARE KIERUNEK INTEGER;
    DECLARE NOWY INTEGER;
BEGIN
    EXECUTE PROCEDURE P_DEW_ZABLOKUJ(:PI_DEW_ID_ZAM) RETURNING_VALUES :PO_WYNIK, :STATUS, :KOD, :KIERUNEK;
    IF (PO_WYNIK <= 0) THEN
        EXIT;
    PO_WYNIK = -872;
    IF (NOT EXISTS (SELECT 1 FROM DOKUMENTY_EWIDENCJA WHERE ID = :PI_DEW_ID_ZAM AND RD_DKM_GRUPA = 3
                    AND RD_DKM_KIERUNEK = -1)) THEN
        EXIT;
    PO_WYNIK = -873;
    IF (EXISTS (SELECT 1 FROM DOKUMENTY_POWIAZANIA WHERE FK_DEW = :PI_DEW_ID_ZAM AND RODZAJ_POWIAZANIA = 9)) THEN
        EXIT;
    BEGIN
        EXECUTE PROCEDURE P_DEW_POCHODNY_KROKI(:PI_DEW_ID_ZAM,
                                               (SELECT ID FROM DOKUMENTY WHERE KOD = 'FPF' AND GRUPA = 9), 0,
                                               :PI_UZT_ID, 9)
        RETURNING_VALUES :PO_WYNIK, :NOWY;
        WHEN EXCEPTION E_DEW_ODMOWA DO
            PO_WYNIK = CAST(RDB$GET_CONTEXT('USER_TRANSACTION', 'DEW_ODMOWA') AS INTEGER);
    END
END^

CREATE PROCEDURE P_DEW_PARAGON_DO_FAKTURY (PI_DEW_ID_PARAGON INTEGER, PI_KNT_ID INTEGER, PI_UZT_ID INTEGER)
    RETURNS (PO_WYNIK INTEGER, PO_DEW_ID INTEGER)
AS
    DECLARE STATUS INTEGER;
    DECLARE KOD VARCHAR(35);
    DECLARE KIERUNEK INTEGER;
BEGIN
    PO_DEW_ID = 0;
    EXECUTE PROCEDURE P_DEW_ZABLOKUJ(:PI_DEW_ID_PARAGON) RETURNING_VALUES :PO_WYNIK, :STATUS, :KOD, :KIERUNEK;
    IF (PO_WYNIK <= 0) THEN
        EXIT;
    PO_WYNIK = -231;
    IF (KOD IS DISTINCT FROM 'PA' OR STATUS <> 2) THEN
        EXIT;
    PO_WYNIK = -237;
    IF (EXISTS (SELECT 1 FROM DOKUMENTY_POWIAZANIA WHERE FK_DEW = :PI_DEW_ID_PARAGON AND RODZAJ_POWIAZANIA = 4)) THEN
        EXIT;
    BEGIN
        EXECUTE PROCEDURE P_DEW_POCHODNY_KROKI(:PI_DEW_ID_PARAGON, (SELECT ID FROM DOKUMENTY WHERE KOD = 'FAP'),
                                               :PI_KNT_ID, :PI_UZT_ID, 4)
        RETURNING_VALUES :PO_WYNIK, :PO_DEW_ID;
        WHEN EXCEPTION E_DEW_ODMOWA DO
        BEGIN
            PO_WYNIK = CAST(RDB$GET_CONTEXT('USER_TRANSACTION', 'DEW_ODMOWA') AS INTEGER);
            PO_DEW_ID = 0;
        END
    END
END^

CREATE PROCEDURE P_DEW_FAKTURA_ZAKUPU (PI_DEW_ZRODLO INTEGER, PI_DEW_CEL INTEGER, PI_PRZYJECIE_DO_FAKTURY INTEGER)
    RETURNS (PO_WYNIK INTEGER)
AS
    DECLARE STATUS INTEGER;
    DECLARE KOD VARCHAR(35);
    DECLARE KIERUNEK INTEGER;
    DECLARE UZT INTEGER;
BEGIN
    EXECUTE PROCEDURE P_DEW_ZABLOKUJ(:PI_DEW_CEL) RETURNING_VALUES :PO_WYNIK, :STATUS, :KOD, :KIERUNEK;
    IF (PO_WYNIK <= 0) THEN
        EXIT;
    /* The target: a purchase invoice; an incoming trade document also goes into a receipt ("PZ"). */
    PO_WYNIK = -243;
    IF (NOT EXISTS (SELECT 1 FROM DOKUMENTY_EWIDENCJA WHERE ID = :PI_DEW_CEL AND KOREKTA = 0
                    AND ((RD_DKM_GRUPA = 1 AND RD_DKM_KIERUNEK = 1)
                         OR (COALESCE(:PI_PRZYJECIE_DO_FAKTURY, 0) = 0 AND :KOD = 'PZ')))) THEN
        EXIT;
    PO_WYNIK = -241;
    IF (STATUS <> 1) THEN
        EXIT;
    EXECUTE PROCEDURE P_DEW_ZABLOKUJ(:PI_DEW_ZRODLO) RETURNING_VALUES :PO_WYNIK, :STATUS, :KOD, :KIERUNEK;
    IF (PO_WYNIK <= 0) THEN
        EXIT;
    PO_WYNIK = -244;
    IF (STATUS <> 2 OR NOT EXISTS (
            SELECT 1 FROM DOKUMENTY_EWIDENCJA WHERE ID = :PI_DEW_ZRODLO AND KOREKTA = 0 AND RD_DKM_KIERUNEK = 1
            AND IIF(COALESCE(:PI_PRZYJECIE_DO_FAKTURY, 0) = 1, IIF(:KOD = 'PZ', 1, 0), IIF(RD_DKM_GRUPA = 1, 1, 0)) = 1))
        THEN
        EXIT;
    PO_WYNIK = -238;
    IF (EXISTS (SELECT 1 FROM DOKUMENTY_POWIAZANIA WHERE FK_DEW = :PI_DEW_ZRODLO AND RODZAJ_POWIAZANIA = 18)) THEN
        EXIT;
    /* Appending and linking cannot be refused: one statement each after the checks. */
    UZT = (SELECT UZT_ID FROM DOKUMENTY_EWIDENCJA WHERE ID = :PI_DEW_CEL);
    EXECUTE PROCEDURE P_DEW_POZYCJE_DOLACZ(:PI_DEW_ZRODLO, :PI_DEW_CEL, :UZT, 18) RETURNING_VALUES :PO_WYNIK;
    INSERT INTO DOKUMENTY_POWIAZANIA (ID, FK_DEW, FK_DEW_POWIAZANY, RODZAJ_POWIAZANIA, UZT_ID)
    VALUES (NEXT VALUE FOR G_DPW_ID, :PI_DEW_ZRODLO, :PI_DEW_CEL, 18, :UZT);
    PO_WYNIK = MAXVALUE(PO_WYNIK, 1);
END^

SET TERM ; ^

COMMIT;
