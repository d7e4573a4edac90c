-- SPDX-License-Identifier: GPL-3.0-or-later
/* Minimal production objects under their real names, for the SQL that the production definitions
   generate. Remove an object here when db/main creates it:
     V_ZSR_PRC            (raw-material use against the recipes; here a view over fixed rows)
   Only the columns that the tests name are created. */

/* Four uses: equal quantities (status 4), differing (status 4), differing (status 2), differing in the
   third decimal (status 4). */
CREATE VIEW V_ZSR_PRC (PRD_KOD, ZSR_ILOSC_ZUZYTA, ZSR_ILOSC_RECEPTURA, ZPRPZ_STATUS) AS
    SELECT CAST('ROWNE' AS VARCHAR(40)), CAST(2 AS NUMERIC(15,4)), CAST(2 AS NUMERIC(15,4)), 4 FROM RDB$DATABASE
    UNION ALL SELECT 'WIECEJ', 3, 2, 4 FROM RDB$DATABASE
    UNION ALL SELECT 'INNY_STATUS', 3, 2, 2 FROM RDB$DATABASE
    UNION ALL SELECT 'MNIEJ', 1.999, 2, 4 FROM RDB$DATABASE;
