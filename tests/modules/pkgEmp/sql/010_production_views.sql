-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Test only, to be removed when the production views come: V_ROZLICZENIE_PRACOWNIKOW (the settlement
  of employees' production work) and V_ZPR_PRACOWNICY (the production list of an order by employee)
  under their real names, over the test's tables T_TST_ROZLICZENIE and T_TST_ZPR_PRACOWNICY, with the
  columns the employee prints read.
*/

CREATE TABLE T_TST_ROZLICZENIE (
    ID                          INTEGER NOT NULL,
    FK_PRC                      INTEGER,
    PRD_KOD                     VARCHAR(35),
    PRD_NAZWA                   VARCHAR(100),
    PRD_OPIS                    VARCHAR(200),
    PRD_WARTOSC_NETTO           NUMERIC(18,2),
    NUMER_SERYJNY               VARCHAR(35),
    NUMER_KOMPLETU              VARCHAR(35),
    KOMPLET_LP                  INTEGER,
    KOMPLET_ZNAK                VARCHAR(5),
    DATA_ZAKONCZENIA_PRODUKCJI  TIMESTAMP,
    EPR_KOD                     VARCHAR(35),
    DATA_ZAKONCZENIA_ETAPU      TIMESTAMP,
    EPR_NORMA_CZASOWA           NUMERIC(18,2),
    CZAS_PRACY                  NUMERIC(18,2),
    CZAS_TRWANIA_ETAPU          NUMERIC(18,2),
    EPR_STAWKA_ZA_AKORD         NUMERIC(18,2),
    KOSZT                       NUMERIC(18,2),
    ZMIANA_PRACOWNIKA_STATUS    INTEGER,
    CZAS_RCP                    NUMERIC(18,2),
    KOSZT_WG_NORM               NUMERIC(18,2),
    ZPRPZ_STATUS                INTEGER,
    EPR_ZAKONCZONY              INTEGER,
    CONSTRAINT PK_T_TST_ROZLICZENIE PRIMARY KEY (ID)
);

CREATE VIEW V_ROZLICZENIE_PRACOWNIKOW AS SELECT * FROM T_TST_ROZLICZENIE;

CREATE TABLE T_TST_ZPR_PRACOWNICY (
    ID                          INTEGER NOT NULL,
    FK_ZPR                      INTEGER,
    FK_PRC                      INTEGER,
    STATUS                      INTEGER,
    ZPR_KOD                     VARCHAR(35),
    ZPR_NUMER_WEWNETRZNY        VARCHAR(35),
    PLANOWANA_DATA_ROZPOCZECIA  DATE,
    PLANOWANA_DATA_ZAKONCZENIA  DATE,
    PRD_KOD                     VARCHAR(35),
    PRD_NAZWA                   VARCHAR(100),
    NUMER_SERYJNY               VARCHAR(35),
    PRD_OPIS                    VARCHAR(200),
    DEW_DOKUMENT_KOD            VARCHAR(35),
    UWAGI_DO_PRODUKCJI          VARCHAR(200),
    OTC_KOD                     VARCHAR(35),
    NUMER_KOMPLETU              VARCHAR(35),
    KOMPLET_LP                  INTEGER,
    KOMPLET_ZNAK                VARCHAR(5),
    PRC_KOD                     VARCHAR(35),
    PRC_KOD_POPRZEDNI           VARCHAR(35),
    KNT_KOD                     VARCHAR(35),
    KNT_NAZWA                   VARCHAR(100),
    KNT2_KOD                    VARCHAR(35),
    KNT2_NAZWA                  VARCHAR(100),
    RCP_KOD                     VARCHAR(35),
    CONSTRAINT PK_T_TST_ZPR_PRACOWNICY PRIMARY KEY (ID)
);

CREATE VIEW V_ZPR_PRACOWNICY AS SELECT * FROM T_TST_ZPR_PRACOWNICY;

COMMIT;
