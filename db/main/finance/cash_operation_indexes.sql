-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The financial operations' plain indexes of the contractor, the currency and the rate type repeat
  the indexes of their foreign keys (FK_FNN_KNT, FK_FNN_WLT, FK_FNN_TKR): every operation booked
  wrote both, and with forced writes each is a page written at once. The keys' own indexes stay.
*/

DROP INDEX IX_FINANSE_FK_KNT;
DROP INDEX IX_FINANSE_FK_WLT;
DROP INDEX IX_FINANSE_FK_TKR;

COMMIT;
