-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Product variants beyond their table (120) and the packing logic's key.

  A variant (PRODUKTY_EGZEMPLARZE) is identified by its template FK_PRD_SZABLON, ten category keys
  KPR1..KPR10 (rows of KATEGORIE_PRODUKTOW, 0 for none) and the recipe FK_RCP it was made with
  (0 for none). The table record has KPR1..KPR5; KPR6..KPR10 and FK_RCP follow its columns. The
  variant procedure and view are in v230.

  G_DPZOP_ID: the keys the packing logic asks for (the packages of a packing document).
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

COMMIT;
