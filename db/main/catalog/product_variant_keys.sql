-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Product variants beyond their table (maintenance/machines/machine_tables.sql) and the packing logic's key.

  A variant (PRODUKTY_EGZEMPLARZE) is identified by its template FK_PRD_SZABLON, ten category keys
  KPR1..KPR10 (rows of KATEGORIE_PRODUKTOW, 0 for none) and the recipe FK_RCP it was made with
  (0 for none). The table record has KPR1..KPR5; KPR6..KPR10 and FK_RCP follow its columns. The
  variant procedure and view are in catalog/product_variants.sql.

  G_DPZOP_ID: the keys the packing logic asks for (the packages of a packing document).

  T_PPC_BI: a parcel of a product inserted without its number (LP 0) takes the next one of its
  product, so that parcel codes keep the order they were added in.
*/

ALTER TABLE PRODUKTY_EGZEMPLARZE
    ADD KPR6 INTEGER DEFAULT 0 NOT NULL,
    ADD KPR7 INTEGER DEFAULT 0 NOT NULL,
    ADD KPR8 INTEGER DEFAULT 0 NOT NULL,
    ADD KPR9 INTEGER DEFAULT 0 NOT NULL,
    ADD KPR10 INTEGER DEFAULT 0 NOT NULL,
    ADD FK_RCP INTEGER DEFAULT 0 NOT NULL;

CREATE INDEX IX_PEG_SZABLON_RCP ON PRODUKTY_EGZEMPLARZE (FK_PRD_SZABLON, FK_RCP);

CREATE SEQUENCE G_DPZOP_ID;

SET TERM ^ ;

CREATE TRIGGER T_PPC_BI FOR PRODUKTY_PACZKI BEFORE INSERT AS
BEGIN
    IF (COALESCE(NEW.LP, 0) <= 0) THEN
        NEW.LP = COALESCE((SELECT MAX(P.LP) FROM PRODUKTY_PACZKI P WHERE P.FK_PRD = NEW.FK_PRD), 0) + 1;
END^

SET TERM ; ^

COMMIT;
