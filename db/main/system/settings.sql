-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  System constants (STALE_SYSTEMOWE), advanced settings (USTAWIENIA) and the formula
  variables of the company configuration (V_ZMIENNE).
  Both tables hold one row, ID = 1. STALE_SYSTEMOWE is never written by the program; it is
  also the one-row table from which the server's date and time are selected.
*/

CREATE TABLE STALE_SYSTEMOWE (
    ID                               INTEGER NOT NULL,
    BNK_KASA                         INTEGER NOT NULL,
    CNN_EURO                         INTEGER NOT NULL,
    CNN_PODSTAWOWY                   INTEGER NOT NULL,
    GPD_SYSTEMOWY                    INTEGER NOT NULL,
    GPR_ND                           INTEGER NOT NULL,
    GPU_PRODUKTY_DOMYSLNIE           INTEGER NOT NULL,
    JM_PODSTAWOWA                    INTEGER NOT NULL,
    KNF_DOMYSLNA                     INTEGER NOT NULL,
    KNT_NIEOKRESLONY                 INTEGER NOT NULL,
    KNT_FIRMA                        INTEGER NOT NULL,
    KPR_INNE                         INTEGER NOT NULL,
    MGZ_GLOWNY                       INTEGER NOT NULL,
    MGZ_PRODUKCYJNY                  INTEGER NOT NULL,
    OTC_SYSTEMOWY                    INTEGER NOT NULL,
    RBN_DOMYSLNY                     INTEGER NOT NULL,
    RDZ_ND                           INTEGER NOT NULL,
    REL_ND                           INTEGER NOT NULL,
    SVT_PODSTAWOWA                   INTEGER NOT NULL,
    SZP_GOTOWKA                      INTEGER NOT NULL,
    TGN_SYSTEMOWY                    INTEGER NOT NULL,
    TKR_SYSTEMOWY                    INTEGER NOT NULL,
    TRS_ND                           INTEGER NOT NULL,
    UZT_ADMIN                        INTEGER NOT NULL,
    UZT_VYN                          INTEGER NOT NULL,
    WJW_NIEOKRESLONE                 INTEGER NOT NULL,
    WLT_EURO                         INTEGER NOT NULL,
    WLT_PODSTAWOWA                   INTEGER NOT NULL,
    PRC_NIEOKRESLONY                 INTEGER NOT NULL,
    GPC_NIEOKRESLONA                 INTEGER NOT NULL,
    GCNAS_SYSTEMOWA                  INTEGER NOT NULL,
    GPR_PRODUKT                      INTEGER NOT NULL,
    TPR_SYSTEMOWA                    INTEGER NOT NULL,
    ZKM_SYSTEMOWY                    INTEGER NOT NULL,
    UZT_PRODUKCJA                    INTEGER NOT NULL,
    NSR_ND                           INTEGER NOT NULL,
    PRD_SYSTEMOWY                    INTEGER NOT NULL,
    RCP_SYSTEMOWY                    INTEGER NOT NULL,
    ZSZ_SYSTEMOWY                    INTEGER NOT NULL,
    CONSTRAINT PK_STALE_SYSTEMOWE PRIMARY KEY (ID)
);

CREATE TABLE USTAWIENIA (
    ID                               INTEGER NOT NULL,
    UZT_ID                           INTEGER DEFAULT 0 NOT NULL,
    PRD_CALY_ASORTYMENT_NA_SPRZEDAZ  INTEGER DEFAULT 0 NOT NULL,
    PRD_POMOCNICZE_JM                INTEGER DEFAULT 0 NOT NULL,
    PRD_PRODUKTY                     INTEGER DEFAULT 0 NOT NULL,
    PRD_PRODUKTY_DEFINIOWALNE        INTEGER DEFAULT 0 NOT NULL,
    PRD_RODZINY                      INTEGER DEFAULT 0 NOT NULL,
    PDK_PRODUKCJA_WIELOETAPOWA       INTEGER DEFAULT 0 NOT NULL,
    PDK_TWORZENIE_TECHNOLOGII        INTEGER DEFAULT 0 NOT NULL,
    PRD_ASORTYMENT_WYMIAROWANY       INTEGER DEFAULT 0 NOT NULL,
    PRC_PRACOWNICY                   INTEGER DEFAULT 0 NOT NULL,
    TRN_TRANSPORT                    INTEGER DEFAULT 0 NOT NULL,
    PRD_GRUPY_CENOWE                 INTEGER DEFAULT 0 NOT NULL,
    PRD_KOMPLETY                     INTEGER DEFAULT 0 NOT NULL,
    PRD_SKROTY                       INTEGER DEFAULT 0 NOT NULL,
    PDK_TYDZIEN_PRODUKCYJNY          INTEGER DEFAULT 0 NOT NULL,
    TRN_TRASY                        INTEGER DEFAULT 0 NOT NULL,
    CONSTRAINT PK_USTAWIENIA PRIMARY KEY (ID)
);

