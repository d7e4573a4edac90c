-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Settlements (ROZRACHUNKI_2_FINANSE): the amount KWOTA of a financial operation FK_FNN applied on
  DATA_WPLATY to the receivable or payable FK_RZR, each pair at most once. The operations' table
  comes later: its script (finance/cash_operations.sql) adds the key of FK_FNN and the trigger
  T_RZR2FNN_AIUD that keeps ROZRACHUNKI.RD_SUMA_WPLAT and FINANSE.RD_SUMA_WPLAT as the sums of
  their settlements.
*/

CREATE TABLE ROZRACHUNKI_2_FINANSE (
    ID                      INTEGER NOT NULL,
    FK_RZR                  INTEGER NOT NULL,
    FK_FNN                  INTEGER NOT NULL,
    UZT_ID                  INTEGER DEFAULT 0 NOT NULL,
    DATA_WPLATY             DATE NOT NULL,
    KWOTA                   NUMERIC(18,2) DEFAULT 0 NOT NULL,
    CONSTRAINT PK_ROZRACHUNKI_2_FINANSE PRIMARY KEY (ID),
    CONSTRAINT UQ_RZR2FNN_PARA UNIQUE (FK_RZR, FK_FNN)
);

CREATE SEQUENCE G_RZR2FNN_ID;

ALTER TABLE ROZRACHUNKI_2_FINANSE
    ADD CONSTRAINT FK_RZR2FNN_RZR FOREIGN KEY (FK_RZR) REFERENCES ROZRACHUNKI (ID);

CREATE INDEX IX_RZR2FNN_FK_FNN ON ROZRACHUNKI_2_FINANSE (FK_FNN);

COMMIT;
