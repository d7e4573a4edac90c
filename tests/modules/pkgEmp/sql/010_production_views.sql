-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Test only, to be removed when the production views come: V_ZPR_PRACOWNICY (the production list of
  an order by employee) under its real name, over the test's table T_TST_ZPR_PRACOWNICY, with the
  columns the employee prints read.
*/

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
