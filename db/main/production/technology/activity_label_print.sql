-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The print group of the activity labels (38) with the data set its templates sort, and its default
  template: the print form's built-in layout, so that a new database prints the labels, two 95 x 29 mm
  labels to a row, each the bar code of the activity's key over its code.
*/
INSERT INTO WYDRUKI_GRUPY (ID, KOD, NAZWA, SYSTEMOWY, DOSTEPNY, DS_SORTOWANIE)
VALUES (38, 'ETYKIETY_CZYNNOSCI', 'Etykiety czynności', 1, 1, 'dsCzynnosci');

INSERT INTO WYDRUKI_SCHEMATY (ID, KOD, OPIS, GRUPA, DOMYSLNY, SYSTEMOWY, SORTOWANIE, SCHEMAT_XML)
VALUES (NEXT VALUE FOR G_WSC_ID, 'Etykiety czynności', 'Etykiety 95 x 29 mm, dwie w rzędzie, z kodem kreskowym czynności',
        38, 1, 1, NULL, FILE_TEXT('templates/production/activity_labels.xml'));

COMMIT;
