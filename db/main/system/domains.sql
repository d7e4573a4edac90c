-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Database domains that queries written by the program name in casts.

  D_KWOTA: an amount with two decimals. The document-item view's computed value casts to it
  ("CAST( ( DPZ.ILOSC * DPZ.CENA_ZAKUPU ) AS D_KWOTA )"); nullable, so an item without a purchase
  price gives NULL rather than a validation error.
*/
CREATE DOMAIN D_KWOTA AS NUMERIC(15,2);
