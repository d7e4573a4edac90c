-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The VAT amounts of a document broken down by rate (DOKUMENTY_VAT): net, VAT and gross in the base
  currency, net and gross in the document's currency, the value at purchase prices. DOKUMENT 1 marks the
  rows of the document's own VAT summary, which P_DEW_WARTOSC (documents/headers/values_clone.sql) writes again
  from the document's lines whenever the document's value is worked out; REJESTR 1 on those of a
  document whose kind names a VAT register. The user may correct the amounts by hand. Deleting a
  document deletes its rows. V_DOKUMENTY_VAT: the rows with their rate's code.
*/

CREATE TABLE DOKUMENTY_VAT (
    ID                       INTEGER NOT NULL,
    FK_DEW                   INTEGER NOT NULL,
    FK_SVT                   INTEGER,
    WARTOSC_NETTO            NUMERIC(18,4) DEFAULT 0 NOT NULL,
    WARTOSC_VAT              NUMERIC(18,4) DEFAULT 0 NOT NULL,
    WARTOSC_BRUTTO           NUMERIC(18,4) DEFAULT 0 NOT NULL,
    UZT_ID                   INTEGER DEFAULT 0 NOT NULL,
    DOKUMENT                 INTEGER DEFAULT 0 NOT NULL,
    REJESTR                  INTEGER DEFAULT 0 NOT NULL,
    WARTOSC_NETTO_WALUTA     NUMERIC(18,4) DEFAULT 0 NOT NULL,
    WARTOSC_CENY_ZAKUPU      NUMERIC(18,4) DEFAULT 0 NOT NULL,
    WARTOSC_BRUTTO_WALUTA    NUMERIC(18,4) DEFAULT 0 NOT NULL,
    RD_SVT_KOD               VARCHAR(35) NOT NULL,
    CONSTRAINT PK_DOKUMENTY_VAT PRIMARY KEY (ID),
    CONSTRAINT FK_DVT_DEW FOREIGN KEY (FK_DEW) REFERENCES DOKUMENTY_EWIDENCJA (ID) ON DELETE CASCADE,
    CONSTRAINT FK_DVT_SVT FOREIGN KEY (FK_SVT) REFERENCES STAWKI_VAT (ID)
);

CREATE SEQUENCE G_DVT_ID;

CREATE VIEW V_DOKUMENTY_VAT (ID, FK_DEW, FK_SVT, WARTOSC_NETTO, WARTOSC_VAT, WARTOSC_BRUTTO, WARTOSC_CENY_ZAKUPU,
    REJESTR, DOKUMENT, SVT_KOD, WARTOSC_NETTO_WALUTA, WARTOSC_BRUTTO_WALUTA) AS
SELECT D.ID, D.FK_DEW, D.FK_SVT, D.WARTOSC_NETTO, D.WARTOSC_VAT, D.WARTOSC_BRUTTO, D.WARTOSC_CENY_ZAKUPU, D.REJESTR,
    D.DOKUMENT, S.KOD, D.WARTOSC_NETTO_WALUTA, D.WARTOSC_BRUTTO_WALUTA
FROM DOKUMENTY_VAT D
LEFT JOIN STAWKI_VAT S ON S.ID = D.FK_SVT;

COMMIT;
