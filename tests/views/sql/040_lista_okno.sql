-- SPDX-License-Identifier: GPL-3.0-or-later
-- The list window's feature drill-down: the test rows as products, FK_M standing for the feature group.

CREATE VIEW V_LO_PRODUKTY (ID, FK_CGR) AS SELECT ID, FK_M FROM TEST_M;
