// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Numbers of quality control: keys read as integers; quantities as the database keeps them: whole ten-thousandths, so a sum or a
// difference never loses the fourth decimal; and the remainder a control leaves (P_KJK_SPRAWDZ).

#include <QString>
#include <QtGlobal>

namespace kjk {

// The right of carrying out quality control.
inline const QString kPrawo = QStringLiteral("UPR_MGZ_KJK_RLZ");

// The refusals of defects above what a control covers: a batch, a stage or an order item.
inline const QString kPonadPartie =
    QStringLiteral("Suma ilości asortymentu niedopuszczonego nie może być większa niż ilość w partii asortymentu.");
inline const QString kPonadPozycje = QStringLiteral(
    "Suma ilości asortymentu niedopuszczonego nie może być większa niż ilość wynikająca z pozycji zlecenia "
    "produkcyjnego.");

// An integer text, `domyslna` when it is none.
int Liczba(const QString &tekst, int domyslna = 0);

// A quantity typed or read with "," or "." (blanks between digits allowed) in ten-thousandths;
// `domyslna` when the text is no number.
qint64 Ilosc(const QString &tekst, qint64 domyslna = 0);
// The shortest text of a quantity with the decimal comma: 67000 -> "6,7", 0 -> "0".
QString TekstIlosci(qint64 ilosc);
// What control `kjk` covers less its defect entries (the procedure on the back-end its record is on);
// 0 when the procedure gives no number.
qint64 Pozostalo(const QString &kjk);

}   // namespace kjk