CREATE SEQUENCE G_UST_ID;
ALTER SEQUENCE G_UST_ID RESTART WITH 1;

/*
  Keys of the built-in records. The records themselves belong to the tables of other parts
  of the schema, which create them under these keys (or update this row when they choose
  other keys). No built-in user exists, so the user columns hold 0.
*/
INSERT INTO STALE_SYSTEMOWE (ID, BNK_KASA, CNN_EURO, CNN_PODSTAWOWY, GPD_SYSTEMOWY, GPR_ND,
        GPU_PRODUKTY_DOMYSLNIE, JM_PODSTAWOWA, KNF_DOMYSLNA, KNT_NIEOKRESLONY, KNT_FIRMA,
        KPR_INNE, MGZ_GLOWNY, MGZ_PRODUKCYJNY, OTC_SYSTEMOWY, RBN_DOMYSLNY, RDZ_ND, REL_ND,
        SVT_PODSTAWOWA, SZP_GOTOWKA, TGN_SYSTEMOWY, TKR_SYSTEMOWY, TRS_ND, UZT_ADMIN, UZT_VYN,
        WJW_NIEOKRESLONE, WLT_EURO, WLT_PODSTAWOWA, PRC_NIEOKRESLONY, GPC_NIEOKRESLONA,
        GCNAS_SYSTEMOWA, GPR_PRODUKT, TPR_SYSTEMOWA, ZKM_SYSTEMOWY, UZT_PRODUKCJA, NSR_ND,
        PRD_SYSTEMOWY, RCP_SYSTEMOWY, ZSZ_SYSTEMOWY)
VALUES (1, 1, 2, 1, 1, 1,
        1, 1, 1, 1, 2,
        1, 1, 1, 1, 1, 1, 1,
        1, 1, 1, 1, 1, 0, 0,
        1, 2, 1, 1, 1,
        1, 2, 1, 1, 0, 1,
        1, 1, 1);

/* Every optional feature starts switched off; the advanced-settings form switches them on. */
INSERT INTO USTAWIENIA (ID, UZT_ID) VALUES (1, 0);

/*
  One row per variable slot of the configuration that holds a name. ID is the slot number
  (1 to 10), so it stays the same for as long as the slot is used.
*/
CREATE VIEW V_ZMIENNE (ID, ZMIENNA, OPIS, ZMIENNA_OPIS) AS
WITH RECURSIVE SLOTY (N) AS (
    SELECT 1 FROM RDB$DATABASE
    UNION ALL
    SELECT N + 1 FROM SLOTY WHERE N < 10
),
ZMIENNE (ID, ZMIENNA, OPIS) AS (
    SELECT S.N,
           TRIM(DECODE(S.N, 1, K.ZM1, 2, K.ZM2, 3, K.ZM3, 4, K.ZM4, 5, K.ZM5,
                            6, K.ZM6, 7, K.ZM7, 8, K.ZM8, 9, K.ZM9, 10, K.ZM10)),
           TRIM(DECODE(S.N, 1, K.ZM1_OPIS, 2, K.ZM2_OPIS, 3, K.ZM3_OPIS, 4, K.ZM4_OPIS,
                            5, K.ZM5_OPIS, 6, K.ZM6_OPIS, 7, K.ZM7_OPIS, 8, K.ZM8_OPIS,
                            9, K.ZM9_OPIS, 10, K.ZM10_OPIS))
    FROM KONFIGURACJA K
    CROSS JOIN SLOTY S
)
SELECT ID, ZMIENNA, OPIS,
       ZMIENNA || IIF(COALESCE(OPIS, '') = '', '', ' (' || OPIS || ')')
FROM ZMIENNE
WHERE COALESCE(ZMIENNA, '') <> '';

COMMIT;
