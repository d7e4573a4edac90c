-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The tree of contractor groups that the contractors list filters by: a root "WSZYSTKIE" with the
  key 0 and no parent, focusing which lists every contractor, then each group under its parent, a
  top-level group under the root (FK_GPU 0).
*/

CREATE VIEW V_KGR_DRZEWO (ID, FK_GPU, KOD, OPIS) AS
SELECT 0, CAST(NULL AS INTEGER), CAST('WSZYSTKIE' AS VARCHAR(35)), CAST(NULL AS VARCHAR(500))
FROM RDB$DATABASE
UNION ALL
SELECT G.ID, COALESCE(G.FK_KGR_KGR, 0), G.KOD, G.OPIS
FROM KONTRAHENCI_GRUPY G;

COMMIT;
