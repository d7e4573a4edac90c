-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Test only, to be removed when the contractors' list view V_KONTRAHENCI is created: the view under
  its real name, as far as the document header form reads it (the contractor's row with its open
  receivables, none here, and the code of its price list's currency).
*/

CREATE VIEW V_KONTRAHENCI AS
SELECT K.*,
       CAST(0 AS NUMERIC(18,4)) AS NALEZNOSCI,
       CAST(0 AS NUMERIC(18,4)) AS NALEZNOSCI_PLN,
       CAST(0 AS NUMERIC(18,4)) AS NALEZNOSCI_PO_TERMINIE,
       CAST(0 AS NUMERIC(18,4)) AS NALEZNOSCI_PO_TERMINIE_PLN
FROM KONTRAHENCI K;

COMMIT;
