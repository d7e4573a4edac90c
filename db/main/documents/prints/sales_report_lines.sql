-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The per-line figures of the sales report views (documents/prints/sales_report_views.sql), kept per line:
  V_DPZ_RAPORT_WYLICZENIA computes them from a document line alone, DPZ_RAPORT_POZYCJE holds one
  narrow row of them per line of every document, written by a trigger on the lines. The report reads
  a month's lines from here: a few figures a line, where DOKUMENTY_POZYCJE's record is wide and the
  figures were computed again for every line on every read.
    - a line inserted or changed gets its row again (read back from the stored line, so a later
      trigger that changes the line again leaves its own values), a line deleted takes it away;
    - the figures depend on the line's own columns only (F_DPZ_KWOTA is a function of its arguments):
      nothing else changes them.
  Columns as V_DPZ_RAPORT_SPRZEDAZY gives them (see there); NOT NULL where the line's column is.
*/

CREATE VIEW V_DPZ_RAPORT_WYLICZENIA (ID, FK_DEW, FK_PRD, JM_KOD, ILOSC, FK_SVT, CENA_ZAKUPU, CENA_SPRZEDAZY_BAZOWA,
    CENA_SPRZEDAZY, RABAT, KWOTA_RABATU_JM, KWOTA_RABATU, WARTOSC_ZAKUPU, WARTOSC_SPRZEDAZY, ZYSK, ZYSK_JM, MARZA,
    NARZUT, LP) AS
SELECT L.ID, L.FK_DEW, L.FK_PRD, COALESCE(NULLIF(L.JM_BAZOWA_KOD, ''), L.JM_KOD), CAST(L.ILOSC AS NUMERIC(18,4)),
    L.FK_SVT, L.CENA_ZAKUPU,
    CAST(IIF(L.ILOSC = 0, L.RD__CENA_WALUTA_SYSTEMOWA, (L.WN + L.RABAT_KWOTA) / L.ILOSC) AS NUMERIC(18,4)),
    CAST(IIF(L.ILOSC = 0, L.RD__CENA_WALUTA_SYSTEMOWA_RABAT, L.WN / L.ILOSC) AS NUMERIC(18,4)), L.RABAT,
    CAST(IIF(L.ILOSC = 0, L.RD__CENA_WALUTA_SYSTEMOWA - L.RD__CENA_WALUTA_SYSTEMOWA_RABAT, L.RABAT_KWOTA / L.ILOSC)
         AS NUMERIC(18,4)),
    L.RABAT_KWOTA, L.ZAKUP, L.WN, L.ZYSK, IIF(L.ILOSC = 0, NULL, L.ZYSK / L.ILOSC),
    IIF(L.WN = 0, NULL, CAST(L.ZYSK AS DOUBLE PRECISION) * 100 / L.WN),
    IIF(L.ZAKUP = 0, NULL, CAST(L.ZYSK AS DOUBLE PRECISION) * 100 / L.ZAKUP), L.LP
FROM (SELECT D.*, D.RD__WN_WALUTA_SYSTEMOWA AS WN, CAST(D.ILOSC * D.CENA_ZAKUPU AS NUMERIC(18,4)) AS ZAKUP,
          D.RD__WN_WALUTA_SYSTEMOWA - CAST(D.ILOSC * D.CENA_ZAKUPU AS NUMERIC(18,4)) AS ZYSK,
          CAST(IIF(D.RABAT = 0, 0, F_DPZ_KWOTA(D.ILOSC_JM, D.CENA_WALUTA, 0, D.RD_SVT_WARTOSC, D.CENA_BRUTTO,
                                                D.RD_KWL_KURS, 0) - D.RD__WN_WALUTA_SYSTEMOWA) AS NUMERIC(18,4))
              AS RABAT_KWOTA
      FROM DOKUMENTY_POZYCJE D) L;

CREATE TABLE DPZ_RAPORT_POZYCJE (
    ID                              INTEGER NOT NULL,
    FK_DEW                          INTEGER NOT NULL,
    FK_PRD                          INTEGER NOT NULL,
    JM_KOD                          VARCHAR(35),
    ILOSC                           NUMERIC(18,4),
    FK_SVT                          INTEGER NOT NULL,
    CENA_ZAKUPU                     NUMERIC(18,4) NOT NULL,
    CENA_SPRZEDAZY_BAZOWA           NUMERIC(18,4),
    CENA_SPRZEDAZY                  NUMERIC(18,4),
    RABAT                           NUMERIC(18,4) NOT NULL,
    KWOTA_RABATU_JM                 NUMERIC(18,4),
    KWOTA_RABATU                    NUMERIC(18,4),
    WARTOSC_ZAKUPU                  NUMERIC(18,4),
    WARTOSC_SPRZEDAZY               NUMERIC(18,4) NOT NULL,
    ZYSK                            NUMERIC(18,4),
    ZYSK_JM                         DOUBLE PRECISION,
    MARZA                           DOUBLE PRECISION,
    NARZUT                          DOUBLE PRECISION,
    LP                              INTEGER NOT NULL,
    CONSTRAINT PK_DPZ_RAPORT_POZYCJE PRIMARY KEY (ID)
);

CREATE INDEX IX_DRP_FK_DEW ON DPZ_RAPORT_POZYCJE (FK_DEW);

COMMIT;

SET TERM ^ ;

CREATE TRIGGER T_DOKUMENTY_POZYCJE_AIUD_RAPORT FOR DOKUMENTY_POZYCJE AFTER INSERT OR UPDATE OR DELETE POSITION 100
AS
BEGIN
    /* The valuation's price write rewrites these rows set-wise after it (P_WRZ_USUN_OD, P_DEW_WYCENA_ROZCHODU). */
    IF (UPDATING AND RDB$GET_CONTEXT('USER_TRANSACTION', 'WRZ_CENA') IS NOT DISTINCT FROM '1') THEN
        EXIT;
    IF (NOT INSERTING) THEN
        DELETE FROM DPZ_RAPORT_POZYCJE WHERE ID = OLD.ID;
    IF (NOT DELETING) THEN
        INSERT INTO DPZ_RAPORT_POZYCJE SELECT * FROM V_DPZ_RAPORT_WYLICZENIA WHERE ID = NEW.ID;
END^

SET TERM ; ^

/* The lines written before this script. */
INSERT INTO DPZ_RAPORT_POZYCJE SELECT * FROM V_DPZ_RAPORT_WYLICZENIA;

COMMIT;
