-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Settlements (ROZRACHUNKI_2_FINANSE): the amount KWOTA of a financial operation FK_FNN applied on
  DATA_WPLATY to the receivable or payable FK_RZR, each pair at most once. ROZRACHUNKI.RD_SUMA_WPLAT
  is kept here as the sum of its settlements. The operations' table comes later: its script adds the
  key of FK_FNN and keeps the operation's own settled sum.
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

SET TERM ^ ;

-- The settled sum of the receivable or payable follows each settlement, by difference.
CREATE TRIGGER T_RZR2FNN_AIUD FOR ROZRACHUNKI_2_FINANSE
ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 0
AS
BEGIN
    IF (NOT INSERTING) THEN
        UPDATE ROZRACHUNKI SET RD_SUMA_WPLAT = RD_SUMA_WPLAT - OLD.KWOTA WHERE ID = OLD.FK_RZR;
    IF (NOT DELETING) THEN
        UPDATE ROZRACHUNKI SET RD_SUMA_WPLAT = RD_SUMA_WPLAT + NEW.KWOTA WHERE ID = NEW.FK_RZR;
END^

SET TERM ; ^

COMMIT;
