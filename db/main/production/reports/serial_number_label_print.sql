-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The print group of the serial-number labels of production order items (10) with the data set its
  templates sort, and its default template: the print form's built-in label, so that a new database
  prints labels, a 100 x 50 mm page with the Code 39 bar code of the serial number over the
  product's name and description, the order's number and the package.
*/
INSERT INTO WYDRUKI_GRUPY (ID, KOD, NAZWA, SYSTEMOWY, DOSTEPNY, DS_SORTOWANIE)
VALUES (10, 'NUMERY_SERYJNE', 'Etykiety numerów seryjnych', 1, 1, 'dsProdukty');

INSERT INTO WYDRUKI_SCHEMATY (ID, KOD, OPIS, GRUPA, DOMYSLNY, SYSTEMOWY, SORTOWANIE, SCHEMAT_XML)
VALUES (NEXT VALUE FOR G_WSC_ID, 'Etykieta numeru seryjnego',
        'Etykieta 100 x 50 mm z kodem kreskowym numeru seryjnego, produktem, zamówieniem i paczką', 10, 1, 1, NULL,
        FILE_TEXT('templates/production/serial_number_label.xml'));

COMMIT;
