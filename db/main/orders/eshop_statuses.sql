-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The buffer of the e-shop's order statuses (ZAMOWIENIA_ETARVO): one row per shop order as the last
  fetch from the shop found it, ID the shop's order number, STATUS its status key there and STATUS_TXT
  the status's name. The e-shop link empties it and fills it again on every fetch; nothing else
  writes it. It has no dictionary record.
*/

CREATE TABLE ZAMOWIENIA_ETARVO (
    ID INTEGER NOT NULL,
    STATUS INTEGER,
    STATUS_TXT VARCHAR(50),
    CONSTRAINT PK_ZAMOWIENIA_ETARVO PRIMARY KEY (ID)
);
